/*
 * Counts runs per item key in three tables: usage, which holds the total count and last run and is
 * mirrored in m_cache; usage_daily, which counts runs per key and day; and palette_opens, which
 * counts opens per day. The constructor creates the tables and fills the cache. record updates the
 * cache under m_lock and then writes through m_discarded, while recordOpen writes only its own
 * table. The ranking reads use only the cache, copying it under the lock and sorting outside it,
 * whereas daily queries the tables directly. Day keys come from ScreenUsageStore::dayKey in the
 * clock's zone.
 */
#include "core/storage/UsageStore.h"

#include "core/ranking/Frecency.h"
#include "core/storage/Database.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/storage/StoreText.h"
#include "core/util/Clock.h"

#include <algorithm>

namespace pelko {

namespace {

double seconds(const QDateTime& time)
{
    // Milliseconds become fractional seconds since 1970, the form last_used is written in and
    // Frecency is given.
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

QStringList firstKeys(const std::vector<std::pair<QString, double>>& ranked, int limit)
{
    QStringList keys;
    // A negative limit counts as 0, and a limit beyond the list takes all of it.
    const size_t n = std::min(ranked.size(), size_t(std::max(limit, 0)));
    keys.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i)
        keys.append(ranked[i].first);
    return keys;
}

} // namespace

UsageStore::UsageStore(std::shared_ptr<Database> database, const Clock& clock) : m_db(std::move(database)), m_clock(clock)
{
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS usage (key TEXT PRIMARY KEY, count INTEGER NOT NULL "
                                 "DEFAULT 0, last_used REAL NOT NULL)"));
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS usage_daily (day TEXT NOT NULL, key TEXT NOT NULL, "
                                 "count INTEGER NOT NULL, PRIMARY KEY(day, key))"));
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS palette_opens (day TEXT PRIMARY KEY, count INTEGER NOT NULL)"));

    // Only this load and record fill the cache; every ranking read answers from it.
    const auto rows = m_db->query(QStringLiteral("SELECT key, count, last_used FROM usage"), {},
                                  [](const Database::Row& row) {
                                      return std::pair(row.string(0).value_or(QString()),
                                                       UsageRecord{row.integer(1).value_or(0), row.real(2).value_or(0)});
                                  });
    for (const auto& [key, record] : rows) {
        // Rows with a NULL or empty key are skipped, matching record, which never counts an empty
        // key.
        if (!key.isEmpty())
            m_cache.insert(key, record);
    }
}

void UsageStore::record(const QString& key, const QDateTime& at)
{
    // While recording is off nothing is counted; keys with a lone surrogate are refused because
    // the table could not keep them exactly.
    if (!isEnabled() || key.isEmpty() || !StoreText::isStorable(key))
        return;
    const double when = seconds(at);
    qint64 count = 0;
    {
        std::lock_guard guard(m_lock);
        // operator[] inserts a zero record for a new key, so the first run gives count 1.
        UsageRecord& cached = m_cache[key];
        cached = UsageRecord{cached.count + 1, when};
        // Copied out so the lock is released before either statement runs.
        count = cached.count;
    }
    // The table takes the cache's count, so a write that failed earlier is made good by the next
    // one; the stored count plus one wins when another process (the command-line mode) counted
    // runs this process has not seen.
    m_discarded.attempt([&] {
        // For example, a stored 7 against a cache of 5 (another process counted twice) gives
        // MAX(8, 5) = 8, while a stored 3 after a failed write against a cache of 5 gives MAX(4,
        // 5) = 5.
        m_db->execute(QStringLiteral("INSERT INTO usage (key, count, last_used) VALUES (?, ?, ?) ON CONFLICT(key) DO "
                                     "UPDATE SET count = MAX(count + 1, excluded.count), last_used = excluded.last_used"),
                      {key, count, when});
    });
    m_discarded.attempt([&] {
        // Unlike usage, this table is only incremented in SQL, so a run whose write fails here is
        // not made good by a later one.
        m_db->execute(QStringLiteral("INSERT INTO usage_daily(day, key, count) VALUES (?, ?, 1) ON CONFLICT(day, key) "
                                     "DO UPDATE SET count = count + 1"),
                      {ScreenUsageStore::dayKey(at, m_clock.timeZone()), key});
    });
}

void UsageStore::recordOpen(const QDateTime& at)
{
    if (!isEnabled())
        return;
    m_discarded.attempt([&] {
        // One row per day: the first open inserts 1 and each later open adds one.
        m_db->execute(QStringLiteral("INSERT INTO palette_opens(day, count) VALUES (?, 1) ON CONFLICT(day) DO UPDATE "
                                     "SET count = count + 1"),
                      {ScreenUsageStore::dayKey(at, m_clock.timeZone())});
    });
}

