/*
 * Reads the three session variables once and keeps the kind sessionKindOf derives from them.
 */
#include "platform/linux/LinuxSessionType.h"

#include <QtGlobal>

namespace pelko {

LinuxSessionType::LinuxSessionType()
    : m_kind(sessionKindOf({qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                            qEnvironmentVariable("XDG_SESSION_TYPE")}))
{
}

} // namespace pelko
