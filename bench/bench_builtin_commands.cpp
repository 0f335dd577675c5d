// The built-in command table rebuilt from scratch (as after any invalidating write) with a
// realistic number of generated rows: system actions, panes, input sources, SSH hosts.
#include "BenchMain.h"

#include "app/Model/BuiltinCommands.h"
#include "app/Model/SlowInputsCache.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/FakeClock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace pelko {
namespace {

// Lists of fixed size: 60 actions, 14 topics, 40 panes and 2 input sources. They are built anew on
// each call, so every rebuild also pays for generating them.
struct BenchSystem final : SystemServices {
    std::vector<Action> actions() override
    {
        std::vector<Action> out;
        for (int i = 0; i < 60; ++i)
            out.push_back({QString("action-%1").arg(i), QString("System Action %1").arg(i), QString("Does thing %1").arg(i), "power", {"system", "action"}, [] {}});
        return out;
    }
    std::vector<Topic> topics() override
    {
        static const char* raw[] = {"audio", "network", "bluetooth", "displays", "health", "finder", "volumes",
                                    "context", "permissions", "received", "activity", "transfers", "fileSearch", "media"};
        std::vector<Topic> out;
        for (const char* r : raw)
            out.push_back({r, QString(r).toUpper(), {r}});
        return out;
    }
    std::vector<Pane> panes() override
    {
        std::vector<Pane> out;
        // All panes share one URL and icon and differ only in title.
        for (int i = 0; i < 40; ++i)
            out.push_back({QString("Pane %1").arg(i), "settings://x", "gearshape", {"pane"}});
        return out;
    }
    void openPane(const Pane&) override {}
    // Ignores its argument and always reports the same two sources.
    std::vector<InputSource> inputSources(int) override { return {{"us", "English (US)", true, true}, {"de", "German", false, true}}; }
    std::optional<InputSource> nextInputSource() override { return std::nullopt; }
    bool selectInputSource(const QString&) override { return true; }
};

void BM_BuiltinTableRebuild(benchmark::State& state)
{
    Preferences prefs;
    // Two hidden-item ids, so the rebuild runs with a non-empty hidden list.
    prefs.setStringList("hiddenItems", {"builtin:shelf", "builtin:sys.action-3"});
    BuiltinCommandsCache cache;
    FakeClock clock;
    BenchSystem system;
    SlowInputs slow;
    // Twenty SSH hosts for the slow inputs.
    for (int i = 0; i < 20; ++i)
        slow.sshHosts.push_back({QString("host%1").arg(i), QString("h%1.example").arg(i), QString("me")});
    // The lambda holds `slow` by reference, so `slow` must outlive slowCache; refreshNow fills the
    // cache once at the fake clock's time, before timing starts.
    SlowInputsCache slowCache([&] { return slow; });
    slowCache.refreshNow(clock.monotonic());
    BuiltinCommands::Services services;
    services.system = &system;
    services.slowInputs = &slowCache;
    BuiltinCommands commands(prefs, cache, clock, Paths::current(), services);
    std::size_t rows = 0;
    for (auto _ : state) {
        // Invalidating every iteration forces all() to rebuild the whole table rather than return
        // the cached one.
        cache.invalidate();
        rows = commands.all().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_BuiltinTableRebuild)->Unit(benchmark::kMicrosecond);

void BM_BuiltinTableCached(benchmark::State& state)
{
    Preferences prefs;
    BuiltinCommandsCache cache;
    FakeClock clock;
    BenchSystem system;
    BuiltinCommands::Services services;
    services.system = &system;
    BuiltinCommands commands(prefs, cache, clock, Paths::current(), services);
    // Fills the cache before the loop, so each iteration measures a cached read only; this variant
    // has no slow inputs service.
    commands.all();
    for (auto _ : state)
        benchmark::DoNotOptimize(commands.all().size());
}
BENCHMARK(BM_BuiltinTableCached);

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
