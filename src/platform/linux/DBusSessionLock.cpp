/*
 * Tracks whether the user's session is locked and emits lockedChanged on each change. At
 * construction it picks one source: the screen saver service on the session bus if that service is
 * registered at that moment, otherwise logind on the system bus, whose session is looked up from
 * the given process id. Either way it subscribes to change signals and reads the current state
 * once without blocking, and every answer goes through setLocked.
 */
#include "platform/linux/DBusSessionLock.h"

#include "core/util/Log.h"
#include "platform/linux/DBusCall.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace pelko {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLoginSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// Upper bound on each asynchronous call; a call with no answer yields an error reply, which is
// ignored or only logged.
constexpr int kLockCallTimeoutMs = 5000;

} // namespace

DBusSessionLock::DBusSessionLock(QDBusConnection session, QDBusConnection system, qint64 pid)
    : m_session(std::move(session)), m_system(std::move(system))
{
    const QString screenSaver = QString::fromLatin1(kScreenSaverService);
    // Registration is checked only here, so a screen saver that starts later is not picked up.
    if (m_session.isConnected() && m_session.interface() && m_session.interface()->isServiceRegistered(screenSaver)) {
        m_source = Source::screenSaver;
        const QString path = QString::fromLatin1(kScreenSaverPath);
        m_session.connect(screenSaver, path, screenSaver, QStringLiteral("ActiveChanged"), this,
                          SLOT(screenSaverActiveChanged(bool)));
        // The state is read after ActiveChanged is connected, so no change after the read is
        // missed.
        callAsync(m_session, QDBusMessage::createMethodCall(screenSaver, path, screenSaver, QStringLiteral("GetActive")),
                  kLockCallTimeoutMs, this, [this](const QDBusMessage& reply) {
                      if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                          setLocked(reply.arguments().constFirst().toBool());
                  });
        // With the screen saver chosen, logind is not asked.
        return;
    }
    followLogind(pid);
}

void DBusSessionLock::followLogind(qint64 pid)
{
    // Without a system bus no source is set and the lock state stays as it started.
    if (!m_system.isConnected())
        return;
    QDBusMessage find = QDBusMessage::createMethodCall(kLogindService, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("GetSessionByPID"));
    // GetSessionByPID takes the process id as a 32-bit unsigned integer.
    find << quint32(pid);
    callAsync(m_system, find, kLockCallTimeoutMs, this, [this](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qCInfo(pelkoLog, "No lock state of the session: %s", qPrintable(reply.errorMessage()));
            return;
        }
        // The reply is the session's object path, used for every later signal and property read.
        const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        if (path.isEmpty())
            return;
        m_source = Source::logind;
        // Lock, Unlock and LockedHint changes all go to setLocked; when several report the same
        // change, setLocked drops the repeats.
        m_system.connect(kLogindService, path, kLoginSessionInterface, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
        m_system.connect(kLogindService, path, kLoginSessionInterface, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
        m_system.connect(kLogindService, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                         this, SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
        QDBusMessage get = QDBusMessage::createMethodCall(kLogindService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        // LockedHint is read once for the current state, after the signals are connected.
        get << kLoginSessionInterface << QStringLiteral("LockedHint");
        callAsync(m_system, get, kLockCallTimeoutMs, this, [this](const QDBusMessage& answer) {
            if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
                setLocked(answer.arguments().constFirst().value<QDBusVariant>().variant().toBool());
        });
    });
}

void DBusSessionLock::screenSaverActiveChanged(bool active)
{
    setLocked(active);
}

void DBusSessionLock::sessionLocked()
{
    setLocked(true);
}

void DBusSessionLock::sessionUnlocked()
{
    setLocked(false);
}

void DBusSessionLock::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // Only LockedHint on the session interface is used; other changed properties are ignored.
    if (interface == kLoginSessionInterface && changed.contains(QStringLiteral("LockedHint")))
        setLocked(changed.value(QStringLiteral("LockedHint")).toBool());
}

void DBusSessionLock::setLocked(bool locked)
{
    // Equal values are dropped, so lockedChanged fires only on an actual change.
    if (locked == m_locked)
        return;
    m_locked = locked;
    emit lockedChanged(locked);
}

} // namespace pelko
