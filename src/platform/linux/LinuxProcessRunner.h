#pragma once

#include "platform/ProcessRunner.h"
#include "platform/linux/ProcessTree.h"

#include <memory>

namespace pelko {

class Clock;
class SystemClock;

namespace runner_detail {
struct Plan;
struct ProcessBox;
} // namespace runner_detail

// The process runner on Linux: posix_spawn with an argument vector (never a shell), one
// watcher per run that polls the child's non-blocking pipes and a pidfd, and a stop that
// signals the child's whole tree and process group (SIGTERM, then SIGKILL 0.5 s later).
//
// Every run holds to these rules: the child gets its own process group, stdin from the
// request's bytes through a pipe of its own (else /dev/null), its own two pipes for stdout and
// stderr and no other descriptor of the app; each stream may bring at most the request's cap;
// only this child is reaped. A child that a signal ended reports 128 + the signal number as its
// status. Writing to a child that stopped reading raises no SIGPIPE in the app.
class LinuxProcessRunner final : public ProcessRunner {
public:
    LinuxProcessRunner();
    // `clock` must move on its own (deadlines and the delayed kill are read from it).
    explicit LinuxProcessRunner(const Clock& clock, QString procRoot = QStringLiteral("/proc"));
    ~LinuxProcessRunner() override;

    ScriptRunner::Result execute(const ScriptRunner::Request& request,
                                 const CancellationToken& cancel = CancellationToken()) override;
    std::future<ScriptRunner::Result> executeAsync(ScriptRunner::Request request, CancellationToken cancel,
                                                   std::function<void(const ScriptRunner::Result&)> done = {}) override;
    DetachedLaunch spawnDetached(const DetachedRequest& request) override;

private:
    class Reaper;

    ScriptRunner::Result watch(runner_detail::Plan& plan, const std::shared_ptr<runner_detail::ProcessBox>& box,
                               const ScriptRunner::Request& request);
    void stop(const std::shared_ptr<runner_detail::ProcessBox>& box);

    std::unique_ptr<SystemClock> m_ownClock;
    const Clock& m_clock;
    ProcessTree m_tree;
    std::unique_ptr<Reaper> m_reaper;
    RunThreads m_threads; // last: its destructor cancels and joins runs that still use the rest
};

} // namespace pelko
