// The runner's streams beyond the kept output: bytes for the child's standard input, standard
// output handed over piece by piece, and a cap the caller chooses.
#include "platform/linux/LinuxProcessRunner.h"

#include "platform/process/ProcessTestSupport.h"

#include <atomic>

#include <signal.h>

namespace pelko {
namespace {

using ScriptRunner::Output;
using ScriptRunner::Request;
using ScriptRunner::Result;

// Like describe in the runner test, but cut to 80 characters per stream and showing the stopped
// flag instead of the stdout size.
std::string summary(const Result& result)
{
    if (const ScriptRunner::Failure* failure = result.failureIf())
        return "Failure(\"" + failure->description().toStdString() + "\")";
    const Output& o = result.output();
    return "Output(status " + std::to_string(o.status) + (o.stopped ? ", stopped" : "") + ", stdout \"" +
           o.standardOutput.left(80).toStdString() + "\", stderr \"" + o.standardError.left(80).toStdString() + "\")";
}

// Runs the script through /bin/sh -c with a sixty-second default timeout. Arguments appended to
// the request reach the script as $0, then $1 and so on.
Request shell(const QByteArray& script, double timeout = 60)
{
    Request r;
    r.program = QStringLiteral("/bin/sh");
    r.arguments = {QStringLiteral("-c"), QString::fromUtf8(script)};
    r.timeout = timeout;
    return r;
}

TEST(ProcessStreams, StandardInputReachesTheChildAndEndsAfterItsLastByte)
{
    const QByteArray big(3 * 1024 * 1024 + 7, 'x'); // far more than a pipe holds at once
    struct Case {
        const char* name;
        std::optional<QByteArray> input;
        QByteArray script;
        QString output;
    };
    // Outputs are compared trimmed, so a trailing line break does not matter. 3 MiB plus 7 is
    // 3145735 bytes, the count wc -c must print. The readlink case shows that with no input the
    // child's stdin is /dev/null. The read case exits after one line with the rest unread.
    const Case cases[] = {
        {"text with a line break and UTF-8", QByteArray("first line\nwörld"), "cat", QStringLiteral("first line\nwörld")},
        {"no input is /dev/null", std::nullopt, "cat; readlink /proc/self/fd/0", QStringLiteral("/dev/null\n")},
        {"empty input ends at once", QByteArray(), "cat; echo end", QStringLiteral("end\n")},
        {"megabytes go through a pipe that holds less", big, "wc -c", QStringLiteral("3145735\n")},
        {"a child that reads a line leaves the rest", QByteArray("one\ntwo\nthree\n"), "read -r line; echo \"$line\"",
         QStringLiteral("one\n")},
    };
    LinuxProcessRunner runner;
    for (const Case& c : cases) {
        Request r = shell(c.script);
        r.standardInput = c.input;
        const Result result = runner.execute(r);
        ASSERT_TRUE(result.isOutput()) << c.name << ": " << summary(result);
        EXPECT_EQ(result.output().status, 0) << c.name;
        EXPECT_EQ(result.output().standardOutput.trimmed(), c.output.trimmed()) << c.name << ": " << summary(result);
    }
}

// Written from the signal handler, which cannot capture, so it is global and atomic.
std::atomic<int> g_pipeSignals{0};

// Counts SIGPIPE instead of letting it end the test; restores the previous handling.
struct PipeSignalCounter {
    struct sigaction previous {};
    // Resets the count, so each user starts from zero. The old disposition is kept in previous for
    // the destructor to put back.
    PipeSignalCounter()
    {
        g_pipeSignals = 0;
        struct sigaction counting {};
        // A lambda with no captures converts to the plain function pointer that sa_handler needs.
        counting.sa_handler = [](int) { ++g_pipeSignals; };
        sigemptyset(&counting.sa_mask);
        ::sigaction(SIGPIPE, &counting, &previous);
    }
    ~PipeSignalCounter() { ::sigaction(SIGPIPE, &previous, nullptr); }
};

TEST(ProcessStreams, AChildThatStopsReadingEndsItsInputWithoutASignal)
{
    // Four MiB, far more than a pipe holds, so the runner is still writing when the child stops
    // reading.
    const QByteArray input(4 * 1024 * 1024, 'y');
    struct Case {
        const char* name;
        QByteArray script;
        std::int32_t status;
    };
    const Case cases[] = {
        {"exits before reading", "exit 0", 0},
        // Lives on with its input closed, so that the writes meet a pipe without a reader.
        {"closes its input and lives on", "exec 0<&-; sleep 0.3; echo still here; exit 3", 3},
        {"reads a little, then closes", "head -c 10 >/dev/null; exec 0<&-; sleep 0.3; exit 4", 4},
    };
    // Installed for the whole loop. A SIGPIPE from writing to a pipe with no reader bumps the
    // count instead of ending the test process.
    const PipeSignalCounter counter;
    LinuxProcessRunner runner;
    for (const Case& c : cases) {
        Request r = shell(c.script);
        r.standardInput = input;
        const Result result = runner.execute(r);
        ASSERT_TRUE(result.isOutput()) << c.name << ": " << summary(result);
        EXPECT_EQ(result.output().status, c.status) << c.name;
        // The child's own status comes back and stopped stays false: the broken pipe ends only the
        // input, not the run.
        EXPECT_FALSE(result.output().stopped) << c.name;
        EXPECT_EQ(g_pipeSignals.load(), 0) << c.name << ": SIGPIPE reached the app";
    }
    // A blocked SIGPIPE would never reach the handler but would stay pending, so that is checked
    // too.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "a SIGPIPE was left pending";
}

TEST(ProcessStreams, StandardOutputIsHandedOverInOrderAndNotKept)
{
    // About 1.3 MB in many writes, interleaved with standard error.
    Request r = shell("i=0; while [ $i -lt 2000 ]; do seq $((i*100)) $((i*100+99)); i=$((i+1)); done; echo tail >&2");
    QByteArray received;
    int pieces = 0;
    // Chunks are appended in arrival order, and returning true keeps the run going. No chunk may
    // be empty.
    r.onStandardOutput = [&](QByteArrayView chunk) {
        EXPECT_FALSE(chunk.isEmpty());
        received.append(chunk);
        ++pieces;
        return true;
    };
    LinuxProcessRunner runner;
    const Result result = runner.execute(r);
    ASSERT_TRUE(result.isOutput()) << summary(result);
    EXPECT_EQ(result.output().status, 0);
    EXPECT_TRUE(result.output().standardOutput.isEmpty()) << "handed-over output is not kept as well";
    EXPECT_EQ(result.output().standardError, QStringLiteral("tail\n"));
    QByteArray expected;
    // 2000 rounds of seq with 100 numbers each print 0 to 199999, one per line.
    for (int n = 0; n < 200000; ++n)
        expected += QByteArray::number(n) + '\n';
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected) << "pieces were lost, repeated or reordered";
    // More than one piece shows that output was handed over as it arrived, not in one block at the
    // end.
    EXPECT_GT(pieces, 1);
}

TEST(ProcessStreams, ACallbackThatWantsNoMoreStopsTheChild)
{
    test::TempDir dir;
    const QString pids = dir.file(QStringLiteral("pids"));
    // Ignores SIGTERM, so only the SIGKILL that follows ends it. What it wrote to stderr before
    // the line that stopped it is kept.
    Request r = shell("trap '' TERM; echo $$ > \"$0\"; echo oops >&2; echo ready; while :; do sleep 1; done");
    r.arguments << pids;
    // Returns false on the chunk holding ready, which makes the runner stop the child. The child
    // ignores SIGTERM, so only the SIGKILL that follows ends it.
    r.onStandardOutput = [](QByteArrayView chunk) { return !QByteArrayView(chunk).contains("ready"); };
    LinuxProcessRunner runner;
    const Result result = runner.execute(r);
    ASSERT_TRUE(result.isOutput()) << summary(result);
    EXPECT_TRUE(result.output().stopped);
    // A stopped run reports status -1 with stopped set, and keeps what went to stderr before the
    // stop.
    EXPECT_EQ(result.output().status, -1);
    EXPECT_EQ(result.output().standardError, QStringLiteral("oops\n"));
    const std::vector<qint64> tree = test::pidsIn(pids);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(test::waitFor([&] { return test::processGone(tree[0]); })) << "the stopped child lives on";
    test::killLeftovers(tree);
}

TEST(ProcessStreams, TheCallersCapHoldsForEachStream)
{
    struct Case {
        const char* name;
        QByteArray script;
        bool handOver;
        Result expected;
    };
    // Each stream may carry 1000 bytes, whether kept or handed over. 1001 bytes on stdout or
    // stderr make the result outputTooLarge(1000). Handed-over output is not kept, so those
    // outputs are empty.
    const Case cases[] = {
        {"exactly the cap kept", "head -c 1000 /dev/zero | tr '\\000' a", false,
         Output{0, QString(1000, QLatin1Char('a')), {}, false, false}},
        {"one byte over the cap kept", "head -c 1001 /dev/zero", false, ScriptRunner::outputTooLarge(1000)},
        {"exactly the cap handed over", "head -c 1000 /dev/zero", true, Output{0, {}, {}, false, false}},
        {"one byte over the cap handed over", "head -c 1001 /dev/zero", true, ScriptRunner::outputTooLarge(1000)},
        {"one byte over the cap on stderr", "head -c 1001 /dev/zero >&2", true, ScriptRunner::outputTooLarge(1000)},
    };
    LinuxProcessRunner runner;
    for (const Case& c : cases) {
        Request r = shell(c.script);
        r.outputCap = 1000;
        qsizetype handed = 0;
        if (c.handOver)
            r.onStandardOutput = [&handed](QByteArrayView chunk) {
                handed += chunk.size();
                return true;
            };
        const Result result = runner.execute(r);
        EXPECT_TRUE(result == c.expected) << c.name << ": " << summary(result);
        // Even when the cap is passed, the callback must never have received more than 1000 bytes.
        EXPECT_LE(handed, 1000) << c.name << ": the cap was passed on to the caller";
    }
    // The limit's text: 1000 is given in bytes, 524288 as 512 KB, and the default as 8 MB.
    EXPECT_EQ(ScriptRunner::outputTooLarge(1000).description(), QStringLiteral("Command output exceeded the 1000-byte limit"));
    EXPECT_EQ(ScriptRunner::outputTooLarge(512 * 1024).description(), QStringLiteral("Command output exceeded the 512 KB limit"));
    EXPECT_EQ(ScriptRunner::outputTooLarge().description(), QStringLiteral("Command output exceeded the 8 MB limit"));
}

} // namespace
} // namespace pelko
