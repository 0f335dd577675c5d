// The session's lock state from D-Bus, on a private bus: a desktop's screen saver and its
// ActiveChanged signal, else logind's Lock and Unlock signals of the session GetSessionByPID
// names, with LockedHint read at start.
#include "platform/linux/DBusSessionLock.h"
#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// GetSessionByPID answers with this path, and the Lock and Unlock signals below are sent from it,
// so the lock listens to the session it was handed.
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_3");

// logind's manager and one session, as far as the lock state goes.
class FakeLogind final : public QDBusVirtualObject {
public:
    // Returned for any Get on the session path. True means the lock should start out locked.
    bool lockedHint = true;
    // Keeps the pid from GetSessionByPID so the test can check that the lock asked about the pid
    // it was given.
    quint32 askedPid = 0;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Any GetSessionByPID is answered, whatever the interface, because only the member name is
        // compared.
        if (message.member() == QLatin1String("GetSessionByPID")) {
            askedPid = message.arguments().value(0).toUInt();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kSessionPath))));
            return true;
        }
        // Any property read on the session path gets lockedHint, since the property name is not
        // checked.
        if (message.member() == QLatin1String("Get") && message.path() == kSessionPath) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(lockedHint))));
            return true;
        }
        // Returning false leaves every other message unanswered by this object.
        return false;
    }
};

TEST(DBusSessionLock, FollowsTheScreenSaverWhereOneRuns)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    const QString address = QString::fromLatin1(bus.address);
    QDBusConnection screenSaver = QDBusConnection::connectToBus(address, QStringLiteral("fake-screensaver"));
    // Owning the screen saver's name is enough for the lock to choose it as its source.
    ASSERT_TRUE(screenSaver.registerService(QString::fromLatin1(DBusSessionLock::kScreenSaverService)));
    QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("lock-client"));
    {
        // This system bus connection was never opened, so only the screen saver can supply the
        // state. The pid is 42.
        DBusSessionLock lock(client, QDBusConnection(QStringLiteral("no-system-bus")), 42);
        EXPECT_EQ(lock.source(), DBusSessionLock::Source::screenSaver);
        std::vector<bool> changes;
        // Records each reported change so the test can check that one change follows each
        // announcement.
        QObject::connect(&lock, &SessionLock::lockedChanged, [&](bool locked) { changes.push_back(locked); });
        const auto announce = [&](bool active) {
            // The signal comes from the screen saver's path and interface that the lock uses.
            QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DBusSessionLock::kScreenSaverPath),
                                                             QString::fromLatin1(DBusSessionLock::kScreenSaverService),
                                                             QStringLiteral("ActiveChanged"));
            signal << active;
            screenSaver.send(signal);
        };
        announce(true);
        EXPECT_TRUE(test::processEventsUntil([&] { return lock.isLocked(); }));
        announce(false);
        EXPECT_TRUE(test::processEventsUntil([&] { return !lock.isLocked(); }));
        // Exactly two changes show that each ActiveChanged gave one lockedChanged.
        EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    }
    // The lock has been destroyed by now, so dropping its connection cannot affect it.
    QDBusConnection::disconnectFromBus(QStringLiteral("lock-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-screensaver"));
}

TEST(DBusSessionLock, ElseFollowsLogindsSessionOfThisProcess)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    const QString address = QString::fromLatin1(bus.address);
    // The private bus stands in for both buses: no screen saver on it, logind on it.
    FakeLogind fake;
    QDBusConnection logind = QDBusConnection::connectToBus(address, QStringLiteral("fake-logind"));
    // SubPath lets the session path below the manager reach the same fake.
    ASSERT_TRUE(logind.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &fake, QDBusConnection::SubPath));
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("lock-client"));
    {
        // The one client connection serves as both session and system bus. No screen saver name is
        // owned, so logind is used.
        DBusSessionLock lock(client, client, 4242);
        // Locked at start, as LockedHint says.
        EXPECT_TRUE(test::processEventsUntil([&] { return lock.isLocked(); }));
        EXPECT_EQ(lock.source(), DBusSessionLock::Source::logind);
        // The pid from the constructor is passed to GetSessionByPID unchanged.
        EXPECT_EQ(fake.askedPid, 4242u);
        const auto announce = [&](const char* member) {
            logind.send(QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                                                   QString::fromLatin1(member)));
        };
        // Unlock comes first because the lock starts out locked from LockedHint.
        announce("Unlock");
        EXPECT_TRUE(test::processEventsUntil([&] { return !lock.isLocked(); }));
        announce("Lock");
        EXPECT_TRUE(test::processEventsUntil([&] { return lock.isLocked(); }));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("lock-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
}

} // namespace
} // namespace pelko
