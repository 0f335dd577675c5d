/*
 * Keeps one row per calendar day and app bundle in the screen_usage table and answers every call
 * with a fresh statement, since there is no cache. add folds new seconds into the day's row with
 * an upsert, while entries and total read a single day. The two dailyTotals overloads differ only
 * in their SQL and share totalsFrom, which lays the rows out over a fixed run of days and fills
 * the gaps with 0. Every statement runs inside m_discarded.attempt, so a failing write is dropped
 * and a failing read leaves its result empty.
 */
#include "core/storage/ScreenUsageStore.h"

#include "core/storage/Database.h"
#include "core/storage/StoreText.h"
#include "core/util/Clock.h"

#include <QHash>

namespace pelko {

ScreenUsageStore::ScreenUsageStore(std::shared_ptr<Database> database, const Clock& clock)
    : m_db(std::move(database)), m_clock(clock)
{
    // The primary key (day, bundle) is what the upsert in add conflicts on; without it each add
    // would insert a new row instead of growing the day's one.
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS screen_usage (day TEXT NOT NULL, bundle TEXT NOT NULL, "
                                 "name TEXT NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (day, bundle))"));
}

QString ScreenUsageStore::dayKey(const QDateTime& time, const QTimeZone& zone)
{
    // The date is taken in `zone`, not UTC: 23:30 UTC on one day is already the next day in a zone
    // two hours ahead.
    const QDate date = time.toTimeZone(zone).date();
    // The fields are zero-padded to fixed widths, so for four-digit years the keys compare as text
    // in day order.
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

void ScreenUsageStore::add(qint64 seconds, const QString& bundleID, const QString& name, const QDateTime& at)
{
    // Text with a lone surrogate is refused rather than stored changed; a zero or negative
    // duration adds nothing.
    if (seconds <= 0 || bundleID.isEmpty() || !StoreText::isStorable(bundleID) || !StoreText::isStorable(name))
        return;
    m_discarded.attempt([&] {
        // A second add for the same day and app sums the seconds and takes the newest name: 30 and
        // then 45 seconds leave one row with 75.
        m_db->execute(QStringLiteral("INSERT INTO screen_usage (day, bundle, name, seconds) VALUES (?, ?, ?, ?)\n"
                                     "ON CONFLICT(day, bundle) DO UPDATE SET seconds = seconds + excluded.seconds, "
                                     "name = excluded.name"),
                      {dayKey(at, m_clock.timeZone()), bundleID, name, seconds});
    });
}

std::vector<UsageEntry> ScreenUsageStore::entries(const QDateTime& on) const
{
    std::vector<UsageEntry> rows;
    m_discarded.attempt([&] {
        rows = m_db->query(
            QStringLiteral("SELECT day, bundle, name, seconds FROM screen_usage WHERE day = ? ORDER BY seconds DESC"),
            {dayKey(on, m_clock.timeZone())}, [](const Database::Row& row) {
                // NULL or unreadable columns fall back to empty text and 0 rather than dropping
                // the row.
                return UsageEntry{row.string(0).value_or(QString()), row.string(1).value_or(QString()),
                                  row.string(2).value_or(QString()), row.integer(3).value_or(0)};
            });
    });
    return rows;
}

qint64 ScreenUsageStore::total(const QDateTime& on) const
{
    qint64 sum = 0;
    // Summed from entries, so a day without rows, or a failed read, gives 0.
    for (const UsageEntry& entry : entries(on))
        sum += entry.seconds;
    return sum;
}

std::vector<ScreenUsageStore::DayTotal> ScreenUsageStore::totalsFrom(const QString& sql, const Database::Values& values,
                                                                     int days, const QDateTime& ending,
                                                                     const QTimeZone& zone) const
{
    // Only the rows the SQL returns are kept here; the wanted days are picked out of this map
    // afterwards.
    QHash<QString, qint64> secondsByDay;
    m_discarded.attempt([&] {
        const auto rows = m_db->query(sql, values, [](const Database::Row& row) {
            return std::pair(row.string(0).value_or(QString()), row.integer(1).value_or(0));
        });
        for (const auto& [day, seconds] : rows)
            secondsByDay.insert(day, seconds);
    });

    // A `days` below 1 still gives one pair, the day of `ending`.
    const int n = std::max(days, 1);
    std::vector<DayTotal> totals;
    totals.reserve(size_t(n));
    const QDateTime local = ending.toTimeZone(zone);
    // i runs from -(n-1) to 0: days = 3 gives the day before yesterday, yesterday and the day of
    // `ending`, oldest first.
    for (int i = -(n - 1); i <= 0; ++i) {
        QDateTime date = local.addDays(i);
        // When addDays gives an invalid time, the ending day is used again, so the vector still
        // has n entries.
        if (!date.isValid())
            date = local;
        const QString key = dayKey(date, zone);
        // Days with no row, and every day when the read failed, get 0.
        totals.push_back({key, secondsByDay.value(key, 0)});
    }
    return totals;
}

std::vector<ScreenUsageStore::DayTotal> ScreenUsageStore::dailyTotals(int days, const QDateTime& ending,
                                                                      const QTimeZone& zone) const
{
    // Sums over all apps per day in SQL; the statement reads every day in the table and totalsFrom
    // keeps only the wanted ones.
    return totalsFrom(QStringLiteral("SELECT day, SUM(seconds) FROM screen_usage GROUP BY day"), {}, days, ending,
                      zone);
}

std::vector<ScreenUsageStore::DayTotal> ScreenUsageStore::dailyTotals(const QString& bundleID, int days,
                                                                      const QDateTime& ending,
                                                                      const QTimeZone& zone) const
{
    // There is at most one row per app and day, so no SUM is needed here.
    return totalsFrom(QStringLiteral("SELECT day, seconds FROM screen_usage WHERE bundle = ?"), {bundleID}, days, ending,
                      zone);
}

void ScreenUsageStore::clear()
{
    m_discarded.attempt([&] { m_db->execute(QStringLiteral("DELETE FROM screen_usage")); });
}

QString ScreenUsageStore::format(qint64 seconds)
{
    // Below a minute there are no units to show.
    if (seconds < 60)
        return QStringLiteral("under a minute");
    // Minutes are the remainder within the hour: 3725 seconds gives 2 here, and 125 seconds gives
    // 2 as well, shown as "2m".
    const qint64 minutes = (seconds % 3600) / 60;
    if (seconds < 3600)
        return QString::number(minutes) + QLatin1Char('m');
    const qint64 hours = seconds / 3600;
    // Leftover seconds under a minute drop the minutes: 3725 seconds gives "1h 2m", while 3630
    // leaves 30 and gives "1h".
    if (seconds % 3600 > 59)
        return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes) + QLatin1Char('m');
    return QString::number(hours) + QLatin1Char('h');
}

} // namespace pelko
