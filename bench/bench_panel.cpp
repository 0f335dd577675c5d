// Hotkey to first painted frame: a private Xvfb (no window manager), the global hotkey Ctrl+Space
// grabbed on Pelko's own X connection, the key typed through XTEST, and the time until the
// palette's content has painted its first frame after show. The panel shows the app's own result
// list (the content the running app attaches) over a full page of mixed rows: sections,
// subtitles, accessories, symbol, emoji and file icons. Twenty shows; the median and the worst
// are reported as counters (milliseconds), and the first show on its own.
#include "BenchMain.h"

#include "app/Model/PaletteModel.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelController.h"
#include "app/Panel/ResultListContent.h"
#include "platform/IconCache.h"
#include "platform/linux/ThemeIconLookup.h"
#include "core/prefs/Preferences.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Scheduler.h"
#include "core/util/Clock.h"
#include "platform/linux/EwmhWindowFocus.h"
#include "platform/linux/XTestSyntheticKeys.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbGlobalHotkeys.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelko {
namespace {

// A page of root rows of every kind the list draws, in sections as root search groups them.
class Rows final : public NoPaletteSources {
public:
    // No list of its own: the notes and directory modes always wait for theirs.
    bool remoteListPending(const PaletteMode&) override { return true; }
    CommandInstall commandInstaller() override { return {}; }
    std::vector<ResultItem> rootResults(const QString&) override
    {
        static const char* const titles[] = {"Firefox", "Files", "Terminal", "Clipboard History", "Timers",
                                             "Text Editor", "System Monitor", "Calculator", "Settings", "Notes"};
        static const char* const sections[] = {"Applications", "Commands", "Files", "Bookmarks"};
        std::vector<ResultItem> rows;
        for (int i = 0; i < 60; ++i) {
            ResultItem row{.id = QStringLiteral("row%1").arg(i),
                           .title = QString::fromLatin1(titles[i % 10]) + QStringLiteral(" %1").arg(i),
                           .action = ResultItem::Action::run([] {})};
            if (i % 15 == 0)
                row.section = QString::fromLatin1(sections[i / 15]);
            if (i % 2 == 0)
                row.subtitle = QStringLiteral("A longer line under the title, as most rows have one");
            if (i % 3 == 0)
                row.accessory = QStringLiteral("Command");
            row.icon = i % 5 == 0   ? ItemIcon::emoji(QStringLiteral("\U0001F680"))
                       : i % 5 == 1 ? ItemIcon::file(QStringLiteral("/usr/share/applications"))
                                    : ItemIcon::symbol(QStringLiteral("magnifyingglass"));
            rows.push_back(std::move(row));
        }
        return rows;
    }
};

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void BM_HotkeyToFirstPaintedFrame(benchmark::State& state)
{
    Preferences prefs;
    SystemClock clock;
    TimerScheduler scheduler;
    NotificationCenter notifications;
    Rows sources;
    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    if (!connection) {
        state.SkipWithError("no X server");
        return;
    }
    // Made before the hotkeys, so that it has the key press's time when the hotkey fires.
    EwmhWindowFocus focus(connection, Availability::yes());
    XcbGlobalHotkeys hotkeys(connection, Availability::yes());
    XTestSyntheticKeys keys(connection, Availability::yes());
    PaletteModel model(PaletteEnvironment{.prefs = prefs, .clock = clock, .scheduler = scheduler,
                                          .notifications = &notifications, .sources = &sources});
    PanelController::Services services{.prefs = prefs, .model = model};
    services.focus = &focus;
    services.keys = &keys;
    ThemeIconLookup lookup;
    IconCache icons(lookup);
    std::unique_ptr<PanelController> controller;
    ViewActionsModelTarget::Hooks actionHooks;
    actionHooks.hide = [&controller] { controller->hide(); };
    actionHooks.layout = [&controller](bool reposition) { controller->layout(reposition); };
    actionHooks.pointerAtLayout = [&controller]() -> std::optional<QPointF> { return controller->pointerAtLayout(); };
    actionHooks.openSettings = [&controller] { controller->openSettings(); };
    actionHooks.focusSearchField = [&controller] { controller->fieldHandle().focus(); };
    ResultListContent content(ResultListContent::Services{.model = model,
                                                          .prefs = prefs,
                                                          .clock = clock,
                                                          .scheduler = scheduler,
                                                          .icons = icons},
                              std::move(actionHooks), {});
    controller = std::make_unique<PanelController>(std::move(services), content.content());
    // The panel's view uses the content's actions: it goes first.
    struct PanelFirst {
        std::unique_ptr<PanelController>& panel;
        ~PanelFirst() { panel.reset(); }
    } panelFirst{controller};
    const KeyCombination hotkey{KeyCombination::Ctrl, QStringLiteral("space")};
    if (!hotkeys.grab(hotkey)) {
        state.SkipWithError("cannot grab Ctrl+Space");
        return;
    }
    QObject::connect(&hotkeys, &GlobalHotkeys::pressed, [&](const KeyCombination&) {
        if (controller->isVisible())
            controller->hide();
        else
            controller->show(PaletteMode::root, QString());
    });

    // The app is idle for a moment after launch before anyone presses the hotkey.
    waitFor([] { return false; }, 300);
    std::vector<double> samples;
    for (auto _ : state) {
        bool painted = false;
        controller->onFirstFrame = [&] { painted = true; };
        const auto start = std::chrono::steady_clock::now();
        keys.post(hotkey);
        if (!waitFor([&] { return painted; }, 5000)) {
            state.SkipWithError("the palette never painted");
            return;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
        controller->hide();
        waitFor([] { return false; }, 60);
    }
    if (!samples.empty())
        state.counters["first_ms"] = samples.front();
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        const size_t n = samples.size();
        state.counters["median_ms"] = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
        state.counters["worst_ms"] = samples.back();
    }
}
BENCHMARK(BM_HotkeyToFirstPaintedFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Xvfb on a free display, for the length of the run. Started without Qt, because the display
// must be known before the application object connects to it.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd readable{fds[0], POLLIN, 0};
        char c = 0;
        while (m_pid > 0 && poll(&readable, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~PrivateDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    pelko::PrivateDisplay display;
    if (display.display().empty()) {
        std::fprintf(stderr, "bench_panel: Xvfb could not start\n");
        return 1;
    }
    setenv("DISPLAY", display.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    return pelko::bench::runBenchmarks<QApplication>(argc, argv);
}
