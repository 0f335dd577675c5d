// The palette window on a real X server with a window manager: it shows focused over another
// app's window with its window states, Escape hides it and the focus goes back, a paste reaches
// the previous window and nothing reaches a window that took the focus in between, and each look
// is kept as a screenshot under the build tree.
//
// The test process runs Qt on the offscreen platform, so each scenario runs in a child copy of
// this executable on the xcb platform, against the private server the parent started.
#include "app/Model/PaletteModel.h"
#include "support/SourceTree.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PaletteStyle.h"
#include "app/Panel/PaletteView.h"
#include "app/Clipboard/Paster.h"
#include "app/Panel/PanelController.h"
#include "platform/linux/EwmhWindowFocus.h"
#include "platform/linux/XTestSyntheticKeys.h"
#include "platform/linux/XcbConnection.h"

#include "app/palette/PaletteFixture.h"
#include "support/EventWait.h"
#include "support/XServer.h"
#include "support/XServerChild.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelko {
namespace {

// Its value is the private server's display; CHILD_ONLY copies it into DISPLAY, and when it is
// unset the child tests skip.
constexpr const char* kChildVariable = "PELKO_PANEL_X11_CHILD";

using test::processEventsUntil;

// Each scenario runs in a child on the private server; its failures are this test's.
TEST(PanelOnX11, ShowsFocusedOverAnotherWindowAndHandsTheFocusBack)
{
    test::runOnXServer(QStringLiteral("PanelOnX11Child.DISABLED_FocusRoundTrip"), kChildVariable);
}
TEST(PanelOnX11, PasteReachesThePreviousWindowAndNothingElse)
{
    test::runOnXServer(QStringLiteral("PanelOnX11Child.DISABLED_Paste"), kChildVariable);
}
TEST(PanelOnX11, KeepsAScreenshotOfEveryLook)
{
    test::runOnXServer(QStringLiteral("PanelOnX11Child.DISABLED_Screenshots"), kChildVariable);
}

// Another program's top-level window: its own connection, WM_CLASS and _NET_WM_PID, and the key
// presses that reach it.
class OtherWindow {
public:
    // Creates an unmanaged top-level window, 400 by 300 at 40,40, that selects only key-press and
    // focus-change events. The given pid goes into _NET_WM_PID, which is the only field app()
    // reports, so two windows need different pids to be told apart.
    OtherWindow(const char* name, uint32_t pid) : m_pid(pid)
    {
        m_connection = XcbConnection::open();
        xcb_connection_t* c = m_connection->get();
        m_window = xcb_generate_id(c);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, m_connection->root(), 40, 40, 400, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        // WM_CLASS holds two NUL-terminated strings, instance then class; "Editor" gives
        // "Editor\0Editor\0", which is 14 bytes.
        const QByteArray classes = QByteArray(name) + '\0' + QByteArray(name) + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(classes.size()), classes.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, m_connection->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                            32, 1, &pid);
        // The 0x80 bit marks events delivered by SendEvent, so it is masked off and those presses
        // count as well.
        m_connection->addListener([this](const xcb_generic_event_t& event) {
            if ((event.response_type & ~0x80) == XCB_KEY_PRESS)
                m_keys.push_back(reinterpret_cast<const xcb_key_press_event_t&>(event));
        });
        xcb_map_window(c, m_window);
        xcb_flush(c);
    }

    // Only the pid is filled in; both strings stay empty.
    FrontApp app() const { return FrontApp{qint64(m_pid), QString(), QString()}; }
    QString id() const { return QString::number(m_window); }
    // Ctrl+V (and Shift when asked) among the key presses that arrived.
    bool receivedPaste()
    {
        // Pending events are drained and the event loop runs once, so presses already sent can
        // reach the listener before the scan.
        m_connection->scheduleDrain();
        QCoreApplication::processEvents();
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection->get());
        // Only the first keycode the keymap gives for 'v' is compared. A press counts when it has
        // that keycode and Control is held, with or without Shift. If 'v' has no keycode, nothing
        // ever counts.
        xcb_keycode_t* v = xcb_key_symbols_get_keycode(symbols, 'v');
        bool found = false;
        for (const xcb_key_press_event_t& key : m_keys)
            found = found || (v && key.detail == v[0] && (key.state & XCB_MOD_MASK_CONTROL));
        // The keycode array is allocated by xcb-keysyms and must be freed by the caller.
        std::free(v);
        xcb_key_symbols_free(symbols);
        return found;
    }
    // Counts every key press received, not only pastes, so an unchanged count means no key arrived
    // at all.
    size_t keyCount() const { return m_keys.size(); }

