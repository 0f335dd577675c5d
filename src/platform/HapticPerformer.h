#pragma once

#include "core/settings/Haptics.h"
#include "platform/Availability.h"

#include <QString>

namespace pelko {

// The device that gives light feedback under the user's hand while the settings window's
// controls are worked. Linux has none: its backend reports the feedback unavailable, and nothing
// that gives feedback is installed then.
class HapticPerformer {
public:
    virtual ~HapticPerformer() = default;

    virtual Availability availability() const = 0;
    // Gives the pattern now. Only called while available.
    virtual void perform(Haptics::Pattern pattern) = 0;
};

inline QString hapticsUnavailableReason()
{
    return QStringLiteral("Haptic feedback is not available on this system.");
}

} // namespace pelko
