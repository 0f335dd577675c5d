#pragma once

#include "platform/InputMethod.h"

#include <QString>

namespace pelko {

// Asks the running input method framework, if any, whether a composing input method is active.
// Neither framework tells other programs whether a composition is under way in some window; what
// both tell is which input method is active, and one other than a plain keyboard layout composes
// (as the input modes of Chinese, Japanese or Korean do):
// - Fcitx 5 (org.fcitx.Fcitx5 on the session bus, /controller, org.fcitx.Fcitx.Controller1):
//   State() is 2 while an input method is active, and CurrentInputMethod() names it; the plain
//   layouts are named "keyboard-<layout>".
// - IBus: its daemon owns org.freedesktop.IBus on the session bus, but answers on a bus of its own
//   (the address in $IBUS_ADDRESS or in its file under ~/.config/ibus/bus); the GlobalEngine
//   property of /org/freedesktop/IBus names the engine, the plain layouts being "xkb:...".
// Each question waits at most kTimeoutMs, and is asked only when a snippet keyword was typed.
class DBusInputMethod final : public InputMethod {
public:
    static constexpr int kTimeoutMs = 150;

    bool isComposing() override;

    // The engine names that compose (for the tests).
    static bool fcitxComposes(int state, const QString& inputMethod);
    static bool ibusComposes(const QString& engine);

private:
    bool fcitxIsComposing();
    bool ibusIsComposing();
};

} // namespace pelko
