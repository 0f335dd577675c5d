/*
 * Tests runAsync and the two schedulers. runAsync runs work on the async thread pool and hands the
 * result to a callback on the context object's thread. The result is dropped if the token was
 * cancelled, a newer request advanced the generation, or the context was destroyed. settle() waits
 * for the pool and then processes posted events, so delivery can be checked right after.
 * ManualScheduler runs tasks by advancing a FakeClock, while TimerScheduler runs on the real event
 * loop.
 */
#include "core/util/Async.h"

#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "core/util/Scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

namespace pelko {
namespace {

// Lets every background job finish and then delivers what they posted.
void settle()
{
    // Waiting first makes sure every result has been posted before the events are processed; the
    // other order could miss a late post.
    asyncThreadPool().waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

TEST(Async, ResultIsDeliveredOnTheContextThreadOnlyWhileStillWanted)
{
    enum class Meanwhile { Nothing, Cancel, NewerRequest, DestroyContext };
    struct Case {
        const char* name;
        Meanwhile meanwhile;
        bool delivered;
    };
    const Case cases[] = {
        {"untouched", Meanwhile::Nothing, true},
        {"cancelled while running", Meanwhile::Cancel, false},
        {"a newer request was made", Meanwhile::NewerRequest, false},
        {"context destroyed", Meanwhile::DestroyContext, false},
    };
    for (const Case& c : cases) {
        auto context = std::make_unique<QObject>();
        CancellationSource cancel;
        Generation generation;
        // The request number is taken before the work starts; advancing the generation later makes
        // it stale.
        const quint64 request = generation.advance();
        // The worker blocks on this promise until the meanwhile step is done, so cancelling,
        // advancing or destroying happens while the job is still running.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        QThread* workerThread = nullptr;
        QThread* resultThread = nullptr;
        std::optional<int> result;

        runAsync(context.get(), cancel.token(), generation, request,
                 [&workerThread, released](const CancellationToken&) {
                     released.wait();
                     workerThread = QThread::currentThread();
                     return 42;
                 },
                 [&](int value) {
                     resultThread = QThread::currentThread();
                     result = value;
                 });
        switch (c.meanwhile) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::Cancel:
            cancel.cancel();
            break;
        case Meanwhile::NewerRequest:
            generation.advance();
            break;
        case Meanwhile::DestroyContext:
            context.reset();
            break;
        }
        // Releasing the worker only after the meanwhile step makes every case test a change made
        // during the work.
        release.set_value();
        settle();

        EXPECT_EQ(result.has_value(), c.delivered) << c.name;
        if (c.delivered) {
            EXPECT_EQ(*result, 42) << c.name;
            // A delivered result must arrive on the test thread, which owns the context, while the
            // work ran on another thread.
            EXPECT_EQ(resultThread, QThread::currentThread()) << c.name;
            EXPECT_NE(workerThread, QThread::currentThread()) << c.name;
        }
    }
}

TEST(Async, OnlyTheLatestOfOverlappingRequestsArrivesAndVoidWorkIsSupported)
{
    QObject context;
    Generation generation;
    CancellationSource cancel;
    std::vector<int> shown;
    // All five requests start before any posted result is processed. By delivery time the
    // generation belongs to query 5, so only 5 * 10 = 50 is shown.
    for (int query = 1; query <= 5; ++query) {
        const quint64 request = generation.advance();
        runAsync(&context, cancel.token(), generation, request,
                 [query](const CancellationToken&) { return query * 10; },
                 [&shown](int value) { shown.push_back(value); });
    }
    bool ran = false;
    // This overload takes no generation, work that returns nothing, and a callback without
    // arguments.
    runAsync(&context, cancel.token(), [](const CancellationToken&) {}, [&ran] { ran = true; });
    settle();
    EXPECT_EQ(shown, std::vector<int>{50});
    EXPECT_TRUE(ran);

    // Work cancelled before it starts does not run at all.
    CancellationSource early;
    early.cancel();
    std::atomic<bool> started = false;
    // The token is already cancelled, so the work body must never begin.
    runAsync(&context, early.token(), [&started](const CancellationToken&) { started = true; return 1; }, [](int) {});
    settle();
    EXPECT_FALSE(started);
}

TEST(Async, JobsThatWaitDoNotHoldUpOthersOnAMachineWithFewCores)
{
    // More waiting jobs than the processors this test may use: each one waits until all of them
    // have started, which only works when a waiting job does not keep the next one from starting.
    const int jobs = std::min(QThread::idealThreadCount() + 2, 12);
    std::mutex mutex;
    std::condition_variable allStarted;
    int started = 0;
    std::atomic<int> sawAll = 0;
    QObject context;
    for (int i = 0; i < jobs; ++i) {
        runAsync(&context, CancellationToken(), [&](const CancellationToken&) {
            std::unique_lock lock(mutex);
            ++started;
            allStarted.notify_all();
            // The 30-second bound turns a pool that runs these jobs one after another into a
            // failed count instead of a hang. Only a job that saw all the others start counts
            // itself.
            if (allStarted.wait_for(lock, std::chrono::seconds(30), [&] { return started == jobs; }))
                ++sawAll;
        }, [] {});
    }
    settle();
    EXPECT_EQ(sawAll.load(), jobs);
}

TEST(ManualScheduler, RunsTasksInDueOrderAndMovesTheClockToEachOne)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    ManualScheduler scheduler(&clock);
    std::vector<QString> log;
    // Each note records the task name and how far the fake clock had moved when it ran.
    auto note = [&](const QString& what) { log.push_back(QStringLiteral("%1@%2").arg(what).arg(start.msecsTo(clock.now()))); };