std::vector<UsageStore::Daily> UsageStore::daily(int days, const QDateTime& now, const QTimeZone& zone) const
{
    // Clamped to 1..366: days = 0 gives today only, and 1000 gives 366 days.
    const int n = std::clamp(days, 1, 366);
    const QDate today = now.toTimeZone(zone).date();
    // A failed read counts as 0 for that day instead of failing the whole series; NULL, as SUM
    // gives for a day without rows, is 0 too.
    const auto figure = [this](const QString& sql, const QString& day) -> qint64 {
        try {
            return m_db->scalarInt(sql, {day}).value_or(0);
        } catch (const Database::Error&) {
            return 0;
        }
    };
    std::vector<Daily> series;
    series.reserve(size_t(n));
    for (int offset = -(n - 1); offset <= 0; ++offset) {
        const QDate date = today.addDays(offset);
        // Dates that cannot be represented are skipped, so the series can be shorter than n.
        if (!date.isValid())
            continue;
        // The key is computed from the day's start in the same zone, so it names exactly `date`.
        const QString day = ScreenUsageStore::dayKey(date.startOfDay(zone), zone);
        // Each entry holds the day's start, its runs over all keys and its palette opens.
        series.push_back({date.startOfDay(zone),
                          figure(QStringLiteral("SELECT SUM(count) FROM usage_daily WHERE day = ?"), day),
                          figure(QStringLiteral("SELECT count FROM palette_opens WHERE day = ?"), day)});
    }
    return series;
}

qint64 UsageStore::totalActions() const
{
    std::lock_guard guard(m_lock);
    qint64 total = 0;
    // Summed from the cache alone; an empty cache gives 0.
    for (const UsageRecord& record : m_cache)
        total += record.count;
    return total;
}

std::vector<UsageStore::KeyCount> UsageStore::mostUsed(int limit) const
{
    std::vector<KeyCount> all;
    {
        std::lock_guard guard(m_lock);
        all.reserve(size_t(m_cache.size()));
        for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
            all.push_back({it.key(), it.value().count});
    }
    // Equal counts fall back to code-point order of the key, so the result does not depend on hash
    // order.
    std::sort(all.begin(), all.end(), [](const KeyCount& a, const KeyCount& b) {
        return a.count != b.count ? a.count > b.count : StoreText::codePointLess(a.key, b.key);
    });
    // Same limit rule as firstKeys: negative gives nothing, oversized gives everything.
    all.resize(std::min(all.size(), size_t(std::max(limit, 0))));
    return all;
}

std::optional<UsageRecord> UsageStore::usage(const QString& key) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_cache.constFind(key);
    if (it == m_cache.cend())
        return std::nullopt;
    // Returned by value, so the caller keeps the record after the lock is released.
    return *it;
}

double UsageStore::bonus(const QString& key, const QDateTime& now) const
{
    if (!isEnabled())
        return 0;
    // usage takes the lock itself; a key never run passes nullopt to Frecency.
    return Frecency::bonus(usage(key), seconds(now));
}

QStringList UsageStore::topKeys(int limit, const QDateTime& now) const
{
    if (!isEnabled() || limit <= 0)
        return {};
    const double at = seconds(now);
    std::vector<std::pair<QString, double>> scored;
    {
        std::lock_guard guard(m_lock);
        scored.reserve(size_t(m_cache.size()));
        // Every key is scored with the same `at`, so scores compare fairly within one call.
        for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
            scored.emplace_back(it.key(), Frecency::bonus(it.value(), at));
    }
    // Only the score orders the keys; equal scores keep the hash's iteration order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return firstKeys(scored, limit);
}

QStringList UsageStore::recentKeys(int limit) const
{
    if (limit <= 0)
        return {};
    std::vector<std::pair<QString, double>> byTime;
    {
        std::lock_guard guard(m_lock);
        byTime.reserve(size_t(m_cache.size()));
        for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
            byTime.emplace_back(it.key(), it.value().lastUsed);
    }
    // Latest lastUsed first.
    std::stable_sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return firstKeys(byTime, limit);
}

void UsageStore::clear()
{
    {
        std::lock_guard guard(m_lock);
        // The cache is emptied before the deletes, so ranking reads show nothing at once even if a
        // delete fails.
        m_cache.clear();
    }
    // Each table's delete is attempted on its own, so one failure does not stop the other two.
    for (const char* table : {"usage", "usage_daily", "palette_opens"})
        m_discarded.attempt([&] { m_db->execute(QStringLiteral("DELETE FROM ") + QLatin1String(table)); });
}

} // namespace pelko
