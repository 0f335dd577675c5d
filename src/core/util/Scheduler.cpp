/*
 * Runs scheduled tasks on QObject timers: start registers each task under its Qt timer id and its
 * own handle in two maps kept in step, timerEvent looks the task up by timer id, and cancel kills
 * the timer and removes the task from both maps. One-shot tasks are cancelled just before they
 * run, so their timer never fires again.
 */
#include "core/util/Scheduler.h"

#include <QTimerEvent>

#include <algorithm>

namespace pelko {

TimerScheduler::~TimerScheduler()
{
    for (const auto& [timerId, task] : m_byTimer)
        killTimer(timerId);
}

Scheduler::Handle TimerScheduler::after(std::chrono::milliseconds delay, std::function<void()> task)
{
    return start(std::max(delay, std::chrono::milliseconds(0)), false, std::move(task));
}

Scheduler::Handle TimerScheduler::every(std::chrono::milliseconds interval, std::function<void()> task)
{
    return start(std::max(interval, std::chrono::milliseconds(1)), true, std::move(task));
}

Scheduler::Handle TimerScheduler::start(std::chrono::milliseconds interval, bool repeats, std::function<void()> task)
{
    const int timerId = startTimer(interval, Qt::PreciseTimer);
    // A timer Qt could not start yields handle 0, which cancel ignores.
    if (timerId == 0)
        return 0;
    const Handle handle = m_nextHandle++;
    m_byTimer.emplace(timerId, Task{handle, repeats, std::make_shared<std::function<void()>>(std::move(task))});
    m_timerOf.emplace(handle, timerId);
    return handle;
}

void TimerScheduler::cancel(Handle handle)
{
    const auto it = m_timerOf.find(handle);
    if (it == m_timerOf.end())
        return;
    killTimer(it->second);
    m_byTimer.erase(it->second);
    m_timerOf.erase(it);
}

void TimerScheduler::timerEvent(QTimerEvent* event)
{
    const auto it = m_byTimer.find(event->timerId());
    if (it == m_byTimer.end())
        return;
    // Held here so that the task may cancel itself while it runs.
    const std::shared_ptr<std::function<void()>> run = it->second.run;
    if (!it->second.repeats)
        cancel(it->second.handle);
    (*run)();
}

} // namespace pelko
