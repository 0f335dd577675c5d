#pragma once

#include "core/hotkeys/KeyCombination.h"

#include <QtGlobal>

#include <optional>

namespace pelko {

// A desktop app's own keyboard shortcut, as the extensions that drive such apps write it: a
// hardware-independent virtual key number and modifier flags. combination() turns it into the
// keys posted on this system, where Command is Ctrl, Option is Alt and Shift stays Shift.
struct DesktopShortcut {
    static constexpr quint32 kShift = 0x20000;
    static constexpr quint32 kControl = 0x40000;
    static constexpr quint32 kOption = 0x80000;
    static constexpr quint32 kCommand = 0x100000;

    // The virtual key numbers the extensions use.
    enum Key : quint16 {
        A = 0,
        G = 5,
        X = 7,
        V = 9,
        Y = 16,
        T = 17,
        O = 31,
        P = 35,
        L = 37,
        K = 40,
        Comma = 43,
        N = 45,
    };

    quint16 keyCode = 0;
    quint32 flags = 0;

    // The combination to post; none for a key number the table does not know.
    std::optional<KeyCombination> combination() const;

    // Ctrl+V, the paste that follows a shortcut when text goes with it.
    static DesktopShortcut paste() { return {V, kCommand}; }

    bool operator==(const DesktopShortcut&) const = default;
};

} // namespace pelko
