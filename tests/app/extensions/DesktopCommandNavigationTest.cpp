// Driving a desktop app through its shortcuts, with fakes at the platform edge and virtual time:
// the app is started or activated, keys are posted only while it holds the focus, the text stays
// on the clipboard, and a newer navigation silences the older one.
#include "app/Extensions/DesktopCommandNavigation.h"

#include "core/util/ConnectionFailure.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeRunningApps.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeWindowFocus.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pelko {
namespace {

using std::chrono::milliseconds;

// The editor's window carries pid 700 plus the desktop id and WM class the installed entry
// declares. The other window exists only to take the front or the focus away from it.
const FrontApp kNavZedWindow{.pid = 700, .desktopId = QStringLiteral("dev.zed.Zed"), .wmClass = QStringLiteral("dev.zed.Zed")};
const FrontApp kNavOtherWindow{.pid = 800, .desktopId = QStringLiteral("org.gnome.Terminal"), .wmClass = QStringLiteral("Terminal")};

// An installed Zed; its start makes its window active after `startDelay` of virtual time.
struct NavigationFixture {
    // Virtual clock: scheduled callbacks, including the delayed window appearance and every poll,
    // run only inside advance().
    ManualScheduler scheduler;
    FakeActiveWindows windows;
    FakeWindowFocus focus;
    // Records posted key combinations. Its available value decides whether shortcuts can be sent
    // at all.
    FakeSyntheticKeys keys;
    // Records what navigation writes. copies() stays empty when nothing was copied, and text()
    // gives the current content.
    FakeClipboard clipboard;
    // Starts empty, so unless a test lists the app as running, open() launches it.
    FakeRunningApps running;
    // The desktop id of each launch attempt.
    QStringList launched;
    QStringList reports;
    int hides = 0;
    // Virtual time from launch until bringToFront. reset() models an app that starts but never
    // reaches the front.
    std::optional<milliseconds> startDelay = milliseconds(450);
    // When false, launch reports failure and schedules no window.
    bool launchWorks = true;

    // installed knows only the one app, keyed by its desktop id. launch records the attempt,
    // schedules the window only when it works and a delay is set, and returns launchWorks.
    // navigation is declared after the fakes it references, so it is built after them and
    // destroyed before them.
    DesktopCommandNavigation navigation{DesktopCommandNavigation::Services{
        .installed = [](const QStringList& ids) -> std::optional<ScannedApp> {
            if (!ids.contains(QStringLiteral("dev.zed.Zed")))
                return std::nullopt;
            return ScannedApp{.entry = {.name = QStringLiteral("Zed"), .path = QStringLiteral("/apps/dev.zed.Zed.desktop"),
                                        .desktopId = QStringLiteral("dev.zed.Zed"), .alternateNames = {}},
                              .details = {.exec = QStringLiteral("zed"), .startupWMClass = QStringLiteral("dev.zed.Zed")}};
        },
        .launch = [this](const ScannedApp& app) {
            launched << app.entry.desktopId;
            if (launchWorks && startDelay)
                scheduler.after(*startDelay, [this] { bringToFront(kNavZedWindow); });
            return launchWorks;
        },
        .running = &running,
        .windows = windows,
        .focus = focus,
        .keys = keys,
        .clipboard = clipboard,
        .scheduler = scheduler,
        .report = [this](const QString& message) { reports << message; },
        .hidePalette = [this] { ++hides; }}};

    // Sets both the active window and the keyboard focus. One test sets only the window, to show
    // that navigation checks both.
    void bringToFront(const FrontApp& app)
    {
        windows.setFrontApp(app);
        focus.focused = app;
    }
    // Renders posted keys as storage text; for example, Command+P becomes "Ctrl+p".
    QStringList posted() const
    {
        QStringList out;
        for (const KeyCombination& combination : keys.posted)
            out << combination.toStorageText();
        return out;
    }
    // A request for the fixture's app by its single desktop id.
    static NavigationRequest zed(std::optional<DesktopShortcut> shortcut, std::optional<QString> text)
    {
        return {.name = QStringLiteral("Zed"), .desktopIds = {QStringLiteral("dev.zed.Zed")}, .shortcut = shortcut,
                .clipboardText = std::move(text)};
    }
};

const DesktopShortcut kNavFindFiles{DesktopShortcut::P, DesktopShortcut::kCommand};

// Without a shortcut, unavailable keys are no error. open() launches the app, and afterwards
// nothing is posted, copied, reported or hidden, even after ten seconds.
TEST(DesktopCommandNavigation, WithoutAShortcutTheAppIsOnlyOpenedAndNothingIsCheckedOrCopied)
{
    NavigationFixture f;
    f.keys.available = Availability::no(QStringLiteral("This needs an X11 session."));
    f.navigation.open(NavigationFixture::zed(std::nullopt, std::nullopt));
    f.scheduler.advance(milliseconds(10000));
    EXPECT_EQ(f.launched, QStringList{QStringLiteral("dev.zed.Zed")});
    EXPECT_TRUE(f.keys.posted.empty());
    EXPECT_TRUE(f.clipboard.copies().empty());
    EXPECT_TRUE(f.reports.isEmpty());
    EXPECT_EQ(f.hides, 0);
}

// The window appears at 450 ms. The key is still unposted at 650 ms and present at 750 ms, so
// posting waits a settle interval after the focus arrives. It is posted once, and with no text the
// clipboard is untouched.
TEST(DesktopCommandNavigation, AShortcutAloneIsPostedOnceTheAppHoldsTheFocusAndLeavesTheClipboard)
{
    NavigationFixture f;
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, std::nullopt));
    f.scheduler.advance(milliseconds(650));
    EXPECT_TRUE(f.keys.posted.empty()) << "posted before the settle wait";
    f.scheduler.advance(milliseconds(100));
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    f.scheduler.advance(milliseconds(5000));
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    EXPECT_TRUE(f.clipboard.copies().empty());
    EXPECT_TRUE(f.reports.isEmpty());
}

