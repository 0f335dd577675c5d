#pragma once

#include "platform/SecureInput.h"

#include <memory>

namespace pelko {

class XcbConnection;

// Secure input on X11: another client holds the keyboard grab when Pelko's own grab of the
// root window is refused as "already grabbed" (or "frozen"); a grab that succeeds is released
// at once. The other half, the focused AT-SPI object having the password-text role, needs an
// AT-SPI reader, which Pelko does not have yet: until then no field counts as a password field.
// Without an X connection secure input is never on (nothing can be typed there anyway).
class XcbSecureInput final : public SecureInput {
public:
    explicit XcbSecureInput(std::shared_ptr<XcbConnection> connection);
    bool isOn() override;

    // Whether another client holds the keyboard grab now.
    bool keyboardGrabbedElsewhere();

private:
    std::shared_ptr<XcbConnection> m_connection;
};

} // namespace pelko
