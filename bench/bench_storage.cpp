// Recording a use and reading what ranking needs, for a usage store of 10,000 item keys. Reads
// come from the store's cache; only recording touches SQLite.
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pelko;

// The number of item keys seeded into the store and walked by each read benchmark; those report
// kKeys items per iteration, so throughput reads per key.
constexpr int kKeys = 10000;

// Keys differ only in their numeric suffix; index 42 gives "app:org.example.Application42".
QStringList itemKeys()
{
    QStringList keys;
    keys.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i)
        keys.append(QStringLiteral("app:org.example.Application%1").arg(i));
    return keys;
}

// The app's own store set on a file in a fresh folder, with every key run once.
struct Stores {
    QTemporaryDir dir;
    FakeClock clock;
    Preferences preferences;
    AppStores set;
    QStringList keys = itemKeys();

    // All 10,000 seed records commit in one transaction rather than one write each. Key i is
    // recorded i minutes before now, so key 0 is the newest and key 9999 is about 6.9 days old.
    Stores() : set(AppStores::open(dir.filePath(QStringLiteral("pelko.sqlite")), true, preferences, clock))
    {
        set.database->transaction([&] {
            for (int i = 0; i < kKeys; ++i)
                set.usage->record(keys[i], clock.now().addSecs(-i * 60));
        });
    }
};

// Built on first use and shared by every benchmark, so seeding stays outside the timed loops;
// writes made by BM_RecordUse remain for the benchmarks that follow.
Stores& stores()
{
    static Stores instance;
    return instance;
}

void BM_RecordUse(benchmark::State& state)
{
    Stores& s = stores();
    int i = 0;
    // The key index cycles through all kKeys in order, so each iteration updates a key that
    // already has a record.
    for (auto _ : state)
        s.set.usage->record(s.keys[i++ % kKeys], s.clock.now());
}
BENCHMARK(BM_RecordUse)->Unit(benchmark::kMicrosecond);

void BM_UsageRecordsOf10000Keys(benchmark::State& state)
{
    Stores& s = stores();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& key : s.keys)
            total += s.set.usage->usage(key).value_or(UsageRecord{}).count;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_UsageRecordsOf10000Keys)->Unit(benchmark::kMicrosecond);

void BM_BonusOf10000Keys(benchmark::State& state)
{
    Stores& s = stores();
    // now is read once, so every iteration ranks against the same instant.
    const QDateTime now = s.clock.now();
    for (auto _ : state) {
        double sum = 0;
        for (const QString& key : s.keys)
            sum += s.set.usage->bonus(key, now);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_BonusOf10000Keys)->Unit(benchmark::kMicrosecond);

void BM_TopKeysOf10000(benchmark::State& state)
{
    Stores& s = stores();
    const QDateTime now = s.clock.now();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.set.usage->topKeys(20, now));
}
BENCHMARK(BM_TopKeysOf10000)->Unit(benchmark::kMicrosecond);

void BM_LearnedBonusPerKeystroke(benchmark::State& state)
{
    Stores& s = stores();
    // Untimed setup that adds 200 learned pairs over 40 query texts; "query 7" is paired with keys
    // 7, 47, 87, 127 and 167. The timed lookup passes "Query  7", which differs from that text
    // only in case and spacing.
    for (int i = 0; i < 200; ++i)
        s.set.learning->record(QStringLiteral("query %1").arg(i % 40), s.keys[i], s.clock.now());
    for (auto _ : state)
        benchmark::DoNotOptimize(s.set.learning->bonus(s.keys[7], QStringLiteral("Query  7")));
}
BENCHMARK(BM_LearnedBonusPerKeystroke);

} // namespace

BENCHMARK_MAIN();
