/*
 * Implements the CLIPBOARD selection for X11 and Wayland sessions: writes go through QClipboard,
 * while an optional shared X connection both counts changes of the selection's owner through
 * XFixes events and carries asynchronous reads of other owners' offers. The constructor registers
 * a listener on the connection that bumps the change counter, and the destructor cancels pending
 * reads before removing that listener. readOffer copies the configured selection reader, applies
 * any per-call limits and runs the read on a worker, delivering the answer in the context of
 * m_answers.
 */
#include "platform/linux/LinuxClipboard.h"

#include "core/util/Async.h"
#include "core/util/Log.h"
#include "platform/linux/XcbConnection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>

namespace pelko {

LinuxClipboard::LinuxClipboard(std::shared_ptr<XcbConnection> connection, X11SelectionReader reader)
    : m_connection(std::move(connection)), m_reader(reader)
{
    // Without a usable connection the constructor leaves m_listener at 0, so changeCount stays 0
    // and the destructor has nothing to remove.
    if (!m_connection || m_connection->isBroken())
        return;
    xcb_connection_t* c = m_connection->get();
    // The extension data tells both whether XFixes is present and its first_event, the per-server
    // base that the selection-notify code is offset from below.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!extension || !extension->present)
        return;
    // The server speaks XFixes to a client only after it said which version it knows.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    const xcb_atom_t clipboard = m_connection->atom("CLIPBOARD");
    if (clipboard == XCB_ATOM_NONE)
        return;
    xcb_xfixes_select_selection_input(c, m_connection->root(), clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
    const uint8_t notifyType = extension->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    m_listener = m_connection->addListener([this, notifyType, clipboard](const xcb_generic_event_t& event) {
        // The top bit of response_type marks events sent by another client with SendEvent; masking
        // it off lets such a notify match too.
        if ((event.response_type & 0x7f) != notifyType)
            return;
        // Notifies about any other selection arriving on this connection leave the count
        // unchanged.
        if (reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event).selection == clipboard)
            ++m_changeCount;
    });
}

LinuxClipboard::~LinuxClipboard()
{
    // Pending reads are cancelled through their token; their answers are bound to m_answers, which
    // goes away with this object.
    m_reads.cancel();
    if (m_listener)
        m_connection->removeListener(m_listener);
}

Availability LinuxClipboard::availability() const
{
    const QString platform = QGuiApplication::platformName();
    // Only these platforms have a display connection that a copy can leave the process through;
    // offscreen or minimal get the X11 session reason.
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return Availability::yes();
    return Availability::no(needsX11SessionReason());
}

QString LinuxClipboard::text() const
{
    // An unavailable clipboard reads as empty text rather than as Qt's process-local clipboard.
    if (!availability())
        return {};
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

Availability LinuxClipboard::setText(const QString& text)
{
    // Routed through setData so plain text shares its availability check and the X11 text targets.
    return setData({{kPlainTextMime, text.toUtf8()}});
}

Availability LinuxClipboard::setData(const ClipboardData& data)
{
    Availability available = availability();
    if (!available)
        return available;
    auto mime = std::make_unique<QMimeData>();
    for (const auto& [type, bytes] : data) {
        // Through setText Qt also offers the X11 text targets (UTF8_STRING, STRING, TEXT).
        if (type == kPlainTextMime)
            mime->setText(QString::fromUtf8(bytes));
        else
            mime->setData(type, bytes);
    }
    // QClipboard takes ownership of the MIME data.
    QGuiApplication::clipboard()->setMimeData(mime.release(), QClipboard::Clipboard);
    // The result is the availability checked above; the write itself reports no status.
    return available;
}

void LinuxClipboard::readOffer(ClipboardTargetChoice choose, std::function<void(std::optional<ClipboardOffer>)> done,
                               std::optional<ClipboardReadLimits> limits)
{
    if (!m_connection || m_connection->isBroken()) {
        // Even without a connection the answer is queued, never run inside this call, so callers
        // see the same asynchronous order either way.
        QMetaObject::invokeMethod(&m_answers, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // A copy, so per-call limits never change the reader used by later reads.
    X11SelectionReader reader = m_reader;
    if (limits) {
        reader.timeoutMs = limits->conversionTimeoutMs;
        reader.maxBytes = limits->maxBytes;
    }
    runAsync(&m_answers, m_reads.token(),
             // A failed read still answers (with nothing), so that the reader's caller is never left waiting.
             [reader, choose = std::move(choose)](const CancellationToken& token) -> std::optional<ClipboardOffer> {
                 try {
                     return reader.read(choose, token);
                 } catch (const std::exception& e) {
                     // The exception text goes only to the log; the caller gets nullopt, the same
                     // answer as no offer.
                     qCWarning(pelkoLog, "Could not read the clipboard: %s", e.what());
                     return std::nullopt;
                 }
             },
             std::move(done));
}

} // namespace pelko
