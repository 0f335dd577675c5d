#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pelko {

// One SQLite connection: the app's own database file, a private in-memory database, or another
// application's file opened read-only. Every statement of a connection runs under its one lock,
// so calls from any thread are serialised; a call made from inside a transaction body or a row
// mapper of the same instance runs directly instead of waiting for itself. Statements are
// prepared, bound, stepped and finalised within one call. Values are always bound, never put
// into the statement text.
class Database final {
public:
    // A bound parameter.
    class Value {
    public:
        enum class Kind { Null, Integer, Real, Text, Blob };

        Value() = default; // NULL
        Value(std::nullptr_t) {}
        Value(int v) : m_value(qint64(v)) {}
        Value(qint64 v) : m_value(v) {}
        Value(double v) : m_value(v) {}
        Value(QString v) : m_value(std::move(v)) {}
        Value(QByteArray v) : m_value(std::move(v)) {}

        Kind kind() const { return Kind(m_value.index()); }
        qint64 integer() const { return std::get<qint64>(m_value); }
        double real() const { return std::get<double>(m_value); }
        const QString& text() const { return std::get<QString>(m_value); }
        const QByteArray& blob() const { return std::get<QByteArray>(m_value); }

        bool operator==(const Value&) const = default;

    private:
        std::variant<std::monostate, qint64, double, QString, QByteArray> m_value;
    };
    using Values = std::vector<Value>;

    // The current result row of a query, handed to its row mapper. Valid only while the mapper
    // runs: the statement is finalised when the query ends. Readers take a column index from 0
    // and give nothing for SQL NULL.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        // Text decoded as UTF-8, each invalid sequence replaced by U+FFFD; numbers in SQLite's
        // own text form.
        std::optional<QString> string(int column) const;
        // SQLite's integer and real values, with its usual conversion of other types.
        std::optional<qint64> integer(int column) const;
        std::optional<double> real(int column) const;
        // A copy of the bytes; a zero-length blob or text reads as empty, not absent.
        std::optional<QByteArray> blob(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // The error of this layer. Its description is shown and logged as it stands (not translated).
    class Error final : public std::exception {
    public:
        enum class Kind { Open, Prepare, Step };

        static Error open(QString message) { return Error(Kind::Open, {}, std::move(message)); }
        static Error prepare(QString statement, QString message) { return Error(Kind::Prepare, std::move(statement), std::move(message)); }
        static Error step(QString statement, QString message) { return Error(Kind::Step, std::move(statement), std::move(message)); }

        Kind kind() const { return m_kind; }
        const QString& statement() const { return m_statement; }
        const QString& message() const { return m_message; }
        // "SQLite open failed: <message>", "SQLite prepare failed: <message> in <statement>",
        // "SQLite step failed: <message> in <statement>".
        QString description() const;
        const char* what() const noexcept override { return m_what.constData(); }

    private:
        Error(Kind kind, QString statement, QString message);
        Kind m_kind;
        QString m_statement;
        QString m_message;
        QByteArray m_what;
    };

    // How long a statement waits for another connection's lock before it fails as busy: short,
    // because writes happen while the user types.
    static constexpr std::chrono::milliseconds kBusyTimeout{250};

    // Opens the file at `path` (or ":memory:" for a private in-memory database). Read-only never
    // creates the file; read-write creates it when missing and switches it to write-ahead logging.
    // Foreign keys are on in both. Throws Error.
    explicit Database(const QString& path, bool readOnly = false);
    // A private in-memory database, read-write.
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(const QString& sql, const Values& values = {});

    template <typename Mapper>
    auto query(const QString& sql, const Values& values, Mapper&& mapper)
        -> std::vector<std::invoke_result_t<Mapper&, const Row&>>
    {
        std::vector<std::invoke_result_t<Mapper&, const Row&>> rows;
        forEachRow(sql, values, [&](const Row& row) { rows.push_back(mapper(row)); });
        return rows;
    }

    // The first row's first column as an integer; nothing when there is no row or it is NULL.
    std::optional<qint64> scalarInt(const QString& sql, const Values& values = {});
    qint64 lastInsertRowId();

    // Runs `body` inside a savepoint of its own and returns its result. When the body throws, its
    // work is rolled back and the error passes on; transactions nest.
    template <typename Body>
    auto transaction(Body&& body) -> std::invoke_result_t<Body&>
    {
        std::lock_guard guard(m_lock);
        const QString name = beginSavepoint();
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
                body();
                releaseSavepoint(name);
            } else {
                auto result = body();
                releaseSavepoint(name);
                return result;
            }
        } catch (...) {
            rollbackSavepoint(name);
            throw;
        }
    }

    // Writes a complete, standalone copy of the main database (rollback journal, no -wal or
    // -shm files) to `path`. Throws Error.
    void backup(const QString& path);

    const QString& path() const { return m_path; }

private:
    void forEachRow(const QString& sql, const Values& values, const std::function<void(const Row&)>& onRow);
    sqlite3_stmt* prepare(const QString& sql, const Values& values);
    QString beginSavepoint();
    void releaseSavepoint(const QString& name);
    void rollbackSavepoint(const QString& name) noexcept;

    QString m_path;
    sqlite3* m_handle = nullptr;
    // Recursive: a transaction body or row mapper runs with the lock held and may call back in.
    std::recursive_mutex m_lock;
};

} // namespace pelko
