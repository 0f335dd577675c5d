#include "core/storage/Database.h"

#include <QUuid>

#include <sqlite3.h>

#include <limits>

namespace pelko {

namespace {

QString sqliteMessage(sqlite3* handle)
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// Closes a connection opened only for a moment (the destination of a backup).
struct ConnectionCloser {
    // This holds a reference, so it closes whatever handle sqlite3_open has stored by the time the
    // scope ends, including the handle a failed open leaves behind.
    sqlite3*& handle;
    ~ConnectionCloser() { sqlite3_close(handle); }
};

struct StatementFinalizer {
    // Finalises on every exit from execute and forEachRow, including a throw from a step or from
    // the row callback.
    sqlite3_stmt* statement;
    ~StatementFinalizer() { sqlite3_finalize(statement); }
};

} // namespace

// --- Error ---------------------------------------------------------------------------------

Database::Error::Error(Kind kind, QString statement, QString message)
    : m_kind(kind), m_statement(std::move(statement)), m_message(std::move(message))
{
    // what() must return a pointer that lives as long as the exception, so the UTF-8 text is built
    // once and kept in m_what.
    m_what = description().toUtf8();
}

QString Database::Error::description() const
{
    switch (m_kind) {
    case Kind::Open:
        return QStringLiteral("SQLite open failed: ") + m_message;
    case Kind::Prepare:
        return QStringLiteral("SQLite prepare failed: ") + m_message + QStringLiteral(" in ") + m_statement;
    case Kind::Step:
        return QStringLiteral("SQLite step failed: ") + m_message + QStringLiteral(" in ") + m_statement;
    }
    // Reached only for a Kind value outside the three named cases.
    return m_message;
}

// --- Row -----------------------------------------------------------------------------------

std::optional<QString> Database::Row::string(int column) const
{
    // A NULL column gives a null pointer, which maps to nullopt. The byte count is read after the
    // text, so it measures the UTF-8 form and keeps embedded NUL characters.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

std::optional<qint64> Database::Row::integer(int column) const
{
    // The type is checked first because sqlite3_column_int64 reads NULL as 0, which could not be
    // told apart from a stored zero.
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return qint64(sqlite3_column_int64(m_statement, column));
}

std::optional<double> Database::Row::real(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(m_statement, column);
}

std::optional<QByteArray> Database::Row::blob(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    const void* data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    // A zero-length blob can come back as a null pointer. The column is not NULL, so it reads as
    // an empty array rather than absent.
    if (!data || size <= 0)
        return QByteArray();
    return QByteArray(static_cast<const char*>(data), size);
}

// --- Database ------------------------------------------------------------------------------

Database::Database() : Database(QStringLiteral(":memory:"), false) {}

Database::Database(const QString& path, bool readOnly) : m_path(path)
{
    // FULLMUTEX has SQLite serialise use of the handle as well. CREATE is left out of the
    // read-only flags, so a missing file fails instead of being made.
    const int flags = readOnly ? (SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX)
                               : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a handle that carries the message, and that handle
        // must be closed too. With no handle at all, the message is "unknown".
        const QString message = handle ? sqliteMessage(handle) : QStringLiteral("unknown");
        sqlite3_close(handle);
        throw Error::open(message);
    }
    // SQLite quietly opens a write-protected file for reading only, even when asked for both;
    // a store on it would then lose every write without a word.
    if (!readOnly && sqlite3_db_readonly(handle, "main") == 1) {
        sqlite3_close(handle);
        throw Error::open(QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));
    }
    m_handle = handle;
    sqlite3_busy_timeout(m_handle, int(kBusyTimeout.count()));

    // A failing pragma leaves a half-open connection; the destructor does not run for a
    // constructor that throws, so it is closed here.
    try {
        // Only a writable connection asks for WAL, because changing the journal mode writes to the
        // file.
        if (!readOnly)
            execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    } catch (...) {
        sqlite3_close(m_handle);
        m_handle = nullptr;
        throw;
    }
}

Database::~Database()
{
    if (m_handle)
        sqlite3_close(m_handle);
}

