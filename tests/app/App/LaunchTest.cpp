// The built pelko program, started as a user would start it.
#include "support/EventWait.h"
#include "support/SourceTree.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {
namespace {

// Every wait below uses the same 15-second limit.
const QString kPelko = pelko::test::binaryPath(QStringLiteral("src/pelko"));
constexpr int kTimeoutMs = 15000;

// Reads standard error until `text` appears or the time is up, processing this process's events
// meanwhile (the tray host below answers from them); returns everything read.
QByteArray waitForOutput(QProcess& process, const QByteArray& text, QByteArray seen = {})
{
    // The loop ends when the text is seen, the time runs out or the process exits. The final read
    // picks up output that arrived after the last check. Passing earlier output as seen lets a
    // later call resume from it.
    QDeadlineTimer deadline(kTimeoutMs);
    while (!seen.contains(text) && !deadline.hasExpired() && process.state() == QProcess::Running) {
        // Events are handled in 20 ms slices, alternating with 20 ms waits for output.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForReadyRead(20);
        seen += process.readAllStandardError();
    }
    return seen + process.readAllStandardError();
}

// A tray host as a desktop panel runs it: org.kde.StatusNotifierWatcher, which says a host is
// registered and records the items that register with it.
class FakeTrayWatcher final : public QDBusVirtualObject {
public:
    struct Item {
        QString registered; // the service name or object path the item gave
        QString sender;     // its connection's unique name
    };
    // One entry per registration call, in arrival order.
    std::vector<Item> items;

    // The same interface description is returned for any path asked about.
    QString introspect(const QString&) const override
    {
        return QStringLiteral(
            "<interface name=\"org.kde.StatusNotifierWatcher\">"
            "<method name=\"RegisterStatusNotifierItem\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
            "<method name=\"RegisterStatusNotifierHost\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
            "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
            "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
            "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
            "<signal name=\"StatusNotifierItemRegistered\"><arg type=\"s\"/></signal>"
            "</interface>");
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // A registration records argument 0 and the caller's unique name, then gets an empty
        // reply.
        if (message.interface() == kWatcher && message.member() == QLatin1String("RegisterStatusNotifierItem")) {
            items.push_back({message.arguments().value(0).toString(), message.service()});
            connection.send(message.createReply());
            return true;
        }
        // For Get, argument 1 is the property name. GetAll has no such argument, and its branch
        // never uses the name.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
            const QString name = message.arguments().value(1).toString();
            // The host is always reported as registered, so an item that checks for one goes on to
            // register.
            QVariantMap all{{QStringLiteral("IsStatusNotifierHostRegistered"), true},
                            {QStringLiteral("ProtocolVersion"), 0},
                            {QStringLiteral("RegisteredStatusNotifierItems"), registeredNames()}};
            if (message.member() == QLatin1String("GetAll"))
                connection.send(message.createReply(QVariant::fromValue(all)));
            else if (all.contains(name))
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(name)))));
            else
                connection.send(message.createErrorReply(QDBusError::UnknownProperty, name));
            return true;
        }
        // Anything else is left unhandled, so the bus library answers it.
        return false;
    }

    static inline const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

private:
    QStringList registeredNames() const
    {
        QStringList names;
        for (const Item& item : items)
            names << item.registered;
        return names;
    }
};

