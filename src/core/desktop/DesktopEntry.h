#pragma once

#include "core/desktop/DesktopFile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelko {

// One [Desktop Action <id>] group an entry lists in its Actions key.
struct DesktopAction {
    QString id;
    QString name; // localized
    QString icon;
    QString exec; // decoded string value; DesktopExec::parse turns it into arguments
    bool operator==(const DesktopAction&) const = default;
};

enum class DesktopEntryType { Application, Link, Directory, Unknown };

// The [Desktop Entry] group of a desktop file, read for one locale.
struct DesktopEntry {
    DesktopEntryType type = DesktopEntryType::Unknown;
    QString typeName;
    QString name;
    QString genericName;
    QString comment;
    QString icon;
    QString exec;
    QString tryExec;
    QString workingDirectory; // Path
    QString url;              // URL, for links
    QString startupWMClass;
    QStringList keywords;
    QStringList categories;
    QStringList mimeTypes;
    QStringList onlyShowIn;
    QStringList notShowIn;
    bool hidden = false;      // deleted by the user: as if the file did not exist
    bool noDisplay = false;   // not listed, though it may still open files
    bool terminal = false;
    bool dbusActivatable = false;
    std::vector<DesktopAction> actions; // in the order of the Actions key

    // OnlyShowIn/NotShowIn against the desktops of XDG_CURRENT_DESKTOP, taken in order: the first
    // desktop named in either list decides; with none named, shown unless OnlyShowIn is set.
    bool isShownIn(const QStringList& currentDesktops) const;
    // TryExec names an executable (a path, or a name looked up in PATH) that exists; true without
    // TryExec.
    bool tryExecFound() const;

    bool operator==(const DesktopEntry&) const = default;
};

// The entry of a parsed file. Refused without a [Desktop Entry] group, or without Type or Name,
// or an application without Exec that is not D-Bus activatable; a Hidden entry needs neither
// (it only hides another one).
DesktopParse<DesktopEntry> readDesktopEntry(const DesktopFile& file, const DesktopLocale& locale);
DesktopParse<DesktopEntry> loadDesktopEntry(const QString& path, const DesktopLocale& locale);

// XDG_CURRENT_DESKTOP as its list of desktop names.
QStringList currentDesktops();

} // namespace pelko
