#pragma once

namespace pelko {

// The desktop's accessibility switch: reading other apps' menus and selected text goes through
// the accessibility bus, which apps only serve while the switch is on.
class AccessibilitySwitch {
public:
    virtual ~AccessibilitySwitch() = default;

    // Whether the switch is on now; false when it cannot be read. May wait for a reply from the
    // session bus, so it is asked off the main thread; safe to call from any thread.
    virtual bool isEnabled() const = 0;
    // Turns the switch on or off for the whole desktop (apps start serving the bus at once);
    // false when the desktop did not take it. Waits like isEnabled().
    virtual bool setEnabled(bool on) = 0;
};

} // namespace pelko
