/*
 * Decides once whether the session bus is usable: a Qt D-Bus connection is tried only when the
 * environment names a bus, and the answer is cached in m_availability.
 */
#include "platform/linux/LinuxSessionBus.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QtGlobal>

namespace pelko {

bool sessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

Availability LinuxSessionBus::availability() const
{
    if (!m_availability) {
        const bool connected = sessionBusConfigured() && QDBusConnection::sessionBus().isConnected();
        m_availability = connected ? Availability::yes() : Availability::no(noSessionBusReason());
    }
    return *m_availability;
}

} // namespace pelko
