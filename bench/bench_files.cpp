// File search over a plocate database of 1,000,000 paths: the time from the end of the palette's
// pause to the file rows (the index query, the path rules, scoring and row building); and the
// developer folder walk on a tree of 100,000 entries within its budgets.

#include "app/Files/FileProviders.h"
#include "core/files/DeveloperFileSearch.h"
#include "core/files/WalkIndex.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/util/Clock.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "platform/linux/PlocateIndex.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <random>

using namespace pelko;

namespace {

// A tree of `folders` folders of `perFolder` empty files each (names from a fixed seed, about one
// in a thousand named like a report), created once per process.
struct Tree {
    QTemporaryDir dir;
    QString root;
    qint64 entries = 0;

    Tree(int folders, int perFolder)
    {
        root = dir.path() + QStringLiteral("/home");
        const char* words[] = {"notes", "photo", "invoice", "main", "config", "draft", "summary", "data", "index",
                               "readme", "budget", "slides", "letter", "backup", "script", "module"};
        const char* extensions[] = {".txt", ".pdf", ".png", ".cpp", ".md", ".json", ".odt", ".jpg"};
        std::mt19937 random(7);
        ::mkdir(QFile::encodeName(root).constData(), 0700);
        for (int f = 0; f < folders; ++f) {
            const QByteArray folder = QFile::encodeName(root) + "/project" + QByteArray::number(f / 100) ;
            ::mkdir(folder.constData(), 0700);
            const QByteArray sub = folder + "/part" + QByteArray::number(f % 100);
            ::mkdir(sub.constData(), 0700);
            entries += 1;
            for (int i = 0; i < perFolder; ++i) {
                QByteArray name = random() % 1000 == 0 ? QByteArray("report") : QByteArray(words[random() % 16]);
                name += '-' + QByteArray::number(i) + extensions[random() % 8];
                const int fd = ::open((sub + '/' + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
                if (fd >= 0)
                    ::close(fd);
                ++entries;
            }
        }
    }
};

struct PlocateFixture {
    std::unique_ptr<Tree> tree;
    QString database;
    LinuxProcessRunner runner;
    bool ready = false;

    PlocateFixture()
    {
        if (QStandardPaths::findExecutable("updatedb").isEmpty() || QStandardPaths::findExecutable("plocate").isEmpty())
            return;
        tree = std::make_unique<Tree>(10'000, 100); // 1,010,000 paths
        database = tree->dir.path() + QStringLiteral("/plocate.db");
        ScriptRunner::Request update;
        update.program = QStringLiteral("updatedb");
        update.arguments = {"--require-visibility", "0", "--database-root", tree->root, "--output", database,
                            "--prunepaths", "", "--prunefs", "", "--prunenames", ""};
        update.timeout = 600;
        const ScriptRunner::Result built = runner.execute(update);
        ready = built.isOutput() && built.output().status == 0;
    }
};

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
    Preferences prefs(fixture.tree->dir.path() + QStringLiteral("/prefs.json"));
    prefs.setStringList(QStringLiteral("fileSearchRoots"), {fixture.tree->root});
    SystemClock clock;
    PlocateIndex index(fixture.runner, clock, fixture.database);
    FileProviders providers(FileProviders::Context{.prefs = prefs, .clock = clock, .index = index,
                                                   .home = fixture.tree->root,
                                                   .debounce = std::chrono::milliseconds(0)});
    size_t rows = 0;
    for (auto _ : state) {
        const AsyncAnswer answer = providers.search(AsyncSource::files, QString::fromUtf8(query), {});
        rows = answer.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["paths"] = double(fixture.tree->entries);
    state.counters["rows"] = double(rows);
}

BENCHMARK_CAPTURE(FileSearchFirstRowsAfterThePause, rare_name, "find report")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileSearchFirstRowsAfterThePause, common_name, "find notes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileSearchFirstRowsAfterThePause, kind_only, "find kind:pdf")->Unit(benchmark::kMillisecond);

Tree& walkTree()
{
    static Tree tree(1000, 100); // 101,000 entries
    return tree;
}

void DeveloperWalkWithinItsBudgets(benchmark::State& state)
{
    Tree& tree = walkTree();
    SystemClock clock;
    DeveloperFileSearch::Outcome outcome;
    for (auto _ : state) {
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

BENCHMARK(DeveloperWalkWithinItsBudgets)->Arg(DeveloperFileSearch::kPaletteBudget)->Arg(200'000)->Unit(benchmark::kMillisecond);

void WalkIndexOverTheTree(benchmark::State& state)
{
    Tree& tree = walkTree();
    SystemClock clock;
    WalkIndex index(clock);
    size_t items = 0;
    for (auto _ : state) {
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
