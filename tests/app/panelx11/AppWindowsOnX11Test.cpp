// The running app's palette and other apps' windows on a real X server with a window manager,
// put together as the app does it (its shell, its platform services, its panel): the window-size
// row resizes the window that was in front, an app launched from the palette comes to the front
// with the time of the key press that launched it, and the palette opens on the screen of the
// active window and moves when its background is dragged.
#include "app/App/AppEnvironment.h"
#include "app/App/AppShell.h"
#include "app/App/FrontmostTracker.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "app/Quick/WindowSizeRequest.h"
#include "core/prefs/Preferences.h"
#include "platform/PlatformServices.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/EwmhWindowFocus.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "platform/linux/XcbConnection.h"

#include "support/EventWait.h"
#include "support/StartupMessages.h"
#include "support/TestEnvironment.h"
#include "support/XServerChild.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace pelko {
namespace {

constexpr const char* kChildVariable = "PELKO_APP_WINDOWS_X11_CHILD";
const QString kFixtureTitle = QStringLiteral("Launched fixture");

using test::processEventsUntil;

// Each scenario runs in a child on the private server; its failures are this test's.
TEST(AppWindowsOnX11, TheWindowSizeRowResizesTheWindowThatWasInFront)
{
    test::runOnXServer(QStringLiteral("AppWindowsOnX11Child.DISABLED_Resize"), kChildVariable);
}
TEST(AppWindowsOnX11, TheWindowPositionRowsMoveTheWindowThatWasInFront)
{
    test::runOnXServer(QStringLiteral("AppWindowsOnX11Child.DISABLED_Snap"), kChildVariable);
}
TEST(AppWindowsOnX11, AnAppLaunchedFromThePaletteComesToTheFrontWithTheKeyPressTime)
{
    test::runOnXServer(QStringLiteral("AppWindowsOnX11Child.DISABLED_Launch"), kChildVariable);
}
TEST(AppWindowsOnX11, ThePaletteHidesWhenAnotherWindowTakesTheFocusEachTimeItShows)
{
    test::runOnXServer(QStringLiteral("AppWindowsOnX11Child.DISABLED_FocusLoss"), kChildVariable);
}
TEST(AppWindowsOnX11, ThePanelMovesWhenItsBackgroundIsDragged)
{
    test::runOnXServer(QStringLiteral("AppWindowsOnX11Child.DISABLED_Drag"), kChildVariable);
}

// Without an X11 session (Wayland) the rows that move other windows say so.
TEST(AppWindows, WithoutX11TheWindowSizeRowSaysItNeedsX11)
{
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    services.windowFocus = std::make_unique<EwmhWindowFocus>(nullptr, Availability::no(needsX11SessionReason()));
    FakeProcessRunner runner;
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    PaletteModel& model = shell.palette().model();
    panel->controller->show(PaletteMode::root, QStringLiteral("window 800x600"));
    ASSERT_TRUE(processEventsUntil([&] { return !model.results().empty() && model.results().front().id == "window:size"; }));
    model.select(0);
    model.activateSelected(false);
    EXPECT_EQ(model.displayStatus(), std::optional<QString>(QStringLiteral("This needs an X11 session.")));
    shell.palette().setPanel(nullptr);
}

// Another program's top-level window, on a connection of its own.
class OtherWindow {
public:
    OtherWindow(const char* name, uint32_t pid) : m_pid(pid)
    {
        m_connection = XcbConnection::open();
        xcb_connection_t* c = m_connection->get();
        m_window = xcb_generate_id(c);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, m_connection->root(), 100, 100, 400, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const QByteArray classes = QByteArray(name) + '\0' + QByteArray(name) + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(classes.size()), classes.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, m_connection->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                            32, 1, &pid);
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }

    FrontApp app() const { return FrontApp{qint64(m_pid), QString(), QString()}; }
    std::optional<QRect> geometry() { return m_connection->rootGeometry(m_window); }
    void maximise()
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_connection->atom("_NET_WM_STATE");
        message.data.data32[0] = 1; // add
        message.data.data32[1] = m_connection->atom("_NET_WM_STATE_MAXIMIZED_VERT");
        message.data.data32[2] = m_connection->atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        message.data.data32[3] = 2;
        xcb_send_event(m_connection->get(), 0, m_connection->root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection->get());
    }

