#pragma once

#include "platform/SessionBus.h"

#include <optional>

namespace pelko {

// The session bus through Qt D-Bus. Without DBUS_SESSION_BUS_ADDRESS and without the user bus
// socket in XDG_RUNTIME_DIR no connection is attempted at all, so that libdbus never autolaunches
// a bus of its own.
class LinuxSessionBus final : public SessionBus {
public:
    Availability availability() const override;

private:
    mutable std::optional<Availability> m_availability; // decided on first use
};

// True when the environment names a session bus (the address variable or the user bus socket).
bool sessionBusConfigured();

} // namespace pelko
