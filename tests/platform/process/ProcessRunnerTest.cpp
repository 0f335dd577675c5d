/*
 * Runs real shell scripts and programs through LinuxProcessRunner and checks the Result each run
 * ends in. Most tests drive a table of cases through one runner, compare whole results with
 * operator==, and print both sides through describe when they differ. Scripts are written into a
 * TempDir by writeScript and write their own pid, or their children's, into files that pidsIn
 * reads back. The test then probes /proc for descriptors, parents, sessions and whether those
 * processes are gone. Synchronous execute, executeAsync with a cancellation token, the onOutput
 * progress callback and spawnDetached are each exercised, and long sleepers are handed to
 * killLeftovers at the end.
 */
#include "platform/linux/LinuxProcessRunner.h"

#include "core/util/Paths.h"
#include "platform/process/ProcessTestSupport.h"

#include <QDir>

#include <atomic>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace pelko {
namespace {

using ScriptRunner::Failure;
using ScriptRunner::Output;
using ScriptRunner::Request;
using ScriptRunner::Result;
using test::writeScript;
using Clock = std::chrono::steady_clock;

// A short readable account of a result; outputs can be megabytes long.
std::string describe(const Result& result)
{
    // A failure is shown by its kind as a number and its text. Anything else is read as an output,
    // whose two streams are cut to their first 120 characters while the full size of stdout is
    // still given.
    if (const Failure* failure = result.failureIf())
        return "Failure(" + std::to_string(int(failure->kind)) + ", \"" + failure->description().toStdString() + "\")";
    const Output& o = result.output();
    return "Output(status " + std::to_string(o.status) + (o.timedOut ? ", timed out" : "") + ", stdout " +
           std::to_string(o.standardOutput.size()) + " \"" + o.standardOutput.left(120).toStdString() + "\", stderr \"" +
           o.standardError.left(120).toStdString() + "\")";
}

// Builds a request with a ten-second default timeout. Callers set directory, query, environment or
// callbacks on the returned copy afterwards.
Request request(const QString& program, QStringList arguments = {}, double timeout = 10)
{
    Request r;
    r.program = program;
    r.arguments = std::move(arguments);
    r.timeout = timeout;
    return r;
}

TEST(ProcessRunner, FixtureScriptsEndInTheirOutputOrFailure)
{
    test::TempDir dir;
    // The leading dash and the spaces check that the folder reaches the child as one path, not
    // read as an option or split into words.
    const QString spaced = dir.file(QStringLiteral("-a folder with spaces"));
    QDir().mkpath(spaced);
    const QString grandchild = dir.file(QStringLiteral("grandchild.pid"));
    // Holds only these two variables. The case that uses it expects them to be all the child sees,
    // with no query added although the request carries one.
    ChildEnvironment complete;
    complete.set(QStringLiteral("PATH"), QStringLiteral("/bin:/usr/bin"));
    complete.set(QStringLiteral("ONLY"), QStringLiteral("1"));

    struct Case {
        const char* name;
        QByteArray body;
        QStringList arguments;
        std::optional<QString> directory;
        QString query;
        std::optional<ChildEnvironment> environment;
        Result expected;
        // The grandchild whose pid the script wrote there must still run when the result comes:
        // the run ended with the child, not with whoever held its pipes.
        bool grandchildOutlivesTheRun = false;
    };
    // Each row gives a script body, optional arguments, folder, query and environment, and the
    // whole Result expected. The size rows pin the cap at both edges: 8388608 bytes, equal to
    // kOutputCap, are kept whole, while 8388609 bytes on either stream make the run
    // outputTooLarge. The signal row expects 137, that is 128 plus 9 for SIGKILL.
    const Case cases[] = {
        {"exactly 8 MiB", "head -c 8388608 /dev/zero | tr '\\000' a", {}, {}, {}, {},
         Output{0, QString(ScriptRunner::kOutputCap, QLatin1Char('a')), QString(), false}},
        {"one byte over 8 MiB", "head -c 8388609 /dev/zero", {}, {}, {}, {}, ScriptRunner::outputTooLarge()},
        {"one byte over 8 MiB on stderr", "head -c 8388609 /dev/zero >&2", {}, {}, {}, {}, ScriptRunner::outputTooLarge()},
        {"1 GB is stopped at the cap", "head -c 1073741824 /dev/zero", {}, {}, {}, {}, ScriptRunner::outputTooLarge()},
        {"pwd without a folder is the home folder", "pwd", {}, {}, {}, {}, Output{0, homeFolder() + QLatin1Char('\n'), {}, false}},
        {"pwd in the given folder", "pwd", {}, spaced, {}, {}, Output{0, spaced + QLatin1Char('\n'), {}, false}},
        {"arguments arrive unchanged", "printf '[%s]' \"$@\"",
         {QStringLiteral("two words"), QStringLiteral("-n"), QStringLiteral("line\nbreak"), QString(), QStringLiteral("ünï; $(x)")},
         {}, {}, {}, Output{0, QStringLiteral("[two words][-n][line\nbreak][][ünï; $(x)]"), {}, false}},
        {"a non-zero status is an output", "echo oops >&2; exit 3", {}, {}, {}, {}, Output{3, {}, QStringLiteral("oops\n"), false}},
        {"a signal gives 128 plus its number", "kill -KILL $$", {}, {}, {}, {}, Output{137, {}, {}, false}},
        {"stdin is empty", "cat; echo end", {}, {}, {}, {}, Output{0, QStringLiteral("end\n"), {}, false}},
        {"closing stdout does not end the run", "exec 1>&-; sleep 0.3; echo done >&2", {}, {}, {}, {},
         Output{0, {}, QStringLiteral("done\n"), false}},
        {"an exit ends the run although a grandchild holds the pipes", "sleep 60 & echo $! > \"$1\"; echo hi", {grandchild}, {},
         {}, {}, Output{0, QStringLiteral("hi\n"), {}, false}, true},
        {"the default environment carries the query", "printf '%s|%s' \"$PELKO_QUERY\" \"$HOME\"", {}, {},
         QStringLiteral("fo o"), {}, Output{0, QStringLiteral("fo o|") + homeFolder(), {}, false}},
        {"a custom environment is all the child sees", "env | grep -v '^PWD=' | sort", {}, {}, QStringLiteral("ignored"),
         complete, Output{0, QStringLiteral("ONLY=1\nPATH=/bin:/usr/bin\n"), {}, false}},
    };

    LinuxProcessRunner runner;
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a script file of its own, case1.sh, case2.sh and so on, so no run reuses
        // another's file.
        Request r = request(writeScript(dir.file(QStringLiteral("case%1.sh").arg(++n)), c.body), c.arguments);
        r.directory = c.directory;
        r.query = c.query;
        r.customEnvironment = c.environment;
        const Result result = runner.execute(r);
        EXPECT_TRUE(result == c.expected) << c.name << ": " << describe(result) << ", expected " << describe(c.expected);
        // The grandchild sleeps for 60 s. Finding it alive here shows that execute returned when
        // the child exited, while the grandchild still held the pipes.
        if (c.grandchildOutlivesTheRun) {
            const std::vector<qint64> pids = test::pidsIn(grandchild);
            ASSERT_EQ(pids.size(), 1u) << c.name;
            EXPECT_FALSE(test::processGone(pids[0])) << c.name << ": the run waited for the grandchild";
        }
    }
    // Killed only after the loop, since the grandchild had to be alive for its case's check.
    test::killLeftovers(test::pidsIn(grandchild));
}

