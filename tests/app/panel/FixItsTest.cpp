// The fix-it button a status message's words call for, and what each button does.
#include "app/Panel/FixIts.h"
#include "platform/fake/FakeSettingsPanes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each fake pane's command is "settings-app" followed by the pane's own name; its symbol and
// keywords stay empty.
SettingsPanes::Pane pane(const char* name)
{
    return {.name = QString::fromUtf8(name), .command = {QStringLiteral("settings-app"), QString::fromUtf8(name)},
            .symbol = {}, .keywords = {}};
}

// Each message goes through FixIts::fix with actions that log what they do. The test then compares
// the button title and the comma-joined log of hide, page and pane steps against the case.
TEST(FixIts, TheFirstMatchingRowOfTheTableGivesTheButtonWhenItsPaneExists)
{
    struct Case {
        const char* message;
        const char* title; // null: no button
        // The expected log after running the button, for example "hide,pane:Privacy"; it is empty
        // when there is no button.
        const char* did;
    };
    const Case cases[] = {
        {"Pelko needs ACCESSIBILITY access to read menus.", "Grant Access", "hide,pane:Accessibility"},
        {"Automation and Accessibility are both off.", "Grant Access", "hide,pane:Accessibility"},
        {"No microphone permission.", "Open Settings", "hide,pane:Privacy"},
        {"Bluetooth is off.", "Open Settings", "hide,pane:Bluetooth"},
        // Permissions the desktop has no pane for get no button.
        {"Allow Full Disk Access to search mail.", nullptr, ""},
        {"Automation was refused.", nullptr, ""},
        {"Screen recording is off.", nullptr, ""},
        {"Calendar access was denied.", nullptr, ""},
        {"Reminders access was denied.", nullptr, ""},
        {"Contacts access was denied.", nullptr, ""},
        {"Missing calendar permission.", nullptr, ""},
        {"Enable it in Settings \u203A Commands.", "Command Setup", "hide,page:commands"},
        {"The translator is not installed.", "Command Setup", "hide,page:commands"},
        {"The currency command is missing.", "Command Setup", "hide,page:commands"},
        {"The file is missing.", nullptr, ""},
        {"Everything is fine.", nullptr, ""},
    };
    FakeSettingsPanes panes;
    // Only these four panes exist, so the Privacy, Bluetooth and Accessibility messages get a
    // button. Messages naming a permission with no pane here get none.
    panes.panes = {pane("Wi-Fi"), pane("Bluetooth"), pane("Privacy"), pane("Accessibility")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QStringList did;
        // The fake panes are shared by every case, so the panes already opened are cleared here;
        // otherwise the log of one case would leak into the next.
        panes.opened.clear();
        FixIts::Actions actions;
        actions.hide = [&] { did << QStringLiteral("hide"); };
        actions.panes = &panes;
        actions.openSettingsPage = [&](const QString& page) { did << QStringLiteral("page:") + page; };
        const std::optional<StatusAction> action = FixIts::fix(QString::fromUtf8(c.message), actions);
        // A null title means fix must return nothing; any other title means a button whose title
        // and effects are checked below.
        ASSERT_EQ(action.has_value(), c.title != nullptr);
        if (!action)
            continue;
        EXPECT_EQ(action->title, QString::fromUtf8(c.title));
        action->run();
        // Pane openings are added after run returns, so "pane:" entries always come after the hide
        // and page entries in the log.
        for (const QString& opened : panes.opened)
            did << QStringLiteral("pane:") + opened;
        EXPECT_EQ(did.join(QLatin1Char(',')), QString::fromUtf8(c.did));
    }
}

// Each case takes away one thing a button would need. With that piece missing, fix must return no
// button at all rather than one that fails.
TEST(FixIts, NoButtonOpensWhatIsNotThere)
{
    struct Case {
        const char* what;
        bool settingsApp;
        bool settingsWindow;
        const char* message;
    };
    const Case cases[] = {
        {"no settings app", false, true, "Pelko needs accessibility access."},
        {"a settings app without the pane", true, true, "Bluetooth is off."},
        {"no settings window", true, false, "The translator is not installed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSettingsPanes panes;
        panes.panes = {pane("Wi-Fi"), pane("Accessibility")};
        FixIts::Actions actions;
        actions.hide = [] {};
        // A null panes pointer stands for a desktop with no settings app.
        actions.panes = c.settingsApp ? &panes : nullptr;
        // Left unset, openSettingsPage is an empty std::function, which stands for no settings
        // window.
        if (c.settingsWindow)
            actions.openSettingsPage = [](const QString&) {};
        EXPECT_FALSE(FixIts::fix(QString::fromUtf8(c.message), actions).has_value());
    }
}

TEST(SettingsOpener, OpensThroughTheInstalledActionOnly)
{
    SettingsOpener opener;
    // open is called before any action is installed; it must do nothing and must not crash.
    opener.open(); // nothing installed: no crash, nothing opens
    int opened = 0;
    opener.openAction = [&] { ++opened; };
    opener.open();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace pelko
