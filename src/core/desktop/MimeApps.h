#pragma once

#include "core/desktop/DesktopFileLocations.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelko {

class DesktopLocale;

// The apps that can open a kind of file, as the desktop lists them: the default application of
// the MIME type first, then the associations the user added, then every application whose
// MimeType lists the type, then those that list one of its parent types; the user's removed
// associations are left out, and so are hidden entries and entries that are not applications.
namespace MimeApps {

struct Application {
    QString path; // the .desktop file
    QString name;
    bool operator==(const Application&) const = default;
};

// The mimeapps.list files by precedence: for each of $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS and the
// applications folders, "<desktop>-mimeapps.list" for each current desktop, then "mimeapps.list".
QStringList listFiles(const QStringList& configDirectories, const QStringList& applicationDirectories,
                      const QStringList& desktops);

// The apps for `mimeTypes`: a type with its parent types (aliases resolved), in the order they
// are tried.
std::vector<Application> applicationsFor(const QStringList& mimeTypes, const QStringList& listFiles,
                                         const std::vector<DesktopFileLocation>& locations, const DesktopLocale& locale);

// The same for a file on this system: its MIME type from the shared MIME database, the XDG folders
// from the environment.
std::vector<Application> applicationsForFile(const QString& path);

// The same for a MIME type ("text/plain") and its parent types, on this system.
std::vector<Application> applicationsForType(const QString& mimeType);

} // namespace MimeApps

} // namespace pelko