TEST(ProcessRunner, InvalidUtf8DecodesAsPythonDoes)
{
    test::TempDir dir;
    // The standard's hard cases, then a few kilobytes of pseudo-random bytes biased towards
    // lead and continuation bytes.
    QByteArray bytes = "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d\xC0\xAF\xE0\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80\xF5\xFF"
                       "\xC3\xA9\xF0\x9F\x98\x80\xE2\x82";
    // A fixed seed makes the bytes the same on every run, so a mismatch can be reproduced.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Bits 16 to 23 of the new state give the byte.
        const std::uint8_t r = std::uint8_t(seed >> 16);
        // A third of the bytes stay as drawn, a third become continuation bytes and a third lead
        // bytes, so broken sequences are common. For example r = 0x45 is 69, and 69 % 3 = 0, so it
        // stays. r = 0x46 is 70, and 70 % 3 = 1, so it becomes 0x80 | 0x06 = 0x86.
        bytes.append(char(r % 3 == 0 ? r : (r % 3 == 1 ? 0x80 | (r & 0x3F) : 0xC0 | (r & 0x3F))));
    }
    const QString data = dir.file(QStringLiteral("bytes.bin"));
    test::writeFile(data, bytes);

    LinuxProcessRunner runner;
    // cat passes the file's bytes through untouched, so what gets compared is the runner's own
    // decoding of the child's stdout.
    const Result ours = runner.execute(request(writeScript(dir.file(QStringLiteral("cat.sh")), "cat \"$1\""), {data}));
    ASSERT_TRUE(ours.isOutput()) << describe(ours);
    // Python decodes the same file with 'replace' and prints each code point in hex, separated by
    // spaces. The runner's decoding must give the same sequence.
    const Result python = runner.execute(request(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys; print(' '.join('%x' % ord(c) for c in open(sys.argv[1], 'rb').read().decode('utf-8', 'replace')), end='')"),
         data}));
    ASSERT_TRUE(python.isOutput()) << describe(python);
    ASSERT_EQ(python.output().status, 0) << python.output().standardError.toStdString();

    QStringList codePoints;
    // toUcs4 joins surrogate pairs back into single code points, so a four-byte character shows as
    // one hex value, as it does in Python's output.
    for (const char32_t cp : ours.output().standardOutput.toUcs4())
        codePoints.append(QString::number(cp, 16));
    EXPECT_EQ(codePoints.join(QLatin1Char(' ')), python.output().standardOutput);
}

