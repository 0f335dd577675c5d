#include "platform/linux/XRecordKeyListener.h"

#include "core/hotkeys/KeyCombination.h"
#include "core/util/Log.h"
#include "platform/linux/XcbConnection.h"

#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
// xkb.h names a field "explicit", which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <poll.h>

#include <chrono>
#include <clocale>
#include <future>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace pelko {

namespace {

// The categories of the recording's replies (the protocol's numbers).
constexpr uint8_t kFromServer = 0;
constexpr uint8_t kStartOfData = 4;
constexpr uint8_t kEndOfData = 5;

// The part of a recorded key event the main thread needs.
struct RecordedKey {
    quint8 type;
    quint8 keycode;
    quint16 state;
};

// What the environment names as the locale for character handling, for the compose table.
const char* composeLocale()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "C";
}

QString printable(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return {};
    return text;
}

} // namespace

XRecordKeyListener::XRecordKeyListener(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability))
{
    if (!m_connection)
        m_availability = Availability::no(needsX11SessionReason());
    if (!m_availability)
        return;
    xcb_connection_t* c = m_connection->get();
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(c, &xcb_record_id);
    if (!record || !record->present) {
        qCInfo(pelkoLog, "The X server has no RECORD extension: typed keys cannot be followed");
        m_availability = Availability::no(needsX11SessionReason());
        return;
    }
    std::free(xcb_record_query_version_reply(c, xcb_record_query_version(c, 1, 13), nullptr));
    if (!xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        qCInfo(pelkoLog, "The X server has no XKB extension: typed keys cannot be read");
        m_availability = Availability::no(needsX11SessionReason());
    }
}

XRecordKeyListener::~XRecordKeyListener()
{
    stopRecording();
}

Availability XRecordKeyListener::availability() const
{
    if (m_availability && m_connection->isBroken())
        return Availability::no(needsX11SessionReason());
    return m_availability;
}

KeyListener::Subscription XRecordKeyListener::subscribe(Subscriber subscriber)
{
    if (m_subscribers.empty()) {
        const Availability started = startRecording();
        if (!started)
            return {.token = 0, .availability = started};
    }
    const int token = m_nextToken++;
    m_subscribers.emplace(token, std::move(subscriber));
    return {.token = token, .availability = Availability::yes()};
}

void XRecordKeyListener::unsubscribe(int token)
{
    if (!m_subscribers.erase(token) || !m_subscribers.empty())
        return;
    stopRecording();
}

