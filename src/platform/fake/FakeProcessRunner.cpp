/*
 * Implements the scripted runner. The setters and the recorded calls share one mutex, so a test
 * may read calls while runs go on in other threads. execute records the request and picks its
 * script under that lock, then plays the script outside it: a cancellation check, the progress
 * lines, the output chunks, an optional wait for cancellation, and finally the scripted result.
 * executeAsync hands the same work to the runner's own run threads.
 */
#include "platform/fake/FakeProcessRunner.h"

#include <condition_variable>

namespace pelko {

FakeProcessRunner::~FakeProcessRunner() = default;

void FakeProcessRunner::setScript(const QString& program, Script script)
{
    std::lock_guard guard(m_mutex);
    m_scripts.insert(program, std::move(script));
}

void FakeProcessRunner::setDefaultScript(Script script)
{
    std::lock_guard guard(m_mutex);
    m_default = std::move(script);
}

void FakeProcessRunner::setDetachedResult(DetachedLaunch launch)
{
    std::lock_guard guard(m_mutex);
    m_detached = std::move(launch);
}

std::vector<ScriptRunner::Request> FakeProcessRunner::calls() const
{
    std::lock_guard guard(m_mutex);
    return m_calls;
}

std::vector<DetachedRequest> FakeProcessRunner::detachedCalls() const
{
    std::lock_guard guard(m_mutex);
    return m_detachedCalls;
}

// Called with m_mutex held. The exact program text is tried first, then the part after the last
// slash, so a script set for "rm" also answers "/bin/rm"; otherwise the default script is used.
FakeProcessRunner::Script FakeProcessRunner::scriptFor(const QString& program) const
{
    if (const auto it = m_scripts.constFind(program); it != m_scripts.constEnd())
        return *it;
    const QString name = program.section(QLatin1Char('/'), -1);
    if (const auto it = m_scripts.constFind(name); it != m_scripts.constEnd())
        return *it;
    return m_default;
}

ScriptRunner::Result FakeProcessRunner::execute(const ScriptRunner::Request& request, const CancellationToken& cancel)
{
    Script script;
    {
        std::lock_guard guard(m_mutex);
        m_calls.push_back(request);
        // The script is copied so the lock is released before any callback runs; a callback that
        // calls back into this runner would otherwise block on the non-recursive mutex.
        script = scriptFor(request.program);
    }
    if (cancel.isCancelled())
        return ScriptRunner::couldNotStart(request.program, QStringLiteral("Operation canceled"));
    for (const auto& [out, err] : script.progress) {
        if (request.onOutput)
            request.onOutput(out, err);
    }
    for (const QByteArray& chunk : script.chunks) {
        // Having no chunk callback, or one that returns true, means go on; a false return stops
        // the run at that chunk.
        if (!request.onStandardOutput || request.onStandardOutput(chunk))
            continue;
        ScriptRunner::Output stopped;
        stopped.status = -1;
        stopped.stopped = true;
        // Only a scripted Output lends its standard error to the stopped result; any other kind of
        // scripted result lends nothing.
        if (const ScriptRunner::Output* scripted = script.result.outputIf())
            stopped.standardError = scripted->standardError;
        return stopped;
    }
    if (script.holdUntilCancelled) {
        // The mutex and condition variable are shared with the cancel callback through a
        // shared_ptr, so they stay alive for as long as that callback holds them.
        auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
        const int id = cancel.onCancel([state] {
            // Taking the lock before notify_all keeps the wake from landing between the waiter's
            // predicate check and its sleep.
            std::lock_guard guard(state->first);
            state->second.notify_all();
        });
        {
            std::unique_lock lock(state->first);
            // Ends on cancellation or after holdLimit, 5000 ms by default; a time-out without
            // cancellation falls through to the scripted result.
            state->second.wait_for(lock, script.holdLimit, [&] { return cancel.isCancelled(); });
        }
        cancel.removeCallback(id);
        if (cancel.isCancelled())
            return ScriptRunner::cancelled();
    }
    return script.result;
}

std::future<ScriptRunner::Result> FakeProcessRunner::executeAsync(ScriptRunner::Request request, CancellationToken cancel,
                                                                  std::function<void(const ScriptRunner::Result&)> done)
{
    return runAsync(*this, m_threads, std::move(request), std::move(cancel), std::move(done));
}

DetachedLaunch FakeProcessRunner::spawnDetached(const DetachedRequest& request)
{
    std::lock_guard guard(m_mutex);
    m_detachedCalls.push_back(request);
    // Every detached launch gets the same answer until setDetachedResult changes it.
    return m_detached;
}

} // namespace pelko
