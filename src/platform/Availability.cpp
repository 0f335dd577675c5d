/*
 * Builds the shared unavailability reasons, translated through Localization each time one is asked
 * for.
 */
#include "platform/Availability.h"

#include "core/i18n/Localization.h"

namespace pelko {

QString needsX11SessionReason()
{
    return Localization::string(QStringLiteral("This needs an X11 session."));
}

QString noSessionBusReason()
{
    return Localization::string(QStringLiteral("No session bus is running."));
}

} // namespace pelko
