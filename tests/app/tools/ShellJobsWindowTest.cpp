/*
 * Tests the window that lists shell jobs. It checks one row per job with status, title, folder,
 * time and both outputs, a copy button, the privacy mode that hides details, Clear Finished, and
 * cancelling on close. The fixture's showWindow hook opens the view through UtilityWindows, so
 * show() and each start bring the window up over the same ShellJobs. The clock starts at 1 000 000
 * seconds so the test can set exact durations. A last test checks that times keep a dot as the
 * decimal point under a German locale.
 */
#include "app/App/FirstHabitReporter.h"
#include "app/App/UtilityWindows.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Model/PrivacyMode.h"
#include "app/Tools/ShellJobRow.h"
#include "app/Tools/ShellJobs.h"
#include "app/Tools/ShellJobsView.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {

namespace {

struct NoHabits final : FirstHabitReporter {
    void record(FirstHabit) override {}
};
struct NoOutcomes final : WorkflowOutcomes {
    void record(bool, double) override {}
};

// The window on a list of jobs from the fake runner: "printer" prints, "silent" prints nothing,
// "hold" runs until it is cancelled.
struct WindowFixture {
    // Preferences come from a file under the isolated test root, so each run uses its own
    // preference file.
    WindowFixture()
        : prefs(test::isolatedRoot() + "/window-prefs.json"),
          jobs(ShellJob::Services{.runner = runner, .clock = clock, .habits = habits, .outcomes = outcomes,
                                  .chosenFolder = [] { return std::optional<QString>(); }},
               ShellJobs::Hooks{.showWindow = [this] { ShellJobsView::showWindow(windows, jobs, prefs, clock, clipboard); },
                                .toast = [](const QString&) {}})
    {
        // "printer" ends with status 0 and text on both streams. "silent" gets no script here and
        // runs the fake runner's default.
        FakeProcessRunner::Script printer;
        printer.result = ScriptRunner::Output{.status = 0, .standardOutput = "hi\n", .standardError = "warn\n", .timedOut = false};
        runner.setScript("printer", printer);
        FakeProcessRunner::Script hold;
        hold.holdUntilCancelled = true;
        hold.holdLimit = std::chrono::milliseconds(20'000);
        runner.setScript("hold", hold);
        clock.setNowSeconds(1'000'000);
    }

    // Cancels and waits so the held jobs end while the runner and windows still exist.
    ~WindowFixture()
    {
        jobs.cancelRunning();
        test::processEventsUntil([this] { return jobs.runningCount() == 0; }, 10'000);
    }

    // Null until the window with kWindowId is open. The view is then looked up by its type inside
    // that window.
    ShellJobsView* view() const
    {
        QWidget* window = windows.window(ShellJobs::kWindowId);
        return window ? window->findChild<ShellJobsView*>() : nullptr;
    }

    // Both helpers find a child of the row by its object name, such as "status", "output" or
    // "cancel".
    static QString text(const ShellJobRow& row, const char* name) { return row.findChild<QLabel*>(name)->text(); }
    static bool shown(const ShellJobRow& row, const char* name) { return row.findChild<QWidget*>(name)->isVisible(); }

    FakeClock clock;
    FakeProcessRunner runner;
    FakeClipboard clipboard;
    Preferences prefs;
    NoHabits habits;
    NoOutcomes outcomes;
    UtilityWindows windows;
    ShellJobs jobs;
};

} // namespace

TEST(ShellJobsWindow, ShowsEachJobAndHidesItsDetailsInPrivacyMode)
{
    WindowFixture f;
    f.jobs.show();
    ASSERT_NE(f.view(), nullptr);
    // A window shown with no jobs shows its empty placeholder and has no rows.
    EXPECT_TRUE(f.view()->findChild<QWidget*>("empty")->isVisible());
    EXPECT_TRUE(f.view()->rows().empty());

    f.jobs.start("echo hi", "printer", {}, "/tmp/project", 300);
    f.jobs.start("true", "silent", {}, "/tmp/project", 300);
    // Both jobs started at 1 000 000 and finish after the clock reads 1 000 000.25, so the printer
    // row shows "0.25 s".
    f.clock.setNowSeconds(1'000'000.25);
    ASSERT_TRUE(test::processEventsUntil([&] { return f.jobs.runningCount() == 0; }, 5000));
    // The held job starts at 1 000 000.25, the current time, so its row reads "0 s elapsed".
    f.jobs.start("sleep 100", "hold", {}, "/tmp/project", 300);
    QCoreApplication::processEvents();

    ShellJobsView* view = f.view();
    EXPECT_FALSE(view->findChild<QWidget*>("empty")->isVisible());
    // Rows are newest first: the held job, then silent, then printer.
    const std::vector<ShellJobRow*> rows = view->rows();
    ASSERT_EQ(rows.size(), 3u);
    const ShellJobRow& running = *rows[0];
    const ShellJobRow& silent = *rows[1];
    const ShellJobRow& printer = *rows[2];
    EXPECT_EQ(WindowFixture::text(running, "status"), "Running");
    EXPECT_TRUE(WindowFixture::shown(running, "cancel"));
    EXPECT_EQ(WindowFixture::text(running, "time"), "0 s elapsed");
    EXPECT_EQ(WindowFixture::text(printer, "status"), "Exit 0");
    EXPECT_FALSE(WindowFixture::shown(printer, "cancel"));
    EXPECT_EQ(WindowFixture::text(printer, "title"), "echo hi");
    EXPECT_EQ(WindowFixture::text(printer, "folder"), "/tmp/project");
    EXPECT_EQ(WindowFixture::text(printer, "time"), "0.25 s");
    EXPECT_EQ(WindowFixture::text(printer, "output"), "hi\n");
    EXPECT_EQ(WindowFixture::text(printer, "errorOutput"), "warn\n");
    EXPECT_TRUE(printer.findChild<QPushButton*>("copyOutput")->isEnabled());
    // A job with no output has its copy button disabled and its output label hidden.
    EXPECT_FALSE(silent.findChild<QPushButton*>("copyOutput")->isEnabled());
    EXPECT_FALSE(WindowFixture::shown(silent, "output"));

    printer.findChild<QPushButton*>("copyOutput")->click();
    ASSERT_EQ(f.clipboard.copies().size(), 1u);
    // The copy holds the standard output only, under the plain text type.
    EXPECT_EQ(f.clipboard.copies().back().at(kPlainTextMime), "hi\n");

    // With privacy on, every row keeps its status and copy button but shows "Shell job" as its
    // title and hides the folder, time and outputs.
    PrivacyMode::setOn(f.prefs, true, nullptr, nullptr);
    for (const ShellJobRow* row : rows) {
        EXPECT_EQ(WindowFixture::text(*row, "title"), "Shell job");
        for (const char* hidden : {"folder", "time", "output", "errorOutput"})
            EXPECT_FALSE(WindowFixture::shown(*row, hidden)) << hidden;
        EXPECT_TRUE(WindowFixture::shown(*row, "status"));
        EXPECT_TRUE(WindowFixture::shown(*row, "copyOutput"));
    }
    EXPECT_TRUE(WindowFixture::shown(running, "cancel"));
    // The output label's text is emptied, not only hidden.
    EXPECT_EQ(WindowFixture::text(printer, "output"), "");
    printer.findChild<QPushButton*>("copyOutput")->click();
    // Copying still works in privacy mode.
    EXPECT_EQ(f.clipboard.copies().size(), 2u);

    PrivacyMode::setOn(f.prefs, false, nullptr, nullptr);
    // Turning privacy off fills the output label again.
    EXPECT_EQ(WindowFixture::text(printer, "output"), "hi\n");

    // "Clear Finished" leaves the running job; closing the window cancels it.
    view->findChild<QPushButton*>("clearFinished")->click();
    ASSERT_EQ(view->rows().size(), 1u);
    // The one row left shows the held job, checked by comparing the job objects.
    EXPECT_EQ(&view->rows().front()->job(), &running.job());
    f.windows.close(ShellJobs::kWindowId);
    ASSERT_TRUE(test::processEventsUntil([&] { return f.jobs.runningCount() == 0; }, 5000));
    EXPECT_EQ(f.jobs.jobs().front()->status(), "Cancelled");
}

TEST(ShellJobsWindow, TimesUseDotsWhateverTheLocale)
{
    // The default locale is saved and then restored for later tests. EXPECT rather than ASSERT
    // keeps the restore reachable when a check fails.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The interface language follows the locale here; the digits do not.
    EXPECT_TRUE(ShellJobRow::durationText(1234.5).startsWith("1234.50 ")) << ShellJobRow::durationText(1234.5).toStdString();
    // elapsedText rounds to whole seconds, so 61.6 becomes 62, and durationText keeps two decimals
    // even where the locale would write a comma.
    EXPECT_TRUE(ShellJobRow::elapsedText(61.6).startsWith("62 ")) << ShellJobRow::elapsedText(61.6).toStdString();
    QLocale::setDefault(before);
}

} // namespace pelko
