// The settings window's search asks the index on every keystroke in its field: the whole index
// against queries of one to four words, as they grow while typed.

#include "core/settings/SettingsIndex.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace pelko;

namespace {

const QStringList& queries(int words)
{
    static const QStringList one = {"f", "fo", "forget", "camera", "zed", "ai", "x"};
    static const QStringList two = {"forget usage", "ignore folders", "show the", "clipboard hist", "zz top"};
    static const QStringList three = {"show the tray", "search after files", "forget usage history"};
    static const QStringList four = {"show the footer under", "cards above the results", "hide paths clipboard text"};
    switch (words) {
    case 1: return one;
    case 2: return two;
    case 3: return three;
    default: return four;
    }
}

void BM_SettingsIndexMatches(benchmark::State& state)
{
    const SettingsIndex& index = SettingsIndex::shared();
    const QStringList& typed = queries(int(state.range(0)));
    qsizetype at = 0;
    for (auto _ : state) {
        auto found = index.matches(typed[at]);
        benchmark::DoNotOptimize(found);
        at = (at + 1) % typed.size();
    }
}
BENCHMARK(BM_SettingsIndexMatches)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