TEST(ProcessRunner, ChildHoldsOnlyItsThreeStandardDescriptors)
{
    // A descriptor of ours without close-on-exec, as a careless library might leave one.
    const int leaked = ::open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 are taken, so a fresh one is 3 or above. The child must not see it.
    ASSERT_GE(leaked, 3);

    LinuxProcessRunner runner;
    CancellationSource cancel;
    QStringList seen;
    QStringList targets;
    Request r = request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$; sleep 5")});
    // The first complete line is the shell's pid. The fd folder is read while sh is still in its
    // five-second sleep, and the run is then cancelled so the test need not wait it out.
    r.onOutput = [&](const QString& out, const QString&) {
        // Only the first newline-ended output is used. Later calls, or a call before the line is
        // complete, return at once.
        if (!seen.isEmpty() || !out.endsWith(QLatin1Char('\n')))
            return;
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(out.trimmed());
        seen = QDir(fdFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
        for (const QString& fd : seen)
            targets.append(QFile::symLinkTarget(fdFolder + QLatin1Char('/') + fd));
        cancel.cancel();
    };
    const Result result = runner.execute(r, cancel.token());
    ::close(leaked);

    // Exactly 0, 1 and 2: the descriptor opened above without close-on-exec did not reach the
    // child.
    EXPECT_EQ(seen, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_EQ(targets.size(), 3);
    // With no standard input in the request, the child reads from /dev/null.
    EXPECT_EQ(targets[0], QStringLiteral("/dev/null"));
    EXPECT_TRUE(targets[1].contains(QStringLiteral("pipe:"))) << targets[1].toStdString();
    EXPECT_TRUE(targets[2].contains(QStringLiteral("pipe:"))) << targets[2].toStdString();
    EXPECT_NE(targets[1], targets[2]) << "stdout and stderr need pipes of their own";
    // Cancelling a running child gives the cancelled result, not an output.
    EXPECT_TRUE(result == ScriptRunner::cancelled()) << describe(result);
}

TEST(ProcessRunner, TimeoutStopsAChildThatIgnoresTermAndItsGrandchild)
{
    test::TempDir dir;
    const QString pids = dir.file(QStringLiteral("pids"));
    // The ignored SIGTERM is inherited by the background sleep, so both need the SIGKILL.
    const QString script = writeScript(dir.file(QStringLiteral("stubborn.sh")),
                                       "trap '' TERM\necho $$ > \"$1\"\nsleep 30 &\necho $! >> \"$1\"\necho started\n"
                                       "while :; do sleep 1; done");
    LinuxProcessRunner runner;
    const auto start = Clock::now();
    // A one-second timeout. The script ignores SIGTERM and loops forever, so the SIGTERM sent at
    // the timeout cannot end it.
    const Result result = runner.execute(request(script, {pids}, 1.0));
    // Only lower bounds on time: a busy machine makes everything later, never earlier.
    EXPECT_GE(test::secondsSince(start), 1.0);

    ASSERT_TRUE(result.isOutput()) << describe(result);
    // A run ended by the timeout reports status -1 with timedOut set, and keeps what was written
    // before, here the one line.
    EXPECT_EQ(result.output().status, -1);
    EXPECT_TRUE(result.output().timedOut);
    EXPECT_EQ(result.output().standardOutput, QStringLiteral("started\n"));

    const std::vector<qint64> tree = test::pidsIn(pids);
    // The file holds the shell's pid and then its background sleep's pid, so exactly two.
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_TRUE(test::waitFor([&] { return test::processGone(tree[0]) && test::processGone(tree[1]); }))
        << "the SIGKILL never came";
    // The SIGKILL follows the SIGTERM by half a second, and the SIGTERM came at the timeout.
    EXPECT_GE(test::secondsSince(start), 1.5) << "SIGKILL came before the half second";
    test::killLeftovers(tree);
}

TEST(ProcessRunner, CancellationBeforeAndAfterTheLaunch)
{
    test::TempDir dir;
    struct Case {
        const char* name;
        bool cancelFirst;
    };
    const Case cases[] = {{"before the launch", true}, {"while it runs", false}};
    LinuxProcessRunner runner;
    for (const Case& c : cases) {
        // The name carries 1 or 0 from cancelFirst, so the second case never sees the first case's
        // marker.
        const QString marker = dir.file(QStringLiteral("marker-%1").arg(c.cancelFirst));
        // exec replaces the shell with sleep, so the pid in the marker is the process whose end is
        // checked after the cancel.
        const QString script = writeScript(dir.file(QStringLiteral("sleeper.sh")), "echo $$ > \"$1\"\nexec sleep 600");
        CancellationSource cancel;
        if (c.cancelFirst)
            cancel.cancel();
        // executeAsync returns a future at once, so this thread can cancel while the run is in
        // progress.
        std::future<Result> future = runner.executeAsync(request(script, {marker}), cancel.token());
        if (!c.cancelFirst) {
            // Cancelling only once the marker exists makes sure the child has really started.
            ASSERT_TRUE(test::waitFor([&] { return !test::pidsIn(marker).empty(); })) << c.name;
            cancel.cancel();
        }
        // The child sleeps for ten minutes: only the cancellation ends the run within the wait.
        ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready) << c.name;
        const Result result = future.get();
        if (c.cancelFirst) {
            // A token already cancelled refuses the launch. The result is couldNotStart with the
            // system's text for ECANCELED, and the script never runs.
            EXPECT_TRUE(result == ScriptRunner::couldNotStart(script, QStringLiteral("Operation canceled"))) << describe(result);
            EXPECT_FALSE(QFile::exists(marker)) << "a cancelled run must never start";
        } else {
            EXPECT_TRUE(result == ScriptRunner::cancelled()) << describe(result);
            const std::vector<qint64> pids = test::pidsIn(marker);
            EXPECT_TRUE(test::waitFor([&] { return test::processGone(pids.at(0)); })) << c.name;
            test::killLeftovers(pids);
        }
    }
}

TEST(ProcessRunner, ProgressIsRateLimitedTailOnlyAndSilentForASilentChild)
{
    test::TempDir dir;
    struct Case {
        const char* name;
        QByteArray body;
        bool expectCalls;
    };
    const Case cases[] = {
        {"silent", "sleep 0.4", false},
        // About a second of steady output, first a burst far larger than the tail.
        {"chatty",
         "head -c 200000 /dev/zero | tr '\\000' x\ni=0\nwhile [ $i -lt 100 ]; do echo \"line $i\"; i=$((i+1)); sleep 0.01; done",
         true},
    };
    LinuxProcessRunner runner;
    for (const Case& c : cases) {
        std::vector<Clock::time_point> times;
        std::vector<QString> outs;
        Request r = request(writeScript(dir.file(QStringLiteral("progress.sh")), c.body));
        r.onOutput = [&](const QString& out, const QString&) {
            times.push_back(Clock::now());
            outs.push_back(out);
        };
        const auto start = Clock::now();
        const Result result = runner.execute(r);
        const double seconds = test::secondsSince(start);
        ASSERT_TRUE(result.isOutput()) << c.name << ": " << describe(result);
        const QString& final = result.output().standardOutput;

        EXPECT_EQ(!times.empty(), c.expectCalls) << c.name;
        // At most ten calls per second of run, plus one. For example, a run of 1.2 s may make up
        // to 13 calls.
        EXPECT_LE(double(times.size()), seconds * 10 + 1) << c.name;
        for (size_t i = 0; i < times.size(); ++i) {
            // Progress text never exceeds kProgressTail characters and must be text that the final
            // stdout contains.
            EXPECT_LE(outs[i].size(), ScriptRunner::kProgressTail) << c.name;
            EXPECT_TRUE(final.contains(outs[i])) << c.name << ": progress is not part of the output";
            if (i > 0) {
                // The runner spaces its calls 0.1 s apart on its own clock; this thread may be
                // scheduled late for one call and on time for the next.
                EXPECT_GE(times[i] - times[i - 1], std::chrono::milliseconds(50)) << c.name;
                // Consecutive calls must differ: a call is made only when the output has changed
                // since the last one.
                EXPECT_NE(outs[i], outs[i - 1]) << c.name << ": called without growth";
            }
        }
    }
}

TEST(ProcessRunner, BadInputGetsAClearResult)
{
    test::TempDir dir;
    const QString marker = dir.file(QStringLiteral("started"));
    // Leading dashes in both the folder and the file name check that the path cannot be taken as
    // an option.
    const QString dashed = writeScript(dir.file(QStringLiteral("-dir with space/-run me.sh")), "echo ok");
    const QString touching = writeScript(dir.file(QStringLiteral("touch.sh")), "touch \"$1\"");
    const QString plain = dir.file(QStringLiteral("plain.sh"));
    test::writeFile(plain, "#!/bin/sh\necho hi\n");
    // A file name that is not UTF-8 reaches the runner as text with a replacement character.
    const QByteArray rawName = QFile::encodeName(dir.path()) + "/bad\xFF.sh";
    const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY, 0755);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // Decoding replaced the invalid byte, so no file has this spelling. The runner must report the
    // path as not executable.
    const QString lossy = QString::fromUtf8(rawName);
    // Both start from the default environment with an empty query and add one bad entry: a value
    // with an embedded NUL, or a name containing '='.
    ChildEnvironment nulValue = ScriptRunner::environment(QString());
    nulValue.set(QStringLiteral("BAD"), QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"));
    ChildEnvironment badName = ScriptRunner::environment(QString());
    badName.set(QStringLiteral("A=B"), QStringLiteral("x"));
    const QString nul = QStringLiteral("cut") + QChar(u'\0') + QStringLiteral("here");

    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
        std::optional<ChildEnvironment> environment;
        std::optional<QString> directory;
        Result expected;
    };
    // A missing path, a folder or an undecodable name gives notExecutable. A lookup miss, a NUL in
    // an argument or environment entry, a bad variable name or a missing working folder gives
    // couldNotStart with the reason. Arguments are counted from 1, so the NUL after the marker is
    // argument 2. A file without the execute bit gets its own message naming the chmod command.
    const Case cases[] = {
        {"leading dashes and spaces in the path", dashed, {}, {}, {}, Output{0, QStringLiteral("ok\n"), {}, false}},
        {"a bare name is looked up in the child's PATH", QStringLiteral("true"), {}, {}, {}, Output{}},
        {"a bare name that is nowhere", QStringLiteral("no-such-tool-here"), {}, {}, {},
         ScriptRunner::couldNotStart(QStringLiteral("no-such-tool-here"), QStringLiteral("No such file or directory"))},
        {"not executable", plain, {}, {}, {},
         Failure(QStringLiteral("plain.sh is not executable. Run: chmod +x \"") + plain + QLatin1Char('"'),
                 Failure::Kind::execution)},
        {"a folder is not executable", dir.path(), {}, {}, {}, ScriptRunner::notExecutable(dir.path())},
        {"a file that is missing", dir.file(QStringLiteral("gone.sh")), {}, {}, {},
         ScriptRunner::notExecutable(dir.file(QStringLiteral("gone.sh")))},
        {"a non-UTF-8 file name", lossy, {}, {}, {}, ScriptRunner::notExecutable(lossy)},
        {"an argument holding U+0000", touching, {marker, nul}, {}, {},
         ScriptRunner::couldNotStart(touching, QStringLiteral("argument 2 holds a NUL character"))},
        {"an environment value holding U+0000", touching, {marker}, nulValue, {},
         ScriptRunner::couldNotStart(touching, QStringLiteral("environment variable BAD holds a NUL character"))},
        {"an environment name with =", touching, {marker}, badName, {},
         ScriptRunner::couldNotStart(touching, QStringLiteral("an environment variable has an invalid name"))},
        {"a working folder that is missing", touching, {marker}, {}, dir.file(QStringLiteral("nowhere")),
         ScriptRunner::couldNotStart(touching, QStringLiteral("No such file or directory"))},
    };
    LinuxProcessRunner runner;
    for (const Case& c : cases) {
        // A five-second timeout bounds each case.
        Request r = request(c.program, c.arguments, 5);
        r.customEnvironment = c.environment;
        r.directory = c.directory;
        const Result result = runner.execute(r);
        EXPECT_TRUE(result == c.expected) << c.name << ": " << describe(result) << ", expected " << describe(c.expected);
    }
    // Every case that points at touch.sh is refused, so the file it would create must not exist.
    EXPECT_FALSE(QFile::exists(marker)) << "a refused run must never start";
}

