/*
 * Reports composition as whatever a test writes into composing, which is false until set.
 */
#pragma once

#include "platform/InputMethod.h"

namespace pelko {

class FakeInputMethod final : public InputMethod {
public:
    bool isComposing() override { return composing; }
    bool composing = false;
};

} // namespace pelko
