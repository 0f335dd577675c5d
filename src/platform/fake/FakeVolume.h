#pragma once

#include "platform/Volume.h"

#include <vector>

namespace pelko {

// A sound server in memory: remembers every level set; `available` false makes it refuse.
class FakeVolume final : public Volume {
public:
    bool setLevel(int percent) override
    {
        if (!available)
            return false;
        levels.push_back(percent);
        return true;
    }
    std::optional<int> level() override
    {
        if (!available || levels.empty())
            return std::nullopt;
        return levels.back();
    }

    bool available = true;
    std::vector<int> levels;
};

} // namespace pelko
