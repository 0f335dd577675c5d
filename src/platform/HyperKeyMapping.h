#pragma once

#include "platform/Availability.h"

namespace pelko {

// The hyper key: Caps Lock produces F18 (and no longer locks), so that the user can record
// shortcuts with it. The mapping lives in the display server, not in the app: it stays after
// Pelko quits and is gone after the session ends. Only the Caps Lock key changes; every other
// key and keyboard option stays as the user has it.
class HyperKeyMapping {
public:
    virtual ~HyperKeyMapping() = default;

    virtual Availability apply() = 0;
    // Caps Lock back to Caps Lock.
    virtual Availability clear() = 0;
};

} // namespace pelko
