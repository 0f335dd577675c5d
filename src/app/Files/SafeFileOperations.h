#pragma once

#include <QString>

#include <optional>

namespace pelko {

class CloudProvider;
class FileOperations;

// A path, or the message (translated) that says why there is none.
struct PathOrError {
    QString path{};
    std::optional<QString> error{};

    bool ok() const { return !error.has_value(); }
    static PathOrError failure(const QString& message) { return PathOrError{QString(), message}; }
    bool operator==(const PathOrError&) const = default;
};

// The rules every file action of the palette shares, so that renaming, moving and labelling a
// file behave the same from every row: a new name stays in the item's folder and must be a plain
// name, a move never replaces another item, identity is the file on disk and never the path
// text. Stateless; callable from any thread.
namespace SafeFileOperations {

// The path of an item called `name` in the folder of `item`. The name is used exactly as typed
// (no trimming, no extension kept); the empty name, "." and "..", and names holding a slash, a
// colon or NUL are refused. Whether the path is free is left to move().
PathOrError destination(const QString& item, const QString& name);

// Moves one file or folder. Moving an item onto its own (cleaned) path succeeds without touching
// the disk; a destination held by another item is refused and nothing is touched; a rename that
// changes only the letter case on a file system that ignores case goes through. None on success,
// else the message to show (the system's own description for failures of the move itself).
std::optional<QString> move(FileOperations& files, const QString& from, const QString& to);

// Whether both paths lead to the same item on disk; false when either cannot be read.
bool isSameFile(FileOperations& files, const QString& a, const QString& b);

// The cloud-drive state label of an item, none outside the cloud drive (in English).
std::optional<QString> cloudStatus(CloudProvider& cloud, const QString& path);

} // namespace SafeFileOperations

} // namespace pelko
