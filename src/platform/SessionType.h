#pragma once

#include "platform/Availability.h"

#include <QString>

namespace pelko {

// The kind of graphical session Pelko runs in. Only an X11 session counts for the features that
// grab keys, post keys or move other windows: under Wayland an X connection to XWayland may open,
// but it sees only X clients.
enum class SessionKind { X11, Wayland, None };

// The variables the decision reads, so that it can be tested without touching the environment.
struct SessionVariables {
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString xdgSessionType;  // XDG_SESSION_TYPE ("x11", "wayland", "tty" for startx, ...)
};

// X11 when DISPLAY is set, WAYLAND_DISPLAY is not and XDG_SESSION_TYPE is not "wayland";
// Wayland when WAYLAND_DISPLAY is set or the session type says so; otherwise no display at all.
SessionKind sessionKindOf(const SessionVariables& variables);

// The session service: what kind of session this process runs in.
class SessionType {
public:
    virtual ~SessionType() = default;

    virtual SessionKind kind() const = 0;

    bool isX11() const { return kind() == SessionKind::X11; }
    // For the X11-only features: available in an X11 session, else "This needs an X11 session.".
    Availability requireX11() const;
};

} // namespace pelko
