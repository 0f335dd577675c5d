#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

// What removing an app means for how it was installed. Pelko moves files only inside the user's
// home folder: a desktop entry the user installed goes to the Trash; a flatpak app is removed by
// flatpak itself (user or system installation, as it was installed); an app of a system package
// (Debian's, or a snap) is never removed. The app's leftovers in the home folder go to the Trash
// along with it, but only when its id is safe to build paths from.
namespace AppUninstall {

enum class Kind { userEntry, flatpakUser, flatpakSystem, systemPackage, snap };

struct Folders {
    QString home;
    QString dataHome;   // $XDG_DATA_HOME
    QString configHome; // $XDG_CONFIG_HOME
    QString cacheHome;  // $XDG_CACHE_HOME
    QString stateHome;  // $XDG_STATE_HOME
    static Folders current();
};

struct Plan {
    Kind kind = Kind::systemPackage;
    QString id;
    // The removal command for a flatpak app; absent for the other kinds.
    std::optional<QStringList> command;
    // What goes to the Trash, in order: the user's desktop entry first, then the leftovers that exist.
    QStringList items;
    bool removable() const { return kind != Kind::systemPackage && kind != Kind::snap; }
};

// An id made of letters, digits, ".", "_" and "-", with no "/", not "." or "..", no leading dot
// and no leading "-" (flatpak would read it as an option): the only ids a path in the home folder
// or a command is built from.
bool isSafeId(const QString& id);

Kind kindOf(const QString& desktopFilePath, const Folders& folders);

// The plan for an app's desktop file and desktop-file id. `exists` answers for a path (the file
// system by default).
Plan plan(const QString& desktopFilePath, const QString& desktopId, const Folders& folders,
          const std::function<bool(const QString&)>& exists = {});

} // namespace AppUninstall

} // namespace pelko