TEST(ProcessRunner, CancelReachesTwoThousandChildren)
{
    test::TempDir dir;
    const QString pids = dir.file(QStringLiteral("pids"));
    // Starts 2,000 background sleeps, appends each pid to the file, prints ready and waits. Only
    // the cancel ends it within the 600-second timeout.
    const QString script = writeScript(dir.file(QStringLiteral("fan.sh")),
                                       "i=0\nwhile [ $i -lt 2000 ]; do sleep 60 & echo $! >> \"$1\"; i=$((i+1)); done\n"
                                       "echo ready\nwait");
    LinuxProcessRunner runner;
    CancellationSource cancel;
    Request r = request(script, {pids}, 600);
    // Set inside the callback and polled from this thread, hence atomic.
    std::atomic<bool> ready = false;
    r.onOutput = [&](const QString& out, const QString&) {
        if (out.contains(QStringLiteral("ready")))
            ready = true;
    };
    std::future<Result> future = runner.executeAsync(r, cancel.token());
    // Forking is slow on a loaded machine: the cancel comes when all 2,000 are there, or after
    // a minute once there are more than one node of the walk takes in (1,024).
    test::waitFor([&] { return ready.load(); });
    // The return values of both waits are ignored: the cancel goes ahead either way, and the count
    // check below decides.
    test::waitFor([&] { return test::pidsIn(pids).size() > 1100; }, std::chrono::seconds(120));
    cancel.cancel();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const Result result = future.get();
    const std::vector<qint64> children = test::pidsIn(pids);

    EXPECT_TRUE(result == ScriptRunner::cancelled()) << describe(result);
    EXPECT_GT(children.size(), 1100u);
    // Every recorded child, not just the first, must be gone within twenty seconds.
    EXPECT_TRUE(test::waitFor([&] {
        return std::all_of(children.begin(), children.end(), [](qint64 pid) { return test::processGone(pid); });
    }, std::chrono::seconds(20)));
    test::killLeftovers(children);
}

