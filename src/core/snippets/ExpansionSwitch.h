#pragma once

namespace pelko {

// What the snippet editor's "Expand snippet keywords while typing" switch turns on and off: the
// running app's expansion of snippet keywords typed in other apps. The editor has already stored
// the new value under "expandSnippets" when it calls either.
class ExpansionSwitch {
public:
    virtual ~ExpansionSwitch() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace pelko
