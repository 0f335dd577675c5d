#pragma once

#include "platform/SessionBus.h"

namespace pelko {

// No session bus unless a test says otherwise (the test environment has none either).
class FakeSessionBus final : public SessionBus {
public:
    Availability availability() const override { return m_availability; }
    void setAvailability(Availability availability) { m_availability = std::move(availability); }

private:
    Availability m_availability = Availability::no(noSessionBusReason());
};

} // namespace pelko
