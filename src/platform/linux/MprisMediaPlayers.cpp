/*
 * Talks to MPRIS media players on the session bus with asynchronous calls, each answering through
 * the caller's callback. Every public call first asks the SessionBus for its availability; without
 * a bus the callback is queued on this object's thread rather than called at once, so callers get
 * the answer after the call returns either way. Reply helpers accept values already converted by
 * Qt or still wrapped in QDBusArgument, and give empty results for missing or wrongly typed
 * fields. A player that has left the bus reads as not running rather than as a failure.
 */
#include "platform/linux/MprisMediaPlayers.h"

#include "platform/SessionBus.h"
#include "platform/linux/DBusCall.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMetaObject>

namespace pelko {

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");

// A player that left the bus between the check and the call.
bool isGone(const QDBusMessage& reply)
{
    const QString name = reply.errorName();
    // Both names are the bus's errors for a name that nobody owns, compared as strings.
    return name == QDBusError::errorString(QDBusError::ServiceUnknown)
           || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// A dictionary of the bus (a{sv}), however Qt handed it over; empty for any other type.
QVariantMap mapOf(const QVariant& value)
{
    // Qt may hand over a{sv} already as a QVariantMap, or leave it as a QDBusArgument, as for the
    // Metadata nested inside GetAll's reply.
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return value.toMap();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Type and signature are checked before qdbus_cast, so a map of any other key or value type
    // gives an empty map.
    if (argument.currentType() != QDBusArgument::MapType || argument.currentSignature() != QLatin1String("a{sv}"))
        return {};
    return qdbus_cast<QVariantMap>(argument);
}

QString textOf(const QVariant& value)
{
    // Only a real string counts; a number or a list gives empty text rather than a conversion.
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

QStringList textsOf(const QVariant& value)
{
    // xesam:artist is a list of strings on the bus, which may arrive either converted or still
    // wrapped.
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList();
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("as"))
            return qdbus_cast<QStringList>(argument);
    }
    return {};
}

QString memberOf(MediaPlayers::Command command)
{
    switch (command) {
    case MediaPlayers::Command::playPause: return QStringLiteral("PlayPause");
    case MediaPlayers::Command::next: return QStringLiteral("Next");
    case MediaPlayers::Command::previous: return QStringLiteral("Previous");
    }
    // Reached only for a value outside the enum's members.
    return {};
}

} // namespace

MprisMediaPlayers::MprisMediaPlayers(SessionBus& bus, int timeoutMs, QObject* parent)
    : QObject(parent), m_bus(bus), m_timeoutMs(timeoutMs)
{
}

MediaPlayers::Status MprisMediaPlayers::statusOf(const QVariantMap& properties)
{
    // A missing or wrongly typed Metadata gives an empty map, so title and artists are empty.
    const QVariantMap metadata = mapOf(properties.value(QStringLiteral("Metadata")));
    return Status{.title = textOf(metadata.value(QStringLiteral("xesam:title"))),
                  .artists = textsOf(metadata.value(QStringLiteral("xesam:artist"))),
                  .playbackStatus = textOf(properties.value(QStringLiteral("PlaybackStatus")))};
}

void MprisMediaPlayers::isRunning(const QString& player, std::function<void(bool running)> done)
{
    if (!m_bus.availability()) {
        // Queued so that done runs after isRunning has returned, as it does on the asynchronous
        // path.
        QMetaObject::invokeMethod(this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                          QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    message << busName(player);
    callAsync(QDBusConnection::sessionBus(), message, m_timeoutMs, this, [done](const QDBusMessage& reply) {
        // An error reply or a timed-out call counts as not running.
        done(reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool());
    });
}

void MprisMediaPlayers::readStatus(const QString& player, std::function<void(StatusReading reading)> done)
{
    if (!m_bus.availability()) {
        QMetaObject::invokeMethod(this, [done] { done(StatusReading{}); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(busName(player), kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("GetAll"));
    message << kPlayer;
    callAsync(QDBusConnection::sessionBus(), message, m_timeoutMs, this, [done](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // A player that is gone gives an empty reading, no status and no failure; any other
            // error carries its message.
            done(isGone(reply) ? StatusReading{} : StatusReading{.status = std::nullopt, .failure = reply.errorMessage()});
            return;
        }
        // With no arguments value(0) is an invalid QVariant, so mapOf gives an empty map and the
        // status is empty.
        done(StatusReading{.status = statusOf(mapOf(reply.arguments().value(0))), .failure = std::nullopt});
    });
}

void MprisMediaPlayers::send(const QString& player, Command command, std::function<void(std::optional<QString> failure)> done)
{
    if (const Availability bus = m_bus.availability(); !bus) {
        // The bus's reason is captured by value, so the queued callback still has it after this
        // call returns.
        QMetaObject::invokeMethod(this, [done, reason = bus.reason] { done(reason); }, Qt::QueuedConnection);
        return;
    }
    const QDBusMessage message = QDBusMessage::createMethodCall(busName(player), kPath, kPlayer, memberOf(command));
    callAsync(QDBusConnection::sessionBus(), message, m_timeoutMs, this, [done](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ErrorMessage)
            done(std::nullopt);
        else if (isGone(reply))
            done(QString::fromLatin1(kNotRunning));
        else
            done(reply.errorMessage());
    });
}

} // namespace pelko