// Does nothing, so each SIGUSR1 only interrupts whatever call the worker thread is blocked in.
void ignoreSignal(int) {}

TEST(ProcessRunner, InterruptedSystemCallsLoseNoOutput)
{
    // A handler without SA_RESTART makes poll(), read() and waitpid() return EINTR.
    struct sigaction action {};
    struct sigaction previous {};
    // The value-initialized action leaves sa_flags at zero, which is what keeps SA_RESTART off.
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    // The previous disposition is kept and restored after the worker joins, so the process is left
    // as found.
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);

    test::TempDir dir;
    const QString script = writeScript(dir.file(QStringLiteral("lines.sh")),
                                       "i=0\nwhile [ $i -lt 50 ]; do echo \"line $i\"; i=$((i+1)); sleep 0.005; done");
    QString expected;
    for (int i = 0; i < 50; ++i)
        expected += QStringLiteral("line %1\n").arg(i);

    LinuxProcessRunner runner;
    std::optional<Result> result;
    std::atomic<bool> done = false;
    // The run gets a thread of its own so pthread_kill can aim each signal at the thread inside
    // the runner's calls.
    std::thread worker([&] {
        result = runner.execute(request(script));
        done = true;
    });
    const pthread_t target = worker.native_handle();
    int interrupts = 0;
    // A signal every 300 microseconds until the worker finishes. done is shared by the two
    // threads, hence atomic.
    while (!done) {
        pthread_kill(target, SIGUSR1);
        ++interrupts;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    worker.join();
    ::sigaction(SIGUSR1, &previous, nullptr);

    ASSERT_TRUE(result.has_value());
    // The whole output must match: a read cut short by EINTR and not retried would lose lines or
    // end them early.
    EXPECT_TRUE(*result == Result(Output{0, expected, {}, false})) << describe(*result) << " after " << interrupts << " signals";
}

