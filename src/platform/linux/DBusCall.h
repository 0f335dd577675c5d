#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QObject>

#include <functional>

namespace pelko {

// Sends a method call without blocking and hands its reply (an error reply when the call failed
// or got no answer within `timeoutMs`) to `replied` on `context`'s thread; nothing is handed on
// once `context` is gone.
inline void callAsync(QDBusConnection bus, const QDBusMessage& message, int timeoutMs, QObject* context,
                      std::function<void(const QDBusMessage& reply)> replied)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [replied = std::move(replied)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         replied(w->reply());
                     });
}

} // namespace pelko
