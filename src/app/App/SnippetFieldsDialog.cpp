/*
 * Builds a modal form for a snippet's fields and runs it synchronously with exec(), then turns the
 * line edits' texts into a hash keyed by field name, or gives nothing when the dialog is not
 * accepted.
 */
#include "app/App/SnippetFieldsDialog.h"

#include "core/i18n/Localization.h"
#include "platform/WindowFocus.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelko {

std::optional<QHash<QString, QString>> askSnippetFields(QWidget* anchor, const QString& name,
                                                        const std::vector<SnippetField>& fields, const QString& primaryLabel,
                                                        WindowFocus* focus)
{
    // A stack object, and every widget below is parented to it, so all of them go when the
    // function returns.
    QDialog dialog(anchor);
    // Above the palette, which itself stays on top of other windows.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(name);
    auto* layout = new QFormLayout(&dialog);
    auto* heading = new QLabel(name, &dialog);
    heading->setObjectName(QStringLiteral("message"));
    heading->setWordWrap(true);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addRow(heading);
    auto* informative = new QLabel(Localization::string(QStringLiteral("Fill in the fields to expand this snippet.")), &dialog);
    informative->setObjectName(QStringLiteral("informative"));
    informative->setWordWrap(true);
    layout->addRow(informative);
    std::vector<std::pair<QString, QLineEdit*>> lines;
    for (const SnippetField& field : fields) {
        auto* label = new QLabel(field.name, &dialog);
        QFont labelFont = label->font();
        labelFont.setPixelSize(11);
        labelFont.setWeight(QFont::Medium);
        label->setFont(labelFont);
        auto* line = new QLineEdit(field.defaultValue, &dialog);
        // If two fields share a name, both lines are built but the result keeps only the later
        // one's text, since QHash::insert replaces.
        line->setObjectName(field.name);
        line->setPlaceholderText(field.name);
        line->setFixedSize(320, 22);
        // The buddy lets the label's mnemonic move the focus to its line.
        label->setBuddy(line);
        layout->addRow(label, line);
        lines.emplace_back(field.name, line);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* primary = buttons->addButton(primaryLabel, QDialogButtonBox::AcceptRole);
    buttons->addButton(Localization::string(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    // As the default button, it is triggered by Return in any line, which accepts the dialog.
    primary->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // With no fields only the heading, caption and buttons show, and accepting returns an empty
    // hash.
    if (!lines.empty())
        lines.front().second->setFocus();
    // The dialog is shown before exec() so it has a window the window manager can activate by its
    // native id.
    if (focus) {
        dialog.show();
        focus->activatePanel(quintptr(dialog.winId()));
    }
    // Cancel, Escape and closing the window all reject, which gives nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const auto& [field, line] : lines)
        values.insert(field, line->text());
    return values;
}

} // namespace pelko
