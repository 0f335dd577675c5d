// The assembled shell on fake platform services: the launch brings the hotkeys up, Ctrl+Space
// reaches the palette hook, a hand-over from a second process is routed, and without a tray
// the first launch tells how to reach Pelko.
#include "app/App/AppShell.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeGlobalHotkeys.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeSingleInstance.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(AppShell, CtrlSpaceReachesThePaletteHookAndHandedOverRequestsAreRouted)
{
    Preferences preferences;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    AppShell shell(preferences, services, runner, false);
    QStringList calls;
    shell.environment().palette().show = [&](const PaletteMode& mode, const QString& query) {
        calls << QStringLiteral("show %1 '%2'").arg(PaletteMode::name(mode.kind()), query);
    };
    shell.environment().palette().setStatus = [&](const QString& status) { calls << QStringLiteral("status ") + status; };
    QStringList urls;
    shell.launchSteps().handleUrl = [&](const QUrl& url) { urls << url.toString(); };
    ASSERT_TRUE(shell.launch());
    ASSERT_TRUE(shell.environment().isBootstrapped());

    // The offscreen platform has no tray: the first launch opens the palette once with the way back.
    EXPECT_EQ(calls, (QStringList{"show root ''", "status Open Pelko with Ctrl+Space at any time."}));
    calls.clear();

    auto& hotkeys = fakeOf<FakeGlobalHotkeys>(services.hotkeys);
    hotkeys.press(KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")});
    EXPECT_EQ(calls, QStringList{"show root ''"});

    auto& instance = fakeOf<FakeSingleInstance>(services.singleInstance);
    emit instance.openRequested({QStringLiteral("pelko://open/clipboard")});
    emit instance.activateRequested();
    EXPECT_EQ(urls, QStringList{"pelko://open/clipboard"});
    EXPECT_EQ(calls, (QStringList{"show root ''", "show root ''"}));
}

TEST(AppShell, TheWayBackNamesARefusedShortcutOrADesktopShortcut)
{
    struct Case {
        bool tray;
        bool x11;
        bool refused;
        const char* shortcut;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, false, "Ctrl+Space", ""},
        {false, true, false, "Ctrl+Space", "Open Pelko with Ctrl+Space at any time."},
        {true, true, true, "Ctrl+Space",
         "Another program uses Ctrl+Space. To open Pelko, bind a desktop shortcut to the command “pelko”."},
        {false, true, false, "", "To open Pelko, bind a desktop shortcut to the command “pelko”."},
        {false, false, false, "Ctrl+Space", "To open Pelko, bind a desktop shortcut to the command “pelko”."},
        {true, false, false, "Ctrl+Space", ""},
    };
    for (const Case& c : cases) {
        const Availability status = c.refused ? Availability::no(QStringLiteral("taken")) : Availability::yes();
        EXPECT_EQ(AppShell::reachHint(c.tray, c.x11, status, QString::fromUtf8(c.shortcut)), QString::fromUtf8(c.expected))
            << c.tray << c.x11 << c.refused << c.shortcut;
    }
}

} // namespace
} // namespace pelko
