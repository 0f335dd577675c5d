#include "app/Model/SlowInputsCache.h"

#include "core/util/Async.h"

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
    // The worker holds the shared state, not this object, so a late finish after the cache is gone
    // is harmless. It stores the copy itself, under the lock, so that wait() needs no event loop;
    // the main thread has nothing left to do with it.
    std::shared_ptr<Shared> shared = m_shared;
    runAsync(nullptr, CancellationToken(), [shared, now](const CancellationToken&) {
        // A loader that throws still ends the gathering, so that wait() and later refreshes go on.
        struct Finish {
            Shared& shared;
            ~Finish()
            {
                std::lock_guard lock(shared.mutex);
                shared.running = false;
                shared.finished.notify_all();
            }
        } finish{*shared};
        SlowInputs inputs = shared->loader(); // no lock held while reading files
        std::lock_guard lock(shared->mutex);
        shared->inputs = std::move(inputs);
        shared->gathered = true;
        shared->gatheredAt = now;
    }, [] {});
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
