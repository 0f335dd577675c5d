#include "platform/linux/LinuxProcessRunner.h"

#include "core/process/Utf8.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelko {

using namespace std::chrono_literals;
using ScriptRunner::Failure;
using ScriptRunner::Output;
using ScriptRunner::Result;
using TimePoint = std::chrono::steady_clock::time_point;

namespace {

constexpr int kReadSize = 8192;
constexpr int kReadsPerPass = 32;
constexpr auto kPassInterval = 10ms;
constexpr auto kProgressInterval = 100ms;
constexpr auto kKillDelay = 500ms;
// How long the runner's destructor waits for children it has just killed.
constexpr auto kShutdownReapWait = 1s;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A descriptor at 3 or above (so that it can never be mistaken for one of the child's
// standard streams) with close-on-exec set.
int movedAbove2(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    const int error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

// A pipe whose ends are closed when it goes away; both ends close-on-exec, so that no other
// spawn in the app can inherit them.
struct Pipe {
    int read = -1;
    int write = -1;

    bool open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = movedAbove2(fds[0]);
        write = movedAbove2(fds[1]);
        return read >= 0 && write >= 0;
    }
    ~Pipe()
    {
        closeFd(read);
        closeFd(write);
    }
};

void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

enum class Drain { open, endOfFile, capped, stopped };

// One of the child's output pipes as the watcher reads it: kept in `bytes`, or handed to the
// request's chunk callback as it comes.
struct OutputStream {
    int fd = -1;
    bool open = true;
    QByteArray bytes;
    std::int64_t count = 0; // every byte read so far, kept or handed over
    std::int64_t cap = ScriptRunner::kOutputCap;
    const ScriptRunner::ChunkCallback* handOver = nullptr;
};

// Reads what one non-blocking descriptor has, at most kReadsPerPass reads; the rest waits for
// the next pass. The cap is checked before a piece is kept or handed over, so neither passes it.
Drain drain(OutputStream& stream)
{
    char chunk[kReadSize];
    for (int attempt = 0; attempt < kReadsPerPass; ++attempt) {
        const ssize_t n = ::read(stream.fd, chunk, sizeof chunk);
        if (n > 0) {
            if (stream.count + n > stream.cap)
                return Drain::capped;
            stream.count += n;
            if (!stream.handOver) {
                stream.bytes.append(chunk, n);
                continue;
            }
            if (!(*stream.handOver)(QByteArrayView(chunk, n)))
                return Drain::stopped;
            continue;
        }
        if (n == 0)
            return Drain::endOfFile;
        if (errno == EINTR)
            continue;
        // EAGAIN: nothing more for now. Any other error ends the stream, so that a broken
        // descriptor is not polled again.
        return errno == EAGAIN ? Drain::open : Drain::endOfFile;
    }
    return Drain::open;
}

// write() to a pipe whose reader has gone raises SIGPIPE in the writing thread, and its default
// action ends the whole app. The signal is blocked around the write, and one that the write
// raised is taken back before the mask is restored, so that only EPIPE remains.
ssize_t writeWithoutSigpipe(int fd, const char* data, size_t size)
{
    sigset_t pipeOnly;
    sigset_t previous;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    const int error = errno;
    if (n < 0 && error == EPIPE && !pendingBefore) {
        const timespec now {};
        while (::sigtimedwait(&pipeOnly, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return n;
}

// The child's standard input as the watcher writes it: as much as the pipe takes on each pass,
// then closed, which the child reads as the end. A reader that went away (EPIPE) or any other
// write error ends the input the same way.
struct InputStream {
    int fd = -1;
    QByteArray bytes;
    qsizetype written = 0;

    bool open() const { return fd >= 0; }

    void write()
    {
        while (fd >= 0 && written < bytes.size()) {
            const ssize_t n = writeWithoutSigpipe(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n > 0) {
                written += n;
                continue;
            }
            if (n < 0 && errno == EAGAIN)
                return;
            break;
        }
        closeFd(fd);
    }
};

std::int32_t statusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}

bool holdsNul(const QString& text)
{
    return text.contains(QChar(u'\0'));
}

bool isExecutableFile(const QByteArray& path)
{
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.constData(), X_OK) == 0;
}

int pollTimeoutMs(std::chrono::steady_clock::duration wait)
{
    if (wait <= std::chrono::steady_clock::duration::zero())
        return 0;
    return int(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
}

std::chrono::steady_clock::duration secondsToDuration(double seconds)
{
    // NaN and negative values time out at once; absurdly large ones mean "no practical limit".
    if (!(seconds > 0))
        seconds = 0;
    seconds = std::min(seconds, 1e9);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

namespace runner_detail {

// What a launch needs, encoded once before anything is started.
struct Plan {
    QString path; // absolute
    QByteArray nativePath;
    std::vector<QByteArray> arguments; // with the program path as argv[0]
    std::vector<QByteArray> environment;
    QByteArray directory;

    static std::vector<char*> pointers(std::vector<QByteArray>& list)
    {
        std::vector<char*> out;
        out.reserve(list.size() + 1);
        for (QByteArray& item : list)
            out.push_back(item.data());
        out.push_back(nullptr);
        return out;
    }
};

// The state one run shares between the watcher, the caller's cancel handler and the delayed
// kill. `lock` makes launching and cancelling exclude each other: a cancel comes either before
// the launch (which is then refused) or after it (and the child is stopped).
struct ProcessBox {
    std::mutex lock;
    bool cancelled = false; // guarded by lock; only ever goes from false to true
    pid_t pid = -1;         // set under lock by the launch
    int pidfd = -1;
    int wake = -1; // eventfd: the cancel handler wakes the watcher through it
    // Owned by the watcher until stop() hands the box to the reaper, then by the reaper.
    bool reaped = false;
    std::vector<Descendant> recorded;

    ProcessBox() { wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }
    ~ProcessBox()
    {
        closeFd(wake);
        closeFd(pidfd);
    }

    void cancel()
    {
        {
            std::lock_guard guard(lock);
            cancelled = true;
        }
        const std::uint64_t one = 1;
        while (::write(wake, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

    bool isCancelled()
    {
        std::lock_guard guard(lock);
        return cancelled;
    }

    // Reaps the child if it has exited; its status then.
    std::optional<std::int32_t> reapIfExited()
    {
        int status = 0;
        for (;;) {
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                reaped = true;
                return statusOf(status);
            }
            if (r == 0)
                return std::nullopt;
            if (errno == EINTR)
                continue;
            // ECHILD: someone set SIGCHLD to SIG_IGN and the kernel reaped it; the status is lost.
            qCWarning(pelkoLog, "Could not reap child %d: %s", int(pid), std::strerror(errno));
            reaped = true;
            return -1;
        }
    }
};

} // namespace runner_detail

using runner_detail::ProcessBox;
using runner_detail::Plan;

// Runs the second half of each stop: SIGKILL to what is left of the tree 0.5 s after the
// SIGTERM, then reaps the child. One thread for all runs, asleep in poll() when idle.
class LinuxProcessRunner::Reaper {
public:
    Reaper(const ProcessTree& tree, const Clock& clock) : m_tree(tree), m_clock(clock)
    {
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        m_thread = std::thread([this] { loop(); });
    }

    ~Reaper()
    {
        {
            std::lock_guard guard(m_mutex);
            m_stopping = true;
        }
        wake();
        m_thread.join();
        closeFd(m_wake);
    }

    void schedule(std::shared_ptr<ProcessBox> box, TimePoint killAt)
    {
        {
            std::lock_guard guard(m_mutex);
            m_incoming.push_back({std::move(box), killAt, false});
        }
        wake();
    }

private:
    struct Pending {
        std::shared_ptr<ProcessBox> box;
        TimePoint killAt;
        bool killed;
    };

    void wake()
    {
        const std::uint64_t one = 1;
        while (::write(m_wake, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

    void kill(ProcessBox& box)
    {
        m_tree.signalUnchanged(box.recorded, SIGKILL);
        if (!box.reaped) {
            // While the child is unreaped its pid, and so its group id, cannot be reused.
            ::kill(box.pid, SIGKILL);
            ::killpg(box.pid, SIGKILL);
        }
    }

    void loop()
    {
        std::vector<Pending> active;
        std::optional<TimePoint> giveUpAt;
        for (;;) {
            bool stopping = false;
            {
                std::lock_guard guard(m_mutex);
                for (Pending& p : m_incoming)
                    active.push_back(std::move(p));
                m_incoming.clear();
                stopping = m_stopping;
            }
            const TimePoint now = m_clock.monotonic();
            if (stopping && !giveUpAt)
                giveUpAt = now + kShutdownReapWait;

            for (Pending& p : active) {
                if (!p.killed && (stopping || now >= p.killAt)) {
                    kill(*p.box);
                    p.killed = true;
                }
            }
            std::erase_if(active, [](Pending& p) { return p.killed && (p.box->reaped || p.box->reapIfExited()); });

            if (stopping && (active.empty() || now >= *giveUpAt))
                return;

            std::vector<pollfd> fds{{m_wake, POLLIN, 0}};
            std::optional<TimePoint> next;
            bool needsTick = false;
            for (const Pending& p : active) {
                if (!p.killed)
                    next = next ? std::min(*next, p.killAt) : p.killAt;
                else if (p.box->pidfd >= 0)
                    fds.push_back({p.box->pidfd, POLLIN, 0});
                else
                    needsTick = true;
            }
            if (stopping)
                next = next ? std::min(*next, *giveUpAt) : *giveUpAt;
            int timeout = next ? pollTimeoutMs(*next - now) : -1;
            if (needsTick || stopping)
                timeout = timeout < 0 ? 20 : std::min(timeout, 20);
            ::poll(fds.data(), fds.size(), timeout);
            std::uint64_t drained;
            while (::read(m_wake, &drained, sizeof drained) > 0) {
            }
        }
    }

    const ProcessTree& m_tree;
    const Clock& m_clock;
    int m_wake = -1;
    std::mutex m_mutex;
    std::vector<Pending> m_incoming;
    bool m_stopping = false;
    std::thread m_thread;
};

namespace {

QString absoluteProgram(const QString& program, const ChildEnvironment& environment)
{
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).absoluteFilePath();
    return findInSearchPath(program, environment.value(QStringLiteral("PATH")).value_or(QString()));
}

std::variant<Plan*, Failure> prepareInto(Plan& out, const QString& program,
                                                                 const QStringList& arguments,
                                                                 const ChildEnvironment& environment,
                                                                 const std::optional<QString>& directory)
{
    if (program.isEmpty())
        return ScriptRunner::couldNotStart(program, QStringLiteral("no program was given"));
    if (holdsNul(program))
        return ScriptRunner::couldNotStart(program, QStringLiteral("the program path holds a NUL character"));
    out.path = absoluteProgram(program, environment);
    if (out.path.isEmpty())
        return ScriptRunner::couldNotStart(program, errnoText(ENOENT));
    out.nativePath = QFile::encodeName(out.path);
    if (!isExecutableFile(out.nativePath))
        return ScriptRunner::notExecutable(out.path);

    out.arguments.clear();
    out.arguments.push_back(out.nativePath);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The kernel would end the argument at the NUL; a shortened argument is never passed.
        if (holdsNul(arguments[i]))
            return ScriptRunner::couldNotStart(out.path, QStringLiteral("argument %1 holds a NUL character").arg(i + 1));
        out.arguments.push_back(arguments[i].toUtf8());
    }

    out.environment.clear();
    for (const auto& [name, value] : environment.variables()) {
        if (name.isEmpty() || name.contains(QLatin1Char('=')) || holdsNul(name))
            return ScriptRunner::couldNotStart(out.path, QStringLiteral("an environment variable has an invalid name"));
        if (holdsNul(value))
            return ScriptRunner::couldNotStart(out.path, QStringLiteral("environment variable %1 holds a NUL character").arg(name));
        out.environment.push_back(name.toUtf8() + '=' + value.toUtf8());
    }

    const QString folder = directory.value_or(homeFolder());
    if (holdsNul(folder))
        return ScriptRunner::couldNotStart(out.path, QStringLiteral("the working folder holds a NUL character"));
    out.directory = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    return &out;
}

// posix_spawn with stdin from the input pipe (from /dev/null without one), stdout and stderr to
// the pipes, the working folder, every other descriptor closed, its own process group, and
// default signal handling.
int spawnWatched(Plan& p, int inRead, int outWrite, int errWrite, pid_t* pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);

    if (inRead >= 0)
        posix_spawn_file_actions_adddup2(&actions, inRead, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outWrite, 1);
    posix_spawn_file_actions_adddup2(&actions, errWrite, 2);
    posix_spawn_file_actions_addchdir_np(&actions, p.directory.constData());
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);

    std::vector<char*> argv = Plan::pointers(p.arguments);
    std::vector<char*> envp = Plan::pointers(p.environment);
    const int rc = ::posix_spawn(pid, p.nativePath.constData(), &actions, &attributes, argv.data(), envp.data());

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

} // namespace

LinuxProcessRunner::LinuxProcessRunner()
    : m_ownClock(std::make_unique<SystemClock>()), m_clock(*m_ownClock), m_reaper(std::make_unique<Reaper>(m_tree, m_clock))
{
}

LinuxProcessRunner::LinuxProcessRunner(const Clock& clock, QString procRoot)
    : m_clock(clock), m_tree(std::move(procRoot)), m_reaper(std::make_unique<Reaper>(m_tree, m_clock))
{
}

LinuxProcessRunner::~LinuxProcessRunner() = default;

Result LinuxProcessRunner::execute(const ScriptRunner::Request& request, const CancellationToken& cancel)
{
    const ChildEnvironment environment =
        request.customEnvironment ? *request.customEnvironment : ScriptRunner::environment(request.query);
    Plan prepared;
    const auto ready = prepareInto(prepared, request.program, request.arguments, environment, request.directory);
    if (const Failure* failure = std::get_if<Failure>(&ready))
        return *failure;

    auto box = std::make_shared<ProcessBox>();
    if (box->wake < 0)
        return ScriptRunner::couldNotStart(prepared.path, errnoText(errno));
    // Runs at once when the caller is already cancelled, so the launch below is refused.
    const int callback = cancel.onCancel([box] { box->cancel(); });
    Result result = watch(prepared, box, request);
    cancel.removeCallback(callback);
    return result;
}

Result LinuxProcessRunner::watch(Plan& prepared, const std::shared_ptr<ProcessBox>& box, const ScriptRunner::Request& request)
{
    Pipe in;
    Pipe out;
    Pipe err;
    const bool hasInput = request.standardInput.has_value();
    if ((hasInput && !in.open()) || !out.open() || !err.open())
        return ScriptRunner::couldNotStart(prepared.path, errnoText(errno));
    {
        std::lock_guard guard(box->lock);
        if (box->cancelled)
            return ScriptRunner::couldNotStart(prepared.path, errnoText(ECANCELED));
        const int rc = spawnWatched(prepared, in.read, out.write, err.write, &box->pid);
        if (rc != 0) {
            qCInfo(pelkoLog, "Could not start %s: %s", qPrintable(prepared.path), std::strerror(rc));
            return ScriptRunner::couldNotStart(prepared.path, errnoText(rc));
        }
        // Without a pidfd (an old kernel) the loop still notices the exit within one pass.
        box->pidfd = int(::syscall(SYS_pidfd_open, box->pid, 0));
    }
    // The child holds its own copies; ours would keep the pipes from ever reporting the end.
    closeFd(in.read);
    closeFd(out.write);
    closeFd(err.write);
    setNonBlocking(out.read);
    setNonBlocking(err.read);

    InputStream input;
    if (hasInput) {
        setNonBlocking(in.write);
        input.fd = std::exchange(in.write, -1);
        input.bytes = *request.standardInput;
    }
    // Closed on every way out, also when the input is still being written.
    const auto closeInput = qScopeGuard([&input] { closeFd(input.fd); });
    const std::int64_t cap = std::max<std::int64_t>(request.outputCap, 0);
    OutputStream outStream;
    outStream.fd = out.read;
    outStream.cap = cap;
    if (request.onStandardOutput)
        outStream.handOver = &request.onStandardOutput;
    OutputStream errStream;
    errStream.fd = err.read;
    errStream.cap = cap;
    const TimePoint deadline = m_clock.monotonic() + secondsToDuration(request.timeout);
    std::optional<TimePoint> lastEmit;
    qsizetype lastCount = 0;

    // The first end it meets: capped or stopped; open when both streams were read as far as they go.
    const auto drainBoth = [&] {
        for (OutputStream* stream : {&outStream, &errStream}) {
            if (!stream->open)
                continue;
            const Drain d = drain(*stream);
            if (d == Drain::capped || d == Drain::stopped)
                return d;
            stream->open = d == Drain::open;
        }
        return Drain::open;
    };
    const auto output = [&](std::int32_t status, bool timedOut, bool stopped) {
        return Output{status, decodeUtf8Lossy(outStream.bytes), decodeUtf8Lossy(errStream.bytes), timedOut, stopped};
    };
    // After the chunk callback asked for no more: what standard error already holds is kept.
    const auto drainErrorOnce = [&] {
        return errStream.open ? drain(errStream) : Drain::endOfFile;
    };
    // A run that the cap or the chunk callback ended while the child still ran.
    const auto ended = [&](Drain d) -> Result {
        stop(box);
        if (d == Drain::stopped)
            d = drainErrorOnce() == Drain::capped ? Drain::capped : d;
        if (d == Drain::capped)
            return ScriptRunner::outputTooLarge(cap);
        return output(-1, false, true);
    };

    if (box->isCancelled()) {
        stop(box);
        return ScriptRunner::cancelled();
    }
    for (;;) {
        const TimePoint now = m_clock.monotonic();
        if (now >= deadline) {
            stop(box);
            return output(-1, true, false);
        }
        input.write();
        if (const Drain d = drainBoth(); d != Drain::open)
            return ended(d);
        const TimePoint now2 = m_clock.monotonic();
        const qsizetype count = outStream.bytes.size() + errStream.bytes.size();
        if ((!lastEmit || now2 - *lastEmit >= kProgressInterval) && count != lastCount) {
            if (request.onOutput)
                request.onOutput(decodeUtf8Tail(outStream.bytes, ScriptRunner::kProgressTail),
                                 decodeUtf8Tail(errStream.bytes, ScriptRunner::kProgressTail));
            lastCount = count;
            lastEmit = now2;
        }
        if (const auto status = box->reapIfExited()) {
            // One last read of what is already in the pipes; a descendant that still holds
            // them open is not waited for.
            Drain d = drainBoth();
            if (d == Drain::stopped)
                d = drainErrorOnce() == Drain::capped ? Drain::capped : d;
            if (d == Drain::capped)
                return ScriptRunner::outputTooLarge(cap);
            return output(*status, false, d == Drain::stopped);
        }

        pollfd fds[5];
        nfds_t count2 = 0;
        if (outStream.open)
            fds[count2++] = {outStream.fd, POLLIN, 0};
        if (errStream.open)
            fds[count2++] = {errStream.fd, POLLIN, 0};
        if (input.open())
            fds[count2++] = {input.fd, POLLOUT, 0};
        if (box->pidfd >= 0)
            fds[count2++] = {box->pidfd, POLLIN, 0};
        fds[count2++] = {box->wake, POLLIN, 0};
        const auto wait = std::min<std::chrono::steady_clock::duration>(kPassInterval, deadline - now2);
        ::poll(fds, count2, pollTimeoutMs(wait)); // EINTR simply ends this wait early

        if (box->isCancelled()) {
            stop(box);
            return ScriptRunner::cancelled();
        }
    }
}

void LinuxProcessRunner::stop(const std::shared_ptr<ProcessBox>& box)
{
    if (box->reaped)
        return;
    box->recorded = m_tree.descendants(box->pid);
    m_tree.signalUnchanged(box->recorded, SIGTERM);
    ::kill(box->pid, SIGTERM);
    // The group also reaches descendants that left the tree (their parent died) but kept it.
    ::killpg(box->pid, SIGTERM);
    m_reaper->schedule(box, m_clock.monotonic() + kKillDelay);
}

std::future<Result> LinuxProcessRunner::executeAsync(ScriptRunner::Request request, CancellationToken cancel,
                                                     std::function<void(const Result&)> done)
{
    return runAsync(*this, m_threads, std::move(request), std::move(cancel), std::move(done));
}

namespace {

// What the two forked halves of a detached spawn report through the status pipe.
struct SpawnReport {
    char tag; // 'P': the program's pid; 'E': errno of a failed exec or chdir; 'F': errno of a failed fork
    int value;
};

void report(int fd, char tag, int value)
{
    const SpawnReport r{tag, value};
    while (::write(fd, &r, sizeof r) < 0 && errno == EINTR) {
    }
}

} // namespace

DetachedLaunch LinuxProcessRunner::spawnDetached(const DetachedRequest& request)
{
    const ChildEnvironment environment = request.environment ? *request.environment : ScriptRunner::environment(QString());
    Plan p;
    const auto ready = prepareInto(p, request.program, request.arguments, environment, request.directory);
    if (const Failure* failure = std::get_if<Failure>(&ready))
        return {0, *failure};

    std::vector<char*> argv = Plan::pointers(p.arguments);
    std::vector<char*> envp = Plan::pointers(p.environment);
    Pipe status;
    if (!status.open())
        return {0, ScriptRunner::couldNotStart(p.path, errnoText(errno))};
    const int statusWrite = status.write;

    // A double fork: the middle process starts a new session, forks the program and exits at
    // once, so the program is adopted by init (or the session's subreaper) and nobody here
    // waits for it. Between the forks only async-signal-safe calls are made, everything else is
    // prepared above. Signals stay blocked until the program's own handlers are the defaults.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t middle = ::_Fork();
    if (middle == 0) {
        ::setsid();
        struct sigaction defaults {};
        defaults.sa_handler = SIG_DFL;
        for (int sig = 1; sig < NSIG; ++sig)
            ::sigaction(sig, &defaults, nullptr);
        const pid_t program = ::_Fork();
        if (program < 0) {
            report(statusWrite, 'F', errno);
            ::_exit(1);
        }
        if (program > 0) {
            report(statusWrite, 'P', program);
            ::_exit(0);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        // Everything but the standard streams and the status pipe, which closes on exec.
        ::close_range(3, unsigned(statusWrite) - 1, 0);
        ::close_range(unsigned(statusWrite) + 1, ~0u, 0);
        if (::chdir(p.directory.constData()) != 0) {
            report(statusWrite, 'E', errno);
            ::_exit(127);
        }
        ::execve(p.nativePath.constData(), argv.data(), envp.data());
        report(statusWrite, 'E', errno);
        ::_exit(127);
    }
    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    closeFd(status.write);
    if (middle < 0)
        return {0, ScriptRunner::couldNotStart(p.path, errnoText(forkError))};

    int middleStatus = 0;
    while (::waitpid(middle, &middleStatus, 0) < 0 && errno == EINTR) {
    }

    // The pipe ends when the program has executed (close-on-exec) or gave up.
    DetachedLaunch launch;
    SpawnReport r{};
    for (;;) {
        const ssize_t n = ::read(status.read, &r, sizeof r);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != ssize_t(sizeof r))
            break;
        if (r.tag == 'P')
            launch.pid = r.value;
        else
            launch.failure = ScriptRunner::couldNotStart(p.path, errnoText(r.value));
    }
    if (!launch.failure && launch.pid == 0)
        launch.failure = ScriptRunner::couldNotStart(p.path, errnoText(ECHILD));
    if (launch.failure)
        qCInfo(pelkoLog, "%s", qPrintable(launch.failure->description()));
    return launch;
}

} // namespace pelko
