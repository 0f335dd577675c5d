#pragma once

#include "core/storage/DiscardedWrites.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace pelko {

class Database;

// Which item the user ran for which typed text, so that typing it again puts that item first.
// The whole table is mirrored in memory and every read is answered from there; writes change
// the mirror first and the table right after, and their errors are discarded.
class QueryLearning final {
public:
    struct Choice {
        QString key;
        qint64 count = 0;
        bool operator==(const Choice&) const = default;
    };
    // One learned pair, for the usage settings page.
    struct Learned {
        QString query;
        QString key;
        qint64 count = 0;
        QDateTime lastUsed;
        // A query can have several learned keys; the pair identifies one row.
        std::pair<QString, QString> id() const { return {query, key}; }
        bool operator==(const Learned&) const = default;
    };

    // Creates the table and loads the cache. Throws Database::Error.
    explicit QueryLearning(std::shared_ptr<Database> database);

    // Lowercased, whitespace runs collapsed to single spaces, trimmed, cut to 40 characters.
    static QString normalize(const QString& query);

    // The recording switch (the usage-ranking setting): while off nothing is learned and no
    // bonus is given; listing, forgetting and clearing still work.
    bool isEnabled() const { return m_enabled.load(); }
    void setEnabled(bool enabled) { m_enabled.store(enabled); }

    // Counts one run of `key` for `query`. Empty queries and keys, and text that cannot be
    // stored exactly, are refused.
    void record(const QString& query, const QString& key, const QDateTime& at);
    // The learned keys of a query, most counted first.
    std::vector<Choice> choices(const QString& query) const;
    // min(count x 25 + 60, 200) for a learned key, else 0.
    double bonus(const QString& key, const QString& query) const;
    // Highest count first, then latest first.
    std::vector<Learned> all(int limit) const;
    int queryCount() const;
    void forget(const QString& query);
    void clear();

private:
    struct Entry {
        qint64 count = 0;
        double lastUsed = 0; // seconds since 1970
    };

    std::shared_ptr<Database> m_db;
    mutable std::mutex m_lock; // guards m_cache; never held across a statement
    QHash<QString, QHash<QString, Entry>> m_cache;
    std::atomic<bool> m_enabled{true};
    DiscardedWrites m_discarded{"query learning"};
};

} // namespace pelko
