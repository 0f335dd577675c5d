#pragma once

#include "core/snippets/ExpansionSwitch.h"

namespace pelko {

// The expansion switch of an app that has no text expander: the setting is stored all the same
// (it takes effect once expansion is part of the app), and each flip logs that nothing listens
// to typed keys, rather than claiming to have started or stopped anything.
class ExpansionUnavailable final : public ExpansionSwitch {
public:
    void start() override;
    void stop() override;
};

} // namespace pelko
