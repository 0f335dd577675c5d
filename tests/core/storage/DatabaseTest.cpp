/*
 * Tests the `Database` wrapper over SQLite. It covers opening files read-only, read-write or in
 * memory, and the wording of errors for each failing stage. It also covers binding values and
 * reading columns back as text, integer or blob, and nested transactions that roll back only their
 * own work. Further cases check that transactions run by other threads are serialized and that
 * backups come out as standalone files. Most checks go through `query`, `execute` and `scalarInt`
 * on the same connection.
 */
#include "core/storage/Database.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace pelko {

namespace {

using Row = Database::Row;

QString journalMode(Database& db)
{
    return db.query(QStringLiteral("PRAGMA journal_mode"), {}, [](const Row& r) { return *r.string(0); }).front();
}

// -1 stands for no result at all, which `COUNT(*)` never gives on an existing table.
qint64 count(Database& db, const QString& table)
{
    return db.scalarInt(QStringLiteral("SELECT COUNT(*) FROM ") + table).value_or(-1);
}

} // namespace

TEST(Database, OpensFilesAsAskedAndNamesWhatFailed)
{
    test::TempDir dir;
    const QString missing = dir.file(QStringLiteral("missing.sqlite"));

    // A read-only open of a missing file throws an error of kind `Open` and, as checked below,
    // creates no file.
    try {
        Database db(missing, /*readOnly=*/true);
        FAIL() << "a missing file opened read-only";
    } catch (const Database::Error& error) {
        EXPECT_EQ(error.kind(), Database::Error::Kind::Open);
        EXPECT_EQ(error.description(), QStringLiteral("SQLite open failed: unable to open database file"));
    }
    EXPECT_FALSE(QFile::exists(missing));

    {
        // A read-write open creates the file in WAL mode, and the "-wal" and "-shm" files exist
        // while this connection is open.
        Database db(missing);
        db.execute(QStringLiteral("CREATE TABLE t (x)"));
        EXPECT_EQ(journalMode(db), QStringLiteral("wal"));
        EXPECT_TRUE(QFile::exists(missing + "-wal"));
        EXPECT_TRUE(QFile::exists(missing + "-shm"));
    }
    // The writer above has gone out of scope; a read-only connection still reads the table, but
    // any write throws.
    Database reader(missing, /*readOnly=*/true);
    EXPECT_EQ(count(reader, QStringLiteral("t")), 0);
    EXPECT_THROW(reader.execute(QStringLiteral("INSERT INTO t VALUES (1)")), Database::Error);

    // The default constructor opens an in-memory database with journal mode "memory" and foreign
    // keys switched on.
    Database memory;
    EXPECT_EQ(journalMode(memory), QStringLiteral("memory"));
    EXPECT_EQ(memory.scalarInt(QStringLiteral("PRAGMA foreign_keys")), 1);
}

TEST(Database, ErrorsCarryTheStatementAndSqlitesMessage)
{
    Database db;
    db.execute(QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("a")});

    struct Case {
        const char* sql;
        Database::Error::Kind kind;
        const char* description;
    };
    // Descriptions follow "SQLite <stage> failed: <message> in <statement>". Syntax errors and
    // missing tables fail at prepare, while a constraint fails at step.
    const Case cases[] = {
        {"SELEC 1", Database::Error::Kind::Prepare, "SQLite prepare failed: near \"SELEC\": syntax error in SELEC 1"},
        {"SELECT * FROM nowhere", Database::Error::Kind::Prepare,
         "SQLite prepare failed: no such table: nowhere in SELECT * FROM nowhere"},
        {"INSERT INTO t VALUES ('a')", Database::Error::Kind::Step,
         "SQLite step failed: UNIQUE constraint failed: t.k in INSERT INTO t VALUES ('a')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db.execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error";
        } catch (const Database::Error& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.description(), QString::fromUtf8(c.description));
            // `what()` returns the same text as `description()`.
            EXPECT_STREQ(error.what(), c.description);
        }
    }
}

