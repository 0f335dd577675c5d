/*
 * Reads and writes the accessibility bus's IsEnabled flag through the D-Bus Properties interface
 * on the session bus, using blocking calls of at most one second. Whether a session bus exists is
 * asked once in the constructor; without one, both methods return false and make no call.
 */
#include "platform/linux/A11yBusSwitch.h"

#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace pelko {

namespace {
constexpr int kReplyTimeoutMs = 1000;
} // namespace

A11yBusSwitch::A11yBusSwitch(const SessionBus& bus) : m_hasBus(bool(bus.availability())) {}

bool A11yBusSwitch::isEnabled() const
{
    if (!m_hasBus)
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, kReplyTimeoutMs);
    // An error reply, including a time-out, reads as off.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    QVariant value = reply.arguments().first();
    // The Get reply wraps the value in a D-Bus variant, possibly more than once; it is unwrapped
    // until a plain value remains, and anything but a true bool reads as off.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value.userType() == QMetaType::Bool && value.toBool();
}

bool A11yBusSwitch::setEnabled(bool on)
{
    if (!m_hasBus)
        return false;
    QDBusMessage set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Set"));
    // Properties.Set takes its value as a variant, hence the QDBusVariant wrapper around the bool.
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(on));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(set, QDBus::Block, kReplyTimeoutMs);
    // Success means only that the launcher replied without an error.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace pelko
