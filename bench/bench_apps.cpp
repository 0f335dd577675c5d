// The app index over 2,000 generated desktop entries: the full scan that runs on the background
// thread (listing, parsing, filtering, sorting), and the part of a scan that runs on the main
// thread (merge with running apps, map rebuild, notification).

#include "BenchMain.h"

#include "app/Apps/AppIndex.h"
#include "app/Apps/DesktopAppScanSource.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "core/util/NotificationCenter.h"
#include "platform/fake/FakeRunningApps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pelko;

namespace {

// Count of generated entries; every tenth one goes to the user folder.
constexpr int kEntries = 2000;

// Seventeen words. The second word is picked with a stride of 7, so most names pair two different
// words.
const QStringList kWords{"Studio", "Terminal", "Calendar", "Notes", "Player", "Editor", "Manager", "Viewer",
                         "Office", "Mail", "Photo", "Music", "Sound", "System", "Monitor", "Text", "Image"};

// 2,000 entries over two data folders, with localized names, keywords, a few NoDisplay and
// OnlyShowIn entries and ids repeated between the folders, as a desktop with many packages has.
struct Fixture {
    QTemporaryDir root;
    QStringList directories;

    Fixture()
    {
        directories = {root.filePath("user/applications"), root.filePath("system/applications")};
        for (const QString& dir : directories)
            QDir().mkpath(dir);
        for (int i = 0; i < kEntries; ++i) {
            // i % 10 == 0 sends 200 entries to the user folder and the other 1,800 to the system
            // folder.
            const QString dir = directories.at(i % 10 == 0 ? 0 : 1);
            // For example, i = 3 gives kWords[3] "Notes", then kWords[21 % 17] "Player", so the
            // name is "Notes Player 3".
            const QString name = kWords.at(i % kWords.size()) + ' ' + kWords.at((i * 7) % kWords.size()) + ' '
                                 + QString::number(i);
            QByteArray text = "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nName[de]=" + name.toUtf8()
                              + " DE\nGenericName=Generic " + QByteArray::number(i) + "\nKeywords=one;two;three;\n"
                              + "Exec=program-" + QByteArray::number(i) + " --flag %U\nIcon=icon-"
                              + QByteArray::number(i) + "\nCategories=Utility;\n";
            // Every 50th entry (40 in all) and every 70th (29 in all) carries the flag; the setup
            // names GNOME as the desktop, which differs from the KDE of OnlyShowIn.
            if (i % 50 == 0)
                text += "NoDisplay=true\n";
            if (i % 70 == 0)
                text += "OnlyShowIn=KDE;\n";
            text += "\n[Desktop Action new]\nName=New Window\nExec=program-" + QByteArray::number(i) + " --new\n";
            // The id wraps at 1,900; for example, i = 1,903 writes org.example.App3.desktop.
            QFile file(dir + "/org.example.App" + QString::number(i % 1900) + ".desktop");
            // A file that cannot be opened is skipped without notice.
            if (file.open(QIODevice::WriteOnly))
                file.write(text);
        }
    }

    DesktopAppScanSource source() const
    {
        const QStringList dirs = directories;
        // The lambda captures a copy of the folder list, so the scan source does not point into
        // the fixture, and it builds a fresh Setup with a German locale each time it is called.
        return DesktopAppScanSource([dirs] {
            return DesktopAppScanSource::Setup{dirs, DesktopLocale("de_DE.UTF-8"), {"GNOME"}};
        });
    }
};

Fixture& fixture()
{
    // Built on first use and shared by both benchmarks, so the files are written once, outside any
    // timed loop.
    static Fixture f;
    return f;
}

void BM_ScanDesktopEntries(benchmark::State& state)
{
    DesktopAppScanSource source = fixture().source();
    std::size_t found = 0;
    for (auto _ : state) {
        // A fresh token per scan. The counter reports the size of the last scan.
        const std::vector<ScannedApp> apps = source.scan(AppScanOptions{}, CancellationToken());
        found = apps.size();
        benchmark::DoNotOptimize(apps.data());
    }
    state.counters["apps"] = double(found);
}
BENCHMARK(BM_ScanDesktopEntries)->Unit(benchmark::kMillisecond);

void BM_ApplyScanOnMainThread(benchmark::State& state)
{
    DesktopAppScanSource source = fixture().source();
    // Scanned once, untimed. Each iteration applies a copy, because apply consumes its vector.
    const std::vector<ScannedApp> scanned = source.scan(AppScanOptions{}, CancellationToken());
    Preferences prefs;
    FakeClock clock;
    NotificationCenter notifications;
    int posts = 0;
    // Counts kDidScan posts; DoNotOptimize at the end keeps the counting observer from being
    // dropped.
    notifications.observe(QString::fromLatin1(AppIndex::kDidScan), [&posts](const QVariantMap&) { ++posts; });
    FakeRunningApps running;
    std::vector<RunningApp> processes;
    // Thirty fake processes, pids 1000 to 1029, with the ids App0 to App29 and launch paths in the
    // system folder, so that apply has running apps to merge.
    for (int i = 0; i < 30; ++i)
        processes.push_back(RunningApp{.pid = 1000 + i, .startTime = 1, .desktopId = "org.example.App" + QString::number(i),
                                       .launchedFrom = fixture().directories.at(1) + "/org.example.App"
                                                       + QString::number(i) + ".desktop"});
    running.setApps(processes);
    AppIndex index(std::make_shared<DesktopAppScanSource>(fixture().source()), &running, prefs, clock, &notifications);
    for (auto _ : state) {
        // The copy is kept out of the timed part, so the figure is apply alone.
        state.PauseTiming();
        std::vector<ScannedApp> copy = scanned;
        state.ResumeTiming();
        index.apply(std::move(copy), true);
    }
    state.counters["apps"] = double(index.apps().size());
    benchmark::DoNotOptimize(posts);
}
BENCHMARK(BM_ApplyScanOnMainThread)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runOffscreenBenchmarks(argc, argv);
}
