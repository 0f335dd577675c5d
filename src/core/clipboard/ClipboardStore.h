#pragma once

#include "core/clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class Database;

// The clipboard history: the one reader and writer of the `clipboard` table. It knows nothing of
// the clipboard itself or of files: an image entry's content is only a file name in the images
// folder, and the names of images no row needs any more go to `onEvict` for their owner to delete.
// Every operation runs synchronously and throws Database::Error when a statement fails; a failed
// operation makes no callback.
class ClipboardStore final {
public:
    // A row removed whole, so that it can be put back.
    struct Deletion {
        ClipboardEntry entry;
        QString hash;
        bool operator==(const Deletion&) const = default;
    };
    // Called synchronously, only after the removing statement succeeded, never with an empty list.
    using EvictHandler = std::function<void(const QStringList& fileNames)>;

    static constexpr int kPreviewLength = 500;
    static constexpr int kImageTextLength = 4000;
    // How much of a text recent() and search() give: enough for a row and its filters; entry()
    // gives the whole text.
    static constexpr int kListedTextLength = 2048;

    // Creates the table and its index and adds the columns an older table lacks. No trim yet.
    ClipboardStore(std::shared_ptr<Database> database, int limit);

    // Records one copy. A repeat of stored content (same hash) only moves its time and takes the
    // new source app when one is known; a repeated image written under a new file name gives that
    // new name to `onEvict`. A new row is stored and the history trimmed in one savepoint, so an
    // error means nothing was stored. Returns the row's id (even when the trim took it away).
    qint64 insert(ClipboardEntry::Kind kind, const QString& content, const QString& preview, const QByteArray& hashData,
                  const std::optional<QString>& sourceApp, qint64 byteCount, const QDateTime& at);
    // insert() with the hash already made (hash(kind, data)), for data hashed off the main thread.
    qint64 insertHashed(ClipboardEntry::Kind kind, const QString& content, const QString& preview, const QString& digest,
                        const std::optional<QString>& sourceApp, qint64 byteCount, const QDateTime& at);
    // SHA-256 of the kind's name followed by `data`, as 64 lower-case hex digits.
    static QString hash(ClipboardEntry::Kind kind, const QByteArray& data);

    void setPinned(qint64 id, bool pinned);
    // Keeps the first 4,000 characters.
    void setImageText(qint64 id, const QString& text);

    // Pinned entries first, each group newest first.
    std::vector<ClipboardEntry> all();
    std::vector<ClipboardEntry> pinned();
    // The newest `limit` as all() orders them, a text's content cut to kListedTextLength.
    std::vector<ClipboardEntry> recent(int limit);
    // A case-insensitive (ASCII) substring match on the preview, a text's whole content and an
    // image's recognised text, ordered as all(); a blank query gives recent(limit). As with
    // recent(), a text's content is cut to kListedTextLength. Queries of three characters or more
    // are answered from a trigram index, so a rare text is found without reading every entry.
    std::vector<ClipboardEntry> search(const QString& query, int limit);
    std::optional<ClipboardEntry> entry(qint64 id);
    qint64 count();
    // The file names that image rows hold.
    QSet<QString> imageFileNames();

    // Deletes the row for good; an image's file name goes to `onEvict`.
    void deleteEntry(qint64 id);
    // Forgets unpinned entries last copied before `cutOff`; returns how many rows went.
    int deleteOlderThan(const QDateTime& cutOff);
    void clear(bool includePinned);

    // Deletes the row but keeps it whole for restore(); no callback, so an image's file stays.
    // None when no row has that id.
    std::optional<Deletion> removeForUndo(qint64 id);
    // Puts the row back under its old id and time (or, when the same content was copied again
    // meanwhile, lends its pin and recognised text to the newer row), then discards the deletion.
    void restore(const Deletion& deletion);
    // Makes a deletion final: an image's file goes to `onEvict` unless a row still names it.
    void discard(const Deletion& deletion);

    int limit() const { return m_limit; }
    // A smaller limit trims at once; an error of that trim is logged and the rows stay.
    void setLimit(int limit);

    const EvictHandler& onEvict() const { return m_onEvict; }
    void setOnEvict(EvictHandler handler) { m_onEvict = std::move(handler); }

    // "id, kind, content, preview, created_at, source_app, byte_count, pinned, ocr".
    static const QString& entryColumns();

private:
    // Deletes the oldest unpinned rows beyond the limit and returns the image names among them.
    QStringList trimmed();
    void evict(const QStringList& fileNames) const;
    // Creates the trigram index of the searched texts when it is missing and fills it from the
    // rows already stored; false where this SQLite has no full-text search.
    bool createSearchIndex();

    std::shared_ptr<Database> m_db;
    int m_limit;
    bool m_indexed = false;
    EvictHandler m_onEvict;
};

} // namespace pelko
