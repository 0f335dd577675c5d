#pragma once

#include "platform/HapticPerformer.h"

#include <vector>

namespace pelko {

// Records each pattern given; unavailable (as on Linux) until a test says otherwise.
class FakeHapticPerformer final : public HapticPerformer {
public:
    bool available = false;
    std::vector<Haptics::Pattern> performed;

    Availability availability() const override
    {
        return available ? Availability::yes() : Availability::no(hapticsUnavailableReason());
    }
    void perform(Haptics::Pattern pattern) override { performed.push_back(pattern); }
};

} // namespace pelko
