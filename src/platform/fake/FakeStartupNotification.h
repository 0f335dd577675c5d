/*
 * Startup notification that a test can make unavailable; every announced launch is kept in `begun`
 * and every withdrawn id in `cancelled`.
 */
#pragma once

#include "platform/StartupNotification.h"

#include <vector>

namespace pelko {

// Startup notification that records the launches it announced and withdrew.
class FakeStartupNotification final : public StartupNotification {
public:
    explicit FakeStartupNotification(Availability availability = Availability::yes()) : m_availability(std::move(availability)) {}

    Availability availability() const override { return m_availability; }
    std::optional<QString> begin(const Launch& launch) override
    {
        // When unavailable, nothing is recorded and no id is returned.
        if (!m_availability)
            return std::nullopt;
        begun.push_back(launch);
        // Ids count launches from 1 and carry `time`: with the default time, the second launch
        // gets "fake-2_TIME1000".
        return QStringLiteral("fake-%1_TIME%2").arg(begun.size()).arg(time);
    }
    void cancel(const QString& id) override { cancelled.push_back(id); }

    quint32 time = 1000;
    std::vector<Launch> begun;
    std::vector<QString> cancelled;

private:
    Availability m_availability;
};

} // namespace pelko
