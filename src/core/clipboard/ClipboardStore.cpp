/*
 * Keeps the clipboard history in one SQLite table and an FTS5 index that mirrors it through
 * triggers. Writes go through insertHashed(), which either refreshes the row with the same hash or
 * stores a new row and trims the oldest unpinned rows in one transaction. Every path that deletes
 * rows gets the removed rows' kind and content back through RETURNING, so evict() is reached only
 * once the statement has succeeded. Reads share readClipEntry(), whose column positions follow
 * entryColumns(). A Deletion from removeForUndo() is later finished by restore() or discard(),
 * which decides whether the image file goes to the evict handler.
 */
#include "core/clipboard/ClipboardStore.h"

#include "core/storage/Database.h"
#include "core/util/Log.h"

#include <QCryptographicHash>
#include <QTimeZone>

#include <algorithm>

namespace pelko {

namespace {

double clipSeconds(const QDateTime& time)
{
    // Times are stored as REAL seconds since the epoch, keeping the milliseconds as the fraction.
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime clipTime(double seconds)
{
    // The value is rounded half away from zero to whole milliseconds, so the trip through a double
    // does not lose one. For example, 12.3456 s gives 12345.6 + 0.5, truncated to 12346 ms. The
    // result is always in UTC.
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0 + (seconds < 0 ? -0.5 : 0.5)), QTimeZone::utc());
}

// The first `length` UTF-16 units, one fewer where the cut would split a surrogate pair (a lone
// half has no UTF-8 form and would be stored changed).
QString clipPrefix(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // For example, with length 500 and a high surrogate at index 499, only 499 units are kept.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

Database::Value clipOptionalText(const std::optional<QString>& text)
{
    return text ? Database::Value(*text) : Database::Value();
}

ClipboardEntry readClipEntry(const Database::Row& row)
{
    ClipboardEntry entry;
    // The indices follow entryColumns() (and clipListedColumns()). A NULL or missing value falls
    // back to zero or empty; for created_at that is the epoch.
    entry.id = row.integer(0).value_or(0);
    entry.kind = ClipboardEntry::kindFromName(row.string(1).value_or(QString()));
    entry.content = row.string(2).value_or(QString());
    entry.preview = row.string(3).value_or(QString());
    entry.createdAt = clipTime(row.real(4).value_or(0));
    entry.sourceApp = row.string(5);
    entry.byteCount = row.integer(6).value_or(0);
    // Compared with the optional, so a NULL reads as unpinned.
    entry.pinned = row.integer(7) == 1;
    entry.imageText = row.string(8);
    return entry;
}

struct ClipRemoved {
    QString kind;
    QString content;
};

ClipRemoved readClipRemoved(const Database::Row& row)
{
    return {row.string(0).value_or(QString()), row.string(1).value_or(QString())};
}

QStringList clipImageContents(const std::vector<ClipRemoved>& rows)
{
    QStringList names;
    for (const ClipRemoved& row : rows) {
        // Only image rows name a file; a text's content is never passed to evict().
        if (row.kind == QLatin1String("image"))
            names.append(row.content);
    }
    return names;
}

// LIKE's own characters taken literally, the escape character first.
QString clipLikeEscaped(QString text)
{
    // The backslash is doubled first; otherwise the backslashes added before % and _ would be
    // doubled in turn. For example, "50%_off" becomes "50\%\_off".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return text;
}

} // namespace

const QString& ClipboardStore::entryColumns()
{
    static const QString columns =
        QStringLiteral("id, kind, content, preview, created_at, source_app, byte_count, pinned, ocr");
    return columns;
}

ClipboardStore::ClipboardStore(std::shared_ptr<Database> database, int limit) : m_db(std::move(database)), m_limit(limit)
{
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS clipboard (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "kind TEXT NOT NULL, content TEXT NOT NULL, preview TEXT NOT NULL, "
                                 "hash TEXT NOT NULL UNIQUE, created_at REAL NOT NULL, source_app TEXT, "
                                 "byte_count INTEGER NOT NULL DEFAULT 0)"));
    m_db->execute(QStringLiteral("CREATE INDEX IF NOT EXISTS clipboard_created ON clipboard(created_at DESC)"));
    // Column 1 of table_info is the column's name.
    const auto names = m_db->query(QStringLiteral("PRAGMA table_info(clipboard)"), {},
                                   [](const Database::Row& row) { return row.string(1).value_or(QString()); });
    const auto has = [&](const char* column) {
        return std::find(names.begin(), names.end(), QLatin1String(column)) != names.end();
    };
    if (!has("pinned"))
        m_db->execute(QStringLiteral("ALTER TABLE clipboard ADD COLUMN pinned INTEGER NOT NULL DEFAULT 0"));
    if (!has("ocr"))
        m_db->execute(QStringLiteral("ALTER TABLE clipboard ADD COLUMN ocr TEXT"));
    // The list's order, so that a page of it is read without sorting (and so reading) every row.
    m_db->execute(QStringLiteral("CREATE INDEX IF NOT EXISTS clipboard_listed ON clipboard(pinned DESC, created_at DESC)"));
    m_indexed = createSearchIndex();
}

