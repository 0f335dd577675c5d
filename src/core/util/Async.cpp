#include "core/util/Async.h"

#include "core/util/Log.h"

#include <QThread>

namespace pelko {

QThreadPool& asyncThreadPool()
{
    static QThreadPool pool;
    return pool;
}

namespace detail {

std::shared_ptr<QObject> makeRelay(QObject* context)
{
    auto relay = std::make_unique<QObject>();
    if (context && context->thread() != relay->thread())
        relay->moveToThread(context->thread());
    // The last owner may be the worker thread, so deletion goes through the relay's own thread.
    return std::shared_ptr<QObject>(relay.release(), [](QObject* object) { object->deleteLater(); });
}

void reportFailure(const char* what)
{
    qCWarning(pelkoLog, "Background work failed: %s", what);
}

} // namespace detail
} // namespace pelko
