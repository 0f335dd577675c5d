#pragma once

#include "platform/RunningApps.h"

#include <xcb/xcb.h>

#include <memory>

namespace pelko {

class EwmhActiveWindows;
class XcbConnection;

// Running apps from the window manager's client list (_NET_CLIENT_LIST, followed through
// property changes on the root window), each window's process and app from the EWMH reader and
// the window-to-app matcher, and /proc for a process's start time and the desktop file it was
// started from (GIO_LAUNCHED_DESKTOP_FILE, which desktop launchers and Pelko itself set).
class LinuxRunningApps final : public RunningApps {
    Q_OBJECT
public:
    // `connection` may be null (no X11 session): then nothing runs and only forceQuit() works.
    LinuxRunningApps(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability,
                     qint64 ownPid, QString procRoot = QStringLiteral("/proc"));
    ~LinuxRunningApps() override;

    Availability availability() const override { return m_availability; }
    std::vector<RunningApp> list() const override;
    bool isRunning(const RunningApp& app) const override;
    bool requestClose(const RunningApp& app) override;
    bool hide(const RunningApp& app) override;
    bool forceQuit(const RunningApp& app) override;

    // The desktop file named by GIO_LAUNCHED_DESKTOP_FILE in the process's environment, if any.
    QString launchedFrom(qint64 pid) const;

private:
    void handle(const xcb_generic_event_t& event);
    void sendToRoot(xcb_window_t window, xcb_atom_t type, uint32_t data0, uint32_t data1);

    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
    qint64 m_ownPid;
    QString m_procRoot;
    std::unique_ptr<EwmhActiveWindows> m_reader;
    xcb_atom_t m_clientListAtom = XCB_ATOM_NONE;
    xcb_atom_t m_closeAtom = XCB_ATOM_NONE;
    xcb_atom_t m_changeStateAtom = XCB_ATOM_NONE;
    int m_listener = 0;
};

} // namespace pelko
