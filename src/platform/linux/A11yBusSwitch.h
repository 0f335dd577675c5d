#pragma once

#include "platform/AccessibilitySwitch.h"

namespace pelko {

class SessionBus;

// The accessibility switch as the session's accessibility bus launcher publishes it: the
// IsEnabled property of org.a11y.Status on org.a11y.Bus. Without a session bus, or where no
// launcher answers within a second, the switch reads as off.
class A11yBusSwitch final : public AccessibilitySwitch {
public:
    // Asks the bus's availability here, on the thread that builds the services.
    explicit A11yBusSwitch(const SessionBus& bus);

    bool isEnabled() const override;
    bool setEnabled(bool on) override;

private:
    bool m_hasBus;
};

} // namespace pelko
