/*
 * Checks the command diagnostics window. A fixture records runs into a CommandDiagnostics driven
 * by a fake clock, opens the view through UtilityWindows, and finds rows and their parts by Qt
 * object name. The tests cover three things: the cap of twenty rows shown newest first, with the
 * empty panel before any run and after Clear; how the reveal switch and the privacy preference
 * together decide whether raw output is shown; and that the built-in palette command opens the
 * window in a fully launched AppShell.
 */
#include "app/App/AppEnvironment.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/App/UtilityWindows.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Commands/CommandDiagnostics.h"
#include "app/Commands/CommandDiagnosticsView.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/PanelAttachment.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelko {

namespace {

using namespace std::chrono_literals;

// record does nothing, so recorded runs leave no workflow outcome behind to affect the test.
struct IgnoredDiagnosticsOutcomes final : WorkflowOutcomes {
    void record(bool, double) override {}
};

struct DiagnosticsWindowFixture {
    DiagnosticsWindowFixture() : prefs(test::isolatedRoot() + "/diagnostics-window-prefs.json") {}

    // Records an attempt of `command` that took 1.25 s.
    void recordRun(const QString& command, ScriptRunner::Result result)
    {
        // The start time is read before the clock moves, so the recorded duration is exactly 1250
        // ms. With the German locale, the first test expects this as "1,25 s".
        const QDateTime started = clock.now();
        clock.advance(1250ms);
        diagnostics.record(command, CommandDiagnostics::kList, started, result);
    }
    CommandDiagnosticsView* view() const
    {
        // Returns null while the window is not open, which is what the first ASSERT_NE checks.
        QWidget* window = windows.window(CommandDiagnosticsView::kWindowId);
        return window ? window->findChild<CommandDiagnosticsView*>() : nullptr;
    }
    // Uses showWindow, the same entry point the app uses, with the fixture's own preferences and
    // clock.
    void open() { CommandDiagnosticsView::showWindow(windows, diagnostics, prefs, clock); }
    // In list order: the rows are made in the order of the entries.
    std::vector<QWidget*> rows() const
    {
        std::vector<QWidget*> out;
        // view() is dereferenced without a check, so the window must already be open.
        for (QWidget* row : view()->findChildren<QWidget*>("entry"))
            out.push_back(row);
        return out;
    }

    // A fixed UTC start and the German locale make timestamps and the decimal comma come out the
    // same on every machine.
    FakeClock clock{QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc()), QTimeZone::utc(), QLocale(QLocale::German)};
    IgnoredDiagnosticsOutcomes outcomes;
    // Members are initialised in declaration order, so clock and outcomes exist before diagnostics
    // takes them by reference.
    CommandDiagnostics diagnostics{clock, outcomes};
    Preferences prefs;
    UtilityWindows windows;
};

// Gives an empty string both for a missing label and for a blank one, so the "" expectations below
// cover either.
QString labelText(QWidget* row, const char* name)
{
    const QLabel* label = row->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

} // namespace

TEST(CommandDiagnosticsWindow, ListsTheLastTwentyNewestFirstAndTheEmptyPanelAfterClear)
{
    DiagnosticsWindowFixture fixture;
    fixture.open();
    ASSERT_NE(fixture.view(), nullptr);
    // The window opens at the view's own default size of 820 × 580.
    EXPECT_EQ(fixture.windows.window(CommandDiagnosticsView::kWindowId)->size(), QSize(820, 580));
    EXPECT_TRUE(fixture.view()->findChild<QWidget*>("empty")->isVisibleTo(fixture.view()));

    // Twenty-one runs with exit codes 1 to 21. The cap of twenty drops run1, so the first row is
    // run21 with "Exit 21" and the last row is run2.
    for (int i = 1; i <= 21; ++i)
        fixture.recordRun(QStringLiteral("run%1.sh").arg(i), ScriptRunner::Output{i, {}, {}, false});
    const std::vector<QWidget*> rows = fixture.rows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front()->findChild<QToolButton*>("toggle")->text(), "run21.sh");
    EXPECT_EQ(labelText(rows.front(), "status"), "Exit 21");
    EXPECT_EQ(rows.back()->findChild<QToolButton*>("toggle")->text(), "run2.sh");
    // The duration has two decimals in the user's locale.
    EXPECT_EQ(labelText(rows.front(), "summary"), "List · Exit 21 · 1,25 s");
    EXPECT_FALSE(fixture.view()->findChild<QWidget*>("empty")->isVisibleTo(fixture.view()));

    // Clear empties the list and brings the empty panel back in the same open window.
    fixture.view()->findChild<QPushButton*>("clear")->click();
    EXPECT_TRUE(fixture.rows().empty());
    EXPECT_TRUE(fixture.view()->findChild<QWidget*>("empty")->isVisibleTo(fixture.view()));
}

