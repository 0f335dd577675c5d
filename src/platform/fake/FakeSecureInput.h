/*
 * Secure input whose state is the public `on` field, off by default.
 */
#pragma once

#include "platform/SecureInput.h"

namespace pelko {

class FakeSecureInput final : public SecureInput {
public:
    bool isOn() override { return on; }
    bool on = false;
};

} // namespace pelko
