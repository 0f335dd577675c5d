// One typed key against 500 snippet keywords, as the text expander handles every key press of
// the session on the main thread: the keywords are collected from the snippets, the buffer takes
// the character and is matched against them. The first benchmark times that work alone, the
// second the expander's whole handling of one key event as the key listener hands it over. Every
// key event is timed on its own; `median_us` and `p99_us` are the figures to watch (targets:
// under 20 µs and under 100 µs).
#include "BenchMain.h"
#include "core/snippets/ExpansionMatcher.h"
#include "core/snippets/Snippet.h"
#include "support/ExpanderFakes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace pelko;

const QString kTyping = QStringLiteral("the quick brown fox jumps over the lazy dog ;kw4");

std::vector<Snippet> fiveHundredSnippets()
{
    std::vector<Snippet> snippets;
    for (int i = 0; i < 500; ++i)
        snippets.push_back({.name = QStringLiteral("Snippet %1").arg(i),
                            .body = QStringLiteral("body %1").arg(i),
                            .keyword = QStringLiteral(";kw%1x").arg(i)});
    return snippets;
}

void report(benchmark::State& state, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}

void BM_OneKeyAgainst500Keywords(benchmark::State& state)
{
    const std::vector<Snippet> snippets = fiveHundredSnippets();
    ExpansionMatcher matcher;
    const QString& typing = kTyping;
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
    report(state, micros);
}
BENCHMARK(BM_OneKeyAgainst500Keywords);

void BM_OneKeyEventThroughTheExpander(benchmark::State& state)
{
    const std::vector<Snippet> snippets = fiveHundredSnippets();
    test::ExpanderFakes fakes;
    TextExpander expander(fakes.context([&snippets]() -> const std::vector<Snippet>& { return snippets; }));
    expander.start();
    std::vector<KeyEvent> events;
    for (const QChar c : kTyping)
        events.push_back({.keycode = 38, .state = 0, .press = true, .key = QString(c), .text = QString(c), .modifiers = 0});
    std::vector<double> micros;
    micros.reserve(1 << 20);
    size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fakes.listener.deliver(events[i % events.size()]);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++i;
    }
    report(state, micros);
}
BENCHMARK(BM_OneKeyEventThroughTheExpander);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
