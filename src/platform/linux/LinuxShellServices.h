#pragma once

#include "platform/ShellServices.h"

namespace pelko {

class SessionType;

// The shell's services on this desktop. In an X11 session they share one connection of their
// own to the X server; elsewhere every X11 service is unavailable with
// "This needs an X11 session.".
ShellServices makeLinuxShellServices(const SessionType& session);

} // namespace pelko
