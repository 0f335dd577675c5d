/*
 * Exports the clipboard history as JSON to a file the user picks. The dialogs are passed in, so
 * the flow can also run without widgets. write() serialises the whole store and saves it through
 * QSaveFile, returning an error message or nothing. run() asks for a path, writes, and logs and
 * shows any failure. widgetDialogs() supplies Qt dialogs for both steps.
 */
#include "app/Clipboard/ClipboardExport.h"

#include "core/clipboard/ClipboardHygiene.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/storage/Database.h"
#include "core/util/Log.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

namespace pelko::ClipboardExport {

std::optional<QString> write(ClipboardStore& store, const QString& path)
{
    QByteArray json;
    // A database error while the store is read becomes the returned message, and nothing is
    // written.
    try {
        json = ClipboardHygiene::exportJson(store.all());
    } catch (const Database::Error& error) {
        return error.description();
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(json) != json.size()) {
        // The message is taken before cancelWriting() discards the temporary file.
        const QString message = file.errorString();
        file.cancelWriting();
        return message;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void run(ClipboardStore& store, const Dialogs& dialogs)
{
    const std::optional<QString> path = dialogs.choosePath(QString::fromUtf8(kProposedName));
    // A cancelled dialog or an empty path ends the export silently, with no alert.
    if (!path || path->isEmpty())
        return;
    if (const std::optional<QString> failure = write(store, *path)) {
        qCWarning(pelkoLog, "Could not export the clipboard history to %s: %s", qPrintable(*path), qPrintable(*failure));
        dialogs.alert(*failure, *path);
    }
}

Dialogs widgetDialogs(QWidget* parent)
{
    Dialogs dialogs;
    dialogs.choosePath = [parent](const QString& proposedName) -> std::optional<QString> {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(proposedName);
        // A rejected dialog or an empty selection returns nothing, which run() treats as a cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    dialogs.alert = [parent](const QString& message, const QString& path) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelko"), message, QMessageBox::Ok, parent);
        box.setInformativeText(QDir::toNativeSeparators(path));
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    };
    return dialogs;
}

} // namespace pelko::ClipboardExport
