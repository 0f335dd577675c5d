/*
 * Turns a position name into a new outer rectangle for the previously active app's window, sets it
 * through WindowFocus, and remembers the result so the next snap to the same position can cycle.
 */
#include "app/Windows/WindowSnapping.h"

#include "core/prefs/Preferences.h"
#include "gui/ScreenPixels.h"
#include "platform/WindowFocus.h"

#include <algorithm>
#include <cmath>

namespace pelko {

std::optional<QString> WindowSnapping::apply(const QString& raw)
{
    using WindowPlacement::Position;
    const QString noWindow = QStringLiteral("No window to move.");
    const std::optional<Position> position = WindowPlacement::position(raw);
    if (!position)
        return noWindow;
    if (const Availability available = m_context.focus.availability(); !available)
        return available.reason;
    // Without a previousApp callback, or when it returns none, there is no window and the call
    // ends with the no-window message.
    const std::optional<FrontApp> app = m_context.previousApp ? m_context.previousApp() : std::nullopt;
    const std::optional<QRect> inside = app ? m_context.focus.windowGeometry(*app) : std::nullopt;
    if (!inside)
        return noWindow;
    // The places are for the whole window, its title bar and borders included.
    const QMargins frame = m_context.focus.frameExtents(*app);
    // Frame extents are added here and taken off again before setting, so the placement math works
    // on outer rectangles while the window service gets the inner geometry.
    const std::optional<QRect> current = inside->marginsAdded(frame);
    const std::vector<QRect> screens = ScreenPixels::screens(true);
    const int screen = ScreenPixels::screenOf(*current, screens);
    if (screen < 0)
        return noWindow;

    QRect target;
    if (*position == Position::nextDisplay) {
        target = WindowPlacement::nextDisplay(*current, screens, screen);
    } else {
        const QRect area = screens[size_t(screen)];
        const double setting = m_context.prefs.doubleValue(QStringLiteral("windowGap")).value_or(0);
        // The setting is clamped to 0..kMaxGap and then rounded, so 12.6 becomes 13 and a negative
        // setting becomes 0.
        const int gap = int(std::lround(std::clamp(setting, 0.0, double(WindowPlacement::kMaxGap))));
        const QRect inner = gap > 0 ? area.adjusted(gap, gap, -gap, -gap) : area;
        target = WindowPlacement::rect(*position, inner, *current);
        if (m_context.prefs.boolValue(QStringLiteral("windowCycling")).value_or(true))
            if (const std::optional<QRect> cycled = WindowPlacement::cycle(*position, *current, inner, m_last))
                target = *cycled;
        // applyGap runs after cycling, on whichever rectangle was chosen.
        target = WindowPlacement::applyGap(target, area, *position, gap);
    }
    if (!m_context.focus.setWindowGeometry(*app, target.marginsRemoved(frame)))
        return noWindow;
    // Only a successful move is remembered, so a failed one leaves the cycling state as it was.
    m_last = WindowPlacement::LastSnap{*position, target};
    return std::nullopt;
}

} // namespace pelko
