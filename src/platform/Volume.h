#pragma once

#include <optional>

namespace pelko {

// The system's output volume (the default output device of the sound server).
class Volume {
public:
    virtual ~Volume() = default;
    // Sets every channel of the default output to `percent` (0...100) of its normal level and
    // unmutes it above 0; false when no sound server or no output device answered.
    virtual bool setLevel(int percent) = 0;
    // The default output's level in percent (the loudest channel), none when it cannot be read.
    virtual std::optional<int> level() = 0;
};

} // namespace pelko
