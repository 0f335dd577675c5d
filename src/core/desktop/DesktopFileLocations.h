#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pelko {

// Where a desktop-file id is found. The id is the file's path below its applications folder
// with "/" turned into "-" ("kde/konsole.desktop" -> "kde-konsole.desktop").
struct DesktopFileLocation {
    QString id;
    QString path;
    bool operator==(const DesktopFileLocation&) const = default;
};

// The applications folders by precedence: $XDG_DATA_HOME/applications, then the applications
// folder of each $XDG_DATA_DIRS entry in order (relative entries are ignored; the defaults
// apply when a variable is unset).
QStringList applicationDirectories();

// Every desktop file below `directories` (subfolders included), each id once: the first folder
// in the list that has it wins, so that a user's own copy hides the system's. Sorted by id.
// Hidden entries are still listed: they hide the id (the caller reads the entry and skips it).
std::vector<DesktopFileLocation> findDesktopFiles(const QStringList& directories);

} // namespace pelko
