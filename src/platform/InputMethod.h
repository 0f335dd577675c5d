#pragma once

namespace pelko {

// The desktop's input method framework: whether an input method that composes text (Chinese,
// Japanese, Korean, ...) is active, so that the keys typed are not the text that arrives. On Linux
// this asks Fcitx 5 and IBus over D-Bus; with neither running nothing composes.
class InputMethod {
public:
    virtual ~InputMethod() = default;
    // Asked afresh at each call.
    virtual bool isComposing() = 0;
};

} // namespace pelko
