// File search over a plocate database of 1,000,000 paths: the time from the end of the palette's
// pause to the file rows (the index query, the path rules, scoring and row building); and the
// developer folder walk on a tree of 100,000 entries within its budgets.

#include "FileTree.h"

#include "app/Files/FileProviders.h"
#include "core/files/DeveloperFileSearch.h"
#include "core/files/WalkIndex.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/util/Clock.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "platform/linux/PlocateIndex.h"

#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pelko;

namespace {

using bench::FileTree;

// Generates a tree of about a million paths and indexes it with updatedb once. If updatedb or
// plocate is missing, or the indexing fails, ready stays false and the search benchmark skips
// instead of timing nothing.
struct PlocateFixture {
    std::unique_ptr<FileTree> tree;
    QString database;
    LinuxProcessRunner runner;
    bool ready = false;

    PlocateFixture()
    {
        if (QStandardPaths::findExecutable("updatedb").isEmpty() || QStandardPaths::findExecutable("plocate").isEmpty())
            return;
        tree = std::make_unique<FileTree>(10'000, 100); // 1,010,000 paths
        database = tree->dir.path() + QStringLiteral("/plocate.db");
        ScriptRunner::Request update;
        update.program = QStringLiteral("updatedb");
        // The tree root is the only database root, and the prune lists are empty, so nothing under
        // the generated tree is left out of the index.
        update.arguments = {"--require-visibility", "0", "--database-root", tree->root, "--output", database,
                            "--prunepaths", "", "--prunefs", "", "--prunenames", ""};
        update.timeout = 600;
        const ScriptRunner::Result built = runner.execute(update);
        // The database counts as built only when the runner returned output and updatedb exited
        // with status 0. Any other result leaves ready false.
        ready = built.isOutput() && built.output().status == 0;
    }
};

// Function-local static, so the tree and its database are built on the first benchmark that needs
// them and shared by all three captured queries.
PlocateFixture& plocate()
{
    static PlocateFixture fixture;
    return fixture;
}

void FileSearchFirstRowsAfterThePause(benchmark::State& state, const char* query)
{
    PlocateFixture& fixture = plocate();
    if (!fixture.ready) {
        state.SkipWithError("plocate is not installed");
        return;
    }
    // The search roots point at the generated tree. Together with a debounce of zero, this means
    // each iteration runs from the end of the pause to the finished rows.
    Preferences prefs(fixture.tree->dir.path() + QStringLiteral("/prefs.json"));
    prefs.setStringList(QStringLiteral("fileSearchRoots"), {fixture.tree->root});
    SystemClock clock;
    PlocateIndex index(fixture.runner, clock, fixture.database);
    FileProviders providers(FileProviders::Context{.prefs = prefs, .clock = clock, .index = index,
                                                   .home = fixture.tree->root,
                                                   .debounce = std::chrono::milliseconds(0)});
    // Holds the row count of the last iteration, which the counters report after the loop.
    size_t rows = 0;
    for (auto _ : state) {
        const AsyncAnswer answer = providers.search(AsyncSource::files, QString::fromUtf8(query), {});
        rows = answer.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["paths"] = double(fixture.tree->entries);
    state.counters["rows"] = double(rows);
}

// Three queries: a name few paths have, a name many paths have, and a kind filter with no name at
// all.
BENCHMARK_CAPTURE(FileSearchFirstRowsAfterThePause, rare_name, "find report")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileSearchFirstRowsAfterThePause, common_name, "find notes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileSearchFirstRowsAfterThePause, kind_only, "find kind:pdf")->Unit(benchmark::kMillisecond);

// A smaller tree, built once and shared by the developer walk and the walk index benchmarks.
FileTree& walkTree()
{
    static FileTree tree(1000, 100); // 101,000 entries
    return tree;
}

void DeveloperWalkWithinItsBudgets(benchmark::State& state)
{
    FileTree& tree = walkTree();
    SystemClock clock;
    DeveloperFileSearch::Outcome outcome;
    for (auto _ : state) {
        // The benchmark argument is passed as the walk's budget. The outcome of the last iteration
        // is kept so the counters can show whether that budget limited the walk and how many hits
        // it found.
        outcome = DeveloperFileSearch::search({QStringLiteral("report"), true, false}, {tree.root},
                                              SearchSettings::defaultFileIgnorePatterns(), DeveloperFileSearch::kPaletteLimit,
                                              state.range(0), clock, {});
        benchmark::DoNotOptimize(outcome.hits.data());
    }
    state.counters["entries"] = double(tree.entries);
    state.counters["budget"] = double(state.range(0));
    state.counters["limited"] = outcome.limited ? 1 : 0;
    state.counters["hits"] = double(outcome.hits.size());
}

// Measured at the palette's own budget and at 200,000, which is above the tree's 101,000 entries.
BENCHMARK(DeveloperWalkWithinItsBudgets)->Arg(DeveloperFileSearch::kPaletteBudget)->Arg(200'000)->Unit(benchmark::kMillisecond);

void WalkIndexOverTheTree(benchmark::State& state)
{
    FileTree& tree = walkTree();
    SystemClock clock;
    WalkIndex index(clock);
    size_t items = 0;
    for (auto _ : state) {
        // Asks by name only, scoped to the tree root, for the same word the developer walk
        // searches for, so the two benchmarks can be compared.
        const IndexAnswer answer = index.query(
            IndexRequest{.match = IndexMatch{.name = QStringLiteral("report")}, .scope = {tree.root}}, {});
        items = answer.items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
}

BENCHMARK(WalkIndexOverTheTree)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
