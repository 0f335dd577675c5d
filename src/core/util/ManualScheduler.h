#pragma once

#include "core/util/Scheduler.h"

#include <chrono>
#include <functional>
#include <map>
#include <utility>

namespace pelko {

class FakeClock;

// A scheduler for tests: nothing runs until the test moves virtual time with advance(). Tasks run
// in the order of their due time, tasks due at the same moment in the order they were scheduled.
// With a FakeClock, the clock is moved to each task's due time before the task runs, so that the
// task sees the time it was meant for.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(FakeClock* clock = nullptr) : m_clock(clock) {}

    Handle after(std::chrono::milliseconds delay, std::function<void()> task) override;
    Handle every(std::chrono::milliseconds interval, std::function<void()> task) override;
    void cancel(Handle handle) override;

    // Moves virtual time forward by `by`, running every task that falls due on the way (also
    // those scheduled by running tasks).
    void advance(std::chrono::milliseconds by);
    // Runs the tasks due now (for instance those scheduled with a delay of 0).
    void runDue() { advance(std::chrono::milliseconds(0)); }

    // Virtual time since the scheduler was made.
    std::chrono::milliseconds elapsed() const { return m_now; }
    // Tasks waiting to run (a repeating task counts once).
    int pendingCount() const { return int(m_queue.size()); }

private:
    struct Task {
        Handle handle;
        std::chrono::milliseconds interval; // 0 for a one-shot task
        std::function<void()> run;
    };
    Handle schedule(std::chrono::milliseconds due, std::chrono::milliseconds interval, Handle handle,
                    std::function<void()> task);

    FakeClock* m_clock;
    std::chrono::milliseconds m_now{0};
    Handle m_nextHandle = 1;
    quint64 m_nextSequence = 1;
    // (due time, scheduling order) -> task
    std::map<std::pair<std::chrono::milliseconds, quint64>, Task> m_queue;
};

} // namespace pelko
