/*
 * Registers global shortcuts as passive key grabs on the root window of the shared X connection
 * and reports their presses and releases as signals. Each combination becomes a Grab that holds
 * its X modifier mask and the keycodes that produce its key's keysym; every keycode is grabbed
 * under each lock variant. Grabbing is all-or-nothing, and BadAccess is read as another program
 * holding the shortcut. Key events arrive through an XcbConnection listener. A mapping change
 * ungrabs everything, refreshes the keysym table and the Num Lock mask, and grabs again. A lost
 * connection makes every later grab unavailable.
 */
#include "platform/linux/XcbGlobalHotkeys.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/linux/XcbConnection.h"

#include <xcb/xcb_keysyms.h>
// xkb.h names a field "explicit", which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>

namespace pelko {

namespace {

// The X protocol error code for BadAccess, which a grab gets when another client already grabs the
// same key and modifiers.
constexpr uint8_t kBadAccess = 10;
constexpr xcb_keysym_t kNumLockKeysym = 0xff7f;

// The name is first tried exactly; only when that finds no keysym is case ignored, so a name typed
// in another case still resolves.
xcb_keysym_t keysymOf(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    xcb_keysym_t keysym = xkb_keysym_from_name(utf8.constData(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol)
        keysym = xkb_keysym_from_name(utf8.constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    return keysym;
}

void enableDetectableAutoRepeat(xcb_connection_t* c)
{
    // XKB requests need UseExtension first. A server without XKB answers with supported false or
    // with no reply.
    xcb_xkb_use_extension_reply_t* use =
        xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    std::free(use);
    if (!supported) {
        qCInfo(pelkoLog, "The X server has no XKB: a held shortcut key may repeat its key-up");
        return;
    }
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // Sets the flag by naming it in both the change mask and the value. The reply only confirms
    // this and is freed unread.
    std::free(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
}

} // namespace

uint16_t xcbModifierMask(unsigned modifiers)
{
    // Example: Ctrl+Alt gives XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 = 0x04 | 0x08 = 0x0C.
    uint16_t mask = 0;
    if (modifiers & KeyCombination::Shift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & KeyCombination::Ctrl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & KeyCombination::Alt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & KeyCombination::Super)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

XcbGlobalHotkeys::XcbGlobalHotkeys(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability))
{
    // A session that allows X11 but has no open connection is still refused, with the X11-session
    // reason.
    if (m_availability && !m_connection)
        m_availability = Availability::no(needsX11SessionReason());
    if (!m_availability)
        return;
    xcb_connection_t* c = m_connection->get();
    enableDetectableAutoRepeat(c);
    // The keysym table must exist before readModifierMapping, which looks up Num Lock in it.
    m_symbols = xcb_key_symbols_alloc(c);
    readModifierMapping();
    m_listener = m_connection->addListener([this](const xcb_generic_event_t& event) { handle(event); });
    connect(m_connection.get(), &XcbConnection::lost, this, &XcbGlobalHotkeys::connectionLost);
    // Events may already be waiting in the library's queue after the synchronous requests above.
    m_connection->scheduleDrain();
}

XcbGlobalHotkeys::~XcbGlobalHotkeys()
{
    if (m_connection) {
        // The listener is removed first so no event reaches this half-destroyed object.
        m_connection->removeListener(m_listener);
        if (!m_connection->isBroken()) {
            for (const Grab& grab : m_grabs)
                ungrabKeys(grab);
            // Ungrab requests are unchecked and only buffered; the flush sends them before the
            // object goes.
            xcb_flush(m_connection->get());
        }
    }
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
}

Availability XcbGlobalHotkeys::availability() const
{
    return m_availability;
}

void XcbGlobalHotkeys::readModifierMapping()
{
    // Cleared first so that a failed read leaves no Num Lock variant.
    m_numLockMask = 0;
    xcb_connection_t* c = m_connection->get();
    xcb_get_modifier_mapping_reply_t* reply = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (!reply)
        return;
    const std::vector<xcb_keycode_t> numLock = [&] {
        std::vector<xcb_keycode_t> codes;
        if (xcb_keycode_t* found = xcb_key_symbols_get_keycode(m_symbols, kNumLockKeysym)) {
            for (xcb_keycode_t* k = found; *k != XCB_NO_SYMBOL; ++k)
                codes.push_back(*k);
            std::free(found);
        }
        return codes;
    }();
    const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    // The eight rows are Shift, Lock, Control and Mod1 to Mod5. A row holding any Num Lock keycode
    // sets its bit, and if several rows hold one, the last wins. Example: Num_Lock on keycode 77
    // listed in the Mod2 row (index 4) gives 1 << 4 = 0x10.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = map[modifier * perModifier + i];
            if (code != 0 && std::find(numLock.begin(), numLock.end(), code) != numLock.end())
                m_numLockMask = uint16_t(1u << modifier);
        }
    }
    std::free(reply);
}

std::vector<xcb_keycode_t> XcbGlobalHotkeys::keycodesOf(const QString& keyName) const
{
    std::vector<xcb_keycode_t> codes;
    const xcb_keysym_t keysym = keysymOf(keyName);
    if (keysym == XKB_KEY_NoSymbol)
        return codes;
    // The library returns a heap list ended by XCB_NO_SYMBOL. Duplicates are dropped so each
    // keycode is grabbed once.
    if (xcb_keycode_t* found = xcb_key_symbols_get_keycode(m_symbols, keysym)) {
        for (xcb_keycode_t* k = found; *k != XCB_NO_SYMBOL; ++k)
            if (std::find(codes.begin(), codes.end(), *k) == codes.end())
                codes.push_back(*k);
        std::free(found);
    }
    return codes;
}

std::vector<uint16_t> XcbGlobalHotkeys::lockVariants() const
{
    // Without Num Lock in the map there are two variants; with it there are four. Example: with
    // Num Lock on Mod2, Ctrl+Alt (0x0C) is grabbed as 0x0C, 0x0E, 0x1C and 0x1E.
    std::vector<uint16_t> variants = {0, XCB_MOD_MASK_LOCK};
    if (m_numLockMask) {
        variants.push_back(m_numLockMask);
        variants.push_back(uint16_t(m_numLockMask | XCB_MOD_MASK_LOCK));
    }
    return variants;
}

Availability XcbGlobalHotkeys::grabKeys(Grab& grab)
{
    // Keycodes are looked up anew on every call, so regrabbing after a mapping change picks up
    // keys that moved.
    grab.keycodes = keycodesOf(grab.combination.key);
    if (grab.keycodes.empty())
        return Availability::no(Localization::string(QStringLiteral("This key is not on the keyboard.")));
    xcb_connection_t* c = m_connection->get();
    std::vector<xcb_void_cookie_t> cookies;
    // Every checked request is sent before any is checked, so all errors come back in one round
    // trip rather than one per request.
    for (const xcb_keycode_t code : grab.keycodes)
        for (const uint16_t variant : lockVariants())
            cookies.push_back(xcb_grab_key_checked(c, 1, m_connection->root(), uint16_t(grab.modifiers | variant), code,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool failed = false;
    bool taken = false;
    for (const xcb_void_cookie_t cookie : cookies) {
        // Every cookie is checked even after a failure, so each error is freed and a BadAccess is
        // found wherever it appears.
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            failed = true;
            taken = taken || error->error_code == kBadAccess;
            if (error->error_code != kBadAccess)
                qCWarning(pelkoLog, "Grabbing %s failed with X error %d", qPrintable(grab.combination.toStorageText()),
                          int(error->error_code));
            std::free(error);
        }
    }
    // Waiting for the checks may have queued events without waking the socket notifier.
    m_connection->scheduleDrain();
    if (!failed)
        return Availability::yes();
    // A partial grab would fire under some lock states only: give back what was taken.
    ungrabKeys(grab);
    xcb_flush(c);
    // Any failure other than BadAccess gives the generic refusal; a BadAccess among the errors
    // takes precedence.
    if (!taken)
        return Availability::no(Localization::string(QStringLiteral("The X server refused this shortcut.")));
    qCWarning(pelkoLog, "The shortcut %s is held by another program", qPrintable(grab.combination.displayText()));
    return Availability::no(Localization::string(takenByAnotherProgramReason()));
}

void XcbGlobalHotkeys::ungrabKeys(const Grab& grab)
{
    // Ungrabbing a combination held by another client does nothing to that client's grab.
    for (const xcb_keycode_t code : grab.keycodes)
        for (const uint16_t variant : lockVariants())
            xcb_ungrab_key(m_connection->get(), code, m_connection->root(), uint16_t(grab.modifiers | variant));
}

Availability XcbGlobalHotkeys::grab(const KeyCombination& combination)
{
    // Returns the stored reason, which is the session's, the missing connection's or the lost
    // connection's.
    if (!m_availability)
        return m_availability;
    if (m_connection->isBroken())
        return Availability::no(XcbConnection::lostReason());
    // A combination that is already grabbed is reported available without sending new requests.
    for (const Grab& existing : m_grabs)
        if (existing.combination == combination)
            return Availability::yes();
    Grab grab{combination, {}, xcbModifierMask(combination.modifiers), false};
    const Availability result = grabKeys(grab);
    // Only a complete grab is kept; a failure leaves nothing in m_grabs.
    if (result)
        m_grabs.push_back(std::move(grab));
    return result;
}

void XcbGlobalHotkeys::release(const KeyCombination& combination)
{
    const auto it = std::find_if(m_grabs.begin(), m_grabs.end(),
                                 [&](const Grab& g) { return g.combination == combination; });
    if (it == m_grabs.end())
        return;
    // On a broken connection the grab is forgotten without sending requests.
    if (!m_connection->isBroken()) {
        ungrabKeys(*it);
        xcb_flush(m_connection->get());
    }
    m_grabs.erase(it);
}

void XcbGlobalHotkeys::handle(const xcb_generic_event_t& event)
{
    // Masking with 0x7f drops the bit X sets on events sent with SendEvent, so those events are
    // matched too.
    const uint8_t type = event.response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        // The keyboard layout changed: the same keysyms may sit on other keycodes now.
        xcb_refresh_keyboard_mapping(m_symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(
                                                    const_cast<xcb_generic_event_t*>(&event)));
        // Ungrabbing uses the old keycodes still stored in each Grab, before grabKeys replaces
        // them.
        for (const Grab& grab : m_grabs)
            ungrabKeys(grab);
        readModifierMapping();
        for (Grab& grab : m_grabs)
            if (!grabKeys(grab))
                grab.keycodes.clear();
        xcb_flush(m_connection->get());
        return;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return;
    const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
    const uint16_t relevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    // The Lock and Num Lock bits are masked off so that every lock variant maps to the same
    // combination.
    const uint16_t modifiers = key.state & relevant;
    for (Grab& grab : m_grabs) {
        if (std::find(grab.keycodes.begin(), grab.keycodes.end(), key.detail) == grab.keycodes.end())
            continue;
        if (type == XCB_KEY_PRESS && grab.modifiers == modifiers) {
            // With detectable auto-repeat a held key sends repeated presses only; the down flag
            // turns them into one pressed signal.
            if (!grab.down) {
                grab.down = true;
                // Copied because a slot may grab or release and so move or erase this Grab.
                const KeyCombination combination = grab.combination;
                emit pressed(combination);
            }
            return;
        }
        // The release counts whatever modifiers are still held: they may be let go first.
        if (type == XCB_KEY_RELEASE && grab.down) {
            // Clearing the flag lets the next press fire again.
            grab.down = false;
            const KeyCombination combination = grab.combination;
            emit released(combination);
            return;
        }
    }
}

void XcbGlobalHotkeys::connectionLost(const QString& reason)
{
    qCWarning(pelkoLog, "Global hotkeys stopped: %s", qPrintable(reason));
    // Later grab() calls return this reason; existing grabs stay listed but receive no more
    // events.
    m_availability = Availability::no(reason);
    emit lost(reason);
}

} // namespace pelko
