#pragma once

#include "core/storage/DiscardedWrites.h"
#include "core/storage/UsageRecord.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class Database;

// How often and when last each item key was run, plus per-day runs and palette openings for the
// usage page. Everything ranking asks is answered from an in-memory copy of the usage table, so a
// bonus can be asked for every row on every keystroke. Writes change that copy first and the
// table right after; their errors are discarded so that a failing disk never disturbs the palette.
class UsageStore final {
public:
    // One day of the series.
    struct Daily {
        QDateTime date; // start of that day
        qint64 actions = 0;
        qint64 opens = 0;
        bool operator==(const Daily&) const = default;
    };
    struct KeyCount {
        QString key;
        qint64 count = 0;
        bool operator==(const KeyCount&) const = default;
    };

    // Creates the tables and loads the cache. Throws Database::Error. Day keys of recorded runs
    // are taken in the clock's time zone.
    UsageStore(std::shared_ptr<Database> database, const Clock& clock);

    // The recording switch (the usage-ranking setting): while off, nothing new is recorded and no
    // bonus is given; what is stored still answers.
    bool isEnabled() const { return m_enabled.load(); }
    void setEnabled(bool enabled) { m_enabled.store(enabled); }

    // Counts one run of `key` at `at`. An empty key, or one that cannot be stored exactly, is
    // refused.
    void record(const QString& key, const QDateTime& at);
    // Counts one opening of the palette.
    void recordOpen(const QDateTime& at);

    // The last `days` days (1...366) up to the day of `now` in `zone`, oldest first. Reads the tables.
    std::vector<Daily> daily(int days, const QDateTime& now, const QTimeZone& zone) const;

    // From the cache only:
    qint64 totalActions() const;
    // Highest count first, equal counts by key in code-point order.
    std::vector<KeyCount> mostUsed(int limit) const;
    std::optional<UsageRecord> usage(const QString& key) const;
    // The frecency bonus, 0 to 40.
    double bonus(const QString& key, const QDateTime& now) const;
    // Best frecency first.
    QStringList topKeys(int limit, const QDateTime& now) const;
    // Most recently run first.
    QStringList recentKeys(int limit) const;

    void clear();

private:
    std::shared_ptr<Database> m_db;
    const Clock& m_clock;
    mutable std::mutex m_lock; // guards m_cache; never held across a statement
    QHash<QString, UsageRecord> m_cache;
    std::atomic<bool> m_enabled{true};
    DiscardedWrites m_discarded{"usage"};
};

} // namespace pelko
