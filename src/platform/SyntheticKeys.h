#pragma once

#include "core/hotkeys/KeyCombination.h"
#include "platform/Availability.h"

namespace pelko {

// Key presses typed into whichever window has the focus, as if the user had typed them: the
// synthetic paste into the app the palette came from, keys posted to other apps. On Linux this is
// the XTEST extension; without an X11 session nothing can be posted.
class SyntheticKeys {
public:
    virtual ~SyntheticKeys() = default;

    virtual Availability availability() const = 0;
    // Presses the modifiers, presses and releases the key, releases the modifiers. False, with
    // nothing posted, when the key does not exist on this keyboard or nothing can be posted.
    virtual bool post(const KeyCombination& combination) = 0;
};

} // namespace pelko
