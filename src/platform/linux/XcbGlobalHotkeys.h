#pragma once

#include "platform/GlobalHotkeys.h"

#include <xcb/xcb.h>

#include <memory>
#include <vector>

struct _XCBKeySymbols;

namespace pelko {

class XcbConnection;

// Global hotkeys as passive key grabs on the root window. Each combination is grabbed once per
// keycode that produces its keysym and once more for every combination of Caps Lock and Num Lock,
// so that a lit lock key does not swallow the shortcut. XKB's detectable auto-repeat is asked
// for, so a held key repeats as presses only and its single release marks the key-up.
class XcbGlobalHotkeys final : public GlobalHotkeys {
    Q_OBJECT
public:
    // `connection` may be null (no X11 session): every grab is then unavailable with `reason`.
    XcbGlobalHotkeys(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability);
    ~XcbGlobalHotkeys() override;

    Availability availability() const override;
    Availability grab(const KeyCombination& combination) override;
    void release(const KeyCombination& combination) override;

private:
    struct Grab {
        KeyCombination combination;
        std::vector<xcb_keycode_t> keycodes;
        uint16_t modifiers = 0;
        bool down = false;
    };

    void readModifierMapping();
    std::vector<xcb_keycode_t> keycodesOf(const QString& keyName) const;
    std::vector<uint16_t> lockVariants() const;
    Availability grabKeys(Grab& grab);
    void ungrabKeys(const Grab& grab);
    void handle(const xcb_generic_event_t& event);
    void connectionLost(const QString& reason);

    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
    _XCBKeySymbols* m_symbols = nullptr;
    uint16_t m_numLockMask = 0;
    std::vector<Grab> m_grabs;
    int m_listener = 0;
};

// The X modifier mask of a combination's modifiers (Alt is Mod1, Super is Mod4).
uint16_t xcbModifierMask(unsigned modifiers);

} // namespace pelko
