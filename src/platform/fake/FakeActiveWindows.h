#pragma once

#include "platform/ActiveWindows.h"

namespace pelko {

// An active window that tests set and activate.
class FakeActiveWindows final : public ActiveWindows {
    Q_OBJECT
public:
    explicit FakeActiveWindows(Availability availability = Availability::yes()) : m_availability(std::move(availability)) {}

    Availability availability() const override { return m_availability; }
    std::optional<FrontApp> frontApp() const override { return m_front; }
    std::optional<QRect> activeWindowGeometry() const override { return activeGeometry; }

    void setFrontApp(std::optional<FrontApp> app) { m_front = std::move(app); }
    // Makes the app front and announces it.
    void activate(const FrontApp& app)
    {
        m_front = app;
        emit activated(app);
    }

    std::optional<QRect> activeGeometry;

private:
    Availability m_availability;
    std::optional<FrontApp> m_front;
};

} // namespace pelko
