// The first query typed while the large tables (emoji names, time-zone places, dictionaries) are
// still being built after launch, through the palette as main builds it. The tables are built once
// per process, so each benchmark is one cold run: run them one at a time,
//     bench_warm_up --benchmark_filter=DuringWarmUp
//     bench_warm_up --benchmark_filter=OnDemand
// DuringWarmUp is the app (the tables build on the pool and the query leaves their answers out);
// OnDemand is what the query costs when it builds the tables itself, as before.

#include "BenchMain.h"

#include "app/Model/PaletteModel.h"
#include "core/util/Async.h"
#include "support/PaletteParts.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace pelko;

namespace {

const QStringList kFirstQueries{QStringLiteral("grinning"), QStringLiteral("time in tokyo"), QStringLiteral("define gamut")};

struct Palette : test::PaletteParts {
    QTemporaryDir home;
    std::unique_ptr<PaletteAssembly> assembled;

    explicit Palette(bool commandLine)
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        assembled = assembly(commandLine);
        assembled->model().enter(PaletteMode::root, QString());
    }
    ~Palette()
    {
        assembled->model().suspend();
        // Background results still queued are delivered (or dropped) while the application exists.
        asyncThreadPool().waitForDone();
        QCoreApplication::processEvents();
        assembled.reset();
        QCoreApplication::processEvents();
    }
};

// Each query as typed, keystroke by keystroke; the time of the slowest keystroke is reported too.
void typeFirstQueries(benchmark::State& state, Palette& palette)
{
    double slowest = 0;
    for (auto _ : state) {
        for (const QString& query : kFirstQueries) {
            for (qsizetype n = 1; n <= query.size(); ++n) {
                const auto start = std::chrono::steady_clock::now();
                palette.assembled->model().setQuery(query.left(n));
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                slowest = std::max(slowest, took.count());
            }
        }
    }
    state.counters["slowest_key_ms"] = slowest;
}

void BM_FirstQueryDuringWarmUp(benchmark::State& state)
{
    Palette palette(false);
    palette.assembled->warmUp();
    typeFirstQueries(state, palette);
}
BENCHMARK(BM_FirstQueryDuringWarmUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstQueryOnDemand(benchmark::State& state)
{
    Palette palette(true);
    typeFirstQueries(state, palette);
}
BENCHMARK(BM_FirstQueryOnDemand)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runOffscreenBenchmarks(argc, argv);
}
