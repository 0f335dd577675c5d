#pragma once

#include <QString>

#include <optional>

namespace pelko {

class Clock;
class CloudProvider;
class FileOperations;
class Preferences;

// What the detail pane beside the result list shows for the selected file: read afresh at every
// build of the pane. In privacy mode the name reads "File" and the folder is hidden.
struct FileDetails {
    QString name;                  // header
    QString kind;                  // the MIME type's description, "Folder" or "File"
    QString size;                  // "Folder" for a folder, else the allocated size (else the length)
    QString modified;              // "—" when unknown
    QString created;               // "—" when unknown
    std::optional<QString> tags{}; // joined with ", "; absent when there are none
    std::optional<QString> cloud{}; // the cloud state without its "Cloud · " prefix
    QString where;                 // the folder with home as "~", or "Hidden in Privacy Mode"
    QString accessibleName;        // "Details for " + the file name, also in privacy mode

    static FileDetails of(const QString& path, const QString& home, Preferences& prefs, FileOperations& files,
                          CloudProvider* cloud, const Clock& clock);
};

} // namespace pelko
