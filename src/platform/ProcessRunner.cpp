/*
 * Opens links and files through xdg-open, and runs child processes on threads of their own.
 * RunThreads keeps one Entry per started thread. start() first joins threads that have finished,
 * then forwards the caller's cancellation to the entry's own source. The destructor cancels every
 * entry and then joins all of them. runAsync wraps execute() with a promise so the result reaches
 * both the done callback and the returned future.
 */
#include "platform/ProcessRunner.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace pelko {

QString systemOpenArgument(const QString& urlOrPath)
{
    // A scheme is a letter and then letters, digits, "+", "-" or "."; "C:" style one-letter
    // prefixes do not occur on this system, but a colon in a file name does.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // "mailto:x" passes as it stands. "a:b.txt" needs two characters before the colon to count as
    // a scheme, so it becomes an absolute path.
    if (scheme.match(urlOrPath).hasMatch())
        return urlOrPath;
    return QFileInfo(urlOrPath).absoluteFilePath();
}

DetachedLaunch openWithSystem(ProcessRunner& runner, const QString& urlOrPath)
{
    // Empty input spawns nothing and returns pid 0 with a failure.
    if (urlOrPath.isEmpty())
        return {0, ScriptRunner::couldNotStart(QStringLiteral("xdg-open"), QStringLiteral("nothing to open was given"))};
    DetachedRequest request;
    request.program = QStringLiteral("xdg-open");
    request.arguments = {systemOpenArgument(urlOrPath)};
    return runner.spawnDetached(request);
}

RunThreads::~RunThreads()
{
    std::list<Entry> entries;
    {
        std::lock_guard lock(m_mutex);
        // The entries are taken under the lock, and the joins happen outside it.
        entries.swap(m_entries);
    }
    // Every run is cancelled before any join, so the threads wind down together instead of one at
    // a time.
    for (Entry& entry : entries)
        entry.source.cancel();
    for (Entry& entry : entries)
        entry.thread.join();
}

void RunThreads::joinFinishedLocked()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // This acquire load pairs with the release store made as each thread's last step.
        if (it->finished->load(std::memory_order_acquire)) {
            it->thread.join();
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void RunThreads::start(const CancellationToken& cancel, std::function<void(const CancellationToken&)> work)
{
    std::lock_guard lock(m_mutex);
    // Finished threads are reaped before each new one is added, so the list does not keep dead
    // threads.
    joinFinishedLocked();
    Entry& entry = m_entries.emplace_back();
    CancellationSource source = entry.source;
    const int callbackId = cancel.onCancel([source]() mutable { source.cancel(); });
    entry.thread = std::thread([work = std::move(work), token = source.token(), cancel, callbackId,
                                finished = entry.finished] {
        work(token);
        // The forwarding callback is removed once the work ends, so the caller's token no longer
        // reaches a finished run.
        cancel.removeCallback(callbackId);
        finished->store(true, std::memory_order_release);
    });
}

std::future<ScriptRunner::Result> runAsync(ProcessRunner& runner, RunThreads& threads, ScriptRunner::Request request,
                                           CancellationToken cancel,
                                           std::function<void(const ScriptRunner::Result&)> done)
{
    auto promise = std::make_shared<std::promise<ScriptRunner::Result>>();
    std::future<ScriptRunner::Result> future = promise->get_future();
    // runner is captured by reference and must outlive the thread.
    threads.start(cancel, [&runner, request = std::move(request), done = std::move(done), promise](const CancellationToken& token) {
        ScriptRunner::Result result = runner.execute(request, token);
        if (done)
            done(result);
        // done has already run when the future becomes ready.
        promise->set_value(std::move(result));
    });
    return future;
}

} // namespace pelko
