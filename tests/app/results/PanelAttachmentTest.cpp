// The panel as the running app attaches it, on fake platform services: the home dashboard shows
// from the day's screen time, and the file preview follows the panel's layout, hiding and focus.
#include "app/App/AppEnvironment.h"
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/DashboardStrip.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PreviewController.h"
#include "core/prefs/Preferences.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/tasks/TaskStore.h"
#include "app/Search/SearchSources.h"
#include "core/util/Clock.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakePreviewService.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EventWait.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct AttachedApp {
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;

    void attach()
    {
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        ASSERT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
    }
    ~AttachedApp()
    {
        if (shell)
            shell->palette().setPanel(nullptr);
        panel.reset();
    }
    PaletteModel& model() { return shell->palette().model(); }
    FakePreviewService& preview() { return fakeOf<FakePreviewService>(services.preview); }
};

TEST(PanelAttachment, TheDashboardShowsWhileTheDayHasTrackedScreenTime)
{
    struct Case {
        const char* name;
        bool tracking;
        qint64 seconds;
        bool dashboardOn;
        bool shows;
    };
    const Case cases[] = {
        {"tracked time", true, 300, true, true},
        {"tracking off", false, 300, true, false},
        {"nothing recorded", true, 0, true, false},
        {"dashboard switched off", true, 300, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttachedApp app;
        app.prefs.setBool(QStringLiteral("usageTracking"), c.tracking);
        app.prefs.setBool(QStringLiteral("dashboard"), c.dashboardOn);
        app.attach();
        AppEnvironment& env = app.shell->environment();
        ASSERT_NE(env.stores().screenUsage, nullptr);
        env.stores().screenUsage->clear(); // the test HOME outlives each case
        env.stores().screenUsage->add(c.seconds, QStringLiteral("org.example.Editor"), QStringLiteral("Editor"),
                                      env.clock().now());

        app.panel->controller->show(PaletteMode::root, QString());
        EXPECT_EQ(app.model().showsDashboard(), c.shows);
        auto* strip = app.panel->controller->view().findChild<DashboardStrip*>();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->isVisibleTo(&app.panel->controller->view()), c.shows);
        if (c.shows) {
            ASSERT_FALSE(strip->chips().empty());
        }

        // Typing hides the dashboard; the ticking stops with it.
        app.model().setQuery(QStringLiteral("ed"));
        EXPECT_FALSE(app.model().showsDashboard());
        EXPECT_FALSE(app.panel->dashboard->isTicking());
        app.panel->controller->hide();
    }
}

TEST(PanelAttachment, TheOpenTasksCardReadsTheTaskList)
{
    AttachedApp app;
    app.prefs.setBool(QStringLiteral("dashboard"), true);
    app.attach();
    TaskStore* tasks = app.shell->palette().searchEnvironment().tasks;
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(tasks->add(QStringLiteral("Water the plants today")));
    ASSERT_TRUE(tasks->add(QStringLiteral("Call the bank !!")));
    ASSERT_TRUE(tasks->add(QStringLiteral("Someday maybe")));

    app.panel->controller->show(PaletteMode::root, QString());
    // Due today or flagged: the card counts two of the three.
    QStringList titles;
    for (const DashboardSource::Task& task : app.panel->dashboard->tasks())
        titles << task.title;
    titles.sort();
    EXPECT_EQ(titles, QStringList({"Call the bank", "Water the plants"}));
    EXPECT_TRUE(app.model().showsDashboard());
    auto* strip = app.panel->controller->view().findChild<DashboardStrip*>();
    ASSERT_NE(strip, nullptr);
    QStringList chips;
    for (const DashboardChips::Chip& chip : strip->chips())
        chips << chip.id;
    EXPECT_TRUE(chips.contains(QStringLiteral("tasks"))) << chips.join(u',').toStdString();
    app.panel->controller->hide();
}

TEST(PanelAttachment, ThePreviewKeepsThePanelOpenAndClosesWithPrivacyAndHiding)
{
    AttachedApp app;
    app.attach();
    FakePreviewService& preview = app.preview();
    PanelController& controller = *app.panel->controller;
    controller.show(PaletteMode::root, QString());
    ASSERT_TRUE(controller.isVisible());

    app.panel->preview->toggle(QStringLiteral("/tmp/notes.txt"));
    EXPECT_EQ(preview.shown, QStringList{"/tmp/notes.txt"});
    ASSERT_TRUE(preview.isVisible());
    // The previewer takes the focus: the palette stays, as for any window it presented, and
    // goes once the preview has closed.
    QWidget elsewhere;
    elsewhere.show();
    auto loseFocus = [&] {
        QApplication::setActiveWindow(&elsewhere);
        controller.panel().onResignKey();
        test::processEventsUntil([] { return false; }, 100);
    };
    loseFocus();
    EXPECT_TRUE(controller.isVisible());
    preview.userClosed();
    loseFocus();
    EXPECT_FALSE(controller.isVisible());
    controller.show(PaletteMode::root, QString());
    app.panel->preview->toggle(QStringLiteral("/tmp/notes.txt"));
    ASSERT_TRUE(preview.isVisible());

    // Privacy mode closes it at the next layout and refuses a new one.
    app.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), true);
    controller.layout(false);
    EXPECT_FALSE(preview.isVisible());
    app.panel->preview->toggle(QStringLiteral("/tmp/notes.txt"));
    EXPECT_EQ(preview.shown.size(), 2); // nothing new shown
    // The status row itself masks its text in privacy mode; the message is the one set.
    EXPECT_EQ(app.model().statusMessage(), std::optional<QString>(QStringLiteral("Quick Look is hidden in Privacy Mode.")));

    // Hiding the palette closes the preview too.
    app.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), false);
    app.panel->preview->toggle(QStringLiteral("/tmp/notes.txt"));
    ASSERT_TRUE(preview.isVisible());
    controller.hide();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(controller.isVisible());
}

} // namespace
} // namespace pelko
