/*
 * Raises, focuses, places and inspects app windows and Pelko's own panel through EWMH client
 * messages sent to the root window. Key presses seen on the shared X connection (handle) give the
 * server time that activatePanel attaches, so the window manager can weigh the request against its
 * focus stealing rules. On the xcb platform, eventFilter also records the toolkit's key and button
 * times. A panel that is not yet viewable is remembered in m_waitingForMap and activated when its
 * MapNotify arrives. App windows are found by scanning the window manager's client list from the
 * top and matching PID or WM_CLASS.
 */
#include "platform/linux/EwmhWindowFocus.h"

#include "platform/linux/XcbConnection.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace pelko {

namespace {

// The source indications of _NET_ACTIVE_WINDOW: a request of the application itself, which the
// window manager weighs against its focus stealing rules by its time, and a request on the
// user's behalf (as a pager or task list makes), which it follows.
constexpr uint32_t kSourceApplication = 1;
constexpr uint32_t kSourceUser = 2;
// The _NET_WM_DESKTOP value meaning every desktop, so the panel shows on whichever workspace is
// current.
constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
// The _NET_WM_STATE action that adds states; 0 removes them.
constexpr uint32_t kStateAdd = 1;

// Reads up to 4096 32-bit values of a property. The result is empty when the property is missing
// or has another format or type than asked; e.g. 12 bytes give 3 values.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    std::vector<uint32_t> values;
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

QByteArray wmClassOf(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    QByteArray result;
    if (reply && reply->format == 8) {
        const QByteArray both(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        // "instance\0class\0": the class part.
        const QList<QByteArray> parts = both.split('\0');
        // Takes the class part, or the instance when only one string is present; e.g.
        // "xterm\0XTerm\0" gives "XTerm".
        result = parts.size() > 1 ? parts[1] : parts.value(0);
    }
    std::free(reply);
    return result;
}

} // namespace

EwmhWindowFocus::EwmhWindowFocus(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability))
{
    // With no connection the focus is unavailable, whatever the session check said.
    if (!m_connection)
        m_availability = Availability::no(needsX11SessionReason());
    if (!m_availability)
        return;
    // The listener sees every event on the shared connection; handle() keeps only key presses and
    // map notifications.
    m_listener = m_connection->addListener([this](const xcb_generic_event_t& event) { handle(event); });
    // On the xcb platform the toolkit's input events carry the X server's own times.
    if (qApp && QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installEventFilter(this);
}

bool EwmhWindowFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // Every widget on the way sees the same event; only the window's copy is taken.
        if (watched->isWindowType())
            m_userTime = xcb_timestamp_t(static_cast<QInputEvent*>(event)->timestamp());
        break;
    default:
        break;
    }
    // Returning false lets every event go on to its target untouched.
    return false;
}

EwmhWindowFocus::~EwmhWindowFocus()
{
    if (m_listener)
        m_connection->removeListener(m_listener);
}

Availability EwmhWindowFocus::availability() const
{
    // A connection that breaks after construction makes the focus unavailable from then on.
    if (m_availability && m_connection->isBroken())
        return Availability::no(needsX11SessionReason());
    return m_availability;
}

void EwmhWindowFocus::handle(const xcb_generic_event_t& event)
{
    // The low seven bits are the event code; the high bit marks a sent event.
    switch (event.response_type & ~0x80) {
    case XCB_KEY_PRESS:
        // This server time is what activatePanel later attaches to its request.
        m_keyTime = reinterpret_cast<const xcb_key_press_event_t&>(event).time;
        m_userTime = m_keyTime;
        break;
    case XCB_MAP_NOTIFY: {
        const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        // Only the window activatePanel is waiting for counts; other maps are ignored, and the
        // wait ends after one activation.
        if (m_waitingForMap && map.window == m_waitingForMap) {
            const xcb_window_t window = m_waitingForMap;
            m_waitingForMap = 0;
            // A stored time of 0 means no key press, so the request goes out as the user's.
            sendActivation(window, m_waitingTime ? kSourceApplication : kSourceUser, m_waitingTime);
        }
        break;
    }
    default:
        break;
    }
}