sqlite3_stmt* Database::prepare(const QString& sql, const Values& values)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        const QString message = sqliteMessage(m_handle);
        sqlite3_finalize(statement);
        throw Error::prepare(sql, message);
    }
    // A statement text that holds only a comment or whitespace compiles to nothing.
    if (!statement)
        throw Error::prepare(sql, QStringLiteral("not an SQL statement"));

    // SQLite numbers its parameters from 1, so the first value binds to the first "?".
    int index = 1;
    for (const Value& value : values) {
        switch (value.kind()) {
        case Value::Kind::Null:
            sqlite3_bind_null(statement, index);
            break;
        case Value::Kind::Integer:
            sqlite3_bind_int64(statement, index, value.integer());
            break;
        case Value::Kind::Real:
            sqlite3_bind_double(statement, index, value.real());
            break;
        case Value::Kind::Text: {
            // SQLITE_TRANSIENT makes SQLite copy the bytes. This is needed because `utf8` is
            // destroyed when this case ends.
            const QByteArray utf8 = value.text().toUtf8();
            sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
            break;
        }
        case Value::Kind::Blob: {
            const QByteArray& bytes = value.blob();
            // An empty QByteArray may have no data pointer. A zero-length zeroblob stores an empty
            // blob rather than NULL.
            if (bytes.isEmpty())
                sqlite3_bind_zeroblob(statement, index, 0);
            else
                sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        ++index;
    }
    return statement;
}

void Database::execute(const QString& sql, const Values& values)
{
    std::lock_guard guard(m_lock);
    StatementFinalizer statement{prepare(sql, values)};
    const int rc = sqlite3_step(statement.statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw Error::step(sql, sqliteMessage(m_handle));
}

void Database::forEachRow(const QString& sql, const Values& values, const std::function<void(const Row&)>& onRow)
{
    std::lock_guard guard(m_lock);
    StatementFinalizer statement{prepare(sql, values)};
    // One Row wraps the statement for all steps, and each onRow call sees the row just stepped.
    const Row row(statement.statement);
    for (;;) {
        const int rc = sqlite3_step(statement.statement);
        if (rc == SQLITE_DONE)
            return;
        if (rc != SQLITE_ROW)
            throw Error::step(sql, sqliteMessage(m_handle));
        onRow(row);
    }
}

std::optional<qint64> Database::scalarInt(const QString& sql, const Values& values)
{
    // Every row is mapped and the first is kept. A NULL first column gives nullopt, the same as no
    // row.
    const auto rows = query(sql, values, [](const Row& row) { return row.integer(0); });
    return rows.empty() ? std::nullopt : rows.front();
}

qint64 Database::lastInsertRowId()
{
    std::lock_guard guard(m_lock);
    // This is read under the lock, so no statement of this connection runs while it is read.
    // Inside a transaction body, the value belongs to that body's last insert.
    return sqlite3_last_insert_rowid(m_handle);
}

QString Database::beginSavepoint()
{
    // The name is "pelko_" followed by 32 uppercase hex digits from a random UUID. That is a plain
    // identifier and differs on each call, so nested transactions never share a savepoint name.
    const QString name = QStringLiteral("pelko_")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-')).toUpper();
    execute(QStringLiteral("SAVEPOINT ") + name);
    return name;
}

void Database::releaseSavepoint(const QString& name)
{
    execute(QStringLiteral("RELEASE SAVEPOINT ") + name);
}

void Database::rollbackSavepoint(const QString& name) noexcept
{
    // Releasing after the rollback closes the savepoint; for the outermost one it ends the
    // transaction with nothing written. Errors here never replace the first one.
    try {
        execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    } catch (const Error&) {
    }
    // Each step swallows its own error, so the release is still tried when the rollback failed.
    try {
        execute(QStringLiteral("RELEASE SAVEPOINT ") + name);
    } catch (const Error&) {
    }
}

void Database::backup(const QString& path)
{
    // The lock is held for the whole copy, so no statement of this connection changes pages
    // mid-copy.
    std::lock_guard guard(m_lock);
    sqlite3* destination = nullptr;
    ConnectionCloser closer{destination};
    if (sqlite3_open(path.toUtf8().constData(), &destination) != SQLITE_OK)
        throw Error::open(QStringLiteral("Could not create backup"));

    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", m_handle, "main");
    if (!backup)
        throw Error::open(QStringLiteral("Could not initialize backup"));
    // -1 copies every page in one step. Finish runs in all cases and frees the backup object, and
    // a result other than DONE or OK, such as a locked source, fails the copy.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw Error::open(QStringLiteral("Database is busy; try the backup again"));

    // The copied pages carry the source's WAL mode, and switching the copy to a rollback journal
    // makes it one standalone file. The closer then closes the destination on success and on each
    // throw.
    if (sqlite3_exec(destination, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error::open(QStringLiteral("Could not finalize standalone database backup"));
}

} // namespace pelko
