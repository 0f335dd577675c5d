#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelko {

// What identifies the state of one item on disk: an undo acts only on items whose stamp is still
// the one recorded after the operation.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    std::optional<qint64> modifiedNanoseconds{};
    quint64 size = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file operations the file activity history makes, behind one interface so that tests can
// make any step fail. Errors come back as the text to show (the system's own description).
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Whether anything (a dangling link included) exists at the path.
    virtual bool exists(const QString& path) = 0;
    // Both items can be read and are the same file (device and file number).
    virtual bool isSameFile(const QString& a, const QString& b) = 0;
    // Moves or renames an item and never replaces one; between file systems it copies, syncs and
    // removes the original. None on success, else why not.
    virtual std::optional<QString> move(const QString& from, const QString& to) = 0;
    virtual std::optional<FileStamp> stamp(const QString& path, QString* error) = 0;
    // The item's tags (the extended attribute "user.xdg.tags", comma-separated); an absent
    // attribute is an empty list; none when it cannot be read.
    virtual std::optional<QStringList> tags(const QString& path, QString* error) = 0;
    // Replaces the tags (an empty list removes the attribute). None on success.
    virtual std::optional<QString> setTags(const QString& path, const QStringList& tags) = 0;
};

} // namespace pelko
