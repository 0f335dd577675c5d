/*
 * The token and the source share one State. The source sets the flag and takes the callback list
 * under the mutex, and tokens add or remove callbacks under the same mutex. So a callback is
 * either run by cancel(), or, when it is added after cancellation, run at once by onCancel.
 */
#include "core/util/CancellationToken.h"

namespace pelko {

CancellationToken::CancellationToken() : m_state(std::make_shared<State>()) {}

int CancellationToken::onCancel(std::function<void()> callback) const
{
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled.load(std::memory_order_acquire)) {
            const int id = m_state->nextId++;
            m_state->callbacks.emplace_back(id, std::move(callback));
            return id;
        }
    }
    // When already cancelled, the callback runs immediately on the caller's thread. The id 0 is
    // never given to a stored callback, since ids start at 1.
    callback();
    return 0;
}

void CancellationToken::removeCallback(int id) const
{
    std::lock_guard lock(m_state->mutex);
    // After cancellation this finds nothing, since cancel() swapped the list out.
    std::erase_if(m_state->callbacks, [id](const auto& entry) { return entry.first == id; });
}

CancellationSource::CancellationSource() : m_state(std::make_shared<CancellationToken::State>()) {}

void CancellationSource::cancel()
{
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(m_state->mutex);
        // exchange() makes every later cancel() return here, so the callbacks run only once.
        if (m_state->cancelled.exchange(true, std::memory_order_acq_rel))
            return;
        callbacks.swap(m_state->callbacks);
    }
    // Outside the lock, so that a callback may register or remove others.
    for (auto& [id, callback] : callbacks)
        callback();
}

} // namespace pelko
