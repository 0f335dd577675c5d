#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace pelko::test {

// How long a test waits for an event unless it says otherwise: half a minute, which a busy
// machine needs for what takes a moment on an idle one.
inline constexpr int kEventWaitMs = 30000;

// Processes events until `done` holds or `milliseconds` have passed; answers `done`.
inline bool processEventsUntil(const std::function<bool()>& done, int milliseconds = kEventWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

} // namespace pelko::test