// With text, by 700 ms the text is on the clipboard, the palette has hidden once and the shortcut
// is posted. The paste follows between 1040 and 1060 ms, after a further wait.
TEST(DesktopCommandNavigation, TextIsCopiedThenTheShortcutAndThePasteFollow)
{
    NavigationFixture f;
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, QStringLiteral("main.rs")));
    f.scheduler.advance(milliseconds(700));
    EXPECT_EQ(f.clipboard.text(), QStringLiteral("main.rs"));
    EXPECT_EQ(f.hides, 1);
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    f.scheduler.advance(milliseconds(340));
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    f.scheduler.advance(milliseconds(20));
    EXPECT_EQ(f.posted(), (QStringList{QStringLiteral("Ctrl+p"), QStringLiteral("Ctrl+v")}));
    EXPECT_TRUE(f.reports.isEmpty());
}

// Focus moves away after the shortcut, so the paste is never posted. No failure is reported, and
// the copied text is left on the clipboard.
TEST(DesktopCommandNavigation, FocusTakenBeforeThePasteSkipsItButTheTextStaysOnTheClipboard)
{
    NavigationFixture f;
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, QStringLiteral("main.rs")));
    f.scheduler.advance(milliseconds(700));
    ASSERT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    f.bringToFront(kNavOtherWindow);
    f.scheduler.advance(milliseconds(5000));
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    EXPECT_EQ(f.clipboard.text(), QStringLiteral("main.rs"));
    EXPECT_TRUE(f.reports.isEmpty());
}

// No window ever appears. Nothing is reported at 4150 ms, and the report has arrived by 4250 ms.
// Because the app never held the focus, neither the shortcut nor the text was sent.
TEST(DesktopCommandNavigation, AnAppThatNeverComesToTheFrontIsReportedAfterFortyPolls)
{
    NavigationFixture f;
    f.startDelay.reset();
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, QStringLiteral("main.rs")));
    f.scheduler.advance(milliseconds(4150));
    EXPECT_TRUE(f.reports.isEmpty());
    f.scheduler.advance(milliseconds(100));
    EXPECT_EQ(f.reports, QStringList{QStringLiteral("Zed did not become active. Open it and try again.")});
    EXPECT_TRUE(f.keys.posted.empty());
    EXPECT_TRUE(f.clipboard.copies().empty());
}

// The app's window is active but another window holds the keyboard focus. That does not count as
// holding the focus, so the same report follows and no keys are posted.
TEST(DesktopCommandNavigation, AWindowThatIsActiveWithoutTheKeyboardFocusGetsNoKeys)
{
    NavigationFixture f;
    f.startDelay.reset();
    f.windows.setFrontApp(kNavZedWindow);
    f.focus.focused = kNavOtherWindow;
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, std::nullopt));
    f.scheduler.advance(milliseconds(5000));
    EXPECT_TRUE(f.keys.posted.empty());
    EXPECT_EQ(f.reports, QStringList{QStringLiteral("Zed did not become active. Open it and try again.")});
}

// The first navigation waits for a window due at 1000 ms, and a second one at 300 ms replaces it.
// Only the second's Shift+Ctrl+x is posted, the first's text is never copied, and the abandoned
// wait reports nothing.
TEST(DesktopCommandNavigation, ASecondNavigationCancelsTheFirstSilently)
{
    NavigationFixture f;
    f.startDelay = milliseconds(1000);
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, QStringLiteral("first")));
    f.scheduler.advance(milliseconds(300));
    f.navigation.open(NavigationFixture::zed(DesktopShortcut{DesktopShortcut::X, DesktopShortcut::kCommand | DesktopShortcut::kShift},
                                             std::nullopt));
    f.scheduler.advance(milliseconds(10000));
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Shift+Ctrl+x")});
    EXPECT_TRUE(f.clipboard.copies().empty());
    EXPECT_TRUE(f.reports.isEmpty());

    // Also between the shortcut and the paste.
    f.keys.posted.clear();
    // The window is already in front from the first half, so this shortcut is posted by 300 ms.
    // The following navigation without a shortcut then drops the pending paste.
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, QStringLiteral("main.rs")));
    f.scheduler.advance(milliseconds(300));
    ASSERT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
    f.navigation.open(NavigationFixture::zed(std::nullopt, std::nullopt));
    f.scheduler.advance(milliseconds(5000));
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
}