void XRecordKeyListener::loadKeymap()
{
    xcb_connection_t* c = m_connection->get();
    if (!m_xkb)
        m_xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!m_xkb)
        return;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(c);
    xkb_keymap* keymap = device < 0 ? nullptr : xkb_x11_keymap_new_from_device(m_xkb, c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_state* state = keymap ? xkb_x11_state_new_from_device(keymap, c, device) : nullptr;
    // A keymap that cannot be read (it changes again meanwhile) leaves the last one in use until
    // the next notice.
    if (!state) {
        if (keymap)
            xkb_keymap_unref(keymap);
        qCWarning(pelkoLog, "Could not read the keyboard's keymap");
        return;
    }
    freeKeymap();
    m_keymap = keymap;
    m_state = state;
    if (!m_composeTable)
        m_composeTable = xkb_compose_table_new_from_locale(m_xkb, composeLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (m_composeTable && !m_compose)
        m_compose = xkb_compose_state_new(m_composeTable, XKB_COMPOSE_STATE_NO_FLAGS);
    if (m_compose)
        xkb_compose_state_reset(m_compose);
}

void XRecordKeyListener::freeKeymap()
{
    if (m_state)
        xkb_state_unref(m_state);
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    m_state = nullptr;
    m_keymap = nullptr;
}

Availability XRecordKeyListener::startRecording()
{
    const Availability available = availability();
    if (!available)
        return available;
    xcb_connection_t* c = m_connection->get();
    const xcb_record_context_t context = xcb_generate_id(c);
    xcb_record_range_t range;
    std::memset(&range, 0, sizeof range);
    range.device_events.first = XCB_KEY_PRESS;
    range.device_events.last = XCB_KEY_RELEASE;
    const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_record_create_context_checked(c, context, 0, 1, 1, &clients, &range))) {
        qCWarning(pelkoLog, "Could not create the key recording context (X error %d)", int(error->error_code));
        std::free(error);
        return Availability::no(needsX11SessionReason());
    }
    xcb_connection_t* data = xcb_connect(nullptr, nullptr);
    if (!data || xcb_connection_has_error(data)) {
        if (data)
            xcb_disconnect(data);
        xcb_record_free_context(c, context);
        xcb_flush(c);
        qCWarning(pelkoLog, "Could not open the connection for recorded keys");
        return Availability::no(needsX11SessionReason());
    }
    loadKeymap();
    m_context = context;
    m_data = data;
    m_inbox = std::make_unique<QObject>();
    // The mapping changed (another layout, a remapped key): read the keymap again. A client
    // that speaks XKB hears of it through XKB's own notices, which it must ask for.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    const uint8_t xkbEvent = xkb && xkb->present ? xkb->first_event : 0;
    if (xkbEvent) {
        const uint16_t notices = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        const uint16_t parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
                               XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
                               XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
        xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, notices, 0, notices, parts, parts, nullptr);
        xcb_flush(c);
    }
    m_mappingListener = m_connection->addListener([this, xkbEvent](const xcb_generic_event_t& event) {
        const uint8_t type = event.response_type & 0x7f;
        // An XKB event says which notice it is in its second byte.
        const uint8_t notice = reinterpret_cast<const uint8_t*>(&event)[1];
        if (type == XCB_MAPPING_NOTIFY ||
            (xkbEvent && type == xkbEvent && (notice == XCB_XKB_NEW_KEYBOARD_NOTIFY || notice == XCB_XKB_MAP_NOTIFY)))
            loadKeymap();
    });
    m_stop = false;
    QObject* inbox = m_inbox.get();
    auto recording = std::make_shared<std::promise<bool>>();
    std::future<bool> started = recording->get_future();
    m_reader = std::thread([this, data, context, inbox, recording] {
        bool told = false;
        const auto tell = [&](bool on) {
            if (!told)
                recording->set_value(on);
            told = true;
        };
        const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(data, context);
        xcb_flush(data);
        const int fd = xcb_get_file_descriptor(data);
        std::vector<RecordedKey> keys;
        while (!m_stop) {
            void* raw = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (!xcb_poll_for_reply(data, cookie.sequence, &raw, &error)) {
                if (xcb_connection_has_error(data))
                    break;
                pollfd wait{fd, POLLIN, 0};
                // Short waits, so that a stop is seen soon.
                ::poll(&wait, 1, 100);
                continue;
            }
            if (error) {
                std::free(error);
                break;
            }
            if (!raw)
                break;
            auto* reply = static_cast<xcb_record_enable_context_reply_t*>(raw);
            if (reply->category == kStartOfData)
                tell(true);
            if (reply->category == kFromServer) {
                const uint8_t* bytes = xcb_record_enable_context_data(reply);
                const int length = xcb_record_enable_context_data_length(reply);
                keys.clear();
                for (int offset = 0; offset + 32 <= length; offset += 32) {
                    const auto* event = reinterpret_cast<const xcb_key_press_event_t*>(bytes + offset);
                    const quint8 type = event->response_type & 0x7f;
                    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
                        keys.push_back({type, event->detail, event->state});
                }
                if (!keys.empty())
                    QMetaObject::invokeMethod(
                        inbox,
                        [this, keys] {
                            for (const RecordedKey& key : keys)
                                handle(key.type, key.keycode, key.state);
                        },
                        Qt::QueuedConnection);
            }
            const bool ended = reply->category == kEndOfData;
            std::free(reply);
            if (ended)
                break;
        }
        tell(false);
        // Ended without being asked to (the server dropped the recording): the main thread
        // starts it again while anyone listens.
        if (!m_stop)
            QMetaObject::invokeMethod(m_life.get(), [this] { restartRecording(); }, Qt::QueuedConnection);
    });
    // Until the server says the recording runs, keys typed would be missed: a subscriber waits
    // for that (a moment), so that what it hears starts with the next key.
    if (started.wait_for(std::chrono::seconds(5)) != std::future_status::ready || !started.get()) {
        qCWarning(pelkoLog, "The X server did not start recording keys");
        stopRecording();
        return Availability::no(needsX11SessionReason());
    }
    qCInfo(pelkoLog, "Listening to typed keys");
    return Availability::yes();
}

