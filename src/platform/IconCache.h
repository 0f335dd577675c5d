#pragma once

#include "platform/IconLookup.h"

#include <QIcon>
#include <QString>

#include <list>
#include <unordered_map>

namespace pelko {

// Row icons by path and by symbol, looked up once and then served from memory. The cache is bounded:
// beyond `capacity` entries the least recently used one is dropped, so a long session that shows
// thousands of files does not grow without end. Main thread only.
class IconCache {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit IconCache(IconLookup& lookup, std::size_t capacity = kDefaultCapacity)
        : m_lookup(lookup), m_capacity(capacity ? capacity : 1)
    {
    }

    // The icon of the file or app at `path`, fetched once per path while it stays cached.
    QIcon icon(const QString& path);
    // The icon of a row symbol through the symbol table.
    QIcon symbol(const QString& name);

    std::size_t size() const { return m_order.size(); }

private:
    QIcon cached(const QString& key, const std::function<QIcon()>& fetch);

    IconLookup& m_lookup;
    std::size_t m_capacity;
    // Most recently used first.
    std::list<std::pair<QString, QIcon>> m_order;
    std::unordered_map<QString, std::list<std::pair<QString, QIcon>>::iterator> m_index;
};

} // namespace pelko
