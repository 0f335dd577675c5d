// Root search per keystroke over a large fixture: 2,000 apps, 5,000 bookmarks, 1,500 notes, 500
// snippets, 300 script commands and the full built-in table, typing a few queries one key at a time.
// The built-in table is the one the palette assembly builds, with the app's own services behind
// it (a fake clipboard and process runner, so that nothing is copied or started).

#include "BenchMain.h"
#include "SearchFixture.h"

#include "app/App/PaletteAssembly.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Search/RootSearch.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/util/FakeClock.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Paths.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeProcessRunner.h"


#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Counts the allocations of this program, for the extension rows' "nothing allocated per keystroke".
namespace {
std::atomic<long> gAllocations{0};
}
void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace pelko;

namespace {

const QStringList kWords{"Safari", "Studio", "Terminal", "Calendar", "Notes", "Player", "Editor", "Manager",
                         "Viewer", "Office", "Mail", "Photo", "Music", "Sound", "System", "Monitor", "Text",
                         "Image", "Video", "Game", "Chat", "Browser", "Files", "Backup", "Disk", "Code",
                         "Writer", "Reader", "Weather", "Clock", "Maps", "Camera", "Contacts", "Tasks"};


struct World {
    Preferences prefs;
    FakeClock clock;
    bench::SearchStores stores{prefs, clock};
    FakeClipboard clipboard;
    FakeProcessRunner runner;
    NotificationCenter notifications;
    AppStores appStores = AppStores::open(QStringLiteral(":memory:"), true, prefs, clock);
    // Two extensions installed before the assembly reads its catalogue.
    bool extensionsInstalled = [this] {
        prefs.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("homebrew"), QStringLiteral("webSearch")});
        return true;
    }();
    PaletteAssembly assembly{PaletteAssembly::Context{.prefs = prefs,
                                                      .clock = clock,
                                                      .notifications = &notifications,
                                                      .paths = Paths::current(),
                                                      .stores = appStores,
                                                      .clipboard = clipboard,
                                                      .runner = runner,
                                                      .commandLine = true}};
    BuiltinCommands& table = assembly.builtins();
    BuiltinTableSource builtins{table};
    bench::LargeSources sources{kWords, 500};
    SearchEnvironment env = stores.environment(sources.sources(builtins));

    World()
    {
        // The assembly's extension rows (the open row and the enable suggestion), as root search
        // asks them on every keystroke.
        env.sources.answers = assembly.searchEnvironment().sources.answers;
        for (int i = 0; i < 200; ++i)
            stores.usage.record(sources.apps.list[std::size_t(i * 7)].usageKey(), clock.now());
        table.all();
    }
};

World& world()
{
    static World instance;
    return instance;
}

// One iteration types every prefix of every query, as the palette does on each keystroke.
void BM_RootSearchTyping(benchmark::State& state)
{
    World& w = world();
    const QStringList queries{"sa", "saf", "safar", "calc", "term"};
    const RootSearch search(w.env);
    std::size_t rows = 0;
    for (auto _ : state) {
        for (const QString& query : queries) {
            for (int n = 1; n <= query.size(); ++n)
                rows += search.results(query.left(n)).size();
        }
    }
    benchmark::DoNotOptimize(rows);
    state.counters["builtins"] = double(w.table.all().size());
    state.counters["keystroke_us"] = benchmark::Counter(
        double(state.iterations()) * 20, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RootSearchTyping)->Unit(benchmark::kMillisecond);

// The same typing, each keystroke timed on its own: the median and the 99th percentile over
// every keystroke of every iteration (the figures the per-keystroke budget is set in).
void BM_RootSearchKeystrokePercentiles(benchmark::State& state)
{
    World& w = world();
    const QStringList queries{"sa", "saf", "safar", "calc", "term"};
    const RootSearch search(w.env);
    std::vector<double> micros;
    std::size_t rows = 0;
    for (auto _ : state) {
        for (const QString& query : queries) {
            for (int n = 1; n <= query.size(); ++n) {
                const QString typed = query.left(n);
                const auto start = std::chrono::steady_clock::now();
                rows += search.results(typed).size();
                micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            }
        }
    }
    benchmark::DoNotOptimize(rows);
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double fraction) { return micros.empty() ? 0.0 : micros[std::size_t(fraction * double(micros.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
}
BENCHMARK(BM_RootSearchKeystrokePercentiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One keystroke of each kind, for its own distribution.
void BM_RootSearchKeystroke(benchmark::State& state)
{
    World& w = world();
    static const QStringList keys{"s", "sa", "saf", "safa", "safar", "c", "ca", "cal", "calc", "t", "te", "ter", "term"};
    const QString query = keys.at(int(state.range(0)));
    const RootSearch search(w.env);
    for (auto _ : state)
        benchmark::DoNotOptimize(search.results(query));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_RootSearchKeystroke)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// The two extension rows alone, as root search asks for them on every keystroke: the typed
// prefixes of queries that name no extension, and of ones that name an installed one and one that
// is not installed. Reports the allocations per keystroke of the queries that name none.
void BM_ExtensionRowsPerKeystroke(benchmark::State& state)
{
    World& w = world();
    AnswerSource& answers = w.env.answers();
    const QStringList plain{"safari", "calculator", "terminal", "open the pod bay doors"};
    const QStringList named{"brew wget", "yt cats", "slack hello"};
    std::vector<QString> plainTyped;
    std::vector<QString> namedTyped;
    for (const QString& query : plain)
        for (int n = 1; n <= query.size(); ++n)
            plainTyped.push_back(query.left(n));
    for (const QString& query : named)
        for (int n = 1; n <= query.size(); ++n)
            namedTyped.push_back(query.left(n));
    long allocations = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const long before = gAllocations.load(std::memory_order_relaxed);
        for (const QString& typed : plainTyped)
            rows += answers.integrationCommand(typed).has_value() + answers.extensionSuggestion(typed).has_value();
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        for (const QString& typed : namedTyped)
            rows += answers.integrationCommand(typed).has_value() + answers.extensionSuggestion(typed).has_value();
    }
    benchmark::DoNotOptimize(rows);
    const double keystrokes = double(plainTyped.size() + namedTyped.size());
    state.counters["keystroke_us"] = benchmark::Counter(double(state.iterations()) * keystrokes,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_plain_keystroke"] =
        double(allocations) / (double(state.iterations()) * double(plainTyped.size()));
}
BENCHMARK(BM_ExtensionRowsPerKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runOffscreenBenchmarks(argc, argv);
}
