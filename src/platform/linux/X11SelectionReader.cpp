#include "platform/linux/X11SelectionReader.h"

#include "core/util/CancellationToken.h"
#include "platform/linux/XcbConnection.h"

#include <QDeadlineTimer>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace pelko {

namespace {

template <class T>
using Reply = XcbReply<T>;

class Session {
public:
    explicit Session(const X11SelectionReader& limits, const CancellationToken& token) : m_limits(limits), m_token(token)
    {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (!m_c || xcb_connection_has_error(m_c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        m_window = xcb_generate_id(m_c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        const char* names[] = {limits.selection, "TARGETS", "INCR", "PELKO_CLIPBOARD_READ", "ATOM"};
        xcb_intern_atom_cookie_t cookies[5];
        for (int i = 0; i < 5; ++i)
            cookies[i] = xcb_intern_atom(m_c, 0, uint16_t(strlen(names[i])), names[i]);
        xcb_atom_t* atoms[] = {&m_clipboard, &m_targets, &m_incr, &m_property, &m_atomType};
        for (int i = 0; i < 5; ++i) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_c, cookies[i], nullptr));
            if (!reply)
                return;
            *atoms[i] = reply->atom;
        }
        m_ready = true;
    }
    ~Session()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    bool ready() const { return m_ready; }

    bool hasOwner()
    {
        Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

    std::optional<QStringList> targets(bool* lost)
    {
        const std::optional<QByteArray> raw = convert(m_targets, m_limits.maxBytes, lost);
        if (!raw)
            return std::nullopt;
        const int count = std::min<int>(int(raw->size() / 4), m_limits.maxTargets);
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(raw->constData());
        std::vector<xcb_get_atom_name_cookie_t> cookies;
        cookies.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            cookies.push_back(xcb_get_atom_name(m_c, atoms[i]));
        QStringList names;
        for (const xcb_get_atom_name_cookie_t& cookie : cookies) {
            Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(m_c, cookie, nullptr));
            if (!reply)
                continue;
            const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
            if (!names.contains(name))
                names << name;
        }
        return names;
    }

    xcb_atom_t atom(const QString& name)
    {
        const QByteArray latin = name.toLatin1();
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(latin.size()), latin.constData()), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The data of one target, at most `budget` bytes; none when the owner refuses, does not
    // answer in time or sends more (`lost` then tells the last two from a refusal).
    std::optional<QByteArray> convert(xcb_atom_t target, qint64 budget, bool* lost = nullptr)
    {
        bool unused = false;
        bool& missing = lost ? *lost : unused;
        missing = false;
        xcb_delete_property(m_c, m_window, m_property);
        xcb_convert_selection(m_c, m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        // The target is compared too: a late answer to a conversion that timed out is not this one.
        Reply<xcb_generic_event_t> notify = waitFor([this, target](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                return false;
            const auto& selection = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return selection.requestor == m_window && selection.target == target;
        });
        if (!notify) {
            missing = true;
            return std::nullopt;
        }
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE)
            return std::nullopt;
        xcb_atom_t type = XCB_NONE;
        std::optional<QByteArray> value = takeProperty(&type, budget);
        missing = !value;
        if (!value || type != m_incr)
            return value;
        // INCR: the owner sends chunks, each as a new value of the property, once the last one
        // was deleted; an empty chunk ends the data.
        QByteArray data;
        for (;;) {
            Reply<xcb_generic_event_t> chunk = waitFor([this](const xcb_generic_event_t& event) {
                if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return property.window == m_window && property.atom == m_property &&
                       property.state == XCB_PROPERTY_NEW_VALUE;
            });
            std::optional<QByteArray> part;
            if (chunk)
                part = takeProperty(&type, budget - data.size());
            if (!part) {
                missing = true;
                return std::nullopt;
            }
            if (part->isEmpty())
                return data;
            data += *part;
        }
    }

private:
    std::optional<QByteArray> takeProperty(xcb_atom_t* type, qint64 budget)
    {
        if (budget < 0)
            return std::nullopt;
        const uint32_t words = uint32_t(std::min<qint64>(budget / 4 + 1, 0x3fffffff));
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
        if (!reply)
            return std::nullopt;
        *type = reply->type;
        // Data left in the property means it is larger than the budget.
        if (reply->bytes_after > 0)
            return std::nullopt;
        const int length = xcb_get_property_value_length(reply.get());
        if (length > budget)
            return std::nullopt;
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    }

    template <class Match>
    Reply<xcb_generic_event_t> waitFor(Match match)
    {
        QDeadlineTimer deadline(m_limits.timeoutMs);
        const int fd = xcb_get_file_descriptor(m_c);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                Reply<xcb_generic_event_t> owned(event);
                if (match(*event))
                    return owned;
            }
            if (xcb_connection_has_error(m_c) || m_token.isCancelled() || deadline.hasExpired())
                return nullptr;
            pollfd wait{fd, POLLIN, 0};
            // Short waits, so that a cancellation is seen soon.
            ::poll(&wait, 1, int(std::min<qint64>(deadline.remainingTime(), 100)));
        }
    }

    const X11SelectionReader& m_limits;
    const CancellationToken& m_token;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_targets = 0, m_incr = 0, m_property = 0, m_atomType = 0;
    bool m_ready = false;
};

} // namespace

std::optional<ClipboardOffer> X11SelectionReader::read(const ClipboardTargetChoice& choose, const CancellationToken& token) const
{
    Session session(*this, token);
    if (!session.ready() || !session.hasOwner())
        return std::nullopt;
    bool targetsLost = false;
    std::optional<QStringList> targets = session.targets(&targetsLost);
    // An owner that does not even answer TARGETS in time holds data nobody can read now; the
    // answer says so rather than passing for an empty clipboard.
    if (!targets && targetsLost && !token.isCancelled())
        return ClipboardOffer{.targets = {}, .data = {}, .lost = {QStringLiteral("TARGETS")}};
    if (!targets)
        return std::nullopt;
    ClipboardOffer offer{.targets = *targets, .data = {}};
    qint64 left = maxBytes;
    for (const QString& target : choose(offer.targets)) {
        if (token.isCancelled())
            break;
        if (!offer.targets.contains(target) || offer.data.count(target) || offer.lost.contains(target))
            continue;
        if (left <= 0) {
            offer.lost << target;
            continue;
        }
        const xcb_atom_t atom = session.atom(target);
        if (atom == XCB_NONE)
            continue;
        bool lost = false;
        if (std::optional<QByteArray> data = session.convert(atom, left, &lost)) {
            left -= data->size();
            offer.data.emplace(target, std::move(*data));
        } else if (lost) {
            offer.lost << target;
        }
    }
    return offer;
}

} // namespace pelko
