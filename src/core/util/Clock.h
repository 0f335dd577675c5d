#pragma once

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <chrono>
#include <cstdint>

namespace pelko {

// The one source of time, zone, locale, calendar and randomness. Code that needs "now"
// takes a Clock so that tests can pin it (FakeClock).
class Clock {
public:
    virtual ~Clock() = default;

    // Wall time, in UTC.
    virtual QDateTime now() const = 0;
    // Seconds since 1970, with fractions; what the database stores.
    double nowSeconds() const { return double(now().toMSecsSinceEpoch()) / 1000.0; }
    // A clock that only moves forward, for time-outs and intervals.
    virtual std::chrono::steady_clock::time_point monotonic() const = 0;

    // The user's current time zone, locale and calendar.
    virtual QTimeZone timeZone() const = 0;
    virtual QLocale locale() const = 0;
    virtual QCalendar calendar() const { return QCalendar(QCalendar::System::Gregorian); }

    // Uniform random numbers: an integer in [0, bound) and a double in [0, 1).
    virtual std::uint32_t randomBelow(std::uint32_t bound) = 0;
    virtual double randomUnit() = 0;
};

// The real clock: the system's wall time, zone and locale.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::chrono::steady_clock::time_point monotonic() const override;
    QTimeZone timeZone() const override;
    QLocale locale() const override;
    std::uint32_t randomBelow(std::uint32_t bound) override;
    double randomUnit() override;
};

} // namespace pelko
