// Every way into the settings window, on the app's own assembly with fakes only at the platform
// edge: the panel's opener (the fix-its go through it), the tray's "Settings…", a second pelko
// while the window shows, and the palette's "Settings › …" rows.
#include "AssembledShell.h"
#include "app/App/AppShell.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/PaletteAssembly.h"
#include "app/Menus/TrayMenu.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "app/Settings/SettingsWindow.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EventWait.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct AssembledSettings : test::AssembledShell {
    ~AssembledSettings() override
    {
        if (window())
            window()->hide();
    }

    QWidget* window() const { return shell->settingsWindow() ? shell->settingsWindow()->window() : nullptr; }
    bool showsPage(SettingsPage page) const
    {
        return window() && window()->isVisible() && shell->settingsWindow()->view()->currentPage() == page;
    }
};

TEST(SettingsWiring, EveryEntryPointOpensOrRaisesTheWindowOnItsPage)
{
    AssembledSettings app;
    ASSERT_NE(app.shell->settingsWindow(), nullptr);
    EXPECT_EQ(app.window(), nullptr); // made on first opening

    // The panel's opener, as the fix-its and the storage notice use it.
    app.prefs.setString("settingsTab", "data");
    app.panel->controller->settingsOpener().open();
    EXPECT_TRUE(app.showsPage(SettingsPage::data));
    QWidget* first = app.window();
    EXPECT_GE(first->width(), 800);
    EXPECT_GE(first->minimumWidth(), 800);
    EXPECT_EQ(first->minimumHeight(), 660);
    app.window()->hide();

    // The tray's "Settings…".
    TrayMenu tray(app.prefs, app.shell->environment().clock(), app.shell->traySources());
    QMenu menu;
    tray.build(menu);
    QAction* settings = nullptr;
    for (QAction* action : menu.actions())
        if (action->text() == QStringLiteral("Settings…"))
            settings = action;
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << action->text();
    ASSERT_NE(settings, nullptr) << texts.join(QStringLiteral(" / ")).toStdString();
    settings->trigger();
    EXPECT_TRUE(app.showsPage(SettingsPage::data));
    EXPECT_EQ(app.window(), first); // one window for the run

    // A second pelko while the window shows raises it instead of showing the palette.
    emit app.services.singleInstance->activateRequested();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.window()->isVisible());
    EXPECT_FALSE(app.panel->controller->isVisible());
    app.window()->hide();
    emit app.services.singleInstance->activateRequested();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.panel->controller->isVisible());
    app.panel->controller->hide();

    // The palette's row, found by typing.
    PaletteModel& model = app.shell->palette().model();
    model.enter(PaletteMode::root, QString());
    model.setQuery(QStringLiteral("settings hotkeys"));
    const ResultItem* row = nullptr;
    test::processEventsUntil(
        [&] {
            row = nullptr;
            for (const ResultItem& r : model.results())
                if (r.title == QStringLiteral("Settings › Hotkeys"))
                    row = &r;
            return row != nullptr;
        },
        3000);
    ASSERT_NE(row, nullptr);
    model.perform(*row);
    EXPECT_EQ(app.prefs.stringValue("settingsTab"), "hotkeys");
    EXPECT_TRUE(app.showsPage(SettingsPage::hotkeys));
}

// The command-line mode has no window: the rows are listed, and running one says so.
TEST(SettingsWiring, TheCommandLineModeListsThePagesButOpensNothing)
{
    QTemporaryDir dataDirs;
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs.path()));
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    AppShell shell(prefs, services, runner, true);
    EXPECT_EQ(shell.settingsWindow(), nullptr);
    EXPECT_FALSE(shell.palette().features().has(FeatureServices::Capability::settings));
    PaletteModel& model = shell.palette().model();
    model.enter(PaletteMode::root, QString());
    model.setQuery(QStringLiteral("settings hotkeys"));
    std::optional<ResultItem> row;
    test::processEventsUntil(
        [&] {
            for (const ResultItem& r : model.results())
                if (r.title == QStringLiteral("Settings › Hotkeys"))
                    row = r;
            return row.has_value();
        },
        3000);
    ASSERT_TRUE(row);
    model.perform(*row);
    EXPECT_EQ(model.displayStatus(), "Settings is not available on this system.");
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

} // namespace
} // namespace pelko
