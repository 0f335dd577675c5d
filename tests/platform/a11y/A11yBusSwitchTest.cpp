// The accessibility switch as read from the session bus, against a launcher of our own on a
// private bus. This folder is its own test program, so that the session bus it sets up is the
// first one Qt sees.
#include "platform/linux/A11yBusSwitch.h"
#include "platform/linux/LinuxSessionBus.h"

#include "support/PrivateBus.h"
#include "support/Requirements.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace pelko {
namespace {

// The launcher's org.freedesktop.DBus.Properties.Get of org.a11y.Status IsEnabled.
class FakeLauncher final : public QDBusVirtualObject {
public:
    // The value returned by Get. It stays an empty QVariant until a case or a Set stores one.
    QVariant isEnabled;
    // When true, a Set gets an AccessDenied error and isEnabled keeps its value.
    bool refusesSet = false;

    QString introspect(const QString&) const override { return {}; }
    // Only Properties.Set and Properties.Get of org.a11y.Status IsEnabled are answered, each with
    // its exact argument count. Any other call returns false, so the connection handles it as it
    // would any unhandled call.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> args = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && message.member() == QLatin1String("Set")
            && args.size() == 3 && args[0].toString() == QLatin1String("org.a11y.Status")
            && args[1].toString() == QLatin1String("IsEnabled")) {
            if (refusesSet) {
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), "no"));
                return true;
            }
            // Set's third argument arrives wrapped as a D-Bus variant, so it is unwrapped before
            // storing. Get wraps it again for the reply.
            isEnabled = qvariant_cast<QDBusVariant>(args[2]).variant();
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties")
            || message.member() != QLatin1String("Get") || args.size() != 2
            || args[0].toString() != QLatin1String("org.a11y.Status")
            || args[1].toString() != QLatin1String("IsEnabled"))
            return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(isEnabled))));
        return true;
    }
};

// Asked from a worker, as the menu provider does, while this thread serves the fake launcher.
bool onWorker(const std::function<bool()>& ask)
{
    // The call must run on another thread: the fake launcher is served by this thread's event
    // loop, and a blocking call from here would never get its reply. The loop below keeps that
    // event loop running in 20 ms slices until the answer is ready.
    std::future<bool> answer = std::async(std::launch::async, ask);
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return answer.get();
}

// The lambda refers to the caller's objects, which outlive it because onWorker does not return
// before the future is ready.
bool readOnWorker(const AccessibilitySwitch& accessibility)
{
    return onWorker([&] { return accessibility.isEnabled(); });
}

bool setOnWorker(AccessibilitySwitch& accessibility, bool on)
{
    return onWorker([&] { return accessibility.setEnabled(on); });
}

TEST(A11yBusSwitch, ReadsTheLaunchersIsEnabledAndTakesAnythingElseAsOff)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    LinuxSessionBus sessionBus;
    ASSERT_TRUE(sessionBus.availability());
    A11yBusSwitch accessibility(sessionBus);

    // No launcher on the bus.
    EXPECT_FALSE(readOnWorker(accessibility));

    FakeLauncher launcher;
    // A second connection under its own name plays the launcher, at the object path and bus name
    // the switch asks for.
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromLatin1(bus.address), QStringLiteral("fake-a11y"));
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &launcher));
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.a11y.Bus")));

    struct Case {
        const char* what;
        QVariant value;
        bool enabled;
    };
    // Only a real boolean counts. The number 1 and the text "true" both read as off, so values of
    // other types are not converted.
    const Case cases[] = {
        {"on", QVariant(true), true},
        {"off", QVariant(false), false},
        {"a number instead of a boolean", QVariant(1), false},
        {"a text", QVariant(QStringLiteral("true")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake's value changes between reads without registering again, so each read must be a
        // fresh call on the bus.
        launcher.isEnabled = c.value;
        EXPECT_EQ(readOnWorker(accessibility), c.enabled);
    }
}

TEST(A11yBusSwitch, TurnsTheLaunchersSwitchOnAndOffAndSaysWhenItIsRefused)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    LinuxSessionBus sessionBus;
    ASSERT_TRUE(sessionBus.availability());
    A11yBusSwitch accessibility(sessionBus);
    // With no launcher on the bus, setEnabled reports failure.
    EXPECT_FALSE(setOnWorker(accessibility, true));

    FakeLauncher launcher;
    // The switch starts off, so the read after the first Set shows that Set's effect.
    launcher.isEnabled = false;
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromLatin1(bus.address), QStringLiteral("fake-a11y"));
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &launcher));
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.a11y.Bus")));
    EXPECT_TRUE(setOnWorker(accessibility, true));
    EXPECT_TRUE(readOnWorker(accessibility));
    EXPECT_TRUE(setOnWorker(accessibility, false));
    EXPECT_FALSE(readOnWorker(accessibility));
    launcher.refusesSet = true;
    // A refused Set makes setEnabled return false, and the value it refused does not show up in
    // the next read.
    EXPECT_FALSE(setOnWorker(accessibility, true));
    EXPECT_FALSE(readOnWorker(accessibility));
}

} // namespace
} // namespace pelko
