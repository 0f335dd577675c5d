// Cost of the calculators' entry points for a query typed into the palette. Most root queries are
// no question for any of them, so the figure that matters is the cost of saying "not mine".

#include "core/calc/ColorParser.h"
#include "core/calc/CurrencyQuery.h"
#include "core/calc/DevTools.h"
#include "core/calc/DevUtilities.h"
#include "core/calc/EmojiIndex.h"
#include "core/calc/PaletteGenerator.h"
#include "core/calc/TimeZoneLookup.h"

#include <benchmark/benchmark.h>

using namespace pelko;

namespace {

// A query that none of the entry points below should claim, shared by all the "Miss" benchmarks.
const QString kMiss = QStringLiteral("open the budget spreadsheet");
// A fixed instant and zone keep the results independent of when the benchmark runs.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1797255000, Qt::UTC);
const QTimeZone kZone(QByteArrayLiteral("Europe/Berlin"));

// The lazy tables' one-time construction, measured once on a cold process (registered first).
void BM_EmojiWarmUpFirstCall(benchmark::State& state)
{
    for (auto _ : state)
        EmojiIndex::warmUp();
}
// Iterations(1) times exactly one call; only this first call finds the table not yet built.
BENCHMARK(BM_EmojiWarmUpFirstCall)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ZoneWarmUpFirstCall(benchmark::State& state)
{
    for (auto _ : state)
        TimeZoneLookup::warmUp();
}
BENCHMARK(BM_ZoneWarmUpFirstCall)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TimeZoneMiss(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeZoneLookup::lookup(kMiss, kNow, kZone, 5));
}
BENCHMARK(BM_TimeZoneMiss);

void BM_TimeZoneUnknownPlace(benchmark::State& state)
{
    // The lookup phrasing with a place that is not known, so the miss comes after the form of the
    // query has been recognized.
    const QString q = QStringLiteral("time in nowhereville");
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeZoneLookup::lookup(q, kNow, kZone, 5));
}
BENCHMARK(BM_TimeZoneUnknownPlace);

void BM_TimeZoneHit(benchmark::State& state)
{
    const QString q = QStringLiteral("time in san");
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeZoneLookup::lookup(q, kNow, kZone, 5));
}
BENCHMARK(BM_TimeZoneHit);

void BM_CurrencyMiss(benchmark::State& state)
{
    const std::optional<QString> local = QStringLiteral("eur");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrencyQuery::parse(kMiss));
        benchmark::DoNotOptimize(CurrencyQuery::parseAmount(kMiss, local));
        benchmark::DoNotOptimize(CurrencyQuery::parsePrice(kMiss, local));
    }
}
BENCHMARK(BM_CurrencyMiss);

void BM_EmojiMiss(benchmark::State& state)
{
    // Warms the table before the loop, so no timed iteration pays for building it. BM_EmojiHit
    // calls no warm-up of its own and runs after this in registration order.
    EmojiIndex::warmUp();
    for (auto _ : state)
        benchmark::DoNotOptimize(EmojiIndex::search(kMiss, 2));
}
BENCHMARK(BM_EmojiMiss);

void BM_EmojiHit(benchmark::State& state)
{
    const QString q = QStringLiteral("face");
    // Asks for up to 40 results, against 2 for the miss, so the hit pays for collecting many
    // matches.
    for (auto _ : state)
        benchmark::DoNotOptimize(EmojiIndex::search(q, 40));
}
BENCHMARK(BM_EmojiHit);

void BM_ColorMiss(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorParser::parse(kMiss));
}
BENCHMARK(BM_ColorMiss);

void BM_PaletteMiss(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PaletteGenerator::request(kMiss));
}
BENCHMARK(BM_PaletteMiss);

void BM_DevToolsMiss(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DevTools::results(kMiss, kNow, kZone));
}
BENCHMARK(BM_DevToolsMiss);

void BM_DevUtilitiesMiss(benchmark::State& state)
{
    // The random source is made once, outside the loop, so its setup is not timed.
    const auto random = DevUtilities::secureRandom();
    for (auto _ : state)
        benchmark::DoNotOptimize(DevUtilities::results(kMiss, kNow, kZone, random));
}
BENCHMARK(BM_DevUtilitiesMiss);

void BM_RegexCatastrophicBounded(benchmark::State& state)
{
    // A nested quantifier against 5,000 'a's followed by '!' forces a backtracking matcher to try
    // an exponential number of splits before failing; the figure is in milliseconds.
    const QString q = QStringLiteral("regex (a+)+$ :: ") + QString(5000, QLatin1Char('a')) + QStringLiteral("!");
    for (auto _ : state)
        benchmark::DoNotOptimize(DevTools::regex(q));
}
BENCHMARK(BM_RegexCatastrophicBounded)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
