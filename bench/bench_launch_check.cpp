// What opening the stores at launch costs on a 200 MB database: the integrity check that reads
// every page (PRAGMA quick_check(1)), and the whole open after a clean end (no check) and after a
// run that died (check first). The file is made once and stays in the page cache, so the figures
// are those of a warm start; a cold one reads 200 MB from disk on top.
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pelko;

constexpr qint64 kDatabaseBytes = 200LL * 1024 * 1024;

struct LargeDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("pelko.sqlite"));
    FakeClock clock;
    Preferences preferences;

    LargeDatabase()
    {
        const AppStores stores = AppStores::open(path, true, preferences, clock);
        // Rows of the size of a long clipboard text, with an index, as a large history holds.
        stores.database->execute(QStringLiteral("CREATE TABLE filler (id INTEGER PRIMARY KEY, key TEXT, body BLOB)"));
        stores.database->execute(QStringLiteral("CREATE INDEX filler_key ON filler (key)"));
        while (QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size() < kDatabaseBytes) {
            stores.database->execute(QStringLiteral(
                "INSERT INTO filler (key, body) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 10000) SELECT hex(randomblob(8)), randomblob(2000) FROM n"));
            stores.database->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
    }
};

LargeDatabase& database()
{
    static LargeDatabase instance;
    return instance;
}

void BM_QuickCheck200MB(benchmark::State& state)
{
    LargeDatabase& db = database();
    for (auto _ : state) {
        Database probe(db.path, /*readOnly=*/true);
        const auto answers = probe.query(QStringLiteral("PRAGMA quick_check(1)"), {},
                                         [](const Database::Row& row) { return row.string(0).value_or(QString()); });
        benchmark::DoNotOptimize(answers);
    }
    state.counters["MB"] = double(QFileInfo(db.path).size()) / (1024 * 1024);
}
BENCHMARK(BM_QuickCheck200MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenAfterACleanEnd(benchmark::State& state)
{
    LargeDatabase& db = database();
    for (auto _ : state) {
        const AppStores stores = AppStores::open(db.path, true, db.preferences, db.clock);
        benchmark::DoNotOptimize(stores.database.get());
    }
}
BENCHMARK(BM_OpenAfterACleanEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenAfterADeadRun(benchmark::State& state)
{
    LargeDatabase& db = database();
    for (auto _ : state) {
        state.PauseTiming();
        QFile marker(db.path + QStringLiteral(".running-1"));
        marker.open(QIODevice::WriteOnly);
        marker.close();
        state.ResumeTiming();
        const AppStores stores = AppStores::open(db.path, true, db.preferences, db.clock);
        benchmark::DoNotOptimize(stores.database.get());
    }
}
BENCHMARK(BM_OpenAfterADeadRun)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
