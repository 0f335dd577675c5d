#pragma once

#include "platform/SyntheticKeys.h"

#include <vector>

namespace pelko {

// Synthetic keys that are only recorded.
class FakeSyntheticKeys final : public SyntheticKeys {
public:
    Availability availability() const override { return available; }
    bool post(const KeyCombination& combination) override
    {
        posted.push_back(combination);
        return true;
    }

    std::vector<KeyCombination> posted;
    // As on Wayland, Availability::no(needsX11SessionReason()).
    Availability available = Availability::yes();
};

} // namespace pelko
