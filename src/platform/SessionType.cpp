/*
 * Classifies the session from its display variables and gates the X11-only features on that kind.
 */
#include "platform/SessionType.h"

namespace pelko {

SessionKind sessionKindOf(const SessionVariables& variables)
{
    const bool waylandSession = variables.xdgSessionType == QLatin1String("wayland");
    // Checked before DISPLAY, which a Wayland session may also carry.
    if (!variables.waylandDisplay.isEmpty() || waylandSession)
        return SessionKind::Wayland;
    if (!variables.display.isEmpty())
        return SessionKind::X11;
    return SessionKind::None;
}

Availability SessionType::requireX11() const
{
    return isX11() ? Availability::yes() : Availability::no(needsX11SessionReason());
}

} // namespace pelko
