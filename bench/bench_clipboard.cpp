// The clipboard mode searches the history on the main thread at every keystroke: a search of
// 10,000 entries on the database file (short texts, 100 texts of 100 KB, 200 images with
// recognised text), and the cost of recording one copy into that history. Run with
// --benchmark_repetitions=20 --benchmark_report_aggregates_only=false to read the median and
// the slowest runs.
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace pelko;
using Kind = ClipboardEntry::Kind;

constexpr int kEntries = 10000;
constexpr int kLargeTexts = 100;
constexpr int kImages = 200;

struct History {
    QTemporaryDir dir;
    FakeClock clock;
    Preferences preferences;
    AppStores set;
    int copies = 0;

    History() : set((preferences.setInt(QStringLiteral("clipboardLimit"), 10000),
                     AppStores::open(dir.filePath(QStringLiteral("pelko.sqlite")), true, preferences, clock)))
    {
        ClipboardStore& store = *set.clipboard;
        const QString filler = QStringLiteral("lorem ipsum dolor sit amet, consectetur adipiscing elit ");
        set.database->transaction([&] {
            for (int i = 0; i < kEntries - kLargeTexts - kImages; ++i) {
                const QString text = QStringLiteral("copied line %1: ").arg(i) + filler.left(10 + i % 40);
                store.insert(Kind::text, text, text, text.toUtf8(), QStringLiteral("Editor"), text.size(), at(i));
            }
            for (int i = 0; i < kLargeTexts; ++i) {
                QString text = QStringLiteral("log dump %1\n").arg(i);
                while (text.size() < 100 * 1024)
                    text += filler;
                store.insert(Kind::text, text, text.left(500), text.toUtf8(), std::nullopt, text.toUtf8().size(), at(i));
            }
            for (int i = 0; i < kImages; ++i) {
                const QString name = QStringLiteral("%1.png").arg(i);
                const qint64 id = store.insert(Kind::image, name, QStringLiteral("Image 1280×800"), name.toUtf8(),
                                               std::nullopt, 200000, at(i));
                store.setImageText(id, QStringLiteral("Screenshot %1 of the invoice window ").arg(i) + filler.repeated(20));
            }
        });
    }

    QDateTime at(int i) const { return clock.now().addSecs(-i); }
};

History& history()
{
    static History instance;
    return instance;
}

// What a user types: a word many entries hold, one only a few hold, and one nothing holds (the
// worst case: every text is read to its end).
void BM_ClipboardSearch(benchmark::State& state)
{
    static const QString queries[] = {QStringLiteral("ipsum"), QStringLiteral("line 9999"), QStringLiteral("zqxj")};
    const QString& query = queries[state.range(0)];
    ClipboardStore& store = *history().set.clipboard;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.search(query, 80));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_ClipboardSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// With a filter token the rows ask for 600 entries.
void BM_ClipboardSearchFiltered(benchmark::State& state)
{
    ClipboardStore& store = *history().set.clipboard;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.search(QStringLiteral("invoice"), 600));
}
BENCHMARK(BM_ClipboardSearchFiltered)->Unit(benchmark::kMillisecond);

// The empty field: the newest 80.
void BM_ClipboardRecent(benchmark::State& state)
{
    ClipboardStore& store = *history().set.clipboard;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.search(QString(), 80));
}
BENCHMARK(BM_ClipboardRecent)->Unit(benchmark::kMillisecond);

// One new copy into the full history: the insert and the trim of the oldest entry.
void BM_ClipboardInsert(benchmark::State& state)
{
    History& h = history();
    ClipboardStore& store = *h.set.clipboard;
    for (auto _ : state) {
        const QString text = QStringLiteral("new copy %1").arg(h.copies++);
        benchmark::DoNotOptimize(store.insert(Kind::text, text, text, text.toUtf8(), std::nullopt, text.size(),
                                              h.clock.now().addSecs(h.copies)));
    }
}
BENCHMARK(BM_ClipboardInsert)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
