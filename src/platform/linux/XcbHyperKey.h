#pragma once

#include "platform/HyperKeyMapping.h"

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace pelko {

class XcbConnection;

// The hyper key on the X server's keyboard map: the Caps Lock keycode gets the F18 keysym in
// every column and leaves the Lock modifier; clearing gives it Caps_Lock and Lock back. The
// server carries the change into its XKB keymap for every client.
class XcbHyperKey final : public HyperKeyMapping {
public:
    // `connection` may be null (no X11 session): both operations are unavailable with `reason`.
    XcbHyperKey(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability);

    Availability apply() override;
    Availability clear() override;

    static constexpr xcb_keysym_t kCapsLock = 0xffe5;
    static constexpr xcb_keysym_t kF18 = 0xffcf;
    // The Caps Lock key of the evdev keycodes, the one a cleared mapping returns to when no key
    // produces Caps_Lock any more.
    static constexpr xcb_keycode_t kEvdevCapsLock = 66;

private:
    Availability remap(xcb_keysym_t from, xcb_keysym_t to, bool lock);
    std::vector<xcb_keycode_t> keycodesWith(xcb_keysym_t keysym) const;

    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
};

} // namespace pelko