private:
    uint32_t m_pid;
    std::shared_ptr<XcbConnection> m_connection;
    xcb_window_t m_window = 0;
};

// The app as main() puts it together, on the real platform services of the private display.
struct RunningApp {
    Preferences prefs;
    PlatformServices services = makeLinuxPlatformServices();
    LinuxProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;

    RunningApp()
    {
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        shell->launch();
        panel = attachPanel(*shell, services);
    }
    ~RunningApp()
    {
        shell->palette().setPanel(nullptr);
        panel.reset();
    }
    PaletteModel& model() { return shell->palette().model(); }
    PanelController& controller() { return *panel->controller; }
    std::optional<FrontApp> lastOtherApp() { return shell->environment().frontmost().lastOtherApp(); }

    // Brings the window to the front until the app takes it as the one the user came from.
    bool bringToFront(const OtherWindow& window)
    {
        return processEventsUntil([&] {
            if (lastOtherApp() && lastOtherApp()->pid == window.app().pid && services.windowFocus->isFocused(window.app()))
                return true;
            services.windowFocus->activate(window.app());
            QThread::msleep(100);
            return false;
        });
    }
    std::string rowIds()
    {
        QStringList ids;
        for (const ResultItem& row : model().results())
            ids << row.id;
        return ids.join(QLatin1Char(' ')).toStdString();
    }
    // Shows the palette with a query and waits for the row with the id.
    bool showRow(const QString& query, const QString& id)
    {
        controller().show(PaletteMode::root, query);
        return processEventsUntil([&] {
            const auto& rows = model().results();
            const auto it = std::find_if(rows.begin(), rows.end(), [&](const ResultItem& row) { return row.id == id; });
            if (it == rows.end())
                return false;
            model().select(int(it - rows.begin()));
            // The keys go to the focus window. QWidget's own "active window" can stay unset on a
            // later show although the window manager and the toolkit have given the panel the focus.
            const QWindow* panel = controller().panel().windowHandle();
            return panel && QGuiApplication::focusWindow() == panel;
        });
    }
};

#define CHILD_ONLY()                                                                                                    \
    if (!qEnvironmentVariableIsSet(kChildVariable))                                                                     \
        GTEST_SKIP() << "runs inside AppWindowsOnX11";                                                                  \
    qputenv("DISPLAY", qgetenv(kChildVariable));                                                                        \
    qputenv("XDG_SESSION_TYPE", "x11");

TEST(AppWindowsOnX11Child, DISABLED_Resize)
{
    CHILD_ONLY();
    RunningApp app;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        bool maximised;
        const char* query;
    };
    const Case cases[] = {
        {"a plain window", false, "window 800x600"},
        {"a maximised window", true, "window 640 wide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OtherWindow editor("Editor", uint32_t(getppid()));
        ASSERT_TRUE(app.bringToFront(editor));
        if (c.maximised) {
            editor.maximise();
            ASSERT_TRUE(processEventsUntil([&] { return editor.geometry() && editor.geometry()->height() > screen.height() - 100; }));
        }
        // A busy window manager may move the window more than once (maximising, placing its
        // frame): the size is read once two reads a little apart agree.
        std::optional<QRect> settled;
        ASSERT_TRUE(processEventsUntil([&] {
            const std::optional<QRect> first = editor.geometry();
            QThread::msleep(150);
            QCoreApplication::processEvents();
            const std::optional<QRect> second = editor.geometry();
            if (!first || first != second)
                return false;
            settled = second;
            return true;
        }));
        const QRect before = *settled;

        ASSERT_TRUE(app.showRow(QString::fromLatin1(c.query), QStringLiteral("window:size")));
        app.model().activateSelected(false);
        const std::optional<WindowSizeRequest::Size> size = WindowSizeRequest::parse(QString::fromLatin1(c.query));
        ASSERT_TRUE(size);
        const QRect expected = WindowSizeRequest::resized(before, screen, *size);
        EXPECT_TRUE(processEventsUntil([&] { return editor.geometry() == expected; }))
            << "before " << before.x() << "," << before.y() << " " << before.width() << "x" << before.height() << ", now "
            << editor.geometry()->x() << "," << editor.geometry()->y() << " " << editor.geometry()->width() << "x"
            << editor.geometry()->height();
        EXPECT_FALSE(app.controller().isVisible());
    }
}

