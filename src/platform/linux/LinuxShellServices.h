#pragma once

#include "platform/PlatformServices.h"

namespace pelko {

// Adds the app shell's services to `services` (whose session is set). In an X11 session they
// share one connection of their own to the X server; elsewhere every X11 service is unavailable
// with "This needs an X11 session.".
void addLinuxShellServices(PlatformServices& services);

} // namespace pelko