void XRecordKeyListener::restartRecording()
{
    if (!m_data || m_subscribers.empty())
        return;
    qCWarning(pelkoLog, "Listening to typed keys stopped; starting again");
    stopRecording();
    if (!startRecording())
        qCWarning(pelkoLog, "Could not listen to typed keys again");
}

void XRecordKeyListener::stopRecording()
{
    if (!m_data)
        return;
    xcb_connection_t* c = m_connection->get();
    m_stop = true;
    if (!m_connection->isBroken()) {
        xcb_record_disable_context(c, m_context);
        xcb_flush(c);
    }
    if (m_reader.joinable())
        m_reader.join();
    if (!m_connection->isBroken()) {
        xcb_record_free_context(c, m_context);
        xcb_flush(c);
    }
    xcb_disconnect(m_data);
    m_data = nullptr;
    m_context = 0;
    m_inbox.reset();
    if (m_mappingListener)
        m_connection->removeListener(m_mappingListener);
    m_mappingListener = 0;
    freeKeymap();
    if (m_compose)
        xkb_compose_state_unref(m_compose);
    if (m_composeTable)
        xkb_compose_table_unref(m_composeTable);
    if (m_xkb)
        xkb_context_unref(m_xkb);
    m_compose = nullptr;
    m_composeTable = nullptr;
    m_xkb = nullptr;
}

void XRecordKeyListener::handle(quint8 type, quint8 keycode, quint16 state)
{
    KeyEvent event{.keycode = keycode, .state = state, .press = type == XCB_KEY_PRESS};
    if (m_state) {
        // The event carries the modifiers and the group it was typed with (the group in bits 13
        // and 14), so each key is read in its own state, whatever came before it.
        xkb_state_update_mask(m_state, state & 0xff, 0, 0, 0, 0, (state >> 13) & 0x3);
        const struct {
            const char* name;
            unsigned flag;
        } kModifiers[] = {{XKB_MOD_NAME_SHIFT, KeyCombination::Shift},
                          {XKB_MOD_NAME_CTRL, KeyCombination::Ctrl},
                          {XKB_MOD_NAME_ALT, KeyCombination::Alt},
                          {XKB_MOD_NAME_LOGO, KeyCombination::Super}};
        for (const auto& modifier : kModifiers)
            if (xkb_state_mod_name_is_active(m_state, modifier.name, XKB_STATE_MODS_EFFECTIVE) > 0)
                event.modifiers |= modifier.flag;
        const xkb_keysym_t keysym = xkb_state_key_get_one_sym(m_state, keycode);
        if (keysym != XKB_KEY_NoSymbol) {
            char name[64];
            if (xkb_keysym_get_name(keysym, name, sizeof name) > 0)
                event.key = QString::fromLatin1(name);
        }
        if (event.press) {
            char utf8[64] = {};
            if (m_compose && keysym != XKB_KEY_NoSymbol && xkb_compose_state_feed(m_compose, keysym) == XKB_COMPOSE_FEED_ACCEPTED) {
                switch (xkb_compose_state_get_status(m_compose)) {
                case XKB_COMPOSE_COMPOSED:
                    xkb_compose_state_get_utf8(m_compose, utf8, sizeof utf8);
                    xkb_compose_state_reset(m_compose);
                    break;
                case XKB_COMPOSE_CANCELLED:
                    xkb_compose_state_reset(m_compose);
                    break;
                case XKB_COMPOSE_COMPOSING:
                    break;
                case XKB_COMPOSE_NOTHING:
                    xkb_state_key_get_utf8(m_state, keycode, utf8, sizeof utf8);
                    break;
                }
            } else {
                xkb_state_key_get_utf8(m_state, keycode, utf8, sizeof utf8);
            }
            event.text = printable(QString::fromUtf8(utf8));
        }
    }
    const auto subscribers = m_subscribers;
    for (const auto& [token, subscriber] : subscribers)
        if (m_subscribers.count(token))
            subscriber(event);
}

} // namespace pelko