// A window-position row moves the window the user came from to its place on the screen's free
// area, the window manager's frame included. (Where the second and later places go, and the
// cycling of a repeated half, are checked without a server in the window-placement tables.)
TEST(AppWindowsOnX11Child, DISABLED_Snap)
{
    CHILD_ONLY();
    RunningApp app;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    OtherWindow editor("Editor", uint32_t(getppid()));
    struct Case {
        const char* query;
        const char* row;
        QRect expected;
    };
    const Case cases[] = {
        {"right half", "window.rightHalf", QRect(area.x() + area.width() / 2, area.y(), area.width() - area.width() / 2, area.height())},
        {"left half", "window.leftHalf", QRect(area.x(), area.y(), area.width() / 2, area.height())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(app.bringToFront(editor));
        ASSERT_TRUE(app.showRow(QString::fromLatin1(c.query), QStringLiteral("builtin:") + QString::fromLatin1(c.row)))
            << app.rowIds();
        app.model().activateSelected(false);
        // The place is for the whole window, the window manager's frame included.
        const auto outer = [&] {
            const std::optional<QRect> inside = editor.geometry();
            return inside ? inside->marginsAdded(app.services.windowFocus->frameExtents(editor.app())) : QRect();
        };
        EXPECT_TRUE(processEventsUntil([&] { return outer() == c.expected; }))
            << "now " << outer().x() << "," << outer().y() << " " << outer().width() << "x" << outer().height();
        EXPECT_FALSE(app.controller().isVisible());
    }
}

TEST(AppWindowsOnX11Child, DISABLED_FocusLoss)
{
    CHILD_ONLY();
    RunningApp app;
    OtherWindow editor("Editor", uint32_t(getppid()));
    for (int show = 1; show <= 3; ++show) {
        SCOPED_TRACE(show);
        ASSERT_TRUE(app.bringToFront(editor));
        ASSERT_TRUE(app.showRow(QStringLiteral("right half"), QStringLiteral("builtin:window.rightHalf"))) << app.rowIds();
        // The user clicks elsewhere well after the palette showed: let its own activation requests
        // reach the window manager first, so that none of them lands after the click.
        processEventsUntil([] { return false; }, 300);
        app.services.windowFocus->activate(editor.app());
        const bool hidden = processEventsUntil([&] { return !app.controller().isVisible(); });
        EXPECT_TRUE(hidden) << "the palette stayed";
    }
}

// The X server's time now, from the property change it stamps.
xcb_timestamp_t serverTime()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    xcb_timestamp_t time = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (property)
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (property)
            break;
    }
    xcb_disconnect(c);
    return time;
}

