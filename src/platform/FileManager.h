#pragma once

#include "platform/Availability.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

// The desktop's file manager: windows that show items selected in their folders, or folders
// themselves, and the items the user selected in it. On Linux it is whichever file manager owns
// org.freedesktop.FileManager1 on the session bus (LinuxFileManager); tests use FakeFileManager.
class FileManager {
public:
    // Called on the main thread once the request is settled: true when a file manager took it,
    // false when none answered (the caller then opens the folder with the system's opener).
    using Shown = std::function<void(bool shown)>;

    // What the file manager has selected, in its order; on failure no paths and the reason.
    struct Selection {
        std::optional<QStringList> paths{};
        QString error{};
    };
    using SelectionRead = std::function<void(const Selection& selection)>;

    virtual ~FileManager() = default;

    // Opens the folders of `paths` with the items selected.
    virtual void showItems(const QStringList& paths, Shown done) = 0;
    // Opens the folders themselves.
    virtual void showFolders(const QStringList& paths, Shown done) = 0;

    // Whether the current selection can be read here.
    virtual Availability selectionAvailability() = 0;
    // Reads the current selection; `done` runs on the main thread.
    virtual void readSelection(SelectionRead done) = 0;
};

// What the selection features say where no file manager publishes its selection.
inline QString selectionUnavailableReason()
{
    return QStringLiteral("The file manager's selection is not available on this system.");
}

} // namespace pelko
