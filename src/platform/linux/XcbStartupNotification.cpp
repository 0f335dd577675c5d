/*
 * Sends startup-notification messages over Pelko's X connection. begin makes an id from the
 * process id and a per-object launch counter, adds the user's latest input time when known, and
 * builds a "new:" message with newMessage. send cuts a message with pieces into 20-byte chunks and
 * posts each one as a client message to the root window. cancel posts "remove:" the same way. Both
 * first check availability, which is off when there was no connection at construction or the
 * connection is broken later.
 */
#include "platform/linux/XcbStartupNotification.h"

#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace pelko {

namespace {

// A value in double quotes, with quotes and backslashes escaped, so that spaces survive.
QByteArray quoted(const QString& value)
{
    // Example: the value a"b becomes "a\"b", and a value with spaces stays one field.
    QByteArray out = "\"";
    // Bytes are escaped one at a time. UTF-8 bytes of non-ASCII characters are never '"' or '\\',
    // so they pass unchanged.
    for (const char c : value.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

XcbStartupNotification::XcbStartupNotification(std::shared_ptr<XcbConnection> connection,
                                               Availability sessionAvailability,
                                               std::function<xcb_timestamp_t()> userTime)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability)), m_userTime(std::move(userTime))
{
    // A session that says yes but has no connection is turned into no here. As a result,
    // availability() only dereferences m_connection while m_availability is true.
    if (m_availability && !m_connection)
        m_availability = Availability::no(needsX11SessionReason());
}

Availability XcbStartupNotification::availability() const
{
    if (m_availability && m_connection->isBroken())
        return Availability::no(needsX11SessionReason());
    return m_availability;
}

QByteArray XcbStartupNotification::newMessage(const QString& id, const Launch& launch, int screen, xcb_timestamp_t time)
{
    // Example: id pelko-42-1, name Text Editor and screen 0 give: new: ID="pelko-42-1" NAME="Text
    // Editor" SCREEN=0. Each optional field that follows is left out when its value is empty.
    QByteArray message = "new: ID=" + quoted(id) + " NAME=" + quoted(launch.name) + " SCREEN=" + QByteArray::number(screen);
    if (!launch.binary.isEmpty())
        message += " BIN=" + quoted(launch.binary);
    if (!launch.icon.isEmpty())
        message += " ICON=" + quoted(launch.icon);
    if (!launch.wmClass.isEmpty())
        message += " WMCLASS=" + quoted(launch.wmClass);
    if (!launch.desktopEntry.isEmpty())
        message += " APPLICATION_ID=" + quoted(launch.desktopEntry);
    // A time of 0 means unknown, so no TIMESTAMP field is written.
    if (time)
        message += " TIMESTAMP=" + QByteArray::number(time);
    return message;
}

std::vector<std::array<char, 20>> XcbStartupNotification::pieces(const QByteArray& message)
{
    // The terminating NUL is part of the message; no byte before it may be NUL.
    QByteArray bytes = message;
    bytes.replace('\0', ' ');
    bytes += '\0';
    std::vector<std::array<char, 20>> out;
    // Example: a 25-byte message plus its NUL is 26 bytes, which makes two pieces. The second
    // piece holds 6 bytes, and the zero-initialised array supplies the 14 NULs of padding.
    for (qsizetype offset = 0; offset < bytes.size(); offset += 20) {
        std::array<char, 20> piece{};
        const qsizetype length = std::min<qsizetype>(20, bytes.size() - offset);
        std::memcpy(piece.data(), bytes.constData() + offset, size_t(length));
        out.push_back(piece);
    }
    return out;
}

std::optional<QString> XcbStartupNotification::begin(const Launch& launch)
{
    if (!availability())
        return std::nullopt;
    const xcb_timestamp_t time = m_userTime ? m_userTime() : 0;
    // The counter is raised before use, so the first id of a process ends in -1, and ids from one
    // object never repeat.
    ++m_launches;
    QString id = QStringLiteral("pelko-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_launches);
    // Without a known time the window manager applies its own rule to the new window.
    if (time)
        id += QStringLiteral("_TIME%1").arg(time);
    send(newMessage(id, launch, m_connection->screenNumber(), time));
    return id;
}

void XcbStartupNotification::cancel(const QString& id)
{
    // An empty id is never sent as a removal.
    if (!availability() || id.isEmpty())
        return;
    send("remove: ID=" + quoted(id));
}

void XcbStartupNotification::send(const QByteArray& message)
{
    xcb_connection_t* c = m_connection->get();
    // The messages name a window of the sender's own; it is only used for its id.
    const xcb_window_t window = xcb_generate_id(c);
    // The input-only 1x1 window sits off screen at -100,-100 and draws nothing; its generated id
    // fills each event's window field.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, m_connection->root(), -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t begin = m_connection->atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = m_connection->atom("_NET_STARTUP_INFO");
    bool first = true;
    for (const std::array<char, 20>& piece : pieces(message)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        // Only the first piece carries the BEGIN atom; every later piece carries the continuation
        // atom. This is how a reader finds where a message starts.
        event.type = first ? begin : more;
        std::memcpy(event.data.data8, piece.data(), piece.size());
        // Each piece goes to the root window with no propagation, under the property-change mask.
        xcb_send_event(c, 0, m_connection->root(), XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        first = false;
    }
    // The window is destroyed only after every piece is queued. The flush then pushes all the
    // requests to the server together.
    xcb_destroy_window(c, window);
    xcb_flush(c);
}

} // namespace pelko
