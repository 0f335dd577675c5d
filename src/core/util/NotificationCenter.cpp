/*
 * Keeps a token-keyed table of named observers behind a mutex; post either delivers on the spot or
 * queues deliver onto the centre's thread. deliver copies the matching observers under the lock
 * and calls them after releasing it, so an observer can observe, remove or post without
 * deadlocking.
 */
#include "core/util/NotificationCenter.h"

#include <QMetaObject>
#include <QThread>

#include <vector>

namespace pelko {

NotificationCenter::NotificationCenter(QObject* parent) : QObject(parent) {}

int NotificationCenter::observe(const QString& name, Observer observer)
{
    std::lock_guard lock(m_mutex);
    const int token = m_nextToken++;
    m_observers.emplace(token, Entry{name, std::make_shared<Observer>(std::move(observer))});
    return token;
}

void NotificationCenter::remove(int token)
{
    std::lock_guard lock(m_mutex);
    m_observers.erase(token);
}

void NotificationCenter::post(const QString& name, const QVariantMap& info)
{
    if (QThread::currentThread() == thread()) {
        deliver(name, info);
        return;
    }
    QMetaObject::invokeMethod(this, [this, name, info] { deliver(name, info); }, Qt::QueuedConnection);
}

void NotificationCenter::deliver(const QString& name, const QVariantMap& info)
{
    // Observers added during a delivery are not in this snapshot and first hear the next post; the
    // shared_ptr keeps each callable alive even if its entry is erased meanwhile.
    std::vector<std::pair<int, std::shared_ptr<Observer>>> targets;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [token, entry] : m_observers) {
            if (entry.name == name)
                targets.emplace_back(token, entry.observer);
        }
    }
    for (const auto& [token, observer] : targets) {
        // Skip an observer that an earlier one removed during this delivery.
        {
            std::lock_guard lock(m_mutex);
            if (!m_observers.count(token))
                continue;
        }
        (*observer)(info);
    }
}

} // namespace pelko
