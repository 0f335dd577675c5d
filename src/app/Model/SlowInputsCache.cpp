#include "app/Model/SlowInputsCache.h"

#include <QThreadPool>

#include <condition_variable>

namespace pelko {

struct SlowInputsCache::Shared {
    Loader loader;
    mutable std::mutex mutex;
    std::condition_variable finished;
    SlowInputs inputs;
    bool gathered = false;
    bool running = false;
    TimePoint gatheredAt{};
};

SlowInputsCache::SlowInputsCache(Loader loader, std::chrono::seconds maxAge)
    : m_shared(std::make_shared<Shared>()), m_maxAge(maxAge)
{
    m_shared->loader = std::move(loader);
}

SlowInputsCache::~SlowInputsCache()
{
    wait();
}

SlowInputs SlowInputsCache::snapshot() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->inputs;
}

void SlowInputsCache::refreshIfStale(TimePoint now)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (!m_shared->loader || m_shared->running || (m_shared->gathered && now - m_shared->gatheredAt < m_maxAge))
            return;
        m_shared->running = true;
    }
    // The worker holds the shared state, not this object, so a late finish after the cache is gone is harmless.
    std::shared_ptr<Shared> shared = m_shared;
    QThreadPool::globalInstance()->start([shared, now] {
        SlowInputs inputs = shared->loader(); // no lock held while reading files
        std::lock_guard lock(shared->mutex);
        shared->inputs = std::move(inputs);
        shared->gathered = true;
        shared->gatheredAt = now;
        shared->running = false;
        shared->finished.notify_all();
    });
}

void SlowInputsCache::refreshNow(TimePoint now)
{
    if (!m_shared->loader)
        return;
    SlowInputs inputs = m_shared->loader();
    std::lock_guard lock(m_shared->mutex);
    m_shared->inputs = std::move(inputs);
    m_shared->gathered = true;
    m_shared->gatheredAt = now;
}

void SlowInputsCache::wait()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->finished.wait(lock, [this] { return !m_shared->running; });
}

} // namespace pelko
