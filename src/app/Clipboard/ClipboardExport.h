#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace pelko {

class ClipboardStore;

// The clipboard history exported as a JSON file the user chooses.
namespace ClipboardExport {

inline constexpr const char* kProposedName = "Pelko Clipboard.json";

// What the export asks and tells the user; the running app's are a save dialog and a modal alert.
struct Dialogs {
    // The chosen file, or none when the user cancelled.
    std::function<std::optional<QString>(const QString& proposedName)> choosePath;
    // A failure, with the error's own description and the file it concerns.
    std::function<void(const QString& message, const QString& path)> alert;
};

// Reads the whole history and replaces the file at `path` with it in one step; the error's
// description when reading or writing failed (the file is then as it was).
std::optional<QString> write(ClipboardStore& store, const QString& path);

// Asks for a file (proposing "Pelko Clipboard.json") and writes the export there; a failure goes to
// the alert, a cancelled dialog ends it silently.
void run(ClipboardStore& store, const Dialogs& dialogs);

// A QFileDialog that may create folders, and a modal QMessageBox, over `parent`.
Dialogs widgetDialogs(QWidget* parent);

} // namespace ClipboardExport

} // namespace pelko
