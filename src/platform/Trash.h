#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// One item that sits in a trash folder. Paths are the file system's own bytes (QFile::encodeName
// of a QString path), so that names which are not valid UTF-8 survive the trip both ways.
struct TrashedItem {
    QByteArray originalPath; // absolute, where the item was before it went to the trash
    QByteArray trashedPath;  // <trash>/files/<name>
    QByteArray infoPath;     // <trash>/info/<name>.trashinfo
    QDateTime deletionDate;  // local time of the move, to the second

    QString originalName() const;        // the last component of originalPath, for messages
    QString originalPathText() const { return QFile::decodeName(originalPath); }
    QString trashedPathText() const { return QFile::decodeName(trashedPath); }
    bool operator==(const TrashedItem&) const = default;
};

// What came of a move to the trash or back: the item, or the text that tells the user why not
// (already translated, without a trailing reason prefix, ready for "Could not move to Trash: %@").
struct TrashOutcome {
    std::optional<TrashedItem> item;
    QString error;

    bool ok() const { return item.has_value(); }
    static TrashOutcome success(TrashedItem item) { return {std::move(item), {}}; }
    static TrashOutcome failure(QString why) { return {std::nullopt, std::move(why)}; }
};

// The desktop's trash. The one place the app moves files there: the actions panel, app
// uninstall and the file activity history all go through it. The Linux backend follows the
// freedesktop trash layout (FreedesktopTrash); tests of callers use FakeTrash.
class Trash {
public:
    virtual ~Trash() = default;

    // Moves a file, folder or symbolic link (never its target) to the trash of its own volume
    // by a rename, and records where it came from. Nothing is copied across volumes and nothing
    // already in the trash is replaced: an item that has no usable trash on its volume is left
    // where it is and the outcome says why.
    virtual TrashOutcome moveToTrash(const QByteArray& path) = 0;
    TrashOutcome moveToTrash(const QString& path) { return moveToTrash(QFile::encodeName(path)); }

    // Puts an item back where it came from (the undo of moveToTrash) and drops its record.
    // Refuses, touching nothing, when something now exists at the original place, when its
    // folder is gone, or when the item is no longer in the trash.
    virtual TrashOutcome restore(const TrashedItem& item) = 0;

    // Every item in the home trash and in the trash folders of mounted volumes, oldest first.
    // Records whose item is gone and unreadable records are left out.
    virtual std::vector<TrashedItem> items() const = 0;
};

} // namespace pelko
