/*
 * Implements the Prompts questions with modal Qt dialogs parented to whatever widget the anchor
 * callback returns at the moment of the call, each raised by raiseAbovePalette before it runs.
 * Each dialog lives on the stack and runs its own event loop through exec(), so every call blocks
 * until it is answered. share instead opens a popup menu whose one entry launches xdg-email
 * detached through the ProcessRunner.
 */
#include "app/Files/FileManagerDialogs.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace pelko {

namespace {

// Above the palette, which itself stays on top of other windows.
void raiseAbovePalette(QWidget& dialog)
{
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Application-modal blocks input to every window of the app, the palette included, while the
    // dialog runs.
    dialog.setWindowModality(Qt::ApplicationModal);
}

} // namespace

FileManagerDialogs::FileManagerDialogs(ProcessRunner& runner, std::function<QWidget*()> anchor)
    : m_runner(runner), m_anchor(std::move(anchor))
{
}

std::optional<QString> FileManagerDialogs::text(const QString& title, const QString& value)
{
    QDialog dialog(m_anchor ? m_anchor() : nullptr);
    raiseAbovePalette(dialog);
    // The layout and the widgets are children of the stack dialog and are deleted with it when the
    // method returns.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(title, &dialog);
    label->setWordWrap(true);
    auto* field = new QLineEdit(value, &dialog);
    field->setFixedSize(360, 24);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* save = buttons->addButton(Localization::string(QStringLiteral("Save")), QDialogButtonBox::AcceptRole);
    buttons->addButton(Localization::string(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    // The default button lets Enter in the field save.
    save->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    field->setFocus();
    // Cancel or closing gives none; an accepted empty field gives an empty string, not none.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

std::optional<QString> FileManagerDialogs::folder(const QString& button, const QString& message)
{
    QFileDialog dialog(m_anchor ? m_anchor() : nullptr, message);
    raiseAbovePalette(dialog);
    // Qt's own dialog: the platform one would ignore the stacking and the button label.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setLabelText(QFileDialog::Accept, button);
    // Starts in the home folder on every call, not where the last choice was made.
    dialog.setDirectory(QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool FileManagerDialogs::confirm(const QString& message, const QString& informative, const QString& button, const QString& cancel)
{
    QMessageBox box(m_anchor ? m_anchor() : nullptr);
    raiseAbovePalette(box);
    box.setText(message);
    box.setInformativeText(informative);
    QPushButton* first = box.addButton(button, QMessageBox::AcceptRole);
    box.addButton(cancel, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    // The exec result is not used: closing with Escape leaves clickedButton at the cancel button
    // or null, so only the first button yields true.
    box.exec();
    return box.clickedButton() == first;
}

bool FileManagerDialogs::share(const QStringList& paths)
{
    QWidget* anchor = m_anchor ? m_anchor() : nullptr;
    // Without an anchor there is nothing to open the menu over; false lets the caller tell the
    // user instead.
    if (!anchor)
        return false;
    QMenu menu(anchor);
    menu.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    QAction* email = menu.addAction(Localization::string(QStringLiteral("Send by Email")));
    // Disabled when xdg-email is not on the PATH or there is nothing to attach.
    email->setEnabled(!mailer.isEmpty() && !paths.isEmpty());
    // Captures the paths and the program by value; the action only fires while menu.exec runs, so
    // `this` is still alive.
    QObject::connect(email, &QAction::triggered, [this, mailer, paths] {
        QStringList arguments;
        for (const QString& path : paths)
            arguments << QStringLiteral("--attach") << path;
        // Launched detached and not waited for: a failure to start is only logged, never shown to
        // the user.
        const DetachedLaunch launch = m_runner.spawnDetached(
            DetachedRequest{.program = mailer, .arguments = arguments, .environment = std::nullopt, .directory = std::nullopt});
        if (!launch.ok())
            qCInfo(pelkoLog, "Could not start the mail program: %s", qUtf8Printable(launch.failure->description()));
    });
    // Opens 20 pixels from the anchor's left edge and 60 above its bottom, clamped to the top for
    // an anchor shorter than 60 pixels.
    menu.exec(anchor->mapToGlobal(QPoint(20, std::max(0, anchor->height() - 60))));
    // True once the menu has been shown, whether or not its entry was chosen.
    return true;
}

} // namespace pelko