private:
    uint32_t m_pid;
    std::shared_ptr<XcbConnection> m_connection;
    xcb_window_t m_window = 0;
    std::vector<xcb_key_press_event_t> m_keys;
};

// A palette on the real display: the model on fake sources, the controller on the EWMH focus and
// XTEST keys of its own connection.
struct RealPalette {
    Preferences prefs;
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    NotificationCenter notifications;
    test::FakeSources sources;
    // Declared before focus and keys, which are built from it; members initialise in declaration
    // order, so moving it below them would hand them an empty pointer.
    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    EwmhWindowFocus focus{connection, Availability::yes()};
    XTestSyntheticKeys keys{connection, Availability::yes()};
    // The palette's idea of the previous app; each test sets it to the editor after activating it.
    std::optional<FrontApp> previous;
    std::unique_ptr<PaletteModel> model;
    std::unique_ptr<PanelController> controller;

    // The model is created first because the controller's services hold a reference to it.
    RealPalette()
    {
        model = std::make_unique<PaletteModel>(
            PaletteEnvironment{.prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = &notifications, .sources = &sources});
        PanelController::Services services{.prefs = prefs, .model = *model};
        services.focus = &focus;
        services.keys = &keys;
        // Captures this and reads previous on each call, so values set after construction are
        // still seen.
        services.lastOtherApp = [this] { return previous; };
        controller = std::make_unique<PanelController>(std::move(services));
    }
    // The test process's own pid, which identifies the palette window to the focus checks.
    FrontApp own() const { return FrontApp{QCoreApplication::applicationPid(), QString(), QString()}; }
};

// Each round checks, asks for activation, waits 100 ms and checks again, until processEventsUntil
// gives up.
bool activate(EwmhWindowFocus& focus, const OtherWindow& window)
{
    // A window only just mapped may not be managed yet: ask again until it holds the focus.
    return processEventsUntil([&] {
        if (focus.isFocused(window.app()))
            return true;
        focus.activate(window.app());
        QThread::msleep(100);
        return focus.isFocused(window.app());
    });
}

// Reads up to 64 atoms of _NET_WM_STATE and resolves each name with its own round trip. A missing
// property has format 0 and yields an empty list. The value length is in bytes, so three states
// give 12 bytes and three atoms.
std::vector<QByteArray> windowStates(XcbConnection& connection, xcb_window_t window)
{
    xcb_connection_t* c = connection.get();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, connection.atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    std::vector<QByteArray> names;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            if (name)
                names.emplace_back(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
            std::free(name);
        }
    }
    std::free(reply);
    return names;
}

// Skips in the parent; in the child it points DISPLAY at the private server and marks the session
// as X11.
#define CHILD_ONLY()                                                                                                    \
    if (!qEnvironmentVariableIsSet(kChildVariable))                                                                     \
        GTEST_SKIP() << "runs inside PanelOnX11";                                                                       \
    qputenv("DISPLAY", qgetenv(kChildVariable));                                                                        \
    qputenv("XDG_SESSION_TYPE", "x11");