// With the app listed as running and its window in front, open() activates pid 700 instead of
// launching, and the shortcut is posted within 300 ms.
TEST(DesktopCommandNavigation, ARunningAppIsActivatedInsteadOfStartedAgain)
{
    NavigationFixture f;
    f.windows.setFrontApp(kNavZedWindow);
    f.running.setApps({RunningApp{.pid = 700, .startTime = 1, .desktopId = QStringLiteral("dev.zed.Zed"),
                                  .launchedFrom = {}, .wmClass = QStringLiteral("dev.zed.Zed"), .windows = {1}}});
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, std::nullopt));
    f.scheduler.advance(milliseconds(300));
    EXPECT_TRUE(f.launched.isEmpty());
    ASSERT_EQ(f.focus.activatedApps.size(), 1u);
    EXPECT_EQ(f.focus.activatedApps[0].pid, 700);
    EXPECT_EQ(f.posted(), QStringList{QStringLiteral("Ctrl+p")});
}

// Problems known before starting are thrown from open() itself. An app with no installed entry
// gives an install message built from the request's name, and unavailable keys with a shortcut
// give the availability message. Neither case launches anything.
TEST(DesktopCommandNavigation, WhatCanBeSeenBeforeStartingIsThrown)
{
    NavigationFixture f;
    try {
        f.navigation.open({.name = QStringLiteral("Linear"), .desktopIds = {QStringLiteral("linear")},
                           .shortcut = kNavFindFiles, .clipboardText = std::nullopt});
        ADD_FAILURE() << "no failure thrown";
    } catch (const ConnectionFailure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Install the Linear desktop app first."));
    }
    f.keys.available = Availability::no(QStringLiteral("This needs an X11 session."));
    try {
        f.navigation.open(NavigationFixture::zed(kNavFindFiles, std::nullopt));
        ADD_FAILURE() << "no failure thrown";
    } catch (const ConnectionFailure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("This needs an X11 session."));
    }
    EXPECT_TRUE(f.launched.isEmpty());
}

// A failed launch is left to the launcher's own reporting: navigation reports nothing, posts
// nothing and copies nothing.
TEST(DesktopCommandNavigation, AStartThatFailsIsLeftToTheLaunchersReport)
{
    NavigationFixture f;
    f.launchWorks = false;
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, QStringLiteral("main.rs")));
    f.scheduler.advance(milliseconds(10000));
    EXPECT_TRUE(f.reports.isEmpty());
    EXPECT_TRUE(f.keys.posted.empty());
    EXPECT_TRUE(f.clipboard.copies().empty());
}

// A key code without a key is reported once the app can be driven, naming the request's app. The
// text is not copied either, so the clipboard keeps its content when the shortcut cannot be sent.
TEST(DesktopCommandNavigation, AKeyNumberWithoutAKeyIsReported)
{
    NavigationFixture f;
    f.navigation.open(NavigationFixture::zed(DesktopShortcut{99, DesktopShortcut::kCommand}, QStringLiteral("x")));
    f.scheduler.advance(milliseconds(5000));
    EXPECT_EQ(f.reports, QStringList{QStringLiteral("Could not send Zed’s navigation shortcut.")});
    EXPECT_TRUE(f.keys.posted.empty());
    EXPECT_TRUE(f.clipboard.copies().empty());
}

} // namespace
} // namespace pelko

namespace pelko {
namespace {

// Focus-stealing prevention may keep a newly mapped window behind the palette: once the started
// app lists a window, it is asked to the front, once.
TEST(DesktopCommandNavigation, AStartedAppsWindowThatStaysBehindIsAskedToTheFrontOnce)
{
    // focusFollowsActivation is cleared, so activating the app gives it no focus. At 300 ms no
    // running process of the app lists a window, so nothing is activated. Once a process launched
    // from the installed entry's path lists a window, it is activated exactly once by pid. The
    // focus never arrives, so the usual report follows and no keys are posted.
    NavigationFixture f;
    f.startDelay.reset();
    f.focus.focusFollowsActivation = false;
    f.navigation.open(NavigationFixture::zed(kNavFindFiles, std::nullopt));
    f.scheduler.advance(milliseconds(300));
    EXPECT_TRUE(f.focus.activatedApps.empty());
    f.running.launch(RunningApp{.pid = 700, .startTime = 1, .desktopId = {}, .launchedFrom = QStringLiteral("/apps/dev.zed.Zed.desktop"),
                                .wmClass = QStringLiteral("dev.zed.Zed"), .windows = {1}});
    f.scheduler.advance(milliseconds(1000));
    ASSERT_EQ(f.focus.activatedApps.size(), 1u);
    EXPECT_EQ(f.focus.activatedApps[0].pid, 700);
    f.scheduler.advance(milliseconds(5000));
    EXPECT_EQ(f.focus.activatedApps.size(), 1u);
    EXPECT_TRUE(f.keys.posted.empty());
    EXPECT_EQ(f.reports, QStringList{QStringLiteral("Zed did not become active. Open it and try again.")});
}

} // namespace
} // namespace pelko