TEST(Database, ValuesAreBoundAndColumnsReadBack)
{
    Database db;
    db.execute(QStringLiteral("CREATE TABLE v (a, b)"));
    // The statement of a pragma returns a row; running it is still fine.
    db.execute(QStringLiteral("PRAGMA user_version"));

    struct Case {
        const char* name;
        Database::Value value;
        std::optional<QString> text;
        std::optional<qint64> integer;
        std::optional<QByteArray> blob;
    };
    // Each case lists what the column reads as through each getter. An empty blob reads as an
    // empty string, 0 and an empty blob, never as absent. Text that is not a number reads as
    // integer 0, and qint64's minimum comes back unchanged as text and as a number.
    const Case cases[] = {
        {"null reads as absent everywhere", nullptr, std::nullopt, std::nullopt, std::nullopt},
        {"empty blob is not null", QByteArray(), QString(), 0, QByteArray()},
        {"text holding a number", QStringLiteral("12"), QStringLiteral("12"), 12, QByteArray("12")},
        {"integer as text", qint64(42), QStringLiteral("42"), 42, QByteArray("42")},
        {"statement-like text stays a value", QStringLiteral("x'); DROP TABLE v; --"),
         QStringLiteral("x'); DROP TABLE v; --"), 0, QByteArray("x'); DROP TABLE v; --")},
        {"embedded NUL", QString::fromUtf16(u"a\0b", 3), QString::fromUtf16(u"a\0b", 3), 0, QByteArray("a\0b", 3)},
        {"large integer", std::numeric_limits<qint64>::min(), QStringLiteral("-9223372036854775808"),
         std::numeric_limits<qint64>::min(), QByteArray("-9223372036854775808")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM v"));
        // A surplus value is ignored; the unbound parameter is NULL.
        db.execute(QStringLiteral("INSERT INTO v (a, b) VALUES (?, ?)"), {c.value});
        // Three values for a statement with no parameters are ignored rather than rejected.
        db.execute(QStringLiteral("UPDATE v SET b = b"), {c.value, 1, 2});
        const auto rows = db.query(QStringLiteral("SELECT a, b FROM v"), {}, [](const Row& r) {
            // `b` is NULL, so every getter returns nothing for it.
            EXPECT_FALSE(r.string(1) || r.integer(1) || r.real(1) || r.blob(1));
            return std::tuple(r.string(0), r.integer(0), r.blob(0));
        });
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::get<0>(rows[0]), c.text);
        EXPECT_EQ(std::get<1>(rows[0]), c.integer);
        EXPECT_EQ(std::get<2>(rows[0]), c.blob);
    }

    // Bytes that are not UTF-8, written by another program, read with U+FFFD in their place.
    db.execute(QStringLiteral("DELETE FROM v"));
    db.execute(QStringLiteral("INSERT INTO v (a) VALUES (CAST(X'61FF62' AS TEXT))"));
    EXPECT_EQ(db.query(QStringLiteral("SELECT a FROM v"), {}, [](const Row& r) { return *r.string(0); }).front(),
              QStringLiteral("a\uFFFDb"));

    // A sum over no rows gives one NULL row, and a select with no rows gives no row; both read as
    // nothing.
    EXPECT_EQ(db.scalarInt(QStringLiteral("SELECT SUM(a) FROM v WHERE 0")), std::nullopt);
    EXPECT_EQ(db.scalarInt(QStringLiteral("SELECT a FROM v WHERE 0")), std::nullopt);
    db.execute(QStringLiteral("INSERT INTO v (a) VALUES (1)"));
    // With the table emptied, SQLite gives the next row rowid 1, so the cast insert got 1 and this
    // one gets 2.
    EXPECT_EQ(db.lastInsertRowId(), 2);
}