// A property of the StatusNotifierItem that registered, read over the bus.
QVariant itemProperty(const QDBusConnection& bus, const FakeTrayWatcher::Item& item, const QString& name)
{
    // A path registration is served by the sender's own connection. A service-name registration is
    // served at the default /StatusNotifierItem path.
    const bool isPath = item.registered.startsWith(u'/');
    QDBusMessage get = QDBusMessage::createMethodCall(isPath ? item.sender : item.registered,
                                                      isPath ? item.registered : QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << name;
    // An error reply gives an invalid QVariant, so the checks below fail instead of reading
    // missing arguments.
    const QDBusMessage reply = bus.call(get, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

TEST(Launch, StartsWithATrayIconAndQuitsCleanlyOnSigterm)
{
    ASSERT_TRUE(QFileInfo(kPelko).isExecutable()) << kPelko.toStdString();
    struct Case {
        const char* name;
        bool xServer;
        bool sessionBus;             // a private bus with a tray host on it; none at all otherwise
        const char* platform;        // QT_QPA_PLATFORM for pelko
        const char* waylandDisplay;  // "" for none
        const char* sessionType;     // overrides what the X server helper sets; "" keeps it
        bool says_needsX11;
    };
    // The XWayland case has a working X server, but its session type is wayland, and pelko is
    // expected to say that the features need an X11 session.
    const Case cases[] = {
        {"X11 session", true, true, "xcb", "", "", false},
        {"Wayland session with XWayland", true, true, "xcb", "wayland-pelko-test", "wayland", true},
        {"no display and no session bus", false, false, "offscreen", "", "", true},
    };
    // Cases that cannot run for lack of an X server or dbus-daemon are skipped and listed, so the
    // remaining cases still run.
    QStringList missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::XServer> x;
        if (c.xServer) {
            x.emplace();
            if (!x->isRunning()) {
                missing << QStringLiteral("%1: %2").arg(QLatin1String(c.name), x->problem());
                continue;
            }
        }
        std::optional<test::PrivateBus> bus;
        FakeTrayWatcher watcher;
        // Each case opens its bus connection under its own name, which is closed at the end of the
        // iteration.
        const QString connectionName = QStringLiteral("tray-host-%1").arg(c.name);
        std::optional<QDBusConnection> host;
        if (c.sessionBus) {
            bus.emplace();
            if (bus->address.isEmpty()) {
                missing << QStringLiteral("%1: dbus-daemon is not installed or did not start").arg(QLatin1String(c.name));
                continue;
            }
            host = QDBusConnection::connectToBus(QString::fromLatin1(bus->address), connectionName);
            ASSERT_TRUE(host->isConnected()) << host->lastError().message().toStdString();
            // The watcher object is registered before the service name is claimed, so a client
            // that sees the name can already reach the object.
            ASSERT_TRUE(host->registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher));
            ASSERT_TRUE(host->registerService(FakeTrayWatcher::kWatcher));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        // An empty string leaves the variable as inherited.
        if (*c.waylandDisplay)
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
        if (*c.sessionType)
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QString::fromLatin1(c.sessionType));
        // Without a private bus the address is removed, so pelko finds no session bus at all
        // rather than the user's.
        if (bus)
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(bus->address));
        else
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

        QProcess pelko;
        pelko.setProcessEnvironment(env);
        // Standard output is discarded; every check reads standard error.
        pelko.setStandardOutputFile(QProcess::nullDevice());
        pelko.start(kPelko, {});
        ASSERT_TRUE(pelko.waitForStarted(kTimeoutMs)) << pelko.errorString().toStdString();
        // The version macro joins the adjacent literals into a single startup line.
        const QByteArray started = waitForOutput(pelko, "Pelko " PELKO_VERSION " started");
        if (!started.contains("Pelko " PELKO_VERSION " started")) {
            // The process is killed before FAIL returns from the test, so it does not outlive the
            // test.
            pelko.kill();
            pelko.waitForFinished(kTimeoutMs);
            FAIL() << "pelko did not start:\n" << started.toStdString();
        }

        if (host) {
            // The tray item registers with the host, and it is pelko's own connection that serves it.
            test::processEventsUntil([&] { return !watcher.items.empty(); }, kTimeoutMs);
            ASSERT_EQ(watcher.items.size(), 1u) << "no tray item registered:\n" << started.toStdString();
            const FakeTrayWatcher::Item item = watcher.items.front();
            // The sender's process id ties the registered item to the started pelko process rather
            // than to some other client.
            const QDBusReply<uint> pid = host->interface()->servicePid(item.sender);
            EXPECT_EQ(qint64(pid.value()), pelko.processId());
            EXPECT_EQ(itemProperty(*host, item, QStringLiteral("Status")).toString(), QStringLiteral("Active"));
            // The Menu property must be a non-empty object path.
            EXPECT_FALSE(itemProperty(*host, item, QStringLiteral("Menu")).value<QDBusObjectPath>().path().isEmpty())
                << "the tray item has no menu";
        }

        ::kill(pid_t(pelko.processId()), SIGTERM);
        const bool finished = pelko.waitForFinished(kTimeoutMs);
        if (!finished) {
            pelko.kill();
            pelko.waitForFinished(kTimeoutMs);
        }
        // The full log is the startup output plus everything written after it.
        const QByteArray log = started + pelko.readAllStandardError();
        ASSERT_TRUE(finished) << "pelko did not quit on SIGTERM:\n" << log.toStdString();
        EXPECT_EQ(pelko.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(pelko.exitCode(), 0) << log.toStdString();

        // The X11 features and the snippet expander each say once why they are off.
        EXPECT_EQ(log.count("Global hotkeys and the other X11 features are off: This needs an X11 session."),
                  c.says_needsX11 ? 1 : 0)
            << log.toStdString();
        EXPECT_EQ(log.count("Snippet expansion is not available: This needs an X11 session."), c.says_needsX11 ? 1 : 0)
            << log.toStdString();
        // A total of 2 means no other line repeats the sentence.
        EXPECT_EQ(log.count("This needs an X11 session."), c.says_needsX11 ? 2 : 0) << log.toStdString();
        // This message appears exactly when the case has no session bus.
        EXPECT_EQ(log.count("Single-instance hand-over is off: No session bus is running."), c.sessionBus ? 0 : 1)
            << log.toStdString();
        EXPECT_TRUE(log.contains("Received SIGTERM")) << log.toStdString();
        // The connection is closed while watcher, which is registered on it, still exists, and
        // before the next case opens its own.
        host.reset();
        QDBusConnection::disconnectFromBus(connectionName);
    }
    // The cases that could run have run; what was missing for the others is told last.
    PELKO_REQUIRE(missing.isEmpty(), missing.join(u'\n'));
}

// The X server goes away while pelko holds its key grabs (its own X connection; the offscreen
// platform keeps Qt itself off that server): the grabs end with the reason in the log, and pelko
// keeps running until it is told to quit.
TEST(Launch, OutlivesItsXServerWhileHoldingKeyGrabs)
{
    ASSERT_TRUE(QFileInfo(kPelko).isExecutable()) << kPelko.toStdString();
    // The helper is held by unique_ptr so the test can destroy it partway through and take the
    // server away.
    auto x = std::make_unique<test::XServer>();
    PELKO_REQUIRE(x->isRunning(), x->problem());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // With no session bus, the only external connection pelko has is the X server.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess pelko;
    pelko.setProcessEnvironment(env);
    pelko.setStandardOutputFile(QProcess::nullDevice());
    pelko.start(kPelko, {});
    ASSERT_TRUE(pelko.waitForStarted(kTimeoutMs)) << pelko.errorString().toStdString();
    QByteArray log = waitForOutput(pelko, "Pelko " PELKO_VERSION " started");
    const auto stop = [&] {
        pelko.kill();
        pelko.waitForFinished(kTimeoutMs);
    };
    if (!log.contains("Pelko " PELKO_VERSION " started")) {
        stop();
        FAIL() << "pelko did not start:\n" << log.toStdString();
    }
    // This message would mean pelko never connected to X, and losing the server would then test
    // nothing.
    if (log.contains("This needs an X11 session.")) {
        stop();
        FAIL() << "pelko did not use the X server:\n" << log.toStdString();
    }

    x.reset();
    const QByteArray stopped = "Global hotkeys stopped: The connection to the X server was lost.";
    // The log read so far is passed in, so the wait continues after the startup output.
    log = waitForOutput(pelko, stopped, log);
    EXPECT_TRUE(log.contains(stopped)) << log.toStdString();
    // Pelko must still be running after the loss, or the SIGTERM step below would prove nothing.
    ASSERT_EQ(pelko.state(), QProcess::Running) << "pelko ended with the X server:\n" << log.toStdString();

    ::kill(pid_t(pelko.processId()), SIGTERM);
    const bool finished = pelko.waitForFinished(kTimeoutMs);
    if (!finished)
        stop();
    log += pelko.readAllStandardError();
    ASSERT_TRUE(finished) << "pelko did not quit on SIGTERM:\n" << log.toStdString();
    EXPECT_EQ(pelko.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(pelko.exitCode(), 0) << log.toStdString();
    // The loss is reported exactly once, not once per grab or per retry.
    EXPECT_EQ(log.count(stopped), 1) << log.toStdString();
}

} // namespace
} // namespace pelko
