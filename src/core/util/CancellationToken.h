#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pelko {

// Shared flag that asks background work to stop. The owner keeps a CancellationSource and
// hands tokens to the work; cancel() is idempotent and runs the registered callbacks once, on
// the cancelling thread. Copies of a token share one state.
class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken();

    bool isCancelled() const { return m_state->cancelled.load(std::memory_order_acquire); }

    // Runs `callback` when the token is cancelled (at once, on this thread, if it already is).
    // Returns an id for removeCallback().
    int onCancel(std::function<void()> callback) const;
    void removeCallback(int id) const;

private:
    friend class CancellationSource;
    struct State {
        std::atomic<bool> cancelled{false};
        std::mutex mutex;
        int nextId = 1;
        std::vector<std::pair<int, std::function<void()>>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

class CancellationSource {
public:
    CancellationSource();
    CancellationToken token() const { return CancellationToken(m_state); }
    void cancel();
    bool isCancelled() const { return m_state->cancelled.load(std::memory_order_acquire); }

private:
    std::shared_ptr<CancellationToken::State> m_state;
};

} // namespace pelko
