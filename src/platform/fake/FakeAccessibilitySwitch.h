#pragma once

#include "platform/AccessibilitySwitch.h"

#include <atomic>

namespace pelko {

// An accessibility switch that tests turn on and off; off until set.
class FakeAccessibilitySwitch final : public AccessibilitySwitch {
public:
    bool isEnabled() const override { return enabled.load(); }
    bool setEnabled(bool on) override
    {
        if (refusesChange)
            return false;
        enabled = on;
        return true;
    }

    std::atomic<bool> enabled{false};
    std::atomic<bool> refusesChange{false};
};

} // namespace pelko
