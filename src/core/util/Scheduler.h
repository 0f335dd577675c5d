#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace pelko {

// Timed work on the owner's thread (the main thread): the spinner that shows after a short delay,
// polling every few seconds, a debounce. Code takes a Scheduler& so that tests drive time with
// ManualScheduler instead of sleeping. All calls and all callbacks happen on the owner's thread.
class Scheduler {
public:
    // Identifies a scheduled task; 0 is never a task.
    using Handle = quint64;

    virtual ~Scheduler() = default;

    // Runs `task` once, `delay` from now (a delay of 0 or less: on the next turn of the event loop).
    virtual Handle after(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    // Runs `task` every `interval` (at least 1 ms), the first time one interval from now.
    virtual Handle every(std::chrono::milliseconds interval, std::function<void()> task) = 0;
    // Stops a task; a task that already ran, 0 and repeated calls are ignored. A task may cancel
    // itself or others from inside its callback.
    virtual void cancel(Handle handle) = 0;
};

// The real scheduler on Qt timers of the thread that creates it.
class TimerScheduler final : public QObject, public Scheduler {
public:
    TimerScheduler() = default;
    ~TimerScheduler() override;

    Handle after(std::chrono::milliseconds delay, std::function<void()> task) override;
    Handle every(std::chrono::milliseconds interval, std::function<void()> task) override;
    void cancel(Handle handle) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Task {
        Handle handle;
        bool repeats;
        std::shared_ptr<std::function<void()>> run;
    };
    Handle start(std::chrono::milliseconds interval, bool repeats, std::function<void()> task);

    Handle m_nextHandle = 1;
    std::map<int, Task> m_byTimer;       // Qt timer id -> task
    std::map<Handle, int> m_timerOf;     // task -> Qt timer id
};

} // namespace pelko
