#include "core/util/Async.h"

#include "core/util/Log.h"

#include <QHash>
#include <QMutex>
#include <QThread>

#include <algorithm>

namespace pelko {

namespace {

// Background jobs mostly wait (on a file index, a child process, the network, a D-Bus peer), so
// the pool is not limited to the processor count: on a two-core machine two slow answers would
// otherwise hold up every other search until they return.
constexpr int kMinimumAsyncThreads = 16;

} // namespace

QThreadPool& asyncThreadPool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(pool.maxThreadCount(), kMinimumAsyncThreads));
        return true;
    }();
    (void)sized;
    return pool;
}

namespace detail {

std::shared_ptr<QObject> makeRelay(QObject* context)
{
    // One relay per thread, kept for the life of the process. A relay per job would be deleted
    // when the job's last reference goes, and that can happen while the application tears down
    // its queue of posted events, under the queue's own lock: a deleteLater then waits on that
    // lock for ever. A relay that is never deleted makes dropping a queued result harmless.
    static QMutex mutex;
    static QHash<QThread*, QObject*> relays;
    QThread* thread = context ? context->thread() : QThread::currentThread();
    QMutexLocker lock(&mutex);
    QObject*& relay = relays[thread];
    // A finished thread's address can come back for a new thread: the old relay stays behind.
    if (!relay || relay->thread() != thread) {
        relay = new QObject;
        if (relay->thread() != thread)
            relay->moveToThread(thread);
    }
    return std::shared_ptr<QObject>(relay, [](QObject*) {});
}

void reportFailure(const char* what)
{
    qCWarning(pelkoLog, "Background work failed: %s", what);
}

} // namespace detail
} // namespace pelko