TEST(CommandDiagnosticsWindow, RawOutputShowsOnlyWhenRevealedOutsidePrivacyMode)
{
    struct Case {
        bool reveal;
        bool privacy;
        bool streams;
    };
    // streams is the expected visibility of stdout and stderr for each pair of reveal and privacy
    // settings.
    const Case cases[] = {
        {false, false, false},
        {true, false, true},
        {true, true, false}, // privacy mode wins over the switch
        {false, true, false},
    };
    DiagnosticsWindowFixture fixture;
    fixture.recordRun("weather.sh", ScriptRunner::Output{0, "[{\"title\":\"Berlin\"}]", {}, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reveal " << c.reveal << " privacy " << c.privacy);
        fixture.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), c.privacy);
        // Every opening starts with the switch off.
        fixture.open();
        auto* reveal = fixture.view()->findChild<QCheckBox*>("reveal");
        EXPECT_FALSE(reveal->isChecked());
        // The row is expanded before the switch changes, so only reveal and privacy decide what
        // its stream labels hold.
        fixture.rows().front()->findChild<QToolButton*>("toggle")->click();
        reveal->setChecked(c.reveal);
        QWidget* row = fixture.rows().front();
        // The summary stays visible in every case; only the streams depend on the two settings.
        EXPECT_TRUE(row->findChild<QWidget*>("summary")->isVisibleTo(row));
        EXPECT_EQ(labelText(row, "stdout"), c.streams ? "[{\"title\":\"Berlin\"}]" : "");
        // An empty stderr shows a "No stderr" placeholder when output is visible, and an empty
        // label when it is not.
        EXPECT_EQ(labelText(row, "stderr"), c.streams ? "No stderr" : "");
    }
    // Privacy mode switched on while the output shows hides it at once.
    fixture.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), false);
    fixture.open();
    fixture.view()->findChild<QCheckBox*>("reveal")->setChecked(true);
    fixture.rows().front()->findChild<QToolButton*>("toggle")->click();
    EXPECT_FALSE(labelText(fixture.rows().front(), "stdout").isEmpty());
    // The preference changes while the window stays open, and the stdout label empties without
    // reopening.
    fixture.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), true);
    EXPECT_TRUE(labelText(fixture.rows().front(), "stdout").isEmpty());
}

TEST(CommandDiagnosticsWindow, TheBuiltInRowOpensItInTheAssembledApp)
{
    Preferences prefs(test::isolatedRoot() + "/diagnostics-assembled-prefs.json");
    PlatformServices services = makeFakePlatformServices();
    LinuxProcessRunner runner;
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    ASSERT_TRUE(shell.palette().features().has(FeatureServices::Capability::commandDiagnostics));
    bool found = false;
    // The built-in is found by its id and performed through the palette model, the same path a
    // user choice takes.
    for (const BuiltinCommands::Builtin& builtin : shell.palette().builtins().all())
        if (builtin.id == "command-diagnostics") {
            found = true;
            shell.palette().model().perform(builtin.item());
        }
    ASSERT_TRUE(found);
    // Lets any work queued by perform run before the window is looked up.
    QCoreApplication::processEvents();
    QWidget* window = shell.environment().utilityWindows().window(CommandDiagnosticsView::kWindowId);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Command Diagnostics");
    ASSERT_NE(window->findChild<CommandDiagnosticsView*>(), nullptr);
    // Detaches the panel from the palette while both still exist. The panel was declared after the
    // shell, so it is destroyed first.
    shell.palette().setPanel(nullptr);
}

} // namespace pelko