QByteArray textProperty(XcbConnection& connection, xcb_window_t window, const char* name)
{
    xcb_connection_t* c = connection.get();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, connection.atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QByteArray value;
    if (reply && reply->format == 8)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

xcb_window_t activeWindow(XcbConnection& connection)
{
    xcb_connection_t* c = connection.get();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, connection.root(), connection.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t window = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        window = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return window;
}

// The app the launch test starts: this executable again, showing one window until it is closed.
TEST(AppWindowsOnX11Child, DISABLED_FixtureWindow)
{
    if (!qEnvironmentVariableIsSet("PELKO_FIXTURE_WINDOW"))
        GTEST_SKIP() << "started by the launch test";
    QWidget window;
    window.setWindowTitle(kFixtureTitle);
    window.resize(300, 200);
    window.show();
    processEventsUntil([&] { return !window.isVisible(); }, 30000);
}

TEST(AppWindowsOnX11Child, DISABLED_Launch)
{
    CHILD_ONLY();
    // An app of the user's: a desktop entry that starts the fixture window.
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/org.example.Fixture.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The fixture ends by SIGTERM, which skips its exit clean-up: its temporary root goes inside
    // this process's own, which is removed when this process ends.
    entry.write("[Desktop Entry]\nType=Application\nName=Fixture Window\nExec=env TMPDIR=\"" +
                QFile::encodeName(test::isolatedRoot()) + "\" \"" + QCoreApplication::applicationFilePath().toUtf8() +
                "\" --gtest_also_run_disabled_tests --gtest_filter=AppWindowsOnX11Child.DISABLED_FixtureWindow -display " + qgetenv(kChildVariable) + "\n");
    entry.close();
    qputenv("PELKO_FIXTURE_WINDOW", "1");

    RunningApp app;
    ASSERT_TRUE(processEventsUntil([&] { return app.shell->palette().appScanFinished && app.shell->palette().appScanFinished(); }, 30000));
    OtherWindow terminal("Terminal", uint32_t(getppid()));
    ASSERT_TRUE(app.bringToFront(terminal));

    ASSERT_TRUE(app.showRow(QStringLiteral("Fixture Window"), QStringLiteral("app:") + entry.fileName())) << app.rowIds();
    test::StartupMessages messages;
    const xcb_timestamp_t before = serverTime();
    ASSERT_TRUE(app.services.keys->post(KeyCombination{0, QStringLiteral("Return")}));

    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    xcb_window_t launched = 0;
    ASSERT_TRUE(processEventsUntil([&] {
        const xcb_window_t active = activeWindow(*connection);
        if (textProperty(*connection, active, "_NET_WM_NAME") == kFixtureTitle.toUtf8())
            launched = active;
        return launched != 0;
    }, 30000)) << "the launched app did not come to the front";
    const xcb_timestamp_t after = serverTime();
    EXPECT_FALSE(app.controller().isVisible());

    // The launch was announced with the Return's time on the server's clock, and the app, which
    // got the id, ended the launch once its window showed.
    ASSERT_TRUE(processEventsUntil([&] {
        messages.pump();
        return messages.messages.size() >= 2;
    }, 5000));
    const QRegularExpressionMatch announced =
        QRegularExpression(QStringLiteral("^new: ID=\"(pelko-%1-\\d+_TIME(\\d+))\" NAME=\"Fixture Window\" .* TIMESTAMP=(\\d+)$")
                               .arg(QCoreApplication::applicationPid()))
            .match(QString::fromUtf8(messages.messages[0]));
    ASSERT_TRUE(announced.hasMatch()) << messages.messages[0].toStdString();
    const qint64 time = announced.captured(2).toLongLong();
    EXPECT_EQ(announced.captured(3).toLongLong(), time);
    EXPECT_GE(time, qint64(before));
    EXPECT_LE(time, qint64(after));
    // The value may come quoted or bare.
    const QByteArray id = announced.captured(1).toUtf8();
    EXPECT_TRUE(messages.messages[1] == "remove: ID=" + id || messages.messages[1] == "remove: ID=\"" + id + "\"")
        << messages.messages[1].toStdString();

    xcb_get_property_reply_t* pid = xcb_get_property_reply(
        connection->get(),
        xcb_get_property(connection->get(), 0, launched, connection->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (pid && xcb_get_property_value_length(pid) == 4)
        ::kill(pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(pid))), SIGTERM);
    std::free(pid);
}

TEST(AppWindowsOnX11Child, DISABLED_Drag)
{
    CHILD_ONLY();
    RunningApp app;
    app.controller().show(PaletteMode::root, QString());
    PalettePanel& panel = app.controller().panel();
    ASSERT_TRUE(processEventsUntil([&] { return panel.isActiveWindow(); }));
    const QRect before = panel.geometry();

    // A press near the right end of the header, beside the search field, then a move.
    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    xcb_connection_t* c = connection->get();
    const QPoint start = before.topLeft() + QPoint(before.width() - 6, 6);
    auto motion = [&](QPoint at) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, connection->root(), int16_t(at.x()), int16_t(at.y()), 0);
        xcb_flush(c);
        processEventsUntil([] { return false; }, 100);
    };
    motion(start);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    processEventsUntil([] { return false; }, 200);
    for (int step = 1; step <= 5; ++step)
        motion(start + QPoint(-20 * step, 12 * step));
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);

    EXPECT_TRUE(processEventsUntil([&] { return panel.geometry().topLeft() == before.topLeft() + QPoint(-100, 60); }))
        << "moved to " << panel.geometry().x() << "," << panel.geometry().y() << " from " << before.x() << "," << before.y();
    EXPECT_TRUE(app.controller().isVisible());
}

} // namespace
} // namespace pelko
