/*
 * A test clock that keeps every answer in a field: the wall time, a monotonic point starting at
 * the steady clock's epoch, a fixed zone, locale and calendar, and a seeded QRandomGenerator, so
 * one seed always gives the same random sequence. Each setter changes one answer. Only advance()
 * moves both times; setNow and setNowSeconds leave the monotonic time where it is.
 */
#pragma once

#include "core/util/Clock.h"

#include <QRandomGenerator>

namespace pelko {

// A clock that tests set: time moves only when told, zone and locale are fixed, randomness is
// seeded. advance() moves wall and monotonic time together.
class FakeClock final : public Clock {
public:
    // The defaults are a fixed UTC instant, UTC, the C locale and seed 1.
    explicit FakeClock(QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc()), // 2026-01-01
                       QTimeZone zone = QTimeZone::utc(), QLocale locale = QLocale::c(), quint32 seed = 1)
        : m_now(std::move(now)), m_zone(std::move(zone)), m_locale(std::move(locale)), m_random(seed)
    {
    }

    QDateTime now() const override { return m_now; }
    std::chrono::steady_clock::time_point monotonic() const override { return m_monotonic; }
    QTimeZone timeZone() const override { return m_zone; }
    QLocale locale() const override { return m_locale; }
    QCalendar calendar() const override { return m_calendar; }
    // As with SystemClock, a bound of zero gives 0 instead of a number from an empty range.
    std::uint32_t randomBelow(std::uint32_t bound) override { return bound == 0 ? 0 : m_random.bounded(bound); }
    double randomUnit() override { return m_random.generateDouble(); }

    // Stored in UTC, so that now() keeps the Clock rule that wall time is in UTC.
    void setNow(const QDateTime& now) { m_now = now.toUTC(); }
    // The qint64 conversion cuts fractions of a millisecond toward zero: 1.0009 s becomes 1000 ms.
    void setNowSeconds(double seconds) { m_now = QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), QTimeZone::utc()); }
    void advance(std::chrono::milliseconds by)
    {
        m_now = m_now.addMSecs(by.count());
        m_monotonic += by;
    }
    void setTimeZone(const QTimeZone& zone) { m_zone = zone; }
    void setLocale(const QLocale& locale) { m_locale = locale; }
    void setCalendar(const QCalendar& calendar) { m_calendar = calendar; }
    void seed(quint32 seed) { m_random.seed(seed); }

private:
    QDateTime m_now;
    std::chrono::steady_clock::time_point m_monotonic{};
    QTimeZone m_zone;
    QLocale m_locale;
    QCalendar m_calendar{QCalendar::System::Gregorian};
    QRandomGenerator m_random;
};

} // namespace pelko