TEST(ProcessRunner, DetachedProgramsRunInTheirOwnSessionAndAreNeverOurZombies)
{
    test::TempDir dir;
    const QString script = writeScript(dir.file(QStringLiteral("detached.sh")), "sleep 0.1");
    LinuxProcessRunner runner;
    // A descriptor of ours without close-on-exec must not reach the program either.
    const int leaked = ::open("/dev/null", O_RDONLY);

    DetachedRequest spawn;
    spawn.program = QStringLiteral("sleep");
    spawn.arguments = {QStringLiteral("60")};
    // Returns without waiting for the program. The launch holds either the new pid or a failure.
    const DetachedLaunch launch = runner.spawnDetached(spawn);
    ::close(leaked);
    ASSERT_TRUE(launch.ok()) << launch.failure->description().toStdString();
    ASSERT_GT(launch.pid, 1);

    const QString proc = QStringLiteral("/proc/%1").arg(launch.pid);
    const QByteArray stat = test::readFile(proc + QStringLiteral("/stat"));
    // The command name in /proc/pid/stat is in parentheses and may itself hold ')', so parsing
    // starts two characters after the last one. Field 0 is then the state, 1 the parent pid and 3
    // the session id.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    ASSERT_GE(fields.size(), 4);
    // The parent must not be this test process.
    EXPECT_NE(fields[1].toLongLong(), qint64(::getpid())) << "the program must not be our child";
    EXPECT_NE(fields[3].toLongLong(), qint64(::getsid(0))) << "the program must have a session of its own";

    // Right after the exec the dynamic loader briefly holds the libraries it maps open, so the
    // program's own descriptors are read once it has settled.
    const QStringList standardOnly{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    QStringList fds;
    // Lists the folder again until only 0, 1 and 2 remain or waitFor gives up. The check after it
    // reports the last listing seen.
    test::waitFor([&] {
        fds = QDir(proc + QStringLiteral("/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
        return fds == standardOnly;
    });
    EXPECT_EQ(fds, standardOnly);
    // All three standard descriptors point at /dev/null, so the program holds no pipe back to this
    // process.
    for (const QString& fd : fds)
        EXPECT_EQ(QFile::symLinkTarget(proc + QStringLiteral("/fd/") + fd), QStringLiteral("/dev/null")) << fd.toStdString();
    // /proc gives the working folder with symlinks resolved, so home is compared in its canonical
    // form.
    EXPECT_EQ(QFile::symLinkTarget(proc + QStringLiteral("/cwd")), QDir(homeFolder()).canonicalPath());
    const QList<QByteArray> environment = test::readFile(proc + QStringLiteral("/environ")).split('\0');
    // The detached program gets an empty query and the commands folder taken from
    // Paths::current().
    EXPECT_TRUE(environment.contains("PELKO_QUERY="));
    EXPECT_TRUE(environment.contains("PELKO_COMMANDS_DIR=" + QFile::encodeName(Paths::current().commands)));
    ::kill(pid_t(launch.pid), SIGKILL);
    EXPECT_TRUE(test::waitFor([&] { return test::processGone(launch.pid); }));

    // No child of ours is left behind as a zombie.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray s = test::readFile(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 1 && f[1].toLongLong() == qint64(::getpid())) {
            EXPECT_NE(f[0], "Z") << "zombie child " << entry.toStdString();
        }
    }

    struct Case {
        const char* name;
        DetachedRequest request;
        ScriptRunner::Failure expected;
    };
    // Detached launches refuse bad input with the same Failure values as execute. Here the NUL is
    // in the first argument, so it is argument 1.
    const Case cases[] = {
        {"missing working folder", {script, {}, {}, dir.file(QStringLiteral("nowhere"))},
         ScriptRunner::couldNotStart(script, QStringLiteral("No such file or directory"))},
        {"not executable", {dir.path(), {}, {}, {}}, ScriptRunner::notExecutable(dir.path())},
        {"argument with U+0000", {script, {QStringLiteral("a") + QChar(u'\0')}, {}, {}},
         ScriptRunner::couldNotStart(script, QStringLiteral("argument 1 holds a NUL character"))},
    };
    for (const Case& c : cases) {
        const DetachedLaunch failed = runner.spawnDetached(c.request);
        ASSERT_FALSE(failed.ok()) << c.name;
        EXPECT_EQ(*failed.failure, c.expected) << c.name << ": " << failed.failure->description().toStdString();
    }
}

} // namespace
} // namespace pelko
