#pragma once

#include "platform/Availability.h"

namespace pelko {

// The D-Bus session bus: the single-instance hand-over, the desktop portal and every desktop
// service client need it. Pelko runs without one (those features are off).
class SessionBus {
public:
    virtual ~SessionBus() = default;

    // Available when a session bus is configured and a connection to it works; otherwise
    // "No session bus is running.".
    virtual Availability availability() const = 0;
};

} // namespace pelko