bool ClipboardStore::createSearchIndex()
{
    // An index that already exists, with its triggers, is reused as it stands.
    if (m_db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'clipboard_text'")).value_or(0) > 0)
        return true;
    // The index holds what search() matches: the preview, a text's content (an image's content is
    // its file name, which is not searched) and the recognised text. It reads nothing back from
    // the table, so the triggers give every row's removal the same three values it was added with.
    static const QString indexed = QStringLiteral(
        "%1.id, %1.preview, CASE WHEN %1.kind = 'text' THEN %1.content ELSE '' END, coalesce(%1.ocr, '')");
    try {
        // The virtual table, its three triggers and the initial fill are made in one transaction,
        // so none of them is left behind when another fails.
        m_db->transaction([&] {
            // An external-content table (content='clipboard') stores no copy of the texts. That is
            // why removals must pass the same values that were indexed.
            m_db->execute(QStringLiteral("CREATE VIRTUAL TABLE clipboard_text USING fts5(preview, content, ocr, "
                                         "content='clipboard', content_rowid='id', tokenize='trigram')"));
            const QString add = QStringLiteral("INSERT INTO clipboard_text(rowid, preview, content, ocr) VALUES (%1);")
                                    .arg(indexed.arg(QStringLiteral("new")));
            const QString remove =
                QStringLiteral("INSERT INTO clipboard_text(clipboard_text, rowid, preview, content, ocr) VALUES ('delete', %1);")
                    .arg(indexed.arg(QStringLiteral("old")));
            m_db->execute(QStringLiteral("CREATE TRIGGER clipboard_text_add AFTER INSERT ON clipboard BEGIN ") + add
                          + QStringLiteral(" END"));
            m_db->execute(QStringLiteral("CREATE TRIGGER clipboard_text_remove AFTER DELETE ON clipboard BEGIN ") + remove
                          + QStringLiteral(" END"));
            // An update is mirrored as a 'delete' of the old values followed by an insert of the
            // new ones, and only for the indexed columns.
            m_db->execute(QStringLiteral("CREATE TRIGGER clipboard_text_change AFTER UPDATE OF kind, content, preview, ocr "
                                         "ON clipboard BEGIN ")
                          + remove + QLatin1Char(' ') + add + QStringLiteral(" END"));
            // Fills the index from the rows already in the table.
            m_db->execute(QStringLiteral("INSERT INTO clipboard_text(rowid, preview, content, ocr) SELECT ")
                          + indexed.arg(QStringLiteral("clipboard")) + QStringLiteral(" FROM clipboard"));
        });
    } catch (const Database::Error&) {
        // No FTS5 in this SQLite: every search reads the table, as short queries do anyway.
        return false;
    }
    return true;
}

QString ClipboardStore::hash(ClipboardEntry::Kind kind, const QByteArray& data)
{
    QCryptographicHash sha(QCryptographicHash::Sha256);
    // The kind's name goes first, so the same bytes copied as text and as an image hash
    // differently and both rows can exist under the UNIQUE hash.
    sha.addData(ClipboardEntry::kindName(kind).toUtf8());
    sha.addData(data);
    return QString::fromLatin1(sha.result().toHex());
}

qint64 ClipboardStore::insert(ClipboardEntry::Kind kind, const QString& content, const QString& preview, const QByteArray& hashData,
                              const std::optional<QString>& sourceApp, qint64 byteCount, const QDateTime& at)
{
    return insertHashed(kind, content, preview, hash(kind, hashData), sourceApp, byteCount, at);
}

qint64 ClipboardStore::insertHashed(ClipboardEntry::Kind kind, const QString& content, const QString& preview,
                                    const QString& digest, const std::optional<QString>& sourceApp, qint64 byteCount,
                                    const QDateTime& at)
{
    struct Existing {
        qint64 id;
        QString content;
    };
    // The hash column is UNIQUE, so at most one row matches.
    const auto existing = m_db->query(QStringLiteral("SELECT id, content FROM clipboard WHERE hash = ?"), {digest},
                                      [](const Database::Row& row) {
                                          return Existing{row.integer(0).value_or(0), row.string(1).value_or(QString())};
                                      });
    if (!existing.empty()) {
        const Existing& row = existing.front();
        // COALESCE keeps the stored source app when the new copy has none.
        m_db->execute(QStringLiteral("UPDATE clipboard SET created_at = ?, source_app = COALESCE(?, source_app) WHERE id = ?"),
                      {clipSeconds(at), clipOptionalText(sourceApp), row.id});
        // The existing row keeps its old file name. The newly written file is then named by no row
        // and goes to the handler.
        if (kind == ClipboardEntry::Kind::image && row.content != content)
            evict({content});
        return row.id;
    }

    // The row and its trim stand or fall together: a trim that fails after the row was stored
    // would report a failure for a copy that stays, and its caller would delete the image the
    // row names.
    QStringList evicted;
    // The transaction returns the new id, so the caller gets it even when trimmed() has just
    // deleted this row under a limit of 0.
    const qint64 id = m_db->transaction([&] {
        m_db->execute(QStringLiteral("INSERT INTO clipboard (kind, content, preview, hash, created_at, source_app, "
                                     "byte_count) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {ClipboardEntry::kindName(kind), content, clipPrefix(preview, kPreviewLength), digest, clipSeconds(at),
                       clipOptionalText(sourceApp), byteCount});
        const qint64 inserted = m_db->lastInsertRowId();
        evicted = trimmed();
        return inserted;
    });
    // Called outside the transaction, so the handler runs only once the row and the trim have both
    // succeeded.
    evict(evicted);
    return id;
}

QStringList ClipboardStore::trimmed()
{
    const qint64 n = count();
    // For example, with a limit of 100 and 103 rows, the 3 oldest unpinned rows go. Pinned rows
    // are never deleted here, so the count may stay above the limit.
    if (m_limit >= n)
        return {};
    return clipImageContents(m_db->query(
        QStringLiteral("DELETE FROM clipboard WHERE id IN (SELECT id FROM clipboard WHERE pinned = 0 ORDER BY "
                       "created_at ASC LIMIT ?)\nRETURNING kind, content"),
        {n - m_limit}, readClipRemoved));
}

void ClipboardStore::evict(const QStringList& fileNames) const
{
    // With no handler set, the names are dropped and the files stay.
    if (!fileNames.isEmpty() && m_onEvict)
        m_onEvict(fileNames);
}

void ClipboardStore::setPinned(qint64 id, bool pinned)
{
    // Stored as 1 or 0, which readClipEntry() and the pinned = 1 filter rely on.
    m_db->execute(QStringLiteral("UPDATE clipboard SET pinned = ? WHERE id = ?"), {pinned ? 1 : 0, id});
}

void ClipboardStore::setImageText(qint64 id, const QString& text)
{
    // Cut like the preview, without splitting a surrogate pair.
    m_db->execute(QStringLiteral("UPDATE clipboard SET ocr = ? WHERE id = ?"), {clipPrefix(text, kImageTextLength), id});
}

std::vector<ClipboardEntry> ClipboardStore::all()
{
    return m_db->query(QStringLiteral("SELECT ") + entryColumns()
                           + QStringLiteral(" FROM clipboard ORDER BY pinned DESC, created_at DESC"),
                       {}, readClipEntry);
}

std::vector<ClipboardEntry> ClipboardStore::pinned()
{
    return m_db->query(QStringLiteral("SELECT ") + entryColumns()
                           + QStringLiteral(" FROM clipboard WHERE pinned = 1 ORDER BY created_at DESC"),
                       {}, readClipEntry);
}

// entryColumns() with a text's content cut to its listed length, so that a list of long texts
// is not read (and converted) whole.
const QString& clipListedColumns()
{
    // substr is 1-based and counts characters. Image rows keep their whole content, the file name.
    static const QString columns =
        QStringLiteral("id, kind, CASE WHEN kind = 'text' THEN substr(content, 1, %1) ELSE content END, preview, "
                       "created_at, source_app, byte_count, pinned, ocr")
            .arg(ClipboardStore::kListedTextLength);
    return columns;
}

std::vector<ClipboardEntry> ClipboardStore::recent(int limit)
{
    return m_db->query(QStringLiteral("SELECT ") + clipListedColumns()
                           + QStringLiteral(" FROM clipboard ORDER BY pinned DESC, created_at DESC LIMIT ?"),
                       {limit}, readClipEntry);
}

std::vector<ClipboardEntry> ClipboardStore::search(const QString& query, int limit)
{
    // A query of only spaces counts as blank and falls back to recent().
    const QString text = query.trimmed();
    if (text.isEmpty())
        return recent(limit);
    // The text is matched as a literal substring anywhere in a field, because of the escaping and
    // the surrounding %.
    const QString pattern = QLatin1Char('%') + clipLikeEscaped(text) + QLatin1Char('%');
    static const QString matches = QStringLiteral(
        "(preview LIKE ? ESCAPE '\\' OR (kind = 'text' AND content LIKE ? ESCAPE '\\') OR (ocr IS NOT NULL AND ocr "
        "LIKE ? ESCAPE '\\'))");
    static const QString order = QStringLiteral(" ORDER BY pinned DESC, created_at DESC LIMIT ?");
    // A trigram index answers three characters or more. Where it finds few entries, only those are
    // read; a text many entries hold is found quickly by reading the list from its top, which is
    // what the index would cost more than. The index folds case beyond ASCII, so what it finds is
    // checked with LIKE again: it only spares reading the entries that cannot match.
    if (m_indexed && text.toUcs4().size() >= 3) {
        constexpr int kFewCandidates = 250;
        QString phrase = text;
        // FTS5 quotes inside a phrase are doubled. Wrapping the text in quotes makes MATCH read it
        // as one phrase instead of as query syntax.
        phrase.replace(QLatin1Char('"'), QLatin1String("\"\""));
        const std::vector<qint64> candidates =
            m_db->query(QStringLiteral("SELECT rowid FROM clipboard_text WHERE clipboard_text MATCH ? LIMIT ?"),
                        {QLatin1Char('"') + phrase + QLatin1Char('"'), kFewCandidates + 1},
                        [](const Database::Row& row) { return row.integer(0).value_or(0); });
        // The index finds a superset of what LIKE accepts, so no candidate means no match.
        if (candidates.empty())
            return {};
        if (candidates.size() <= size_t(kFewCandidates)) {
            QStringList ids;
            for (const qint64 id : candidates)
                ids.append(QString::number(id));
            return m_db->query(QStringLiteral("SELECT ") + clipListedColumns()
                                   + QStringLiteral(" FROM clipboard WHERE id IN (SELECT value FROM json_each(?)) AND ")
                                   + matches + order,
                               {QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']'), pattern, pattern, pattern, limit},
                               readClipEntry);
        }
    }
    // Reached without an index, for queries of one or two characters, and when the index finds too
    // many candidates.
    return m_db->query(QStringLiteral("SELECT ") + clipListedColumns() + QStringLiteral(" FROM clipboard WHERE ") + matches + order,
                       {pattern, pattern, pattern, limit}, readClipEntry);
}

