#pragma once

#include "core/apps/AppMatch.h"
#include "platform/ActiveWindows.h"

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace pelko {

class XcbConnection;

// The active window from the window manager's EWMH properties: _NET_ACTIVE_WINDOW on the root
// window (followed through property changes), the window's _NET_WM_PID and WM_CLASS, and the
// window-to-app matcher on the process's cgroup, WM_CLASS and executable. A process that matches
// no app is followed up its parents, stopping at kernel threads, systemd and the session leader.
class EwmhActiveWindows final : public ActiveWindows {
    Q_OBJECT
public:
    // `connection` may be null (no X11 session). `apps` are the installed apps to match against;
    // empty to read them from the applications folders on first use.
    EwmhActiveWindows(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability,
                      std::vector<AppCandidate> apps = {});
    ~EwmhActiveWindows() override;

    Availability availability() const override;
    std::optional<FrontApp> frontApp() const override;
    std::optional<QRect> activeWindowGeometry() const override;

    // The window's app, or none when it names no process.
    std::optional<FrontApp> appOfWindow(xcb_window_t window) const;
    xcb_window_t activeWindow() const;

private:
    void handle(const xcb_generic_event_t& event);
    const std::vector<AppCandidate>& apps() const;

    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
    mutable std::vector<AppCandidate> m_apps;
    mutable bool m_appsRead = false;
    xcb_atom_t m_activeAtom = XCB_ATOM_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_window_t m_lastActive = 0;
    int m_listener = 0;
};

// The installed apps from the applications folders, for the matcher.
std::vector<AppCandidate> installedAppCandidates();

} // namespace pelko
