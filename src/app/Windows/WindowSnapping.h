#pragma once

#include "core/windows/WindowPlacement.h"
#include "platform/ActiveWindows.h"

#include <QString>

#include <functional>
#include <optional>

namespace pelko {

class Preferences;
class WindowFocus;

// Moves the window of the app the user came from to one of the window positions: the rows of the
// built-in command table and the window-position shortcuts both go through here, on the window
// service's geometry requests (EWMH on X11). Reads the settings "windowGap" (pixels, 0 to 48) and
// "windowCycling" (repeated half snaps step through half, two thirds and a third; on unless
// turned off) at each snap, and remembers the last snap for the cycling. Main thread only.
class WindowSnapping {
public:
    struct Context {
        Preferences& prefs;
        WindowFocus& focus;
        // The app that was in front before the palette opened; none when there was none.
        std::function<std::optional<FrontApp>()> previousApp;
    };

    explicit WindowSnapping(Context context) : m_context(std::move(context)) {}

    // Snaps the window to the position named by its raw value ("leftHalf"). None when it moved,
    // else why not: the window service's reason where windows cannot be moved (no X11 session),
    // "No window to move." when there is no window to move.
    std::optional<QString> apply(const QString& position);

private:
    Context m_context;
    std::optional<WindowPlacement::LastSnap> m_last;
};

} // namespace pelko