TEST(Database, TransactionsNestAndRollBackOnlyTheirOwnWork)
{
    Database db;
    db.execute(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    const auto insert = [&](int x) { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {x}); };

    // A failing body leaves nothing behind and its own error comes out.
    try {
        // The body's own exception comes out of `transaction` unchanged, after the insert has been
        // rolled back.
        db.transaction([&] {
            insert(1);
            throw std::runtime_error("body failed");
        });
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "body failed");
    }
    EXPECT_EQ(count(db, QStringLiteral("t")), 0);

    // A failed inner transaction that the outer body catches keeps the outer body's writes.
    const int result = db.transaction([&] {
        insert(1);
        try {
            // The inner failure undoes only insert(2); the outer body catches it and keeps 1 and
            // 3, giving {1, 3}.
            db.transaction([&] {
                insert(2);
                db.execute(QStringLiteral("INSERT INTO nowhere VALUES (1)"));
            });
        } catch (const Database::Error&) {
        }
        insert(3);
        // Calls from inside a row mapper run on the same connection without waiting.
        db.query(QStringLiteral("SELECT x FROM t"), {}, [&](const Row&) { return db.scalarInt(QStringLiteral("SELECT 1")); });
        // `transaction` returns whatever the body returns.
        return 7;
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(db.query(QStringLiteral("SELECT x FROM t ORDER BY x"), {}, [](const Row& r) { return *r.integer(0); }),
              (std::vector<qint64>{1, 3}));
}

TEST(Database, StatementsOfConcurrentCallersNeverInterleaveWithATransaction)
{
    Database db;
    db.execute(QStringLiteral("CREATE TABLE c (v INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO c VALUES (0)"));
    // Each transaction reads, then writes what it read plus one: a statement of another thread
    // in between would lose an increment.
    constexpr int kThreads = 4;
    // With no lost updates the final value is 4 × 200 = 800.
    constexpr int kRounds = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                db.transaction([&] {
                    const qint64 v = *db.scalarInt(QStringLiteral("SELECT v FROM c"));
                    // Yielding between the read and the write gives other threads a chance to run
                    // in between if they were not held off.
                    std::this_thread::yield();
                    db.execute(QStringLiteral("UPDATE c SET v = ?"), {v + 1});
                });
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(db.scalarInt(QStringLiteral("SELECT v FROM c")), kThreads * kRounds);
}

TEST(Database, BackupWritesAStandaloneCopy)
{
    test::TempDir dir;
    Database db(dir.file(QStringLiteral("live.sqlite")));
    db.execute(QStringLiteral("CREATE TABLE t (x)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("kept")});

    try {
        // A destination in a missing folder throws an `Open` error with SQLite's backup message.
        db.backup(dir.file(QStringLiteral("no/such/folder/copy.sqlite")));
        FAIL();
    } catch (const Database::Error& error) {
        EXPECT_EQ(error.description(), QStringLiteral("SQLite open failed: Could not create backup"));
    }

    const QString copyPath = dir.file(QStringLiteral("copy.sqlite"));
    db.backup(copyPath);
    // The copy has no "-wal" or "-shm" files and uses journal mode "delete", so it is one file on
    // its own.
    EXPECT_FALSE(QFile::exists(copyPath + "-wal"));
    EXPECT_FALSE(QFile::exists(copyPath + "-shm"));
    Database copy(copyPath, /*readOnly=*/true);
    EXPECT_EQ(journalMode(copy), QStringLiteral("delete"));
    EXPECT_EQ(copy.query(QStringLiteral("SELECT x FROM t"), {}, [](const Row& r) { return *r.string(0); }),
              (std::vector<QString>{QStringLiteral("kept")}));

    // An in-memory database backs up the same way (the temporary session's recovery copy).
    Database memory;
    memory.execute(QStringLiteral("CREATE TABLE m (x)"));
    memory.backup(dir.file(QStringLiteral("memory.sqlite")));
    Database memoryCopy(dir.file(QStringLiteral("memory.sqlite")), true);
    // The copied table exists and is empty, so the count is 0, not the -1 that marks a missing
    // result.
    EXPECT_EQ(count(memoryCopy, QStringLiteral("m")), 0);
}

} // namespace pelko
