/*
 * Lets a storage test start a second copy of the running test program in a named role and talk to
 * it. The constructor spawns `/proc/self/exe` with the role and its newline-joined arguments in
 * two environment variables, and wires the child's standard output to a pipe. In the child, the
 * `kChildRole` initializer finds the role variable before `main()` runs. It then runs
 * `recordRuns`, `holdLock` or `openStores`, which report progress through `say`, and exits with
 * `_Exit`. The parent reads those lines with `readLine`, signals with `kill` and reaps with
 * `wait`; the destructor kills and reaps any child still running.
 */
#include "ChildProcess.h"

#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Database.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/StorageRecovery.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "core/util/Paths.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The constructor copies this environment into the child, leaving out every variable that carries
// the test prefix.
extern char** environ;

namespace pelko::test {

namespace {

// Both names begin with the 19-character prefix "PELKO_STORAGE_TEST_" that the constructor strips
// from the inherited environment, so a child only ever sees the role it was given.
constexpr const char* kRoleVariable = "PELKO_STORAGE_TEST_ROLE";
constexpr const char* kArgumentsVariable = "PELKO_STORAGE_TEST_ARGUMENTS";

// Writes the line and its break in one `write` to the raw descriptor, with no stdio buffer in
// between. Each line therefore reaches the parent as soon as it is said, even from a child later
// killed with SIGKILL. A failed write ends the child with status 3.
void say(const QByteArray& line)
{
    const QByteArray out = line + '\n';
    if (::write(STDOUT_FILENO, out.constData(), size_t(out.size())) < 0)
        std::_Exit(3);
}

// record <database> <key prefix> <runs, 0 for endless> [<shared key>]: records runs of
// "<prefix><i>" (or, with a shared key, of the shared key and of "<prefix>"), saying "<i>" after
// each run has been recorded, then "done".
int recordRuns(const QStringList& args)
{
    SystemClock clock;
    Preferences preferences;
    AppStores stores = AppStores::open(args.value(0), true, preferences, clock);
    const QString prefix = args.value(1);
    // `toInt` gives 0 for a missing or non-numeric count, which makes the loop below endless.
    const int runs = args.value(2).toInt();
    const QString shared = args.value(3);
    // With runs 0 this loops until the child is killed; with runs 150 it says "0" to "149" and
    // then "done".
    for (int i = 0; runs == 0 || i < runs; ++i) {
        if (shared.isEmpty()) {
            stores.usage->record(prefix + QString::number(i), clock.now());
        } else {
            // Each run counts the shared key once and the bare prefix once, so two children
            // sharing a key give it twice their runs.
            stores.usage->record(shared, clock.now());
            stores.usage->record(prefix, clock.now());
        }
        // Said only after `record` returns, so every number the parent reads is a run it may count
        // as written.
        say(QByteArray::number(i));
    }
    say("done");
    return 0;
}

// lock <database> <exclusive|immediate>: holds the file's lock (the whole file, or the write lock
// of write-ahead logging) until killed, after saying "locked".
int holdLock(const QStringList& args)
{
    Database database(args.value(0));
    if (args.value(1) == QLatin1String("exclusive")) {
        // The "exclusive" word sets exclusive locking mode before BEGIN EXCLUSIVE; any other word
        // takes BEGIN IMMEDIATE.
        database.execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        database.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    } else {
        database.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // The write inside the open transaction is never committed, so the lock stays held.
    database.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS held (x)"));
    say("locked");
    // `pause` returns after any handled signal, so only a signal that ends the process ends the
    // child.
    for (;;)
        ::pause();
}

// open <database> [unprivileged]: opens the stores as the app does at launch (as user nobody
// when asked and running as root) and says the health failure, or "healthy".
int openStores(const QStringList& args)
{
    // The group is changed before the user, since a process that is no longer root cannot change
    // its group afterwards; failure ends the child with status 4.
    if (args.value(1) == QLatin1String("unprivileged") && ::geteuid() == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 4;
    }
    SystemClock clock;
    Preferences preferences;
    StorageHealth health;
    Paths paths;
    paths.database = args.value(0);
    // `openAtLaunch` records its failure, if any, in `health`, which is read on the next line.
    const AppStores stores = StorageRecovery::openAtLaunch(paths, preferences, clock, health);
    say(health.failure().value_or(QStringLiteral("healthy")).toUtf8());
    return 0;
}

// Runs before main(): a process started as a child does its role and exits, never reaching the tests.
[[maybe_unused]] const bool kChildRole = [] {
    // In the parent the variable is unset, so this returns false and the test program carries on
    // to `main`.
    const char* role = std::getenv(kRoleVariable);
    if (!role)
        return false;
    // The constructor joins the arguments with line breaks, so each argument must not contain one.
    const QStringList args = QString::fromUtf8(std::getenv(kArgumentsVariable)).split(QLatin1Char('\n'));
    // Status 5 remains when the role matches no known name.
    int status = 5;
    try {
        const QByteArray name(role);
        if (name == "record")
            status = recordRuns(args);
        else if (name == "lock")
            status = holdLock(args);
        else if (name == "open")
            status = openStores(args);
    } catch (const std::exception& error) {
        say(QByteArray("error: ") + error.what());
        // Tests look for lines starting "error" to tell a failed role from one that is still
        // running.
        status = 6;
    }
    // `_Exit` never returns and skips static destructors and exit handlers, so the child never
    // reaches the tests.
    std::_Exit(status);
}();

} // namespace

// If the pipe cannot be made, the object stays with no process and no output: `readLine` then
// yields nothing and `wait` returns -1.
ChildProcess::ChildProcess(const QString& role, const QStringList& arguments)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the pipe's write end as its standard output and does not keep the read end.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    std::vector<QByteArray> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "PELKO_STORAGE_TEST_", 19) != 0)
            environment.emplace_back(*entry);
    }
    environment.push_back(QByteArray(kRoleVariable) + '=' + role.toUtf8());
    environment.push_back(QByteArray(kArgumentsVariable) + '=' + arguments.join(QLatin1Char('\n')).toUtf8());
    // These pointers point into `environment`, which must stay alive until `posix_spawn` has
    // copied them.
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // The child's argument list holds only the program path.
    char program[] = "/proc/self/exe";
    char* argv[] = {program, nullptr};
    // A failed spawn leaves `m_pid` at -1, so `kill`, `wait` and the destructor do nothing to a
    // process.
    if (posix_spawn(&m_pid, program, &actions, nullptr, argv, envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    m_output = pipeEnds[0];
}

ChildProcess::~ChildProcess()
{
    // The child is killed and reaped, so no process outlives the test that started it.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        wait();
    }
    if (m_output >= 0)
        ::close(m_output);
}

// Returns a whole line from `m_buffer` when one is there; otherwise it polls and reads up to 4096
// bytes and tries again. With "3\n4" buffered it returns "3" and keeps "4". The timeout applies to
// each wait, not to the call as a whole. At end-of-file, a trailing part without a line break is
// never returned.
std::optional<QByteArray> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            return line;
        }
        pollfd ready{m_output, POLLIN, 0};
        // `poll` returns 0 on timeout and a negative value on error; both yield nothing.
        if (m_output < 0 || ::poll(&ready, 1, int(timeout.count())) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(m_output, chunk, sizeof chunk);
        if (n <= 0)
            return std::nullopt;
        m_buffer.append(chunk, n);
    }
}

void ChildProcess::kill(int signal)
{
    // Does nothing once the child has been reaped or was never started, so no signal goes to an
    // unrelated process.
    if (m_pid > 0)
        ::kill(m_pid, signal);
}

int ChildProcess::wait()
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    // The wait is retried when a signal interrupts it.
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    // A child killed by SIGKILL (9) gives 137; a normal exit gives its exit code.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace pelko::test
