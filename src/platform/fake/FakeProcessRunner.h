#pragma once

#include "platform/ProcessRunner.h"

#include <QHash>

#include <mutex>
#include <utility>
#include <vector>

namespace pelko {

// A process runner for tests of its callers: nothing is started. Each run is recorded and
// answered from a script chosen by the program (its exact text first, then its file name),
// else the default script, which is a silent exit with status 0. Cancellation behaves as in
// the real runner: a run cancelled before it starts ends "Could not start ...", one that is
// cancelled while it waits ends "Command cancelled".
class FakeProcessRunner final : public ProcessRunner {
public:
    struct Script {
        // Sent to the request's onOutput, in order, before the result.
        std::vector<std::pair<QString, QString>> progress;
        ScriptRunner::Result result = ScriptRunner::Output{};
        // Wait for the caller's cancellation (at most `holdLimit`) before answering.
        bool holdUntilCancelled = false;
        std::chrono::milliseconds holdLimit{5000};
        // Handed to the request's onStandardOutput, in order, after the progress. A callback
        // that asks for no more ends the run as a stopped Output with the result's stderr.
        std::vector<QByteArray> chunks = {};
    };

    ~FakeProcessRunner() override;

    void setScript(const QString& program, Script script);
    void setDefaultScript(Script script);
    void setDetachedResult(DetachedLaunch launch);

    // Copies of every request so far, in order (callbacks and standard input included).
    std::vector<ScriptRunner::Request> calls() const;
    std::vector<DetachedRequest> detachedCalls() const;

    ScriptRunner::Result execute(const ScriptRunner::Request& request,
                                 const CancellationToken& cancel = CancellationToken()) override;
    std::future<ScriptRunner::Result> executeAsync(ScriptRunner::Request request, CancellationToken cancel,
                                                   std::function<void(const ScriptRunner::Result&)> done = {}) override;
    DetachedLaunch spawnDetached(const DetachedRequest& request) override;

private:
    Script scriptFor(const QString& program) const;

    mutable std::mutex m_mutex;
    QHash<QString, Script> m_scripts;
    Script m_default;
    DetachedLaunch m_detached{4242, std::nullopt};
    std::vector<ScriptRunner::Request> m_calls;
    std::vector<DetachedRequest> m_detachedCalls;
    RunThreads m_threads; // last, so that running threads end before the rest goes
};

} // namespace pelko
