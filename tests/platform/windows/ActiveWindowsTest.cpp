// The active window through EWMH under a private X server with a window manager: the front app
// follows activations, its WM_CLASS and process lead to the desktop id, and Pelko's own
// windows leave the last other app alone.
#include "app/App/FrontmostTracker.h"
#include "platform/linux/EwmhActiveWindows.h"
#include "platform/linux/XcbConnection.h"

#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/XServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstring>

namespace pelko {
namespace {

using test::processEventsUntil;

// A client window of another "program": its own connection, WM_CLASS and _NET_WM_PID.
class ClientWindow {
public:
    ClientWindow(const char* instance, const char* wmClass, uint32_t pid)
    {
        m_connection = XcbConnection::open();
        xcb_connection_t* c = m_connection->get();
        m_window = xcb_generate_id(c);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, m_connection->root(), 10, 10, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        QByteArray classes = QByteArray(instance) + '\0' + QByteArray(wmClass) + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(classes.size()), classes.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, m_connection->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                            32, 1, &pid);
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }

    QString id() const { return QString::number(m_window); }

private:
    std::shared_ptr<XcbConnection> m_connection;
    xcb_window_t m_window = 0;
};

// Asks the window manager to activate the window until `done` holds: a window that was only just
// mapped may not be managed yet, and the window manager ignores a request for it until it is.
bool activateUntil(const ClientWindow& window, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window.id()});
        xdotool.waitForFinished(2000);
        if (processEventsUntil(done, 400))
            return true;
    }
    return done();
}

TEST(ActiveWindows, TheFrontAppFollowsActivationsButNeverBecomesPelko)
{
    PELKO_REQUIRE_TOOL("xdotool");
    test::XServer server(test::XServer::Options{true, 1024, 768});
    PELKO_REQUIRE(server.isRunning(), server.problem());

    const std::vector<AppCandidate> apps = {
        {QStringLiteral("firefox-esr"), QStringLiteral("Firefox-esr"), QStringLiteral("firefox-esr")},
        {QStringLiteral("org.gnome.Nautilus"), QString(), QStringLiteral("nautilus")},
    };
    EwmhActiveWindows windows(XcbConnection::open(), Availability::yes(), apps);
    ASSERT_TRUE(windows.availability());
    const qint64 ownPid = QCoreApplication::applicationPid();
    FrontmostTracker tracker(windows, ownPid);

    // Processes that do not exist: only WM_CLASS can name the app.
    ClientWindow browser("Navigator", "Firefox-esr", 999990);
    ASSERT_TRUE(activateUntil(browser, [&] { return tracker.lastOtherApp().has_value(); }));
    EXPECT_EQ(tracker.lastOtherApp(), (FrontApp{999990, QStringLiteral("firefox-esr"), QStringLiteral("Firefox-esr")}));
    EXPECT_EQ(windows.frontApp(), tracker.lastOtherApp());

    ClientWindow files("org.gnome.Nautilus", "Org.gnome.Nautilus", 999991);
    ASSERT_TRUE(activateUntil(files, [&] { return tracker.lastOtherApp() && tracker.lastOtherApp()->pid == 999991; }));
    EXPECT_EQ(tracker.lastOtherApp()->desktopId, QStringLiteral("org.gnome.Nautilus"));

    // A window of this process (the palette, settings) is front now; the tracker keeps the other.
    ClientWindow own("pelko", "pelko", uint32_t(ownPid));
    ASSERT_TRUE(activateUntil(own, [&] { return windows.frontApp() && windows.frontApp()->pid == ownPid; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(tracker.lastOtherApp()->pid, 999991);
}

TEST(ActiveWindows, WithoutX11NothingIsActive)
{
    EwmhActiveWindows windows(nullptr, Availability::no(needsX11SessionReason()));
    EXPECT_EQ(windows.availability().reason, QStringLiteral("This needs an X11 session."));
    EXPECT_EQ(windows.frontApp(), std::nullopt);
    FrontmostTracker tracker(windows, 1);
    EXPECT_EQ(tracker.lastOtherApp(), std::nullopt);
}

} // namespace
} // namespace pelko
