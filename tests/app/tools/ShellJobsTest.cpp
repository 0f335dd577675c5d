/*
 * Tests ShellJobs, the list of started shell jobs, through the fixture below. The fixture is a
 * ShellJobs built on a given process runner, with a fake clock, recorders for habits and outcomes,
 * and hooks that count window openings and collect toast texts. The fake runner checks the list
 * limits (four running, twenty listed), clearing, cancelling and late updates. The Linux runner
 * checks real statuses, output limits and the habit rule. The fixture's destructor cancels and
 * waits, so no job is still running when the fixture's members go away.
 */
#include "app/App/FirstHabitReporter.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Tools/ShellJobs.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelko {

namespace {

// Keeps each habit passed to record, in order, so a test can count them.
struct RecordedHabits final : FirstHabitReporter {
    void record(FirstHabit habit) override { habits.push_back(habit); }
    std::vector<FirstHabit> habits;
};

// Keeps each outcome as a pair of success and seconds, in the order reported.
struct RecordedOutcomes final : WorkflowOutcomes {
    void record(bool success, double seconds) override { outcomes.emplace_back(success, seconds); }
    std::vector<std::pair<bool, double>> outcomes;
};

// A job list on a runner, with what it reported.
struct JobsFixture {
    // jobs is declared last, so the clock, recorders and chosen it is given are already built. The
    // chosenFolder lambda reads chosen at each call, so a test may set chosen after construction.
    explicit JobsFixture(ProcessRunner& runner)
        : jobs(ShellJob::Services{.runner = runner,
                                  .clock = clock,
                                  .habits = habits,
                                  .outcomes = outcomes,
                                  .chosenFolder = [this] { return chosen; }},
               ShellJobs::Hooks{.showWindow = [this] { ++windowShown; },
                                .toast = [this](const QString& message) { toasts << message; }})
    {
    }

    ~JobsFixture()
    {
        // This runs while all members still exist. Cancelling before waiting keeps held jobs from
        // running on to their hold limit.
        jobs.cancelRunning();
        allFinished();
    }

    // The program name doubles as the job's title. The fake runner picks its script by this name,
    // so "hold" selects the script set with setScript.
    void start(const QString& program, const QStringList& arguments = {}, const QString& directory = QDir::homePath(),
               double timeout = 30)
    {
        jobs.start(program, program, arguments, directory, timeout);
    }

    // Starts jobs of the fake runner's default script one after the other, each to its end.
    void startFinished(int count)
    {
        for (int i = 0; i < count; ++i) {
            start("quick");
            // On failure, an ASSERT inside this void helper returns only from the helper; the test
            // body goes on.
            ASSERT_TRUE(allFinished());
        }
    }

