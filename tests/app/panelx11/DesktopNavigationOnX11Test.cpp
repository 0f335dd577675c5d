// A desktop-app command of the running app on a real X server with a window manager, with the
// app's own key poster and focus checks: a small window registered as Zed records the keys and
// pastes it receives. The palette's "Find Files" row with "main.rs" starts it, presses Ctrl+P
// once and pastes "main.rs" once; when another window takes the focus right after the shortcut,
// no paste reaches either window.
#include "app/App/AppEnvironment.h"
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "platform/PlatformServices.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "platform/linux/XcbConnection.h"

#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"
#include "support/XServerChild.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace pelko {
namespace {

constexpr const char* kNavigationChildVariable = "PELKO_DESKTOP_NAVIGATION_X11_CHILD";
const QString kRecorderClass = QStringLiteral("PelkoKeyRecorder");

using test::processEventsUntil;

TEST(DesktopNavigationOnX11, TheFindFilesRowPressesCtrlPInZedAndPastesTheQueryOnce)
{
    test::runOnXServer(QStringLiteral("DesktopNavigationOnX11Child.DISABLED_FindFiles"), kNavigationChildVariable);
}

TEST(DesktopNavigationOnX11, NothingIsPastedWhenAnotherWindowTakesTheFocusAfterTheShortcut)
{
    test::runOnXServer(QStringLiteral("DesktopNavigationOnX11Child.DISABLED_FocusMoved"), kNavigationChildVariable);
}

// A window of its own that records what it receives, one line each: "key:Ctrl+P", and for
// Ctrl+V "paste:" with the clipboard's text. When PELKO_RECORDER_STEAL names a window, the
// first recorded key makes xdotool activate that window.
class KeyRecorder final : public QWidget {
public:
    explicit KeyRecorder(QString path) : m_path(std::move(path)) { setWindowTitle(QStringLiteral("Key recorder")); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta)
            return;
        if (key == Qt::Key_V && event->modifiers() == Qt::ControlModifier)
            record("paste:" + QGuiApplication::clipboard()->text().toUtf8());
        else
            record("key:" + QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText).toUtf8());
        const QString steal = qEnvironmentVariable("PELKO_RECORDER_STEAL");
        if (!steal.isEmpty() && !std::exchange(m_stole, true))
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), steal});
    }

private:
    void record(const QByteArray& line)
    {
        QFile file(m_path);
        if (file.open(QIODevice::Append))
            file.write(line + '\n');
    }

    QString m_path;
    bool m_stole = false;
};

// Another program's top-level window, on a connection of its own, that counts the key presses
// it receives.
class NavigationOtherWindow {
public:
    NavigationOtherWindow()
    {
        // A plain connection: nothing else reads its events.
        m_connection = xcb_connect(nullptr, nullptr);
        xcb_connection_t* c = m_connection;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_window = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, 600, 100, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        const QByteArray classes = QByteArrayLiteral("Terminal\0Terminal\0");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(classes.size()), classes.constData());
        const QByteArray name("_NET_WM_PID");
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
        const uint32_t pid = uint32_t(getppid());
        if (atom)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
        std::free(atom);
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }
    ~NavigationOtherWindow() { xcb_disconnect(m_connection); }
    NavigationOtherWindow(const NavigationOtherWindow&) = delete;
    NavigationOtherWindow& operator=(const NavigationOtherWindow&) = delete;

    QString id() const { return QString::number(m_window); }
    int keyPresses()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                ++m_keyPresses;
            std::free(event);
        }
        return m_keyPresses;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    int m_keyPresses = 0;
};

// The app as main() puts it together, on the real platform services of the private display,
// with Zed's extension on and a recorder registered as Zed.
struct NavigatingApp {
    Preferences prefs;
    PlatformServices services = makeLinuxPlatformServices();
    LinuxProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;
    QString record = test::isolatedRoot() + QStringLiteral("/recorded-keys");

    explicit NavigatingApp(const QString& stealTo = {})
    {
        const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
        EXPECT_TRUE(QDir().mkpath(applications));
        QFile entry(applications + QStringLiteral("/dev.zed.Zed.desktop"));
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
        // The recorder ends by SIGTERM, which skips its exit clean-up: its temporary root goes
        // inside this process's own, which is removed when this process ends.
        entry.write("[Desktop Entry]\nType=Application\nName=Zed\nStartupWMClass=" + kRecorderClass.toUtf8()
                    + "\nExec=env TMPDIR=\"" + QFile::encodeName(test::isolatedRoot()) + "\" QT_QPA_PLATFORM=xcb"
                    + " PELKO_RECORDER_DISPLAY=" + qgetenv(kNavigationChildVariable)
                    + " PELKO_RECORDER_OUT=\"" + QFile::encodeName(record) + "\""
                    + (stealTo.isEmpty() ? QByteArray() : " PELKO_RECORDER_STEAL=" + stealTo.toUtf8()) + " \""
                    + QCoreApplication::applicationFilePath().toUtf8()
                    + "\" --gtest_also_run_disabled_tests --gtest_filter=DesktopNavigationOnX11Child.DISABLED_Recorder"
                    + " -display " + qgetenv(kNavigationChildVariable) + "\n");
        entry.close();
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        shell->launch();
        panel = attachPanel(*shell, services);
        shell->environment().extensionCatalog().setInstalled(PelkoExtension::zed, true);
    }
    ~NavigatingApp()
    {
        shell->palette().setPanel(nullptr);
        panel.reset();
        if (recorderPid > 0)
            ::kill(pid_t(recorderPid), SIGTERM);
    }
    PaletteModel& model() { return shell->palette().model(); }

