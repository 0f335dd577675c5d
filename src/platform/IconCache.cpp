#include "platform/IconCache.h"

#include "platform/SymbolIcons.h"

namespace pelko {

QIcon IconCache::cached(const QString& key, const std::function<QIcon()>& fetch)
{
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_order.splice(m_order.begin(), m_order, found->second);
        return found->second->second;
    }
    m_order.emplace_front(key, fetch());
    m_index.emplace(key, m_order.begin());
    while (m_order.size() > m_capacity) {
        m_index.erase(m_order.back().first);
        m_order.pop_back();
    }
    return m_order.front().second;
}

QIcon IconCache::icon(const QString& path)
{
    return cached(QStringLiteral("file:") + path, [&] { return m_lookup.fileIcon(path); });
}

QIcon IconCache::symbol(const QString& name)
{
    return cached(QStringLiteral("symbol:") + name, [&] {
        const SymbolIcons::Mapping mapping = SymbolIcons::lookup(name);
        return m_lookup.themeIcon(mapping.themeName, mapping.fallbackResource);
    });
}

} // namespace pelko
