#pragma once

#include "platform/HapticPerformer.h"

namespace pelko {

// Linux desktops have no shared haptic device: the feedback is unavailable, always.
class NoHapticPerformer final : public HapticPerformer {
public:
    Availability availability() const override { return Availability::no(hapticsUnavailableReason()); }
    // Never called while unavailable; there is nothing to drive.
    void perform(Haptics::Pattern) override {}
};

} // namespace pelko
