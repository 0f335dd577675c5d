#pragma once

#include "platform/HyperKeyMapping.h"

namespace pelko {

// Records whether Caps Lock is mapped to F18; `refusal` makes both operations fail with it.
class FakeHyperKeyMapping final : public HyperKeyMapping {
public:
    Availability apply() override
    {
        if (!refusal.isEmpty())
            return Availability::no(refusal);
        applied = true;
        return Availability::yes();
    }
    Availability clear() override
    {
        if (!refusal.isEmpty())
            return Availability::no(refusal);
        applied = false;
        return Availability::yes();
    }

    bool applied = false;
    QString refusal;
};

} // namespace pelko
