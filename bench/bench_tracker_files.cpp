// File search through Tracker over a tree of 100,000 files that Tracker's own files miner has
// indexed: the index query alone, and the time from the end of the palette's pause to the file
// rows. The miner runs on a bus of this process's own, with its settings and database in a
// temporary folder, so the desktop's own index is never touched.

#include "app/Files/FileProviders.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"
#include "platform/linux/TrackerIndex.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <random>

using namespace pelko;

namespace {

constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 100;

const char* const kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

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

struct TrackerFixture {
    QTemporaryDir dir;
    QString root;
    qint64 files = 0;
    QProcess bus;
    QProcess miner;
    QString problem;
    std::unique_ptr<TrackerIndex> index;

    TrackerFixture()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString tracker = QStandardPaths::findExecutable(QStringLiteral("tracker3"));
        const QString minerProgram = QStringLiteral("/usr/libexec/tracker-miner-fs-3");
        if (daemon.isEmpty() || tracker.isEmpty() || !QFileInfo(minerProgram).isExecutable()) {
            problem = QStringLiteral("dbus-daemon, tracker3 or tracker-miner-fs-3 is not installed");
            return;
        }
        makeTree();

        write(dir.filePath(QStringLiteral("bus.conf")), kBusConfig);
        bus.start(daemon, {QStringLiteral("--config-file=") + dir.filePath(QStringLiteral("bus.conf")),
                           QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!bus.waitForStarted(10000) || !bus.waitForReadyRead(20000)) {
            problem = QStringLiteral("dbus-daemon did not start");
            return;
        }
        const QByteArray address = bus.readLine().trimmed();
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);

        const QString config = dir.filePath(QStringLiteral("config"));
        write(config + QStringLiteral("/glib-2.0/settings/keyfile"),
              "[org/freedesktop/tracker/miner/files]\nindex-recursive-directories=['" + root.toUtf8()
                  + "']\nindex-single-directories=@as []\nindex-applications=false\nindex-removable-devices=false\n"
                    "index-optical-discs=false\nenable-monitors=false\ninitial-sleep=0\nthrottle=0\n");
        QDir().mkpath(dir.filePath(QStringLiteral("miner-tmp")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        // The miner leaves out the temporary folder, where the tree is.
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("miner-tmp")));
        miner.setProcessEnvironment(env);
        miner.setProcessChannelMode(QProcess::MergedChannels);
        miner.start(minerProgram, {QStringLiteral("--initial-sleep"), QStringLiteral("0")});
        if (!miner.waitForStarted(10000)) {
            problem = QStringLiteral("tracker-miner-fs-3 did not start");
            return;
        }

        // Indexed once every file of the tree is in.
        QDeadlineTimer deadline(1800 * 1000);
        QByteArray said;
        while (!deadline.hasExpired() && miner.state() == QProcess::Running && indexedFiles(tracker) < files) {
            miner.waitForReadyRead(2000);
            said = (said + miner.readAll()).right(2000);
        }
        if (const qint64 indexed = indexedFiles(tracker); indexed < files) {
            problem = QStringLiteral("the miner indexed %1 of %2 files: %3")
                          .arg(indexed)
                          .arg(files)
                          .arg(QString::fromLocal8Bit(said + miner.readAll()).right(800));
            return;
        }
        index = std::make_unique<TrackerIndex>();
    }

    ~TrackerFixture()
    {
        index.reset();
        stop(miner);
        stop(bus);
    }

    // A tree of folders of small files (names from a fixed seed, about one in a thousand named
    // like a report).
    void makeTree()
    {
        root = dir.filePath(QStringLiteral("home"));
        const char* words[] = {"notes", "photo", "invoice", "main", "config", "draft", "summary", "data", "index",
                               "readme", "budget", "slides", "letter", "backup", "script", "module"};
        const char* extensions[] = {".txt", ".pdf", ".png", ".cpp", ".md", ".json", ".odt", ".jpg"};
        std::mt19937 random(7);
        ::mkdir(QFile::encodeName(root).constData(), 0700);
        for (int f = 0; f < kFolders; ++f) {
            const QByteArray folder = QFile::encodeName(root) + "/project" + QByteArray::number(f / 100);
            ::mkdir(folder.constData(), 0700);
            const QByteArray sub = folder + "/part" + QByteArray::number(f % 100);
            ::mkdir(sub.constData(), 0700);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                QByteArray name = random() % 1000 == 0 ? QByteArray("report") : QByteArray(words[random() % 16]);
                name += '-' + QByteArray::number(i) + extensions[random() % 8];
                const int fd = ::open((sub + '/' + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
                if (fd >= 0) {
                    (void)!::write(fd, "x\n", 2);
                    ::close(fd);
                }
                ++files;
            }
        }
    }

    qint64 indexedFiles(const QString& tracker)
    {
        QProcess query;
        query.start(tracker, {QStringLiteral("sparql"), QStringLiteral("--dbus-service"), TrackerIndex::defaultService(),
                              QStringLiteral("--query"),
                              QStringLiteral("SELECT (COUNT(DISTINCT ?f) AS ?n) { ?f a nfo:FileDataObject ; nfo:fileName ?name . "
                                             "FILTER (!STRSTARTS(?name, \"project\") && !STRSTARTS(?name, \"part\")) }")});
        if (!query.waitForFinished(60000) || query.exitCode() != 0)
            return -1;
        return query.readAllStandardOutput().trimmed().split('\n').back().trimmed().toLongLong();
    }
};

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
    Preferences prefs(fixture.dir.filePath(QStringLiteral("prefs.json")));
    prefs.setStringList(QStringLiteral("fileSearchRoots"), {fixture.root});
    SystemClock clock;
    FileProviders providers(FileProviders::Context{.prefs = prefs, .clock = clock, .index = *fixture.index,
                                                   .home = fixture.root,
                                                   .debounce = std::chrono::milliseconds(0)});
    size_t rows = 0;
    for (auto _ : state) {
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
