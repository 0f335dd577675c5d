#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>

namespace pelko {

// What a file looked like when it was last read: absent, or its modification time and size.
struct ReadStamp {
    bool exists = false;
    QDateTime modified;
    qint64 size = 0;

    static ReadStamp of(const QString& path);
    bool operator==(const ReadStamp&) const = default;
};

// A folder's files by name with their modification time, size and permissions: the commands
// folder is reloaded only when this changes (a file added, removed, resized, retouched or with
// other permissions).
struct FolderEntry {
    QDateTime modified;
    qint64 size = 0;
    int permissions = 0;
    bool operator==(const FolderEntry&) const = default;
};
using FolderFingerprint = std::map<QString, FolderEntry>;

FolderFingerprint folderFingerprint(const QString& folder);

} // namespace pelko