std::optional<ClipboardEntry> ClipboardStore::entry(qint64 id)
{
    const auto rows =
        m_db->query(QStringLiteral("SELECT ") + entryColumns() + QStringLiteral(" FROM clipboard WHERE id = ?"), {id}, readClipEntry);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

qint64 ClipboardStore::count()
{
    return m_db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM clipboard")).value_or(0);
}

QSet<QString> ClipboardStore::imageFileNames()
{
    QSet<QString> names;
    // The reader returns a dummy value only to satisfy query(); the names are gathered through the
    // capture and the returned vector is ignored.
    m_db->query(QStringLiteral("SELECT content FROM clipboard WHERE kind = 'image'"), {}, [&](const Database::Row& row) {
        names.insert(row.string(0).value_or(QString()));
        return 0;
    });
    return names;
}

void ClipboardStore::deleteEntry(qint64 id)
{
    // The name is read before the row is deleted. For a text row, or an unknown id, the list is
    // empty and no callback is made.
    const auto names = m_db->query(QStringLiteral("SELECT content FROM clipboard WHERE id = ? AND kind = 'image'"), {id},
                                   [](const Database::Row& row) { return row.string(0).value_or(QString()); });
    m_db->execute(QStringLiteral("DELETE FROM clipboard WHERE id = ?"), {id});
    evict(QStringList(names.begin(), names.end()));
}

int ClipboardStore::deleteOlderThan(const QDateTime& cutOff)
{
    // Strictly older than the cut-off; a row at exactly that moment stays.
    const auto removed = m_db->query(
        QStringLiteral("DELETE FROM clipboard WHERE pinned = 0 AND created_at < ? RETURNING kind, content"),
        {clipSeconds(cutOff)}, readClipRemoved);
    evict(clipImageContents(removed));
    return int(removed.size());
}

void ClipboardStore::clear(bool includePinned)
{
    QString sql = QStringLiteral("DELETE FROM clipboard");
    if (!includePinned)
        sql += QStringLiteral(" WHERE pinned = 0");
    sql += QStringLiteral(" RETURNING kind, content");
    // Without includePinned, pinned rows and their image files are left.
    evict(clipImageContents(m_db->query(sql, {}, readClipRemoved)));
}

std::optional<ClipboardStore::Deletion> ClipboardStore::removeForUndo(qint64 id)
{
    const auto rows = m_db->query(
        QStringLiteral("DELETE FROM clipboard WHERE id = ? RETURNING ") + entryColumns() + QStringLiteral(", hash"), {id},
        [](const Database::Row& row) { return Deletion{readClipEntry(row), row.string(9).value_or(QString())}; });
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void ClipboardStore::restore(const Deletion& deletion)
{
    const ClipboardEntry& entry = deletion.entry;
    // With no conflict, the row returns under its old id and time. When the same content was
    // copied again meanwhile, the newer row stays: it keeps the stronger pin and its own
    // recognised text unless it has none.
    m_db->execute(QStringLiteral("INSERT INTO clipboard (id, kind, content, preview, created_at, source_app, byte_count, "
                                 "pinned, ocr, hash)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\nON CONFLICT(hash) DO UPDATE "
                                 "SET pinned = MAX(pinned, excluded.pinned), ocr = COALESCE(ocr, excluded.ocr)"),
                  {entry.id, ClipboardEntry::kindName(entry.kind), entry.content, entry.preview,
                   clipSeconds(entry.createdAt), clipOptionalText(entry.sourceApp), entry.byteCount, entry.pinned ? 1 : 0,
                   clipOptionalText(entry.imageText), deletion.hash});
    // Clears the way for the image's file. If the newer row names a different file, the restored
    // entry's file is no longer named by any row and is passed to the handler.
    discard(deletion);
}

void ClipboardStore::discard(const Deletion& deletion)
{
    if (deletion.entry.kind != ClipboardEntry::Kind::image)
        return;
    // Several rows may have named the same file, for example after restoring from a backup. The
    // file is evicted only when none remains.
    const qint64 named = m_db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM clipboard WHERE kind = 'image' AND content = ?"),
                                         {deletion.entry.content})
                             .value_or(0);
    if (named == 0)
        evict({deletion.entry.content});
}

void ClipboardStore::setLimit(int limit)
{
    const int old = m_limit;
    // The new limit is kept even when the trim below fails. The next insert trims against it.
    m_limit = limit;
    if (limit >= old)
        return;
    try {
        evict(trimmed());
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not trim the clipboard history to %d entries: %s", limit, error.what());
    }
}

} // namespace pelko
