#pragma once

#include "platform/PlatformServices.h"

namespace pelko {

// The services on this Linux desktop. Needs the QGuiApplication to exist.
PlatformServices makeLinuxPlatformServices();

} // namespace pelko
