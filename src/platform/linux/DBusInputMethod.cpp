/*
 * Answers whether the active input method of Fcitx 5 or IBus composes, asking each framework over
 * D-Bus with blocking calls capped at kTimeoutMs. For each framework, the code first checks that
 * its service has an owner on the session bus, then reads the active input method's name and
 * passes it to the static name tests, which need no bus and so can be tested alone. Any failed or
 * empty reply counts as not composing.
 */
#include "platform/linux/DBusInputMethod.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace pelko {

namespace {

const QString kFcitxService = QStringLiteral("org.fcitx.Fcitx5");
const QString kIbusService = QStringLiteral("org.freedesktop.IBus");

// False when the bus is not connected, has no interface object, or the registration query fails;
// only a valid true reply counts.
bool hasOwner(const QDBusConnection& bus, const QString& service)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(service);
    return reply.isValid() && reply.value();
}

// Blocks the caller for at most kTimeoutMs; a timeout yields an error message, which callers treat
// as not composing.
QDBusMessage callWithin(const QDBusConnection& bus, const QDBusMessage& message)
{
    return bus.call(message, QDBus::Block, DBusInputMethod::kTimeoutMs);
}

// Where the IBus daemon of this display answers.
QString ibusAddress()
{
    // An explicit IBUS_ADDRESS wins over the file the daemon writes.
    const QString fromEnvironment = qEnvironmentVariable("IBUS_ADDRESS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QFile machineIdFile(QStringLiteral("/etc/machine-id"));
    // Without the machine id the file name cannot be built, so no address is found.
    if (!machineIdFile.open(QIODevice::ReadOnly))
        return {};
    const QString machineId = QString::fromLatin1(machineIdFile.readAll()).trimmed();
    // DISPLAY is [host]:number[.screen]; the file is named "<machine id>-<host or unix>-<number>".
    const QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0)
        return {};
    // Example: DISPLAY ":1.0" gives host "unix" and number "1"; "box:10" gives host "box" and
    // number "10".
    const QString host = colon == 0 ? QStringLiteral("unix") : display.left(colon);
    const QString number = display.mid(colon + 1).section(u'.', 0, 0);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile file(config + QStringLiteral("/ibus/bus/") + machineId + u'-' + host + u'-' + number);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file holds KEY=value lines; the first line with the 13-character prefix gives the
    // address after it.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("IBUS_ADDRESS="))
            return QString::fromUtf8(line.mid(13)).trimmed();
    return {};
}

} // namespace

// Both conditions are needed: state 2 with "keyboard-us" is a plain layout and gives false, state
// 2 with any other non-empty name gives true, and any other state gives false.
bool DBusInputMethod::fcitxComposes(int state, const QString& inputMethod)
{
    return state == 2 && !inputMethod.isEmpty() && !inputMethod.startsWith(QLatin1String("keyboard-"));
}

// An empty name, which is what an unread struct leaves, counts as not composing.
bool DBusInputMethod::ibusComposes(const QString& engine)
{
    return !engine.isEmpty() && !engine.startsWith(QLatin1String("xkb:"));
}

bool DBusInputMethod::isComposing()
{
    // Short-circuits: IBus is asked only when Fcitx is absent or not composing, so both waits are
    // spent only in that case.
    return fcitxIsComposing() || ibusIsComposing();
}

bool DBusInputMethod::fcitxIsComposing()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!hasOwner(bus, kFcitxService))
        return false;
    const auto ask = [&bus](const char* method) {
        return callWithin(bus, QDBusMessage::createMethodCall(kFcitxService, QStringLiteral("/controller"),
                                                              QStringLiteral("org.fcitx.Fcitx.Controller1"),
                                                              QString::fromLatin1(method)));
    };
    // State is asked first, so a missing or failing controller stops after one call.
    const QDBusMessage state = ask("State");
    if (state.type() != QDBusMessage::ReplyMessage || state.arguments().isEmpty())
        return false;
    const QDBusMessage current = ask("CurrentInputMethod");
    if (current.type() != QDBusMessage::ReplyMessage || current.arguments().isEmpty())
        return false;
    return fcitxComposes(state.arguments().constFirst().toInt(), current.arguments().constFirst().toString());
}

bool DBusInputMethod::ibusIsComposing()
{
    if (!hasOwner(QDBusConnection::sessionBus(), kIbusService))
        return false;
    const QString address = ibusAddress();
    if (address.isEmpty())
        return false;
    // A named connection to the IBus daemon's own bus; Qt returns the existing connection when one
    // of this name is already open.
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("pelko-ibus"));
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kIbusService, QStringLiteral("/org/freedesktop/IBus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Properties.Get takes the interface name and the property name; here the interface has the
    // same name as the service.
    get << kIbusService << QStringLiteral("GlobalEngine");
    const QDBusMessage reply = callWithin(bus, get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // A variant holding a variant holding the engine description, a struct whose third member
    // is the engine's name: (s a{sv} s ...).
    QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    // The description may arrive wrapped in one more variant, which is peeled off when present.
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument description = value.value<QDBusArgument>();
    QString typeName;
    QString name;
    description.beginStructure();
    description >> typeName;
    // The a{sv} map is read through and thrown away only to reach the name that follows it.
    description.beginMap();
    while (!description.atEnd()) {
        QString key;
        QDBusVariant entry;
        description.beginMapEntry();
        description >> key >> entry;
        description.endMapEntry();
    }
    description.endMap();
    // The struct's third member, the engine's name, decides the answer.
    description >> name;
    return ibusComposes(name);
}

} // namespace pelko
