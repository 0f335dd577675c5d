#pragma once

#include "core/storage/Database.h"
#include "core/storage/DiscardedWrites.h"
#include "core/storage/UsageEntry.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <memory>
#include <vector>

namespace pelko {

class Clock;

// Foreground seconds per app and calendar day, for screen time and the usage pages. No cache:
// every call is one statement on the shared connection, which serialises them. Write errors
// are discarded and failed reads answer empty.
class ScreenUsageStore final {
public:
    struct DayTotal {
        QString day;
        qint64 seconds = 0;
        bool operator==(const DayTotal&) const = default;
    };

    // Creates the table. Throws Database::Error.
    ScreenUsageStore(std::shared_ptr<Database> database, const Clock& clock);

    // The day format of the whole database: "yyyy-MM-dd" (Gregorian, ASCII digits) of the day
    // `time` falls on in `zone`.
    static QString dayKey(const QDateTime& time, const QTimeZone& zone);

    // Adds seconds to the app's row of the day of `at` (in the user's zone); the row takes the
    // latest name. Nothing for seconds <= 0 or an empty bundle id.
    void add(qint64 seconds, const QString& bundleID, const QString& name, const QDateTime& at);
    // The rows of the day of `on`, most seconds first.
    std::vector<UsageEntry> entries(const QDateTime& on) const;
    qint64 total(const QDateTime& on) const;
    // One pair per day for the last `days` days (at least 1) up to the day of `ending`, oldest
    // first, 0 for days without rows; summed over all apps or for one app.
    std::vector<DayTotal> dailyTotals(int days, const QDateTime& ending, const QTimeZone& zone) const;
    std::vector<DayTotal> dailyTotals(const QString& bundleID, int days, const QDateTime& ending,
                                      const QTimeZone& zone) const;
    void clear();

    // "under a minute", "12m", "2h 5m", "1h": the same in every language.
    static QString format(qint64 seconds);

private:
    std::vector<DayTotal> totalsFrom(const QString& sql, const Database::Values& values, int days,
                                     const QDateTime& ending, const QTimeZone& zone) const;

    std::shared_ptr<Database> m_db;
    const Clock& m_clock;
    mutable DiscardedWrites m_discarded{"screen usage"};
};

} // namespace pelko
