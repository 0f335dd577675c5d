#pragma once

#include "core/process/ScriptRunner.h"
#include "core/util/CancellationToken.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace pelko {

// A program started in a session of its own that nobody waits for (apps the launcher opens,
// files and links handed to the desktop).
struct DetachedRequest {
    QString program;       // a path, or a bare name looked up in the environment's PATH
    QStringList arguments; // without the program name
    std::optional<ChildEnvironment> environment; // absent means ScriptRunner::environment("")
    std::optional<QString> directory;            // absent means the user's home folder
};

struct DetachedLaunch {
    qint64 pid = 0; // the started program's process id
    std::optional<ScriptRunner::Failure> failure;

    bool ok() const { return !failure.has_value(); }
};

// The one way the app starts a child process. The real one is LinuxProcessRunner; tests of
// callers use FakeProcessRunner.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    // Runs one child to its end, its deadline, its output cap, the stop its output callback asks
    // for or the cancellation of `cancel`, and returns what came of it; never throws. Blocks the calling thread while the child
    // runs, so call it from a worker thread (or use executeAsync).
    virtual ScriptRunner::Result execute(const ScriptRunner::Request& request,
                                         const CancellationToken& cancel = CancellationToken()) = 0;

    // The same run on a thread of its own; returns at once. `done` (when given) is called on
    // that thread with the result, which the future also holds. Callers that touch models post
    // back to the main thread themselves. Runs still going when the runner is destroyed are
    // cancelled and waited for.
    virtual std::future<ScriptRunner::Result> executeAsync(ScriptRunner::Request request, CancellationToken cancel,
                                                           std::function<void(const ScriptRunner::Result&)> done = {}) = 0;

    // Starts a program in a new session with stdin, stdout and stderr on /dev/null, and
    // returns once it was executed or could not be; the program is never waited for and leaves
    // no zombie behind.
    virtual DetachedLaunch spawnDetached(const DetachedRequest& request) = 0;
};

// Opens a link or a file with the desktop's handler for it (xdg-open, detached). A text with
// a URL scheme is passed as it stands; anything else is a path, made absolute so that it can
// neither be read as an option nor depend on the child's working folder.
DetachedLaunch openWithSystem(ProcessRunner& runner, const QString& urlOrPath);
// The argument openWithSystem() gives xdg-open.
QString systemOpenArgument(const QString& urlOrPath);

// The threads of asynchronous runs, one per run. Each run's work gets a token that is
// cancelled when the caller's token is or when this object is destroyed; the destructor waits
// for every thread. Declare it as the last member of its owner, so that it goes first.
class RunThreads {
public:
    RunThreads() = default;
    RunThreads(const RunThreads&) = delete;
    RunThreads& operator=(const RunThreads&) = delete;
    ~RunThreads();

    void start(const CancellationToken& cancel, std::function<void(const CancellationToken&)> work);

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
        CancellationSource source;
    };
    void joinFinishedLocked();

    std::mutex m_mutex;
    std::list<Entry> m_entries;
};

// execute() on a RunThreads thread, with the promise and the done callback wired up.
std::future<ScriptRunner::Result> runAsync(ProcessRunner& runner, RunThreads& threads, ScriptRunner::Request request,
                                           CancellationToken cancel,
                                           std::function<void(const ScriptRunner::Result&)> done);

} // namespace pelko
