#pragma once

#include "platform/Volume.h"

namespace pelko {

// The output volume through the PulseAudio client library, which PipeWire's pulse server also
// answers. Each call opens its own short connection and waits at most two seconds.
class LinuxVolume final : public Volume {
public:
    bool setLevel(int percent) override;
    std::optional<int> level() override;
};

} // namespace pelko
