#pragma once

#include "app/Model/PaletteMode.h"
#include "core/hotkeys/KeyCombination.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Preferences;
class ShortcutRegistrar;

// The app's fixed global shortcuts: their names (each the storage name the registrar keeps the
// user's choice under), their defaults on this desktop and what each does.
namespace Hotkeys {

struct Name {
    const char* name;
    std::optional<KeyCombination> defaultShortcut;
};

// The 24 names in declaration order. Only the palette (Ctrl+Space) and clipboard history
// (Ctrl+Alt+V) have defaults here: the others, window positions included, collide with common
// desktop bindings and wait until the user records them.
const std::vector<Name>& names();

// A window position paired with the name of its shortcut, in the order the settings list them.
struct WindowBinding {
    QString position; // "leftHalf", ...; also the binding's id
    QString name;     // "windowLeftHalf", ...
    const QString& id() const { return position; }
    bool operator==(const WindowBinding&) const = default;
};
const std::vector<WindowBinding>& windowBindings();

// What the shortcuts act on. The palette, privacy mode, dictation, selected text and window
// tools belong to other parts of the app; each hook may stay empty until they exist (the
// shortcut then does nothing).
struct Actions {
    std::function<bool()> paletteVisible;
    std::function<PaletteMode()> paletteMode;
    std::function<void(const PaletteMode& mode, const QString& query)> showPalette;
    std::function<void()> hidePalette;
    std::function<void(bool on)> setPrivacyMode;
    // The front app's selected text: through accessibility first, then by copying; empty when
    // neither gives one. Called on the main thread when the shortcut fires.
    std::function<void(std::function<void(const QString& text)> done)> selectedText;
    std::function<bool()> dictationDisabled;
    std::function<bool()> dictationListening;
    std::function<void()> startDictation;
    std::function<void()> stopDictationAndPaste;
    std::function<void(const QString& position)> applyWindowPosition;
    std::function<bool()> windowsDisabled;
    std::function<void()> cycleFrontAppWindows;
};

// Declares every name (writing missing defaults) and attaches the handlers, once per process.
void install(ShortcutRegistrar& registrar, Preferences& preferences, Actions actions);

// The palette toggle of the fixed shortcuts: hide when visible in `mode` (any mode for root),
// else show in `mode` with an empty query.
void togglePalette(const Actions& actions, const PaletteMode& mode);

} // namespace Hotkeys

} // namespace pelko
