/*
 * Caches icons keyed "file:" plus a path or "symbol:" plus a name, with least-recently-used
 * eviction: m_order holds the entries most recent first, and m_index maps each key to its list
 * node. cached() is the single insert path, and find() refreshes recency on every hit. icon()
 * reads file icons through runAsync, marks the path pending and answers the placeholder. The
 * completion caches the result and emits iconReady. follow() builds a one-shot re-show on that
 * signal.
 */
#include "platform/IconCache.h"

#include "core/util/Async.h"
#include "platform/SymbolIcons.h"

#include <memory>

namespace pelko {

// A capacity of 0 becomes 1, so cached() always keeps the entry it just inserted.
IconCache::IconCache(IconLookup& lookup, std::size_t capacity, QObject* parent)
    : QObject(parent), m_lookup(lookup), m_capacity(capacity ? capacity : 1),
      m_placeholder(QStringLiteral(":/icons/symbol-document.svg"))
{
}

IconCache::~IconCache()
{
    m_cancel.cancel();
}

const QIcon* IconCache::find(const QString& key)
{
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return nullptr;
    // splice moves the node to the front without invalidating the iterators stored in m_index.
    m_order.splice(m_order.begin(), m_order, found->second);
    return &found->second->second;
}

QIcon IconCache::cached(const QString& key, const std::function<QIcon()>& fetch)
{
    if (const QIcon* icon = find(key))
        return *icon;
    m_order.emplace_front(key, fetch());
    m_index.emplace(key, m_order.begin());
    while (m_order.size() > m_capacity) {
        // The key is erased from the index before pop_back destroys the node that holds it. With
        // capacity 2 and keys A, B, inserting C drops A.
        m_index.erase(m_order.back().first);
        m_order.pop_back();
    }
    return m_order.front().second;
}

QIcon IconCache::icon(const QString& path)
{
    const QString key = QStringLiteral("file:") + path;
    if (const QIcon* icon = find(key))
        return *icon;
    // insert() reports false while a read of this path is already in flight, so repeated calls
    // start only one read.
    if (m_pending.insert(path).second) {
        runAsync(this, m_cancel.token(),
                 [read = m_lookup.fileIconReader(path)](const CancellationToken&) { return read(); },
                 [this, path, key](const FileIconSource& source) {
                     m_pending.erase(path);
                     cached(key, [&] { return m_lookup.fileIcon(source); });
                     emit iconReady(path);
                 });
    }
    return m_placeholder;
}

void IconCache::follow(const QString& path, QObject* receiver, std::function<void(const QIcon&)> show)
{
    show(icon(path));
    // If the icon was already cached, show has the real icon and no connection is made.
    if (!isPending(path))
        return;
    // The connection is shared with its own lambda so that the lambda can disconnect itself after
    // one matching signal.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &IconCache::iconReady, receiver, [this, path, show = std::move(show), connection](const QString& ready) {
        // iconReady is emitted for every path, so other paths are skipped.
        if (ready != path)
            return;
        disconnect(*connection);
        show(icon(path));
    });
}

QIcon IconCache::symbol(const QString& name)
{
    return cached(QStringLiteral("symbol:") + name, [&] {
        const SymbolIcons::Mapping mapping = SymbolIcons::lookup(name);
        return m_lookup.themeIcon(mapping.themeName, mapping.fallbackResource);
    });
}

} // namespace pelko
