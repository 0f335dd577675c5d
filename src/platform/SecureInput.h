#pragma once

namespace pelko {

// Secure input: a password is being typed somewhere, so nothing may be typed into other apps
// (no synthetic paste, no snippet expansion). On Linux it is on while another client holds the
// keyboard grab (a pinentry or polkit prompt) or the focused accessible object is a password
// field.
class SecureInput {
public:
    virtual ~SecureInput() = default;
    // Asked afresh at each call.
    virtual bool isOn() = 0;
};

} // namespace pelko
