#pragma once

#include "core/util/CancellationToken.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace pelko {

// The one pattern for background work: `work` runs on Pelko's thread pool with a cancellation
// token, and its result is handed to `onResult` on the thread of `context` (the main thread for
// models), but only when it is still wanted there: `context` still exists, the token is not
// cancelled, and (with a Generation) no newer request has been made since. A result that is no
// longer wanted is dropped silently; `work` should check the token at convenient points and
// return early when it is cancelled.
//
//     const quint64 request = m_generation.advance();
//     runAsync(this, m_cancel.token(), m_generation, request,
//              [query](const CancellationToken& token) { return search(query, token); },
//              [this](Results results) { show(std::move(results)); });

// A request counter: advance() before starting a request; a result is current while no later
// request has been started. Copies share one counter, so a copy can travel with the work; safe
// from any thread.
class Generation {
public:
    Generation() : m_value(std::make_shared<std::atomic<quint64>>(0)) {}

    // Starts a new request and returns its value; every earlier value stops being current.
    quint64 advance() { return m_value->fetch_add(1, std::memory_order_acq_rel) + 1; }
    quint64 current() const { return m_value->load(std::memory_order_acquire); }
    bool isCurrent(quint64 value) const { return current() == value; }

private:
    std::shared_ptr<std::atomic<quint64>> m_value;
};

// Pelko's own pool for background work (kept apart from Qt's global pool, which Qt itself uses).
QThreadPool& asyncThreadPool();

namespace detail {

// An object living on `context`'s thread that stays alive until the result has been delivered
// or dropped, so that the worker never touches `context` itself (which may be gone).
std::shared_ptr<QObject> makeRelay(QObject* context);
// Logs a failed piece of background work once; its result is dropped.
void reportFailure(const char* what);

template <typename Work>
using AsyncResult = std::invoke_result_t<Work&, const CancellationToken&>;

template <typename Work, typename OnResult>
void runAsync(QObject* context, CancellationToken token, std::function<bool()> stillWanted, Work work, OnResult onResult)
{
    using T = AsyncResult<Work>;
    struct Job {
        QPointer<QObject> context;
        CancellationToken token;
        std::function<bool()> stillWanted;
        Work work;
        OnResult onResult;
        std::shared_ptr<QObject> relay;
    };
    auto job = std::make_shared<Job>(Job{context, std::move(token), std::move(stillWanted), std::move(work),
                                         std::move(onResult), makeRelay(context)});
    asyncThreadPool().start([job] {
        if (job->token.isCancelled())
            return;
        auto wanted = [job] {
            return job->context && !job->token.isCancelled() && (!job->stillWanted || job->stillWanted());
        };
        try {
            if constexpr (std::is_void_v<T>) {
                job->work(job->token);
                QMetaObject::invokeMethod(job->relay.get(), [job, wanted] {
                    if (wanted())
                        job->onResult();
                }, Qt::QueuedConnection);
            } else {
                auto result = std::make_shared<std::optional<T>>(job->work(job->token));
                QMetaObject::invokeMethod(job->relay.get(), [job, wanted, result] {
                    if (wanted())
                        job->onResult(std::move(**result));
                }, Qt::QueuedConnection);
            }
        } catch (const std::exception& e) {
            reportFailure(e.what());
        } catch (...) {
            reportFailure("unknown exception");
        }
    });
}

} // namespace detail

// Runs `work(token)` in the background and `onResult(result)` on `context`'s thread unless the
// context is gone or the token was cancelled by then. `work` returning void means `onResult()`
// takes no argument. Call on `context`'s thread.
template <typename Work, typename OnResult>
void runAsync(QObject* context, CancellationToken token, Work work, OnResult onResult)
{
    detail::runAsync(context, std::move(token), {}, std::move(work), std::move(onResult));
}

// The same, also dropping the result when `generation` has moved past `request` by then.
template <typename Work, typename OnResult>
void runAsync(QObject* context, CancellationToken token, Generation generation, quint64 request, Work work,
              OnResult onResult)
{
    detail::runAsync(context, std::move(token), [generation, request] { return generation.isCurrent(request); },
                     std::move(work), std::move(onResult));
}

} // namespace pelko