void EwmhWindowFocus::preparePanel(quintptr window)
{
    if (!availability() || !window)
        return;
    xcb_connection_t* c = m_connection->get();
    const auto w = xcb_window_t(window);
    const xcb_atom_t state = m_connection->atom("_NET_WM_STATE");
    const xcb_atom_t states[] = {m_connection->atom("_NET_WM_STATE_ABOVE"), m_connection->atom("_NET_WM_STATE_STICKY"),
                                 m_connection->atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                 m_connection->atom("_NET_WM_STATE_SKIP_PAGER")};
    const xcb_atom_t desktop = m_connection->atom("_NET_WM_DESKTOP");

    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    // Any state other than unmapped counts as mapped, including unviewable. A failed attribute
    // query counts as unmapped.
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);

    if (!mapped) {
        // Read by the window manager when it takes the window on.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, 4, states);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    } else {
        // Once the window manager manages the window, the states are asked of it by client message
        // rather than written directly.
        auto send = [&](xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = w;
            message.type = type;
            message.data.data32[0] = d0;
            message.data.data32[1] = d1;
            message.data.data32[2] = d2;
            message.data.data32[3] = kSourceApplication;
            xcb_send_event(c, 0, m_connection->root(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        };
        // Each _NET_WM_STATE message carries at most two states, so the four need two messages.
        send(state, kStateAdd, states[0], states[1]);
        send(state, kStateAdd, states[2], states[3]);
        // For _NET_WM_DESKTOP, the second value is the source indication.
        send(desktop, kAllDesktops, kSourceApplication, 0);
    }
    // A round trip, so that the states are in place before the toolkit maps the window on its
    // own connection.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    m_connection->scheduleDrain();
}

void EwmhWindowFocus::activatePanel(quintptr window)
{
    if (!availability() || !window)
        return;
    xcb_connection_t* c = m_connection->get();
    const auto w = xcb_window_t(window);
    // The hotkey's own time when a key press asked for the palette; otherwise (the tray, a second
    // pelko) the request is the user's through another way.
    const xcb_timestamp_t time = m_keyTime;
    // The key time is used once, so a later activation with no new key press goes out as the
    // user's.
    m_keyTime = 0;

    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Structure-notify events make this window's MapNotify reach handle().
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    // Only a viewable window is activated now; an unviewable one waits like an unmapped one.
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (viewable) {
        // Cancels any earlier wait, so a stale MapNotify cannot trigger a second activation.
        m_waitingForMap = 0;
        sendActivation(w, time ? kSourceApplication : kSourceUser, time);
    } else {
        // The window manager ignores requests for a window it has not taken on yet.
        m_waitingForMap = w;
        // The time is kept so the delayed request carries the same source and time.
        m_waitingTime = time;
    }
    m_connection->scheduleDrain();
}

void EwmhWindowFocus::sendActivation(xcb_window_t window, uint32_t source, xcb_timestamp_t time)
{
    xcb_connection_t* c = m_connection->get();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_connection->atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = source;
    message.data.data32[1] = time;
    // The third value names the window that is active now.
    message.data.data32[2] = activeWindow();
    xcb_send_event(c, 0, m_connection->root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // Flushed so the request leaves at once instead of waiting for the next write.
    xcb_flush(c);
}

xcb_window_t EwmhWindowFocus::activeWindow() const
{
    const std::vector<uint32_t> active =
        cardinals(m_connection->get(), m_connection->root(), m_connection->atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // Returns 0 when the property is unset.
    return active.empty() ? 0 : active.front();
}

bool EwmhWindowFocus::belongsTo(xcb_window_t window, const FrontApp& app) const
{
    if (!window)
        return false;
    xcb_connection_t* c = m_connection->get();
    // With a PID, only the PID is compared; e.g. app pid 1234 and window PID 1234 give true
    // without reading WM_CLASS. WM_CLASS decides only when the app has no PID.
    if (app.pid > 0) {
        const std::vector<uint32_t> pid = cardinals(c, window, m_connection->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        return !pid.empty() && qint64(pid.front()) == app.pid;
    }
    return !app.wmClass.isEmpty() && QString::fromUtf8(wmClassOf(c, window)) == app.wmClass;
}

xcb_window_t EwmhWindowFocus::topWindowOf(const FrontApp& app) const
{
    xcb_connection_t* c = m_connection->get();
    std::vector<uint32_t> windows =
        cardinals(c, m_connection->root(), m_connection->atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // _NET_CLIENT_LIST is in mapping order, so this fallback picks the most recently mapped
    // matching window instead of the top-most.
    if (windows.empty())
        windows = cardinals(c, m_connection->root(), m_connection->atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    m_connection->scheduleDrain();
    // Bottom to top: the app's top-most window is its last one.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // Each candidate costs one property read; the scan stops at the first match from the top.
        if (belongsTo(*it, app))
            return *it;
    }
    return 0;
}

bool EwmhWindowFocus::activate(const FrontApp& app)
{
    if (!availability())
        return false;
    const xcb_window_t window = topWindowOf(app);
    if (!window)
        return false;
    // Sends the current time with the user source: a request on the user's behalf, which the
    // window manager follows.
    sendActivation(window, kSourceUser, XCB_CURRENT_TIME);
    return true;
}

std::optional<QRect> EwmhWindowFocus::windowGeometry(const FrontApp& app) const
{
    if (!availability())
        return std::nullopt;
    return m_connection->rootGeometry(topWindowOf(app));
}

QMargins EwmhWindowFocus::frameExtents(const FrontApp& app) const
{
    if (!availability())
        return {};
    const xcb_window_t window = topWindowOf(app);
    if (!window)
        return {};
    // Left, right, top, bottom.
    const std::vector<uint32_t> extents =
        cardinals(m_connection->get(), window, m_connection->atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() < 4)
        return {};
    // QMargins takes left, top, right, bottom, so the values are reordered; e.g. [2, 2, 30, 2]
    // gives left 2, top 30, right 2, bottom 2.
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

bool EwmhWindowFocus::setWindowGeometry(const FrontApp& app, const QRect& geometry)
{
    if (!availability() || !geometry.isValid())
        return false;
    const xcb_window_t window = topWindowOf(app);
    if (!window)
        return false;
    xcb_connection_t* c = m_connection->get();
    auto send = [&](xcb_atom_t type, const std::array<uint32_t, 5>& data) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(c, 0, m_connection->root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    };
    // Window managers keep a maximised window's size.
    constexpr uint32_t kStateRemove = 0;
    // Removes both maximised states in one message, as the user's request, before the move.
    send(m_connection->atom("_NET_WM_STATE"), {kStateRemove, m_connection->atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                               m_connection->atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kSourceUser, 0});
    // Static gravity: the position is the window's own top-left corner, not its frame's.
    constexpr uint32_t kStaticGravity = 10;
    // Bits 8 to 11 flag x, y, width and height as all present.
    constexpr uint32_t kAllFourValues = 0xF << 8;
    // Bits 12 and 13 hold the source indication.
    constexpr uint32_t kFromUser = kSourceUser << 12;
    // Example: x 100, y 50, 800 by 600 gives flags 10 | 0xF00 | 0x2000 = 0x2F0A, then the four
    // values as given.
    send(m_connection->atom("_NET_MOVERESIZE_WINDOW"),
         {kStaticGravity | kAllFourValues | kFromUser, uint32_t(geometry.x()), uint32_t(geometry.y()),
          uint32_t(geometry.width()), uint32_t(geometry.height())});
    xcb_flush(c);
    return true;
}

bool EwmhWindowFocus::isFocused(const FrontApp& app) const
{
    if (!availability())
        return false;
    xcb_connection_t* c = m_connection->get();
    m_connection->scheduleDrain();
    const xcb_window_t active = activeWindow();
    // The active window must belong to the app, and the input focus must then lie inside it.
    if (!belongsTo(active, app))
        return false;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t window = focus ? focus->focus : XCB_NONE;
    std::free(focus);
    // The input focus may sit on a child of the app's top-level window.
    for (int depth = 0; window != XCB_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT && depth < 32; ++depth) {
        if (window == active)
            return true;
        // Reaching the root without meeting the active window means the focus lies elsewhere.
        if (window == m_connection->root())
            return false;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        // A failed query ends the walk with false.
        window = tree ? tree->parent : XCB_NONE;
        std::free(tree);
    }
    return false;
}

bool EwmhWindowFocus::compositing() const
{
    if (!availability())
        return false;
    xcb_connection_t* c = m_connection->get();
    // A compositing manager owns the _NET_WM_CM_S0 selection; only screen 0 is asked.
    const xcb_atom_t selection = m_connection->atom("_NET_WM_CM_S0");
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool running = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return running;
}

} // namespace pelko
