/*
 * Keeps virtual time for tests: after and every both go through schedule into one queue ordered by
 * due time and then sequence number, and advance drains that queue in order up to the target time,
 * moving the optional clock along with m_now.
 */
#include "core/util/ManualScheduler.h"

#include "core/util/FakeClock.h"

#include <algorithm>

namespace pelko {

Scheduler::Handle ManualScheduler::after(std::chrono::milliseconds delay, std::function<void()> task)
{
    // A negative delay counts as 0, so the task is due at the current virtual time and runs on the
    // next advance or runDue.
    return schedule(m_now + std::max(delay, std::chrono::milliseconds(0)), std::chrono::milliseconds(0), 0,
                    std::move(task));
}

Scheduler::Handle ManualScheduler::every(std::chrono::milliseconds interval, std::function<void()> task)
{
    interval = std::max(interval, std::chrono::milliseconds(1));
    return schedule(m_now + interval, interval, 0, std::move(task));
}

Scheduler::Handle ManualScheduler::schedule(std::chrono::milliseconds due, std::chrono::milliseconds interval,
                                            Handle handle, std::function<void()> task)
{
    // A requeued repeating task passes its existing handle so that cancel keeps finding it; 0 asks
    // for a fresh one.
    if (handle == 0)
        handle = m_nextHandle++;
    m_queue.emplace(std::make_pair(due, m_nextSequence++), Task{handle, interval, std::move(task)});
    return handle;
}

void ManualScheduler::cancel(Handle handle)
{
    std::erase_if(m_queue, [handle](const auto& entry) { return entry.second.handle == handle; });
}

void ManualScheduler::advance(std::chrono::milliseconds by)
{
    const std::chrono::milliseconds target = m_now + std::max(by, std::chrono::milliseconds(0));
    // The queue is read again on each turn, so tasks that a running task schedules at or before
    // the target also run in this call.
    while (!m_queue.empty() && m_queue.begin()->first.first <= target) {
        auto node = m_queue.extract(m_queue.begin());
        const std::chrono::milliseconds due = node.key().first;
        Task task = std::move(node.mapped());
        if (m_clock && due > m_now)
            m_clock->advance(due - m_now);
        m_now = std::max(m_now, due);
        // A repeating task is queued again before it runs, so that it can cancel itself.
        if (task.interval.count() > 0)
            schedule(due + task.interval, task.interval, task.handle, task.run);
        task.run();
    }
    if (m_clock && target > m_now)
        m_clock->advance(target - m_now);
    m_now = target;
}

} // namespace pelko
