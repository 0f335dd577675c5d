// One typed key against 500 snippet keywords, as the text expander handles every key press of
// the session on the main thread: the keywords are collected from the snippets, the buffer takes
// the character and is matched against them. Every key event is timed on its own; `median_us`
// and `p99_us` are the figures to watch (targets: under 20 µs and under 100 µs).
#include "BenchMain.h"
#include "core/snippets/ExpansionMatcher.h"
#include "core/snippets/Snippet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace pelko;

void BM_OneKeyAgainst500Keywords(benchmark::State& state)
{
    std::vector<Snippet> snippets;
    for (int i = 0; i < 500; ++i)
        snippets.push_back({.name = QStringLiteral("Snippet %1").arg(i),
                            .body = QStringLiteral("body %1").arg(i),
                            .keyword = QStringLiteral(";kw%1x").arg(i)});
    ExpansionMatcher matcher;
    const QString typing = QStringLiteral("the quick brown fox jumps over the lazy dog ;kw4");
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        matcher.typed(typing.mid(i % typing.size(), 1));
        std::vector<QString> keywords;
        keywords.reserve(snippets.size());
        for (const Snippet& snippet : snippets)
            if (snippet.keyword)
                keywords.push_back(*snippet.keyword);
        benchmark::DoNotOptimize(matcher.match(keywords));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++i;
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}
BENCHMARK(BM_OneKeyAgainst500Keywords);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
