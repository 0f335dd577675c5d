/*
 * Turns an extension's desktop shortcut into the keys to post, by a linear walk over a twelve-row
 * table of X keysym names followed by a mapping of the modifier flags onto Ctrl, Alt and Shift.
 */
#include "core/extensions/DesktopShortcut.h"

#include <array>
#include <utility>

namespace pelko {

namespace {

// Virtual key number → X keysym name.
constexpr std::array<std::pair<quint16, const char*>, 12> kKeysyms{{
    {DesktopShortcut::A, "a"},
    {DesktopShortcut::G, "g"},
    {DesktopShortcut::X, "x"},
    {DesktopShortcut::V, "v"},
    {DesktopShortcut::Y, "y"},
    {DesktopShortcut::T, "t"},
    {DesktopShortcut::O, "o"},
    {DesktopShortcut::P, "p"},
    {DesktopShortcut::L, "l"},
    {DesktopShortcut::K, "k"},
    {DesktopShortcut::Comma, "comma"},
    {DesktopShortcut::N, "n"},
}};

} // namespace

std::optional<KeyCombination> DesktopShortcut::combination() const
{
    for (const auto& [code, keysym] : kKeysyms) {
        if (code != keyCode)
            continue;
        KeyCombination combination;
        combination.key = QString::fromLatin1(keysym);
        // Control maps to Ctrl as Command does.
        if (flags & (kCommand | kControl))
            combination.modifiers |= KeyCombination::Ctrl;
        if (flags & kOption)
            combination.modifiers |= KeyCombination::Alt;
        if (flags & kShift)
            combination.modifiers |= KeyCombination::Shift;
        return combination;
    }
    // A key number with no row, such as 1, gives no combination whatever the flags hold.
    return std::nullopt;
}

} // namespace pelko
