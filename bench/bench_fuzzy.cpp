// Fuzzy matching over many titles for the prefixes a user types, one keystroke at a time.

#include "core/ranking/Fuzzy.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

using namespace pelko;

namespace {

// Titles like the palette's: app names, commands, file names and paths, some with accents,
// camel case and digits, from a fixed seed.
const std::vector<QString>& titles(size_t count)
{
    static std::map<size_t, std::vector<QString>> cache;
    auto& out = cache[count];
    if (!out.empty())
        return out;
    const QStringList words = {"visual", "studio", "code", "terminal", "files", "settings", "Firefox", "calendar",
                               "Notes", "music", "photo", "backup", "clipboard", "history", "window", "layout",
                               "Café", "Straße", "résumé", "project", "README", "main", "build", "test", "Docker",
                               "python3", "config", "network", "bluetooth", "display", "keyboard", "screenshot"};
    const QStringList joins = {" ", " ", "-", "_", "/", ".", ""};
    std::mt19937 random(42);
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        QString title;
        const int parts = 1 + int(random() % 5);
        for (int p = 0; p < parts; ++p) {
            if (p)
                title += joins[int(random() % joins.size())];
            title += words[int(random() % words.size())];
        }
        if (random() % 4 == 0)
            title += QString::number(random() % 100);
        out.push_back(title);
    }
    return out;
}

const QString kTyped = QStringLiteral("visual studio code");

void prefixes(benchmark::internal::Benchmark* b)
{
    for (int count : {10000, 100000})
        for (int length : {1, 2, 3, 5, 8, 12, 18})
            b->Args({count, length});
}

// What a result list does per keystroke: fold the query once, then score every title and keep
// the tight matches.
void BM_FuzzyPattern(benchmark::State& state)
{
    const auto& list = titles(size_t(state.range(0)));
    const QString query = kTyped.left(int(state.range(1)));
    size_t shown = 0;
    for (auto _ : state) {
        const Fuzzy::Pattern pattern(query);
        shown = 0;
        for (const QString& title : list)
            shown += pattern.tightMatch(QStringView(title)).has_value();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
    state.counters["titles/s"] = benchmark::Counter(double(list.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FuzzyPattern)->Apply(prefixes)->Unit(benchmark::kMillisecond);

// What root search does per keystroke: titles kept in a cache with their letters, rejected by
// the letters where they can be, scored without positions.
void BM_FuzzyCachedScore(benchmark::State& state)
{
    const auto& list = titles(size_t(state.range(0)));
    const QString query = kTyped.left(int(state.range(1)));
    Fuzzy::TitleCache cache;
    size_t shown = 0;
    for (auto _ : state) {
        const Fuzzy::Pattern pattern(query);
        shown = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const Fuzzy::TitleCache::Title title = cache.at(i, list[i]);
            shown += pattern.mayMatch(title.letters) && pattern.tightScore(title.text).has_value();
        }
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
    state.counters["titles/s"] = benchmark::Counter(double(list.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FuzzyCachedScore)->Apply(prefixes)->Unit(benchmark::kMillisecond);

// The one-off call, which folds the query for every title.
void BM_FuzzyMatch(benchmark::State& state)
{
    const auto& list = titles(size_t(state.range(0)));
    const QString query = kTyped.left(int(state.range(1)));
    for (auto _ : state) {
        size_t shown = 0;
        for (const QString& title : list)
            shown += Fuzzy::tightMatch(query, title).has_value();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["titles/s"] = benchmark::Counter(double(list.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FuzzyMatch)->Apply(prefixes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