    scheduler.after(std::chrono::milliseconds(160), [&] { note(QStringLiteral("spinner")); });
    scheduler.after(std::chrono::milliseconds(50), [&] {
        note(QStringLiteral("first"));
        // Scheduled from a running task, due within the same advance.
        scheduler.after(std::chrono::milliseconds(0), [&] { note(QStringLiteral("follow-up")); });
    });
    scheduler.after(std::chrono::milliseconds(160), [&] { note(QStringLiteral("same-time-later")); });
    const auto cancelled = scheduler.after(std::chrono::milliseconds(100), [&] { note(QStringLiteral("cancelled")); });
    // The handle is declared first so the repeating task can cancel itself through the captured
    // reference.
    Scheduler::Handle poll = 0;
    int polls = 0;
    poll = scheduler.every(std::chrono::milliseconds(70), [&] {
        note(QStringLiteral("poll"));
        if (++polls == 3)
            scheduler.cancel(poll);
    });
    scheduler.cancel(cancelled);

    // In the first 100 ms, the tasks at 50, 50 and 70 run, and the clock ends at the end of the
    // advance. The cancelled task at 100 never runs.
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(log, (std::vector<QString>{"first@50", "follow-up@50", "poll@70"}));
    EXPECT_EQ(start.msecsTo(clock.now()), 100);

    log.clear();
    // The poll repeats at 140 and 210, where its third run cancels it. The two tasks due at 160
    // run in the order they were scheduled. Nothing is left pending, and elapsed totals 100 + 1000
    // ms.
    scheduler.advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(log, (std::vector<QString>{"poll@140", "spinner@160", "same-time-later@160", "poll@210"}));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(scheduler.elapsed(), std::chrono::milliseconds(1100));
}

TEST(TimerScheduler, RunsOnTheEventLoopAndStopsWhenCancelled)
{
    TimerScheduler scheduler;
    int once = 0;
    int repeated = 0;
    scheduler.after(std::chrono::milliseconds(0), [&] { ++once; });
    const auto never = scheduler.after(std::chrono::milliseconds(1), [&] { once += 100; });
    scheduler.cancel(never);
    Scheduler::Handle repeat = 0;
    repeat = scheduler.every(std::chrono::milliseconds(2), [&] {
        if (++repeated == 3)
            scheduler.cancel(repeat);
    });

    QDeadlineTimer deadline(5000);
    // The loop waits up to five seconds for the three repeats.
    while (repeated < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // Extra event processing after the loop gives a cancelled timer a chance to fire wrongly, so
    // the counts prove it stayed stopped.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
}

} // namespace pelko
