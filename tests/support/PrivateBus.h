#pragma once

#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QProcess>

namespace pelko::test {

// A private session bus for one test: dbus-daemon on a configuration with no activatable
// services, so that no real desktop service can be started by a call. While it runs,
// DBUS_SESSION_BUS_ADDRESS names it (GLib and Qt make their session connection on first use, so
// every connection made afterwards reaches it); the destructor stops the daemon.
//
//     PrivateBus bus;
//     PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The bus's address; empty when dbus-daemon is missing or did not start.
    QByteArray address;

private:
    TempDir m_dir;
    QProcess m_bus;
};

} // namespace pelko::test
