#pragma once

#include "platform/SessionType.h"

namespace pelko {

// The session kind from DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE, read once at start (the
// session of a running process does not change).
class LinuxSessionType final : public SessionType {
public:
    LinuxSessionType();
    SessionKind kind() const override { return m_kind; }

private:
    SessionKind m_kind;
};

} // namespace pelko
