// The fix-it button a status message's words call for, and what each button does.
#include "app/Panel/FixIts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(FixIts, TheFirstMatchingRowOfTheTableGivesTheButton)
{
    struct Case {
        const char* message;
        const char* title; // null: no button
        const char* did;
    };
    const Case cases[] = {
        {"Pelko needs ACCESSIBILITY access to read menus.", "Grant Access", "hide,accessibility"},
        {"Allow Full Disk Access to search mail.", "Open Settings", "hide,pane:Full Disk Access"},
        {"Automation and Accessibility are both off.", "Grant Access", "hide,accessibility"},
        {"Automation was refused.", "Open Settings", "hide,pane:Automation Permission"},
        {"Screen recording is off.", "Open Settings", "hide,pane:Screen Recording Permission"},
        {"No microphone permission.", "Open Settings", "hide,pane:Microphone Permission"},
        {"Calendar access was denied.", "Open Settings", "hide,pane:Privacy & Security"},
        {"Missing calendar permission.", nullptr, ""},
        {"Reminders access was denied.", "Open Settings", "hide,pane:Privacy & Security"},
        {"Contacts access was denied.", "Open Settings", "hide,pane:Privacy & Security"},
        {"Bluetooth is off.", "Open Settings", "hide,pane:Privacy & Security"},
        {"Enable it in Settings \u203A Commands.", "Command Setup", "hide,page:commands"},
        {"The translator is not installed.", "Command Setup", "hide,page:commands"},
        {"The currency command is missing.", "Command Setup", "hide,page:commands"},
        {"The file is missing.", nullptr, ""},
        {"Everything is fine.", nullptr, ""},
    };
    for (const Case& c : cases) {
        QStringList did;
        FixIts::Actions actions;
        actions.hide = [&] { did << QStringLiteral("hide"); };
        actions.grantAccessibility = [&] { did << QStringLiteral("accessibility"); };
        actions.openPane = [&](const QString& pane) { did << QStringLiteral("pane:") + pane; };
        actions.openSettingsPage = [&](const QString& page) { did << QStringLiteral("page:") + page; };
        const std::optional<StatusAction> action = FixIts::fix(QString::fromUtf8(c.message), actions);
        ASSERT_EQ(action.has_value(), c.title != nullptr) << c.message;
        if (!action)
            continue;
        EXPECT_EQ(action->title, QString::fromUtf8(c.title)) << c.message;
        action->run();
        EXPECT_EQ(did.join(QLatin1Char(',')), QString::fromUtf8(c.did)) << c.message;
    }
    // Buttons whose hooks are missing only hide.
    QStringList did;
    FixIts::Actions onlyHide;
    onlyHide.hide = [&] { did << QStringLiteral("hide"); };
    FixIts::fix(QStringLiteral("accessibility"), onlyHide)->run();
    FixIts::fix(QStringLiteral("not installed"), onlyHide)->run();
    EXPECT_EQ(did, QStringList({QStringLiteral("hide"), QStringLiteral("hide")}));
}

TEST(SettingsOpener, OpensThroughTheInstalledActionOnly)
{
    SettingsOpener opener;
    opener.open(); // nothing installed: no crash, nothing opens
    int opened = 0;
    opener.openAction = [&] { ++opened; };
    opener.open();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace pelko
