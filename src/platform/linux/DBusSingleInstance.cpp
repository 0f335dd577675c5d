/*
 * Makes one process the owner of a well-known D-Bus name and lets a later process hand its request
 * over to that owner. claim() first exports the adaptor object, then asks the bus for the name
 * with no queueing and no replacement. When the name is already taken, it withdraws the object and
 * calls Activate or Open of org.freedesktop.Application on the owner, waiting for the reply.
 * m_registered records a won name, so a later claim returns Primary at once and the destructor
 * releases both object and name.
 */
#include "platform/linux/DBusSingleInstance.h"

#include "core/util/Log.h"
#include "platform/linux/ApplicationAdaptor.h"
#include "platform/linux/LinuxSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace pelko {

namespace {
// Upper bound on the blocking call to the running owner; past it claim() reports Failed with the
// bus's error message.
constexpr int kCallTimeoutMs = 5000;
const char* const kApplicationInterface = "org.freedesktop.Application";
} // namespace

DBusSingleInstance::DBusSingleInstance(std::unique_ptr<QDBusConnection> connection)
    : m_connection(std::move(connection)), m_adaptor(std::make_unique<ApplicationAdaptor>(*this))
{
}

DBusSingleInstance::~DBusSingleInstance()
{
    if (m_registered) {
        QDBusConnection bus = connection();
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        bus.unregisterService(QString::fromLatin1(kServiceName));
    }
}

QDBusConnection DBusSingleInstance::connection() const
{
    // With no injected connection, every call reads the process's session bus afresh.
    return m_connection ? *m_connection : QDBusConnection::sessionBus();
}

Availability DBusSingleInstance::availability() const
{
    // Without an injected connection and with no session bus configured, this returns before
    // sessionBus() is touched.
    if (!m_connection && !sessionBusConfigured())
        return Availability::no(noSessionBusReason());
    return connection().isConnected() ? Availability::yes() : Availability::no(noSessionBusReason());
}

SingleInstance::Claim DBusSingleInstance::claim(const QStringList& uris, QString* problem)
{
    // A second claim by the owner succeeds without asking the bus again.
    if (m_registered)
        return Claim::Primary;
    // Alone: there is no bus, so the caller runs by itself with nothing to hand over to.
    if (!availability())
        return Claim::Alone;
    QDBusConnection bus = connection();
    const QString service = QString::fromLatin1(kServiceName);
    const QString path = QString::fromLatin1(kObjectPath);
    // The object first, so that a call that arrives as soon as the name is ours finds it.
    if (!bus.registerObject(path, m_adaptor.get(), QDBusConnection::ExportAllSlots)) {
        if (problem)
            *problem = QStringLiteral("Could not register %1 on the session bus.").arg(path);
        return Claim::Failed;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        service, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply (a bus error) or any other result, such as the name already being owned,
    // falls through to the hand-over below.
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_registered = true;
        return Claim::Primary;
    }
    // The object is withdrawn so this process does not serve calls for a name it does not own.
    bus.unregisterObject(path);

    QDBusMessage call = uris.isEmpty()
        ? QDBusMessage::createMethodCall(service, path, QString::fromLatin1(kApplicationInterface), QStringLiteral("Activate"))
        : QDBusMessage::createMethodCall(service, path, QString::fromLatin1(kApplicationInterface), QStringLiteral("Open"));
    // Activate takes only the platform-data map; Open takes the URI list before that map.
    if (uris.isEmpty())
        call << QVariantMap();
    else
        call << uris << QVariantMap();
    // Blocks this thread until the owner replies or the timeout passes.
    const QDBusMessage answer = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return Claim::HandedOver;
    if (problem)
        *problem = QStringLiteral("The running Pelko did not answer: %1").arg(answer.errorMessage());
    return Claim::Failed;
}

} // namespace pelko

