/*
 * Owns a separate xcb connection and turns its event stream into callbacks on the Qt event loop.
 * open() connects and finds the root window of the chosen screen. A socket notifier then calls
 * drain() whenever the socket is readable, and scheduleDrain() queues a drain for events that
 * synchronous requests such as atom() and rootGeometry() pulled into the library's queue. drain()
 * hands each event to a snapshot of the listeners, then checks for a connection error; on the
 * first one it marks the connection broken, disables the notifier and emits lost.
 */
#include "platform/linux/XcbConnection.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace pelko {

std::shared_ptr<XcbConnection> XcbConnection::open()
{
    int screenNumber = 0;
    // With a null display name xcb reads $DISPLAY and stores the screen part of that name in
    // screenNumber.
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // A failed connect can still return an object in an error state, and that object has to be
    // disconnected.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the named screen. With ":0.3" on a server that has two screens, the iterator runs
    // out and the connection is refused.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::shared_ptr<XcbConnection>(new XcbConnection(connection, it.data->root, screenNumber));
}

XcbConnection::XcbConnection(xcb_connection_t* connection, xcb_window_t root, int screenNumber)
    : m_connection(connection), m_root(root), m_screenNumber(screenNumber)
{
    // The notifier only sees bytes arriving on the socket, not events already queued inside xcb.
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { drain(); });
}

XcbConnection::~XcbConnection()
{
    // The notifier goes first because xcb_disconnect closes the descriptor it watches.
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

int XcbConnection::addListener(Listener listener)
{
    // Tokens start at 1 and only grow, so a removed token is not handed out again.
    const int token = m_nextToken++;
    m_listeners.emplace(token, std::make_shared<Listener>(std::move(listener)));
    return token;
}

void XcbConnection::removeListener(int token)
{
    m_listeners.erase(token);
}

void XcbConnection::scheduleDrain()
{
    // Several calls made before the timer fires share one drain.
    if (m_drainScheduled || m_broken)
        return;
    m_drainScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_drainScheduled = false;
        drain();
    });
}

xcb_atom_t XcbConnection::atom(const char* name)
{
    // only_if_exists is 0, so the server creates the atom when the name is new; the call blocks
    // until the reply arrives.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    scheduleDrain();
    return result;
}

std::optional<QRect> XcbConnection::rootGeometry(xcb_window_t window)
{
    if (!window || m_broken)
        return std::nullopt;
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(m_connection, window);
    // Both requests go out before either reply is awaited, costing one round trip. The origin is
    // the window's (0,0) translated into root coordinates, because get_geometry's x and y are
    // relative to the parent.
    const xcb_translate_coordinates_cookie_t originCookie = xcb_translate_coordinates(m_connection, window, m_root, 0, 0);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_connection, geometryCookie, nullptr);
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(m_connection, originCookie, nullptr);
    std::optional<QRect> result;
    if (geometry && origin)
        result = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(origin);
    scheduleDrain();
    return result;
}

void XcbConnection::drain()
{
    if (m_broken)
        return;
    // Runs until the library's queue is empty. xcb_poll_for_event also returns null once the
    // connection has failed, hence the check afterwards.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // Listeners may add or remove listeners while they run.
        std::vector<std::shared_ptr<Listener>> listeners;
        for (const auto& [token, listener] : m_listeners)
            listeners.push_back(listener);
        for (const auto& listener : listeners)
            (*listener)(*event);
        std::free(event);
    }
    checkBroken();
}

QString XcbConnection::lostReason()
{
    return Localization::string(QStringLiteral("The connection to the X server was lost."));
}

void XcbConnection::checkBroken()
{
    // Fires only once: later calls return at the m_broken test.
    if (m_broken || !xcb_connection_has_error(m_connection))
        return;
    m_broken = true;
    // A dead socket would otherwise keep reporting readable.
    m_notifier->setEnabled(false);
    const QString reason = lostReason();
    qCWarning(pelkoLog, "%s", qPrintable(reason));
    emit lost(reason);
}

} // namespace pelko
