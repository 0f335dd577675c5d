#pragma once

#include "core/util/CancellationToken.h"
#include "platform/IconLookup.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <list>
#include <unordered_map>
#include <unordered_set>

namespace pelko {

// Row icons by path and by symbol, looked up once and then served from memory. A file's icon is
// read from the file system in the background (a stale network mount must not stall drawing):
// until it is in, the cache answers a generic placeholder and says iconReady(path) once it is.
// The cache is bounded: beyond `capacity` entries the least recently used one is dropped, so a
// long session that shows thousands of files does not grow without end. Main thread only.
class IconCache final : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit IconCache(IconLookup& lookup, std::size_t capacity = kDefaultCapacity, QObject* parent = nullptr);
    ~IconCache() override;

    // The icon of the file or app at `path`, read once per path while it stays cached; the
    // placeholder while it is being read.
    QIcon icon(const QString& path);
    // Hands icon(path) to `show` now and, when that was the placeholder, once more with the real
    // icon when it is in, unless `receiver` is gone by then.
    void follow(const QString& path, QObject* receiver, std::function<void(const QIcon&)> show);
    // Whether the icon of `path` is being read.
    bool isPending(const QString& path) const { return m_pending.contains(path); }
    // The icon of a row symbol through the symbol table.
    QIcon symbol(const QString& name);

    std::size_t size() const { return m_order.size(); }

signals:
    // The icon of `path` is in; icon(path) answers it now.
    void iconReady(const QString& path);

private:
    QIcon cached(const QString& key, const std::function<QIcon()>& fetch);
    const QIcon* find(const QString& key);

    IconLookup& m_lookup;
    std::size_t m_capacity;
    QIcon m_placeholder;
    CancellationSource m_cancel;
    std::unordered_set<QString> m_pending;
    // Most recently used first.
    std::list<std::pair<QString, QIcon>> m_order;
    std::unordered_map<QString, std::list<std::pair<QString, QIcon>>::iterator> m_index;
};

} // namespace pelko
