#pragma once

#include "platform/DesktopColorScheme.h"

namespace pelko {

// A desktop colour scheme that tests set; set() announces a change like the portal would.
class FakeDesktopColorScheme final : public DesktopColorScheme {
    Q_OBJECT
public:
    using DesktopColorScheme::DesktopColorScheme;

    Availability availability() const override { return m_availability; }
    ColorScheme colorScheme() const override { return m_scheme; }

    void setAvailability(Availability availability) { m_availability = std::move(availability); }
    void set(ColorScheme scheme);

private:
    Availability m_availability;
    ColorScheme m_scheme = ColorScheme::NoPreference;
};

} // namespace pelko
