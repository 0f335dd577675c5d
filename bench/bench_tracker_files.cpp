// File search through Tracker over a tree of 100,000 files that Tracker's own files miner has
// indexed: the index query alone, and the time from the end of the palette's pause to the file
// rows. The miner runs on a bus of this process's own, with its settings and database in a
// temporary folder, so the desktop's own index is never touched.

#include "BenchMain.h"
#include "FileTree.h"

#include "app/Files/FileProviders.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"
#include "platform/linux/TrackerIndex.h"
#include "support/PrivateBus.h"
#include "support/TrackerSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pelko;

namespace {

// 1,000 folders of 100 files each make a tree of 100,000 files, the count the fixture waits for
// the miner to reach.
constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 100;

// A process that never started or has already exited is left alone; otherwise it is asked to
// terminate, given 20 s, then killed and given 10 s more.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

// Builds the tree, starts the miner on it and waits for indexing to finish. On any failure it
// leaves index null and the reason in problem, which each benchmark checks before it times
// anything.
struct TrackerFixture {
    QTemporaryDir dir;
    // Files of a few bytes: the miner indexes those as documents.
    bench::FileTree tree{kFolders, kFilesPerFolder, "x\n"};
    QString root = tree.root;
    qint64 files = tree.files;
    // Declared before the miner, which is stopped first.
    test::PrivateBus bus;
    QProcess miner;
    QString problem;
    std::unique_ptr<TrackerIndex> index;

    TrackerFixture()
    {
        const QString tracker = QStandardPaths::findExecutable(QStringLiteral("tracker3"));
        const QString minerProgram = QStringLiteral("/usr/libexec/tracker-miner-fs-3");
        // Without a bus, tracker3 or the miner program, the fixture stops here with index null, so
        // the benchmarks are skipped rather than failing.
        if (bus.address.isEmpty() || tracker.isEmpty() || !QFileInfo(minerProgram).isExecutable()) {
            problem = QStringLiteral("dbus-daemon, tracker3 or tracker-miner-fs-3 is not installed, or the bus did not start");
            return;
        }
        // The miner's environment is built from a folder under dir and the tree's root.
        miner.setProcessEnvironment(test::trackerEnvironment(dir.filePath(QStringLiteral("tracker")), root));
        miner.setProcessChannelMode(QProcess::MergedChannels);
        // --initial-sleep 0 has the miner start crawling with no startup delay.
        miner.start(minerProgram, {QStringLiteral("--initial-sleep"), QStringLiteral("0")});
        if (!miner.waitForStarted(10000)) {
            problem = QStringLiteral("tracker-miner-fs-3 did not start");
            return;
        }

        // Indexed once every file of the tree is in.
        QDeadlineTimer deadline(1800 * 1000);
        QByteArray said;
        // Each pass waits up to 2 s for output and then counts again; the loop ends when the count
        // reaches files, the miner exits, or 1800 s pass. said keeps only the last 2,000 bytes of
        // output.
        while (!deadline.hasExpired() && miner.state() == QProcess::Running && indexedFiles(tracker) < files) {
            miner.waitForReadyRead(2000);
            said = (said + miner.readAll()).right(2000);
        }
        // Counting once more after the loop turns a short count, or -1 from a failed query, into
        // the problem, however the loop ended. The problem quotes the last 800 characters the
        // miner printed.
        if (const qint64 indexed = indexedFiles(tracker); indexed < files) {
            problem = QStringLiteral("the miner indexed %1 of %2 files: %3")
                          .arg(indexed)
                          .arg(files)
                          .arg(QString::fromLocal8Bit(said + miner.readAll()).right(800));
            return;
        }
        // The index client is created only after every file of the tree is counted as indexed.
        index = std::make_unique<TrackerIndex>();
    }

    ~TrackerFixture()
    {
        // The client is released before the miner stops; the bus, declared earlier, is destroyed
        // after the miner.
        index.reset();
        stop(miner);
    }

    // Counts distinct indexed file objects through tracker3's sparql command on the service that
    // TrackerIndex uses, leaving out names that start with "project" or "part". It returns -1 when
    // the command fails or runs over 60 s, which keeps the wait loop going.
    qint64 indexedFiles(const QString& tracker)
    {
        QProcess query;
        query.start(tracker, {QStringLiteral("sparql"), QStringLiteral("--dbus-service"), TrackerIndex::defaultService(),
                              QStringLiteral("--query"),
                              QStringLiteral("SELECT (COUNT(DISTINCT ?f) AS ?n) { ?f a nfo:FileDataObject ; nfo:fileName ?name . "
                                             "FILTER (!STRSTARTS(?name, \"project\") && !STRSTARTS(?name, \"part\")) }")});
        if (!query.waitForFinished(60000) || query.exitCode() != 0)
            return -1;
        // The count is the last line of the trimmed output; text that is not a number converts to
        // 0.
        return query.readAllStandardOutput().trimmed().split('\n').back().trimmed().toLongLong();
    }
};

// A function-local static, so the 100,000-file tree and the indexing wait happen once per process,
// outside every timed loop.
TrackerFixture& tracker()
{
    static TrackerFixture fixture;
    return fixture;
}

void TrackerQueryByName(benchmark::State& state, const char* name)
{
    TrackerFixture& fixture = tracker();
    if (!fixture.index) {
        state.SkipWithError(fixture.problem.toUtf8().constData());
        return;
    }
    size_t items = 0;
    for (auto _ : state) {
        // The request matches by name only, scoped to the tree's root; items keeps the last
        // iteration's count for the counter.
        const IndexAnswer answer = fixture.index->query(
            IndexRequest{.match = IndexMatch{.name = QString::fromUtf8(name)}, .scope = {fixture.root}}, {});
        items = answer.items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["files"] = double(fixture.files);
    state.counters["items"] = double(items);
}

BENCHMARK_CAPTURE(TrackerQueryByName, rare_name, "report")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrackerQueryByName, common_name, "notes")->Unit(benchmark::kMillisecond);

void TrackerFileRowsAfterThePause(benchmark::State& state, const char* query)
{
    TrackerFixture& fixture = tracker();
    if (!fixture.index) {
        state.SkipWithError(fixture.problem.toUtf8().constData());
        return;
    }
    // Preferences live in the fixture's folder, with the file search roots set to the tree alone.
    Preferences prefs(fixture.dir.filePath(QStringLiteral("prefs.json")));
    prefs.setStringList(QStringLiteral("fileSearchRoots"), {fixture.root});
    SystemClock clock;
    // A debounce of 0 means each timed search measures the work after the pause, not the pause
    // itself.
    FileProviders providers(FileProviders::Context{.prefs = prefs, .clock = clock, .index = *fixture.index,
                                                   .home = fixture.root,
                                                   .debounce = std::chrono::milliseconds(0)});
    size_t rows = 0;
    for (auto _ : state) {
        // The provider receives the whole typed text, including the word before the name.
        const AsyncAnswer answer = providers.search(AsyncSource::files, QString::fromUtf8(query), {});
        rows = answer.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["files"] = double(fixture.files);
    state.counters["rows"] = double(rows);
}

BENCHMARK_CAPTURE(TrackerFileRowsAfterThePause, rare_name, "find report")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrackerFileRowsAfterThePause, common_name, "find notes")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Runs the registered benchmarks inside a QCoreApplication.
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