TEST(PanelOnX11Child, DISABLED_FocusRoundTrip)
{
    CHILD_ONLY();
    RealPalette palette;
    // The parent's pid differs from this process's, so the editor's FrontApp and own() can never
    // match.
    OtherWindow editor("Editor", uint32_t(getppid()));
    ASSERT_TRUE(activate(palette.focus, editor));
    palette.previous = editor.app();

    palette.controller->show(PaletteMode::root, QString());
    // Both the EWMH focus and Qt's active window must agree that the palette holds the focus.
    ASSERT_TRUE(processEventsUntil([&] { return palette.focus.isFocused(palette.own()) && palette.controller->panel().isActiveWindow(); }))
        << "the palette did not take the focus";
    const std::vector<QByteArray> states = windowStates(*palette.connection, xcb_window_t(palette.controller->panel().winId()));
    // Each of the three states must be present; a failure lists every state the window actually
    // has.
    for (const char* state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(std::find(states.begin(), states.end(), QByteArray(state)) != states.end())
            << state << " missing from " << QByteArrayList(states.begin(), states.end()).join(' ').toStdString();

    // On every desktop: the window manager keeps the desktop as "all" (it may drop the sticky state).
    xcb_connection_t* c = palette.connection->get();
    // One 32-bit CARDINAL is read, so a valid reply has 4 bytes; 0xFFFFFFFF is EWMH's value for
    // all desktops.
    xcb_get_property_reply_t* desktop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(palette.controller->panel().winId()), palette.connection->atom("_NET_WM_DESKTOP"),
                            XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    ASSERT_TRUE(desktop && xcb_get_property_value_length(desktop) == 4);
    EXPECT_EQ(*static_cast<const uint32_t*>(xcb_get_property_value(desktop)), 0xFFFFFFFFu);
    std::free(desktop);

    // A real Escape typed on the keyboard.
    ASSERT_TRUE(palette.keys.post(KeyCombination{0, QStringLiteral("Escape")}));
    // Escape must hide the palette, and the focus must then go back to the editor set as previous.
    ASSERT_TRUE(processEventsUntil([&] { return !palette.controller->isVisible(); })) << "Escape did not hide the palette";
    EXPECT_TRUE(processEventsUntil([&] { return palette.focus.isFocused(editor.app()); })) << "the focus did not go back";
}

TEST(PanelOnX11Child, DISABLED_Paste)
{
    CHILD_ONLY();
    RealPalette palette;
    OtherWindow editor("Editor", uint32_t(getppid()));
    // The pid one above the parent's keeps the intruder distinct from the editor. It is activated
    // first, so the editor is the last window focused before the palette.
    OtherWindow intruder("Intruder", uint32_t(getppid()) + 1);
    ASSERT_TRUE(activate(palette.focus, intruder));
    ASSERT_TRUE(activate(palette.focus, editor));
    palette.previous = editor.app();

    palette.controller->show(PaletteMode::root, QString());
    ASSERT_TRUE(processEventsUntil([&] { return palette.controller->panel().isActiveWindow(); }));
    // The first paste runs with the focus undisturbed and must reach only the editor.
    palette.controller->pasteIntoPreviousApp();
    EXPECT_TRUE(processEventsUntil([&] { return editor.receivedPaste(); })) << "the paste did not reach the previous window";
    EXPECT_FALSE(intruder.receivedPaste());

    // Now another window takes the focus while the palette hands it back.
    const size_t editorKeys = editor.keyCount();
    palette.controller->show(PaletteMode::root, QString());
    ASSERT_TRUE(processEventsUntil([&] { return palette.controller->panel().isActiveWindow(); }));
    palette.controller->pasteIntoPreviousApp();
    // Focus moves to the intruder right after the paste is requested, while the palette is still
    // handing the focus back. The expected result is the copied-to-clipboard toast and no key in
    // either window.
    palette.focus.activate(intruder.app());
    ASSERT_TRUE(processEventsUntil([&] { return !palette.controller->feedback().visibleMessage().isEmpty(); }))
        << "no toast after the focus moved";
    EXPECT_EQ(palette.controller->feedback().visibleMessage(), Paster::copiedMessage());
    // Leaves time for late key events to arrive before both windows are checked.
    QThread::msleep(200);
    EXPECT_FALSE(intruder.receivedPaste()) << "the paste landed in the window that took the focus";
    // An unchanged count shows that no key at all reached the editor on this second round.
    EXPECT_EQ(editor.keyCount(), editorKeys);
}

TEST(PanelOnX11Child, DISABLED_Screenshots)
{
    CHILD_ONLY();
    RealPalette palette;
    // Three rows for the empty query, so every style is shot with the same content.
    palette.sources.root[QString()] = {test::row(QStringLiteral("app:firefox"), QStringLiteral("Firefox")),
                                       test::row(QStringLiteral("builtin:clipboard"), QStringLiteral("Clipboard History")),
                                       test::row(QStringLiteral("builtin:timers"), QStringLiteral("Timers"))};
    const QString folder = pelko::test::binaryPath(QStringLiteral("artefacts/panel-styles"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each preset is applied to the preferences, shown with its own label as the status, shot,
    // saved under the preset's id and hidden before the next one.
    for (const PaletteStyle::Preset& preset : PaletteStyle::presets()) {
        PaletteStyle::apply(palette.prefs, preset);
        palette.controller->show(PaletteMode::root, QString());
        palette.model->setStatus(preset.label);
        ASSERT_TRUE(processEventsUntil([&] { return palette.controller->panel().isVisible(); }));
        palette.controller->panel().update();
        // The predicate is never true, so this waits the full 300 ms for the new style to finish
        // painting.
        processEventsUntil([&] { return false; }, 300);
        QScreen* screen = palette.controller->panel().screen();
        const QPixmap shot = screen->grabWindow(palette.controller->panel().winId());
        ASSERT_FALSE(shot.isNull()) << preset.id.toStdString();
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + preset.id + QStringLiteral(".png"))) << preset.id.toStdString();
        palette.controller->hide();
    }
}

} // namespace
} // namespace pelko