    // Processes Qt events until no job is running or the time runs out, and returns whether the
    // count reached zero.
    bool allFinished(int milliseconds = 10'000)
    {
        return test::processEventsUntil([this] { return jobs.runningCount() == 0; }, milliseconds);
    }

    FakeClock clock;
    RecordedHabits habits;
    RecordedOutcomes outcomes;
    std::optional<QString> chosen;
    int windowShown = 0;
    QStringList toasts;
    ShellJobs jobs;
};

// A fake script that keeps the job running until it is cancelled, with holdLimit of 20 000 ms as
// its bound.
FakeProcessRunner::Script holding()
{
    FakeProcessRunner::Script script;
    script.holdUntilCancelled = true;
    script.holdLimit = std::chrono::milliseconds(20'000);
    return script;
}

} // namespace

TEST(ShellJobs, KeepsFourRunningAndTwentyListed)
{
    FakeProcessRunner runner;
    runner.setScript("hold", holding());
    JobsFixture f(runner);

    // 17 finished jobs plus 3 held ones fill the list to 20, with 3 running, one short of the
    // running limit.
    f.startFinished(17);
    for (int i = 0; i < 3; ++i)
        f.start("hold");
    ASSERT_EQ(f.jobs.jobs().size(), 20u);
    ASSERT_EQ(f.jobs.runningCount(), 3);
    // By identity: the new job may well take the memory of the one it replaced.
    const QUuid oldest = f.jobs.jobs().back()->id();
    const QUuid secondOldest = f.jobs.jobs()[18]->id();

    // 20 listed, 3 running: the oldest finished job makes room for the new one at the top.
    f.start("hold");
    EXPECT_EQ(f.jobs.jobs().size(), 20u);
    EXPECT_EQ(f.jobs.runningCount(), 4);
    EXPECT_TRUE(f.jobs.jobs().front()->running());
    // After the drop, the former second oldest sits at the back.
    EXPECT_EQ(f.jobs.jobs().back()->id(), secondOldest);
    EXPECT_TRUE(std::none_of(f.jobs.jobs().begin(), f.jobs.jobs().end(), [&](const auto& job) { return job->id() == oldest; }));
    EXPECT_TRUE(f.toasts.isEmpty());

    // A fifth running job is refused with the toast, and the window opens all the same.
    const int shown = f.windowShown;
    const ShellJob* newest = f.jobs.jobs().front().get();
    f.start("hold");
    EXPECT_EQ(f.toasts, QStringList{"Four jobs are already running. Cancel one before starting another."});
    EXPECT_EQ(f.jobs.jobs().size(), 20u);
    // The front is still the same object, which shows that no entry was added or replaced.
    EXPECT_EQ(f.jobs.jobs().front().get(), newest);
    EXPECT_EQ(f.windowShown, shown + 1);
    // 17 quick jobs plus 4 held ones make 21 runner calls. The wait gives the event loop time to
    // deliver them before the list is cleared.
    EXPECT_TRUE(test::processEventsUntil([&] { return runner.calls().size() == 21u; }, 5000));

    // Clearing keeps the running jobs in their order.
    std::vector<const ShellJob*> running;
    for (const auto& job : f.jobs.jobs())
        if (job->running())
            running.push_back(job.get());
    // Only the four held jobs are running here, so they are all that clearFinished leaves.
    f.jobs.clearFinished();
    std::vector<const ShellJob*> kept;
    for (const auto& job : f.jobs.jobs())
        kept.push_back(job.get());
    EXPECT_EQ(kept, running);

    // Closing the window cancels them.
    f.jobs.cancelRunning();
    // Every remaining job is one of the held ones, so each must now read "Cancelled".
    ASSERT_TRUE(f.allFinished());
    for (const auto& job : f.jobs.jobs())
        EXPECT_EQ(job->status(), "Cancelled");
}

TEST(ShellJobs, NineteenListedGrowToTwenty)
{
    FakeProcessRunner runner;
    JobsFixture f(runner);
    // 19 finished jobs leave one free place in the list.
    f.startFinished(19);
    const QUuid oldest = f.jobs.jobs().back()->id();
    f.start("quick");
    EXPECT_EQ(f.jobs.jobs().size(), 20u);
    // With room left nothing is dropped, so the oldest entry stays at the back.
    EXPECT_EQ(f.jobs.jobs().back()->id(), oldest);
    // Each of the 20 starts calls the showWindow hook once.
    EXPECT_EQ(f.windowShown, 20);
}

TEST(ShellJobs, AnUpdateAfterTheEndIsDropped)
{
    FakeProcessRunner runner;
    FakeProcessRunner::Script script;
    // One progress update of "part" on standard output, then a final result of "final\n" with
    // status 0.
    script.progress = {{"part", ""}};
    script.result = ScriptRunner::Output{.status = 0, .standardOutput = "final\n", .standardError = {}, .timedOut = false};
    runner.setScript("printer", script);
    JobsFixture f(runner);
    f.start("printer");
    ASSERT_TRUE(f.allFinished());
    const ShellJob& job = *f.jobs.jobs().front();
    // The job keeps the final result's output, not the streamed "part" with the result added to
    // it.
    ASSERT_EQ(job.output(), "final\n");
    // The runner's progress callback, called once more as a late update would be.
    runner.calls().back().onOutput("late", "late");
    // Two passes let a queued update, and anything it posts in turn, be handled before the check.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(job.output(), "final\n");
    EXPECT_EQ(job.errorOutput(), "");
}

TEST(ShellJobs, RealJobsEndWithTheirStatusAndOutput)
{
    LinuxProcessRunner runner;
    // Each case gives the shell command line, the time limit in seconds, whether to cancel once
    // output arrives, the expected status text and an extra check on the job.
    struct Case {
        const char* name;
        QString line;
        double timeout;
        bool cancel;
        QString status;
        std::function<void(const ShellJob&)> check;
    };
    // The 100 KB case writes 102 400 x characters and then END; its output is cut to
    // kKeptCharacters and keeps the end. The 100 MB case goes past the output limit and fails. A
    // null line stands for a program that does not exist.
    const Case cases[] = {
        {"echo", "echo hi", 30, false, "Exit 0", [](const ShellJob& job) { EXPECT_EQ(job.output(), "hi\n"); }},
        {"exit 3", "echo oops >&2; exit 3", 30, false, "Exit 3", [](const ShellJob& job) { EXPECT_EQ(job.errorOutput(), "oops\n"); }},
        {"cancel", "echo started; sleep 30", 30, true, "Cancelled",
         [](const ShellJob& job) { EXPECT_EQ(job.errorOutput(), ScriptRunner::cancelled().description()); }},
        {"time limit", "echo started; sleep 30", 1, false, "Timed out", [](const ShellJob& job) { EXPECT_EQ(job.output(), "started\n"); }},
        {"100 KB", "head -c 102400 /dev/zero | tr '\\0' x; printf END", 30, false, "Exit 0",
         [](const ShellJob& job) {
             EXPECT_EQ(job.output().size(), ShellJob::kKeptCharacters);
             EXPECT_TRUE(job.output().endsWith("xxxEND"));
         }},
        {"100 MB", "head -c 104857600 /dev/zero", 60, false, "Failed",
         [](const ShellJob& job) { EXPECT_EQ(job.errorOutput(), ScriptRunner::outputTooLarge().description()); }},
        {"missing shell", QString(), 30, false, "Failed", [](const ShellJob& job) { EXPECT_FALSE(job.errorOutput().isEmpty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture, so outcomes holds only this case's report.
        JobsFixture f(runner);
        // Only the missing shell case leaves line as a null QString.
        if (c.line.isNull())
            f.start("/no/such/shell", {"-c", "true"});
        else
            f.start("/bin/sh", {"-c", c.line}, QDir::homePath(), c.timeout);
        ShellJob& job = *f.jobs.jobs().front();
        if (c.cancel) {
            // The command prints "started" before sleeping. Waiting for it shows that output
            // streams in while the job runs, so the cancel reaches a live process.
            ASSERT_TRUE(test::processEventsUntil([&] { return !job.output().isEmpty(); }, 10'000));
            EXPECT_EQ(job.output(), "started\n"); // streamed while it runs
            job.cancel();
        }
        ASSERT_TRUE(f.allFinished(30'000));
        EXPECT_EQ(job.status(), c.status);
        c.check(job);
        ASSERT_EQ(f.outcomes.outcomes.size(), 1u);
        // Only an "Exit 0" status counts as a success. Cancelled, timed out and failed jobs are
        // reported as failures.
        EXPECT_EQ(f.outcomes.outcomes.front().first, c.status == "Exit 0");
        // The recorded duration is in seconds and must not be negative.
        EXPECT_GE(f.outcomes.outcomes.front().second, 0.0);
    }
}

TEST(ShellJobs, TheDeveloperHabitNeedsASuccessInTheChosenFolder)
{
    LinuxProcessRunner runner;
    test::TempDir project;
    struct Case {
        std::optional<QString> chosen;
        QString directory;
        QString line;
        bool recorded;
    };
    // Each case gives the chosen folder, the job's folder and the command. Only a successful
    // command run in the chosen folder records the habit, and a trailing slash on the chosen
    // folder still matches.
    const Case cases[] = {
        {project.path(), project.path(), "true", true},
        {project.path() + "/", project.path(), "true", true},
        {project.path(), project.path(), "false", false},
        {std::nullopt, QDir::homePath(), "true", false},
        {project.path(), QDir::homePath(), "true", false},
    };
    for (const Case& c : cases) {
        JobsFixture f(runner);
        // Set before start, because the fixture's lambda reads it only when the job asks.
        f.chosen = c.chosen;
        f.start("/bin/sh", {"-c", c.line}, c.directory);
        ASSERT_TRUE(f.allFinished());
        EXPECT_EQ(f.habits.habits.size(), c.recorded ? 1u : 0u) << c.directory.toStdString() << " " << c.line.toStdString();
    }
}

TEST(ShellJobs, TailKeepsTheLastCharactersWithoutSplittingAPair)
{
    // The emoji is one surrogate pair, which takes two UTF-16 units in a QString.
    const QString emoji = QString::fromUtf8("😀");
    const qsizetype kept = ShellJob::kKeptCharacters;
    EXPECT_EQ(ShellJob::tail("short"), "short");
    // kept / 2 + 1 emoji fill kept + 2 units, and the last kept units hold exactly kept / 2 whole
    // emoji. If kept were odd, the cut would begin on a low surrogate; that half is dropped, which
    // leaves the same count.
    EXPECT_EQ(ShellJob::tail(emoji.repeated(kept / 2 + 1)), emoji.repeated(kept / 2));
    // The cut would keep the second half of a pair: that half goes too.
    EXPECT_EQ(ShellJob::tail("a" + emoji + QString(kept - 1, 'c')), QString(kept - 1, 'c'));
}

} // namespace pelko
