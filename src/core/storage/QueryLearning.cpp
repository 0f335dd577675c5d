/*
 * Learns which item the user picks for a typed query, keeping counts and last-use times in a
 * two-level hash (query, then key) mirrored from the query_choices table. The constructor creates
 * the table and loads every row. choices, bonus and all then answer from the cache under m_lock.
 * record, forget and clear change the cache first and then write through m_discarded, so a failed
 * write is logged once while the cache keeps the change. Every entry point normalises the query
 * the same way, so lookups meet what was recorded.
 */
#include "core/storage/QueryLearning.h"

#include "core/ranking/LearnedChoice.h"
#include "core/storage/Database.h"
#include "core/storage/StoreText.h"
#include "core/text/Graphemes.h"

#include <QTimeZone>

#include <algorithm>

namespace pelko {

namespace {

// Normalised queries are cut to this many characters as Graphemes::left counts them, so longer
// typing still lands on the same entry.
constexpr int kMaxQueryCharacters = 40;

double seconds(const QDateTime& time)
{
    // Stored as seconds since the epoch with a fractional part. For example, 1500 ms becomes 1.5.
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

QueryLearning::QueryLearning(std::shared_ptr<Database> database) : m_db(std::move(database))
{
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS query_choices (query TEXT NOT NULL, key TEXT NOT NULL, "
                                 "count INTEGER NOT NULL DEFAULT 0, last_used REAL NOT NULL, PRIMARY KEY(query, key))"));
    m_db->query(QStringLiteral("SELECT query, key, count, last_used FROM query_choices"), {},
                [this](const Database::Row& row) {
                    // NULL columns load as empty text, a count of 0 and a time of 0.
                    m_cache[row.string(0).value_or(QString())][row.string(1).value_or(QString())] =
                        Entry{row.integer(2).value_or(0), row.real(3).value_or(0)};
                    return 0;
                });
}

QString QueryLearning::normalize(const QString& query)
{
    const QString lower = query.toLower();
    QString joined;
    joined.reserve(lower.size());
    bool pendingSpace = false;
    // Inner whitespace runs become one space. Leading ones are dropped because pendingSpace stays
    // false while `joined` is empty, and trailing ones are never appended. So "  Open   Mail "
    // becomes "open mail".
    for (const QChar c : lower) {
        if (c.isSpace()) {
            pendingSpace = !joined.isEmpty();
            continue;
        }
        if (pendingSpace)
            joined.append(QLatin1Char(' '));
        pendingSpace = false;
        joined.append(c);
    }
    return Graphemes::left(joined, kMaxQueryCharacters);
}

void QueryLearning::record(const QString& query, const QString& key, const QDateTime& at)
{
    // While isEnabled is false, nothing reaches the cache or the table.
    if (!isEnabled())
        return;
    const QString q = normalize(query);
    if (q.isEmpty() || key.isEmpty() || !StoreText::isStorable(q) || !StoreText::isStorable(key))
        return;
    const double when = seconds(at);
    qint64 count = 0;
    {
        std::lock_guard guard(m_lock);
        // operator[] creates a zero entry for a new pair, so the first record gives a count of 1.
        Entry& entry = m_cache[q][key];
        entry = Entry{entry.count + 1, when};
        count = entry.count;
    }
    // As for usage counts: the cache's count, or the stored one plus one when another process
    // learned the same pair meanwhile.
    m_discarded.attempt([&] {
        // Suppose another process raised the stored count to 5 while the cache says 3. Then MAX(5
        // + 1, 3) stores 6. Otherwise the cache's count is stored.
        m_db->execute(QStringLiteral("INSERT INTO query_choices (query, key, count, last_used) VALUES (?, ?, ?, ?) ON "
                                     "CONFLICT(query, key) DO UPDATE SET count = MAX(count + 1, excluded.count), "
                                     "last_used = excluded.last_used"),
                      {q, key, count, when});
    });
}

std::vector<QueryLearning::Choice> QueryLearning::choices(const QString& query) const
{
    if (!isEnabled())
        return {};
    const QString q = normalize(query);
    std::vector<Choice> result;
    std::lock_guard guard(m_lock);
    const auto it = m_cache.constFind(q);
    if (it == m_cache.cend())
        return result;
    result.reserve(size_t(it->size()));
    for (auto entry = it->cbegin(); entry != it->cend(); ++entry)
        result.push_back({entry.key(), entry.value().count});
    // Highest count first. Ties have no fixed order, because hash order is arbitrary and std::sort
    // is not stable.
    std::sort(result.begin(), result.end(), [](const Choice& a, const Choice& b) { return a.count > b.count; });
    return result;
}

double QueryLearning::bonus(const QString& key, const QString& query) const
{
    // This goes through choices, so a disabled store or an unknown pair gets the bonus for no
    // learned count.
    for (const Choice& choice : choices(query)) {
        if (choice.key == key)
            return LearnedChoice::bonus(choice.count);
    }
    return LearnedChoice::bonus(std::nullopt);
}

std::vector<QueryLearning::Learned> QueryLearning::all(int limit) const
{
    if (limit <= 0)
        return {};
    struct Row {
        Learned learned;
        double lastUsed;
    };
    std::vector<Row> rows;
    {
        std::lock_guard guard(m_lock);
        for (auto q = m_cache.cbegin(); q != m_cache.cend(); ++q) {
            for (auto k = q->cbegin(); k != q->cend(); ++k) {
                // lastUsed is turned back into a UTC time at millisecond precision, and the raw
                // seconds are kept beside it for sorting.
                rows.push_back({{q.key(), k.key(), k.value().count,
                                 QDateTime::fromMSecsSinceEpoch(qint64(k.value().lastUsed * 1000.0), QTimeZone::utc())},
                                k.value().lastUsed});
            }
        }
    }
    // Highest count first, with the more recent use winning a tie.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.learned.count != b.learned.count ? a.learned.count > b.learned.count : a.lastUsed > b.lastUsed;
    });
    std::vector<Learned> result;
    // Sorting comes before the cut, so for a limit of 10 the result holds the ten strongest pairs.
    const size_t n = std::min(rows.size(), size_t(limit));
    result.reserve(n);
    for (size_t i = 0; i < n; ++i)
        result.push_back(std::move(rows[i].learned));
    return result;
}

int QueryLearning::queryCount() const
{
    std::lock_guard guard(m_lock);
    return int(m_cache.size());
}

void QueryLearning::forget(const QString& query)
{
    // The query is normalised as in record, so forgetting "  Mail" removes what was learned for
    // "mail".
    const QString q = normalize(query);
    {
        std::lock_guard guard(m_lock);
        m_cache.remove(q);
    }
    m_discarded.attempt([&] { m_db->execute(QStringLiteral("DELETE FROM query_choices WHERE query = ?"), {q}); });
}

void QueryLearning::clear()
{
    {
        std::lock_guard guard(m_lock);
        m_cache.clear();
    }
    // Clears the cache before the table, so reads stop at once even if the DELETE fails.
    m_discarded.attempt([&] { m_db->execute(QStringLiteral("DELETE FROM query_choices")); });
}

} // namespace pelko
