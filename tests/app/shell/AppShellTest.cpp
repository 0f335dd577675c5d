// The assembled shell on fake platform services: the launch brings the hotkeys up, Ctrl+Space
// reaches the palette hook, a hand-over from a second process is routed, and without a tray
// the first launch tells how to reach Pelko.
#include "app/App/AppShell.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeGlobalHotkeys.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeSingleInstance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The palette and URL hooks are replaced before launch, so the first-launch hint is recorded as
// well.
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
    // Clearing the calls makes the next checks see only what the hotkey and the hand-over cause.
    calls.clear();

    auto& hotkeys = fakeOf<FakeGlobalHotkeys>(services.hotkeys);
    // The fake hotkey service delivers the press as if the desktop had, which shows the root
    // palette with an empty query.
    hotkeys.press(KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")});
    EXPECT_EQ(calls, QStringList{"show root ''"});

    auto& instance = fakeOf<FakeSingleInstance>(services.singleInstance);
    // openRequested sends its URLs to handleUrl, and activateRequested shows the palette again.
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
    // With a tray and a free shortcut the hint is empty. Without a tray on X11 it names the
    // shortcut. A refused shortcut is named as taken even with a tray. An empty shortcut, or no
    // X11 without a tray, gives only the desktop-shortcut text.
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
        // The refusal reason "taken" does not appear in the expected hint; only the shortcut is
        // named.
        const Availability status = c.refused ? Availability::no(QStringLiteral("taken")) : Availability::yes();
        EXPECT_EQ(AppShell::reachHint(c.tray, c.x11, status, QString::fromUtf8(c.shortcut)), QString::fromUtf8(c.expected))
            << c.tray << c.x11 << c.refused << c.shortcut;
    }
}

TEST(AppShell, TheDataAlertHasItsTextsAndOneQuitButtonAndWaitsForIt)
{
    const QString message = QStringLiteral("Pelko could not open its data");
    const QString informative =
        QStringLiteral("Your existing files have been kept. Free some disk space or restore a backup, then reopen Pelko.");
    const std::unique_ptr<QMessageBox> box = AppShell::fatalAlertBox(message, informative, QStringLiteral("Quit"));
    EXPECT_EQ(box->text(), message);
    EXPECT_EQ(box->informativeText(), informative);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().first()->text(), QStringLiteral("Quit"));
    // The single button is also the escape button, so Escape acts the same as Quit.
    EXPECT_EQ(box->escapeButton(), box->buttons().first());

    // The alert is modal: showing it returns only once its button was pressed.
    QString seen;
    // showFatalAlert blocks, so a 20 ms timer running inside its nested event loop finds the modal
    // box and clicks its button. seen proves that the box was shown before the call returned.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<QMessageBox*>(widget);
            if (shown && shown->isVisible() && shown->isModal()) {
                seen = shown->text();
                shown->buttons().first()->click();
            }
        }
    });
    poll.start(20);
    AppShell::showFatalAlert(message, informative, QStringLiteral("Quit"));
    EXPECT_EQ(seen, message);
}

} // namespace
} // namespace pelko
