/*
 * Checks, with real second processes, that usage recording keeps its promises. A killed writer
 * must lose no acknowledged run, and two processes counting the same key must lose no increments.
 * A write lock held by another process must not stall recording. Each test uses `ChildProcess`
 * children in the "record" or "lock" role against a file in a temporary folder. It then opens that
 * file again to check its integrity and the stored counts.
 */
#include "ChildProcess.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Database.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <set>

namespace pelko {

namespace {

// Returns the first row of SQLite's integrity check, which is "ok" when no problem was found.
QString integrity(Database& db)
{
    return db.query(QStringLiteral("PRAGMA integrity_check"), {}, [](const Database::Row& r) { return *r.string(0); })
        .front();
}

} // namespace

TEST(UsageStore, EveryAcknowledgedRunSurvivesAKilledWriter)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("pelko.sqlite"));
    std::set<int> acknowledged;
    {
        // A run count of "0" makes the writer endless; it records one numbered key per run.
        test::ChildProcess writer(QStringLiteral("record"), {path, QStringLiteral("app:killed-"), QStringLiteral("0")});
        // Collects 400 acknowledged numbers, then kills the writer mid-stream. Only acknowledged
        // runs are checked, since a run after the last line read may or may not have landed.
        while (acknowledged.size() < 400) {
            const auto line = writer.readLine();
            ASSERT_TRUE(line) << "the writer stopped";
            ASSERT_FALSE(line->startsWith("error")) << line->toStdString();
            acknowledged.insert(line->toInt());
        }
        // SIGKILL gives the writer no chance to finish anything, and `wait` reports it as 128 + 9.
        writer.kill(SIGKILL);
        EXPECT_EQ(writer.wait(), 128 + SIGKILL);
    }

    auto db = std::make_shared<Database>(path);
    EXPECT_EQ(integrity(*db), QStringLiteral("ok"));
    FakeClock clock;
    UsageStore store(db, clock);
    // Each acknowledged key must count exactly one run, both through the store and in its single
    // daily row.
    for (int i : acknowledged) {
        const QString key = QStringLiteral("app:killed-%1").arg(i);
        ASSERT_EQ(store.usage(key).value_or(UsageRecord{}).count, 1) << key.toStdString();
        ASSERT_EQ(db->scalarInt(QStringLiteral("SELECT count FROM usage_daily WHERE key = ?"), {key}), 1);
    }
}

TEST(UsageStore, TwoProcessesCountingTheSameKeyLoseNoRuns)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("pelko.sqlite"));
    {
        // The tables exist before both start, as they do once the app has run.
        FakeClock clock;
        Preferences preferences;
        // The returned stores are discarded straight away; only the tables they create are needed.
        AppStores::open(path, true, preferences, clock);
    }
    constexpr int kRuns = 150;
    const QString shared = QStringLiteral("app:shared");
    {
        // Both children are started before either is read, so their writes overlap in time.
        test::ChildProcess app(QStringLiteral("record"), {path, QStringLiteral("app:only-app"), QString::number(kRuns), shared});
        test::ChildProcess commandLine(QStringLiteral("record"),
                                       {path, QStringLiteral("app:only-cli"), QString::number(kRuns), shared});
        // Each child is read until "done", an error line or silence; a child that ends any other
        // way fails the expectation on "done".
        for (test::ChildProcess* child : {&app, &commandLine}) {
            std::optional<QByteArray> line;
            do {
                line = child->readLine();
            } while (line && *line != "done" && !line->startsWith("error"));
            EXPECT_EQ(line, QByteArray("done"));
            EXPECT_EQ(child->wait(), 0);
        }
    }

    Database db(path);
    EXPECT_EQ(integrity(db), QStringLiteral("ok"));
    struct Case {
        QString key;
        qint64 count;
    };
    // The shared key gets one run from each child per round, 2 × 150 = 300; each child's own key
    // gets 150.
    for (const Case& c : {Case{shared, 2 * kRuns}, Case{QStringLiteral("app:only-app"), kRuns},
                          Case{QStringLiteral("app:only-cli"), kRuns}}) {
        EXPECT_EQ(db.scalarInt(QStringLiteral("SELECT count FROM usage WHERE key = ?"), {c.key}), c.count)
            << c.key.toStdString();
        // The children use the system clock, so a key's runs may fall into more than one daily
        // row; the sum must still match.
        EXPECT_EQ(db.scalarInt(QStringLiteral("SELECT SUM(count) FROM usage_daily WHERE key = ?"), {c.key}), c.count);
    }
}

TEST(UsageStore, AFileLockedByAnotherWriterNeverStallsRecording)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("pelko.sqlite"));
    FakeClock clock;
    Preferences preferences;
    const AppStores stores = AppStores::open(path, true, preferences, clock);
    stores.usage->record(QStringLiteral("app:x"), clock.now());

    // The "immediate" role holds the write lock until it is killed.
    test::ChildProcess locker(QStringLiteral("lock"), {path, QStringLiteral("immediate")});
    ASSERT_EQ(locker.readLine(), QByteArray("locked"));
    // The locker holds the lock until it is killed, so a writer that waited for the lock would
    // never come back; one that gives up after the busy time-out comes back while it is held.
    std::future<void> recorded = std::async(std::launch::async, [&] { stores.usage->record(QStringLiteral("app:x"), clock.now()); });
    const bool cameBack = recorded.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(cameBack) << "recording waited for the lock";
    if (cameBack) {
        // The count includes the second run, even though the lock was held when it was recorded.
        EXPECT_EQ(stores.usage->usage(QStringLiteral("app:x"))->count, 2);
    }

    // The locker is killed before `recorded.wait()`, so a recording still waiting for the lock can
    // finish and the wait returns.
    locker.kill(SIGKILL);
    recorded.wait();
    locker.wait();
    // The next run makes the lost write good.
    stores.usage->record(QStringLiteral("app:x"), clock.now());
    // 3 counts the first run, the one made while the lock was held and this one.
    EXPECT_EQ(stores.database->scalarInt(QStringLiteral("SELECT count FROM usage WHERE key = 'app:x'")), 3);
}

} // namespace pelko