    QStringList recorded() const
    {
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Chooses "Find Files" for "main.rs" in the palette, as Return on the row does.
    bool chooseFindFiles()
    {
        panel->controller->show(PaletteMode::nativeCommandsFor(QStringLiteral("zed"), QStringLiteral("Find Files")),
                                QStringLiteral("main.rs"));
        if (!processEventsUntil([&] {
                const auto& rows = model().results();
                return rows.size() == 1 && rows.front().id == QLatin1String("native.result.zed.local");
            }))
            return false;
        model().select(0);
        model().activateSelected(false);
        return true;
    }

    qint64 recorderPid = 0;
    QString lastFront; // the active window's class and app, for failure messages
    // Waits until the recorder's window is the active one and notes its process.
    bool recorderInFront()
    {
        return processEventsUntil([&] {
            const std::optional<FrontApp> front = services.windows->frontApp();
            lastFront = front ? front->wmClass + u' ' + front->desktopId : QStringLiteral("none");
            if (!front || front->wmClass.compare(kRecorderClass, Qt::CaseInsensitive) != 0)
                return false;
            recorderPid = front->pid;
            return true;
        });
    }
};

#define NAVIGATION_CHILD_ONLY()                                                                                         \
    if (!qEnvironmentVariableIsSet(kNavigationChildVariable))                                                           \
        GTEST_SKIP() << "runs inside DesktopNavigationOnX11";                                                           \
    qputenv("DISPLAY", qgetenv(kNavigationChildVariable));                                                              \
    qputenv("XDG_SESSION_TYPE", "x11");

TEST(DesktopNavigationOnX11Child, DISABLED_Recorder)
{
    if (!qEnvironmentVariableIsSet("PELKO_RECORDER_OUT"))
        GTEST_SKIP() << "started by the navigation tests";
    // Every test process starts without DISPLAY; the recorder's own X connection and xdotool need it.
    qputenv("DISPLAY", qgetenv("PELKO_RECORDER_DISPLAY"));
    KeyRecorder window(qEnvironmentVariable("PELKO_RECORDER_OUT"));
    window.resize(300, 200);
    // The class the desktop entry names, set before the window maps; the toolkit's own is the
    // test program's name, which the palette's windows share.
    const std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    ASSERT_TRUE(connection);
    const QByteArray classes = kRecorderClass.toLower().toUtf8() + '\0' + kRecorderClass.toUtf8() + '\0';
    xcb_change_property(connection->get(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, uint32_t(classes.size()), classes.constData());
    xcb_flush(connection->get());
    window.show();
    processEventsUntil([&] { return !window.isVisible(); }, 60000);
}

TEST(DesktopNavigationOnX11Child, DISABLED_FindFiles)
{
    NAVIGATION_CHILD_ONLY();
    NavigatingApp app;
    ASSERT_TRUE(app.chooseFindFiles()) << "no Find Files row";
    ASSERT_TRUE(app.recorderInFront()) << "the recorder did not come to the front: " << app.lastFront.toStdString()
        << " status " << app.model().displayStatus().value_or("-").toStdString() << " runs " << app.recorded().join(u'|').toStdString();
    ASSERT_TRUE(processEventsUntil([&] { return app.recorded().size() >= 2; })) << app.recorded().join(u'|').toStdString();
    // Nothing further arrives.
    processEventsUntil([] { return false; }, 1500);
    EXPECT_EQ(app.recorded(), (QStringList{QStringLiteral("key:Ctrl+P"), QStringLiteral("paste:main.rs")}));
    EXPECT_EQ(app.services.clipboard->text(), QStringLiteral("main.rs"));
    EXPECT_EQ(app.model().displayStatus(), std::nullopt);
}

TEST(DesktopNavigationOnX11Child, DISABLED_FocusMoved)
{
    NAVIGATION_CHILD_ONLY();
    PELKO_REQUIRE_TOOL("xdotool");
    NavigationOtherWindow other;
    NavigatingApp app(other.id());
    ASSERT_TRUE(app.chooseFindFiles()) << "no Find Files row";
    ASSERT_TRUE(app.recorderInFront()) << "the recorder did not come to the front: " << app.lastFront.toStdString();
    ASSERT_TRUE(processEventsUntil([&] { return !app.recorded().isEmpty(); }));
    ASSERT_TRUE(processEventsUntil([&] {
        const std::optional<FrontApp> front = app.services.windows->frontApp();
        return front && front->wmClass == QLatin1String("Terminal");
    })) << "the other window did not take the focus";
    processEventsUntil([] { return false; }, 1500);
    EXPECT_EQ(app.recorded(), QStringList{QStringLiteral("key:Ctrl+P")});
    EXPECT_EQ(other.keyPresses(), 0) << "the paste went to the other window";
    // The text stays on the clipboard all the same.
    EXPECT_EQ(app.services.clipboard->text(), QStringLiteral("main.rs"));
}

#undef NAVIGATION_CHILD_ONLY

} // namespace
} // namespace pelko
