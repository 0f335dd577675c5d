// The colour scheme from the desktop portal, against a portal of our own on a private bus. This
// folder is its own test program, so that the session bus it sets up is the first one Qt sees.
#include "platform/linux/LinuxSessionBus.h"
#include "platform/linux/PortalColorScheme.h"

#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace pelko {
namespace {

// Well-known name, object path and interface of the portal's settings. FakePortal answers only
// Read calls on kInterface, and the change signals below go out from kPath on the same interface.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// Spins the event loop until the condition holds or ten seconds pass, waking at least every 50 ms
// to check again. It returns the condition's final value, so a condition that turns true just as
// the deadline runs out still counts.
bool waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

// The portal's Settings.Read, answered as the portal does: the value wrapped in one more variant.
class FakePortal final : public QDBusVirtualObject {
public:
    // Returned by every Read, whatever namespace and key were asked for; the test expects 1 to
    // read as Dark.
    uint scheme = 1;

    // Empty introspection data: nothing here introspects before sending Read.
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false leaves any other call on this path to other handlers.
        if (message.interface() != kInterface || message.member() != QLatin1String("Read"))
            return false;
        // The reply's one argument is a variant holding a variant holding the uint, the double
        // wrapping the portal's Read uses.
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(scheme))))));
        return true;
    }
};

TEST(PortalColorScheme, ReadsAndFollowsTheDesktopPortal)
{
    test::PrivateBus bus;
    // Ends the test with this reason when no private bus could be started.
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    const QByteArray address = bus.address;

    LinuxSessionBus sessionBus;
    // Checked before any PortalColorScheme exists, since both instances below use this connection.
    ASSERT_TRUE(sessionBus.availability());

    {
        // No portal on the bus: unavailable, no preference.
        PortalColorScheme absent(sessionBus);
        // Availability is settled asynchronously, so the test waits for the bus to answer that
        // nothing owns the portal name.
        EXPECT_TRUE(waitUntil([&] { return !absent.availability(); }));
        EXPECT_EQ(absent.availability().reason, QStringLiteral("The desktop portal publishes no colour scheme."));
        EXPECT_EQ(absent.colorScheme(), ColorScheme::NoPreference);
    }

    FakePortal fake;
    // A second, named connection to the same private bus, so the fake portal is a separate peer
    // that owns kService.
    QDBusConnection portal = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("fake-portal"));
    // The object is registered before the name is claimed, so a Read that arrives as soon as the
    // name is owned finds an answer.
    ASSERT_TRUE(portal.registerVirtualObject(kPath, &fake));
    ASSERT_TRUE(portal.registerService(kService));

    PortalColorScheme scheme(sessionBus);
    std::vector<ColorScheme> changes;
    QObject::connect(&scheme, &DesktopColorScheme::colorSchemeChanged, [&](ColorScheme s) { changes.push_back(s); });
    // The first Read yields 1, which is Dark. The expected change list starts with Dark, so this
    // first value also goes through colorSchemeChanged.
    EXPECT_TRUE(waitUntil([&] { return scheme.colorScheme() == ColorScheme::Dark; }));
    EXPECT_TRUE(scheme.availability());

    auto announce = [&](const QString& key, uint value) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        // SettingChanged carries namespace, key and value, with the value wrapped in only one
        // variant, unlike the Read reply.
        signal << QStringLiteral("org.freedesktop.appearance") << key << QVariant::fromValue(QDBusVariant(value));
        portal.send(signal);
    };
    // Only the color-scheme key may move the scheme; the same value 2 under accent-color must
    // leave it Dark.
    announce(QStringLiteral("accent-color"), 2); // another setting: ignored
    announce(QStringLiteral("color-scheme"), 2);
    EXPECT_TRUE(waitUntil([&] { return scheme.colorScheme() == ColorScheme::Light; }));
    announce(QStringLiteral("color-scheme"), 0);
    EXPECT_TRUE(waitUntil([&] { return scheme.colorScheme() == ColorScheme::NoPreference; }));
    // Exactly three changes: the accent-color signal produced none, and each color-scheme value
    // produced one.
    EXPECT_EQ(changes, (std::vector<ColorScheme>{ColorScheme::Dark, ColorScheme::Light, ColorScheme::NoPreference}));

    // Qt keeps a named connection until it is explicitly disconnected, so the fake portal's
    // connection is dropped here.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
}

} // namespace
} // namespace pelko

