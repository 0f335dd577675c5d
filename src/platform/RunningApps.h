#pragma once

#include "platform/Availability.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace pelko {

// One running program that has windows on screen, as the window manager lists it.
struct RunningApp {
    qint64 pid = 0;
    std::uint64_t startTime = 0; // the process's start time when it was listed: its identity
    QString desktopId{};         // the matched desktop-file id without ".desktop"; empty when none
    QString launchedFrom{};      // the .desktop file it was started from, when its environment says
    QString wmClass{};
    std::vector<quint32> windows{}; // its client windows, in the window manager's order
    bool operator==(const RunningApp&) const = default;
};

// The running apps and what can be done to them: close their windows as the title bar would, hide
// (minimise) them, and force-quit their process. On Linux: EWMH _NET_CLIENT_LIST, _NET_WM_PID,
// _NET_CLOSE_WINDOW and WM_CHANGE_STATE; /proc for the process; signals for the forced quit.
// Without an X11 session nothing is listed and every request fails with the availability's reason.
class RunningApps : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~RunningApps() override = default;

    virtual Availability availability() const = 0;
    // One entry per process that owns client windows, in the order of its first window.
    virtual std::vector<RunningApp> list() const = 0;
    // Whether the listed process still runs as the same process (same pid and start time).
    virtual bool isRunning(const RunningApp& app) const = 0;
    // Asks every window of the app to close; false when there was nothing to ask.
    virtual bool requestClose(const RunningApp& app) = 0;
    virtual bool hide(const RunningApp& app) = 0;
    // Ends the process at once. Refused (false) for Pelko's own process, pid 0 and 1, and for a
    // pid that now belongs to another process than the one listed.
    virtual bool forceQuit(const RunningApp& app) = 0;

signals:
    // Windows came or went: apps may have launched or quit.
    void changed();
};

// Whether a pid may be sent a signal at all: never pid 0, 1 (or below) and never `ownPid`.
inline bool mayForceQuit(qint64 pid, qint64 ownPid)
{
    return pid > 1 && pid != ownPid;
}

} // namespace pelko
