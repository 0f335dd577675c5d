/*
 * Turns the Caps Lock key into an F18 key and back by rewriting the X server's core keyboard map
 * and modifier map. remap() finds the keycodes whose first keysym is the source and fills all
 * their keysym columns with the target. It then rewrites the Lock row of the modifier map,
 * removing those keycodes or adding them back. Both operations return yes when the map already
 * looks done, so a repeated call changes nothing.
 */
#include "platform/linux/XcbHyperKey.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/linux/XcbConnection.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pelko {

namespace {

struct KeyboardMap {
    xcb_keycode_t first = 0;
    int count = 0;
    int perKeycode = 0;
    std::vector<xcb_keysym_t> keysyms;
};

std::optional<KeyboardMap> readKeyboardMap(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    KeyboardMap map;
    map.first = setup->min_keycode;
    // Covers every keycode the server reports; for example, 8 to 255 gives 248 in one request.
    map.count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, map.first, uint8_t(map.count)), nullptr);
    if (!reply)
        return std::nullopt;
    map.perKeycode = reply->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    // The table is flat: keycode first + i has its columns from index i * perKeycode onwards.
    map.keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(reply));
    std::free(reply);
    return map;
}

Availability failed(const char* what)
{
    qCWarning(pelkoLog, "The hyper key could not be changed: %s", what);
    // The details go only to the log; the caller gets one translated message.
    return Availability::no(Localization::string(QStringLiteral("The keyboard map could not be changed.")));
}

} // namespace

XcbHyperKey::XcbHyperKey(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability))
{
    if (m_availability && !m_connection)
        m_availability = Availability::no(needsX11SessionReason());
}

std::vector<xcb_keycode_t> XcbHyperKey::keycodesWith(xcb_keysym_t keysym) const
{
    std::vector<xcb_keycode_t> codes;
    const std::optional<KeyboardMap> map = readKeyboardMap(m_connection->get());
    // Each call reads the whole map from the server. Only the first column, the unshifted keysym,
    // is compared.
    if (!map || map->perKeycode == 0)
        return codes;
    for (int i = 0; i < map->count; ++i)
        if (map->keysyms[size_t(i * map->perKeycode)] == keysym)
            codes.push_back(xcb_keycode_t(map->first + i));
    return codes;
}

Availability XcbHyperKey::apply()
{
    if (!m_availability)
        return m_availability;
    return remap(kCapsLock, kF18, false);
}

Availability XcbHyperKey::clear()
{
    if (!m_availability)
        return m_availability;
    return remap(kF18, kCapsLock, true);
}

Availability XcbHyperKey::remap(xcb_keysym_t from, xcb_keysym_t to, bool lock)
{
    xcb_connection_t* c = m_connection->get();
    if (m_connection->isBroken())
        return Availability::no(XcbConnection::lostReason());
    const std::optional<KeyboardMap> map = readKeyboardMap(c);
    if (!map || map->perKeycode == 0)
        return failed("the keyboard map could not be read");

    std::vector<xcb_keycode_t> codes = keycodesWith(from);
    // When clearing, a key that already produces Caps_Lock means the map is already restored.
    if (from == kF18) {
        // Only the Caps Lock key goes back; a real F18 key keeps its F18.
        if (!keycodesWith(kCapsLock).empty())
            return Availability::yes();
        // Among the F18 keys only keycode 66 is restored; if no F18 sits on 66, there is nothing
        // to undo.
        codes.erase(std::remove_if(codes.begin(), codes.end(), [](xcb_keycode_t k) { return k != kEvdevCapsLock; }),
                    codes.end());
        if (codes.empty())
            return Availability::yes();
    }
    if (codes.empty()) {
        if (!keycodesWith(to).empty())
            return Availability::yes(); // applied before, by an earlier launch
        // Reached only when no key carries either the source keysym or the target keysym.
        return Availability::no(Localization::string(QStringLiteral("This keyboard has no Caps Lock key.")));
    }

    for (const xcb_keycode_t code : codes) {
        // Every column gets the target, so Shift or another level cannot bring back the old
        // keysym.
        const std::vector<xcb_keysym_t> column(size_t(map->perKeycode), to);
        // Each change is checked synchronously, and the loop stops at the first refused key.
        const xcb_generic_error_t* error = xcb_request_check(
            c, xcb_change_keyboard_mapping_checked(c, 1, code, uint8_t(map->perKeycode), column.data()));
        if (error) {
            std::free(const_cast<xcb_generic_error_t*>(error));
            return failed("the server refused the new key");
        }
    }

    // Caps Lock locks through the Lock modifier: the remapped key leaves it, the restored key
    // joins it again.
    xcb_get_modifier_mapping_reply_t* modifiers = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (!modifiers)
        return failed("the modifier map could not be read");
    const int perModifier = modifiers->keycodes_per_modifier;
    // The map has 8 rows of keycodes_per_modifier entries. It is copied so it can be edited after
    // the reply is freed.
    std::vector<xcb_keycode_t> table(xcb_get_modifier_mapping_keycodes(modifiers),
                                     xcb_get_modifier_mapping_keycodes(modifiers) + 8 * perModifier);
    std::free(modifiers);
    const int lockRow = 1; // Shift, Lock, Control, Mod1...
    std::vector<xcb_keycode_t> lockKeys;
    for (int i = 0; i < perModifier; ++i) {
        const xcb_keycode_t k = table[size_t(lockRow * perModifier + i)];
        // Other Lock keys stay, while the remapped keycodes are dropped from the row; zero entries
        // are unused slots.
        if (k && std::find(codes.begin(), codes.end(), k) == codes.end())
            lockKeys.push_back(k);
    }
    if (lock)
        lockKeys.insert(lockKeys.end(), codes.begin(), codes.end());
    int width = perModifier;
    // Example: with perModifier 2 and three Lock keys, every row becomes 3 wide, old entries keep
    // their places and the third slot is 0.
    if (int(lockKeys.size()) > width) {
        // Widen every row to fit the Lock row.
        std::vector<xcb_keycode_t> wider(size_t(8 * lockKeys.size()), 0);
        for (int row = 0; row < 8; ++row)
            for (int i = 0; i < perModifier; ++i)
                wider[size_t(row) * lockKeys.size() + size_t(i)] = table[size_t(row * perModifier + i)];
        table = std::move(wider);
        width = int(lockKeys.size());
    }
    // Unused slots of the Lock row are zeroed.
    for (int i = 0; i < width; ++i)
        table[size_t(lockRow * width + i)] = i < int(lockKeys.size()) ? lockKeys[size_t(i)] : 0;
    xcb_set_modifier_mapping_reply_t* set =
        xcb_set_modifier_mapping_reply(c, xcb_set_modifier_mapping(c, uint8_t(width), table.data()), nullptr);
    // The server answers Busy rather than Success when a key that would become a modifier is held
    // down, hence the message below.
    const bool ok = set && set->status == XCB_MAPPING_STATUS_SUCCESS;
    std::free(set);
    // The synchronous replies may have queued events such as the mapping notification.
    m_connection->scheduleDrain();
    if (!ok)
        return failed("the modifier map was refused (a key is held down)");
    return Availability::yes();
}

} // namespace pelko
