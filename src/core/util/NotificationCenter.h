#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>
#include <mutex>

namespace pelko {

// The app's named in-process notifications ("pelko.searchSettingsDidChange", ...). Observers
// always run on the thread that owns the centre (the main thread): a post from that thread
// delivers at once, a post from another thread is queued to it. An observer may remove itself
// or others while it runs.
class NotificationCenter final : public QObject {
    Q_OBJECT
public:
    using Observer = std::function<void(const QVariantMap& info)>;

    explicit NotificationCenter(QObject* parent = nullptr);

    int observe(const QString& name, Observer observer);
    void remove(int token);
    void post(const QString& name, const QVariantMap& info = {});

private:
    void deliver(const QString& name, const QVariantMap& info);

    struct Entry {
        QString name;
        std::shared_ptr<Observer> observer;
    };
    mutable std::mutex m_mutex;
    std::map<int, Entry> m_observers;
    int m_nextToken = 1;
};

} // namespace pelko
