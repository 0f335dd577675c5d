/*
 * Reads which process owns the PRIMARY selection and what text it holds, using a fresh connection
 * for each call. ownerProcess() asks for the owner window and resolves its client's local process
 * id through the X-Resource extension. text() lets an X11SelectionReader fetch the text targets
 * the owner offers, then decodes the first one in preference order.
 */
#include "platform/linux/XcbPrimarySelection.h"

#include "core/util/CancellationToken.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/X11SelectionReader.h"


#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace pelko {

namespace {

template <class T>
using Reply = XcbReply<T>;

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

} // namespace

Availability XcbPrimarySelection::availability() const
{
    // Only checks that $DISPLAY is set; whether a server answers shows up later as an empty
    // result.
    return qEnvironmentVariableIsEmpty("DISPLAY") ? Availability::no(needsX11SessionReason()) : Availability::yes();
}

std::optional<qint64> XcbPrimarySelection::ownerProcess()
{
    if (!availability())
        return std::nullopt;
    // The deleter disconnects on every return path.
    std::unique_ptr<xcb_connection_t, Disconnect> c(xcb_connect(nullptr, nullptr));
    if (!c || xcb_connection_has_error(c.get()))
        return std::nullopt;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), XCB_ATOM_PRIMARY), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return std::nullopt;
    // Asks only for the local process id of the client that created the owner window.
    xcb_res_client_id_spec_t spec{.client = owner->owner, .mask = XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    Reply<xcb_res_query_client_ids_reply_t> ids(
        xcb_res_query_client_ids_reply(c.get(), xcb_res_query_client_ids(c.get(), 1, &spec), nullptr));
    if (!ids)
        return std::nullopt;
    for (xcb_res_client_id_value_iterator_t it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
         xcb_res_client_id_value_next(&it)) {
        // Skips entries of another kind or without a value; the first usable entry gives the
        // process id.
        if (!(it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) || xcb_res_client_id_value_value_length(it.data) < 1)
            continue;
        return qint64(*xcb_res_client_id_value_value(it.data));
    }
    return std::nullopt;
}

std::optional<QString> XcbPrimarySelection::text()
{
    if (!availability())
        return std::nullopt;
    // Listed in preference order, best first; the same order picks the answer below.
    static const QStringList kTextTargets = {QStringLiteral("UTF8_STRING"), QStringLiteral("text/plain;charset=utf-8"),
                                             QStringLiteral("STRING"), QStringLiteral("TEXT")};
    // The read gives up after 500 ms or 16 MiB.
    const X11SelectionReader reader{.selection = "PRIMARY", .timeoutMs = kTimeoutMs, .maxBytes = 16ll * 1024 * 1024};
    // Never cancelled, so the read ends only by finishing or by timing out.
    const CancellationToken token;
    const std::optional<ClipboardOffer> offer = reader.read(
        [](const QStringList& targets) {
            QStringList wanted;
            for (const QString& t : kTextTargets)
                if (targets.contains(t))
                    wanted << t;
            return wanted;
        },
        token);
    if (!offer)
        return std::nullopt;
    for (const QString& t : kTextTargets) {
        const auto it = offer->data.find(t);
        if (it == offer->data.end())
            continue;
        // STRING is decoded as Latin-1 as ICCCM defines it; the other targets are decoded as
        // UTF-8.
        return t == QLatin1String("STRING") ? QString::fromLatin1(it->second) : QString::fromUtf8(it->second);
    }
    return std::nullopt;
}

} // namespace pelko
