/*
 * A wallpaper setter whose set() and pictures() lock one mutex, so set may run on a worker thread
 * while a test reads the pictures it was handed.
 */
#pragma once

#include "platform/Wallpaper.h"

#include <QStringList>

#include <mutex>

namespace pelko {

// A wallpaper setter for tests: records every picture it was given and answers with `failure`.
class FakeWallpaper final : public Wallpaper {
public:
    Availability availability() const override { return m_availability; }
    std::optional<QString> set(const QString& imagePath, const CancellationToken&) override
    {
        std::lock_guard lock(m_mutex);
        // When unavailable, it answers with the availability's reason and records nothing.
        if (!m_availability)
            return m_availability.reason;
        m_pictures << imagePath;
        // A recorded picture still answers with the configured failure, which is empty unless
        // setFailure set one.
        return m_failure;
    }

    void setAvailability(Availability availability) { m_availability = std::move(availability); }
    void setFailure(std::optional<QString> failure) { m_failure = std::move(failure); }
    QStringList pictures() const
    {
        std::lock_guard lock(m_mutex);
        return m_pictures;
    }

private:
    mutable std::mutex m_mutex;
    Availability m_availability = Availability::yes();
    std::optional<QString> m_failure{};
    QStringList m_pictures{};
};

} // namespace pelko
