/*
 * Tests the helpers that local extensions share: opening links through xdg-open, picking the first
 * executable among candidate paths, running a tool and turning its exit, standard error, timeout
 * or cancellation into a ToolOutcome, and the ExtensionRouter that hands each workspace to the
 * builder registered for its extension. Link and router tests use a FakeProcessRunner that records
 * requests. The tool tests write real sh scripts into a temporary folder, run them with
 * LinuxProcessRunner, and pump the Qt event loop until the single reply arrives. One helper reads
 * /proc to see whether a child process has ended.
 */
#include "app/Extensions/LocalExtensions.h"

#include "app/Extensions/ExtensionWorkspace.h"
#include "core/process/ScriptRunner.h"
#include "core/util/ConnectionFailure.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A workspace to run row actions in, on a fake runner that records what was handed to the desktop.
struct LocalExtLinkFixture {
    // Records detached launches, which is how opening a link reaches the desktop.
    FakeProcessRunner runner;
    // An empty router: this workspace is only a place to execute commands and is never listed.
    ExtensionRouter router;
    // Declared after router, so router is built first and destroyed last, outliving the workspace
    // that was given it.
    ExtensionWorkspace workspace{PelkoExtension::github, QString(), router};

    // Runs the open-link action for `url` and answers the workspace's message after it.
    QString open(const QUrl& url)
    {
        // busy is expected false right after execute, so opening a link finishes within the call.
        workspace.execute(LocalExtensions::open(runner, QStringLiteral("Open"), url));
        EXPECT_FALSE(workspace.busy());
        return workspace.message();
    }
};

void localExtWriteScript(const QString& path, const QByteArray& body, QFileDevice::Permissions permissions)
{
    // ASSERT_TRUE here ends only this helper, not the test that called it.
    test::writeFile(path, "#!/bin/sh\n" + body + "\n");
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

// Owner read, write and execute: runnable by the test's user.
constexpr QFileDevice::Permissions kLocalExtRunnable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// The same without execute, for the not-executable cases.
constexpr QFileDevice::Permissions kLocalExtPlain = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Gone, or ended and only waiting for its parent to reap it.
bool localExtProcessGone(qint64 pid)
{
    // /proc/<pid>/stat holds the pid, the command name in parentheses, then a one-letter state; a
    // missing file means the process is gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The name may contain ')' or spaces, so the state is read after the last ')': for "123
    // (sleep) Z 1", close+2 lands on Z, a process that has ended but is not yet reaped.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

} // namespace

TEST(LocalExtensionsOpen, OpensOnlyTheLinkSchemesOfTheExtensions)
{
    struct Case {
        const char* name;
        QUrl url;
        std::optional<QString> opened; // what xdg-open gets; none when nothing may open
    };
    // These cases open https, spotify and file links and refuse mailto, javascript, ftp, the
    // look-alike https2, a link with no scheme and an empty URL.
    const Case cases[] = {
        {"https", QUrl(QStringLiteral("https://example.com/search?q=a%2Bb%20c")),
         QStringLiteral("https://example.com/search?q=a%2Bb%20c")},
        // QUrl keeps schemes (and hosts) in lower case, so a capitalised scheme is the same link.
        {"a capitalised scheme", QUrl(QStringLiteral("HTTPS://Example.com/a")), QStringLiteral("https://example.com/a")},
        {"an app link", QUrl(QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC")),
         QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC")},
        {"a file", QUrl::fromLocalFile(QStringLiteral("/tmp/two words.txt")), QStringLiteral("file:///tmp/two%20words.txt")},
        {"mail", QUrl(QStringLiteral("mailto:someone")), std::nullopt},
        {"script", QUrl(QStringLiteral("javascript:alert(1)")), std::nullopt},
        {"ftp", QUrl(QStringLiteral("ftp://example.com/file")), std::nullopt},
        {"a scheme that only starts like an allowed one", QUrl(QStringLiteral("https2://example.com")), std::nullopt},
        {"no scheme", QUrl(QStringLiteral("example.com/page")), std::nullopt},
        {"empty", QUrl(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalExtLinkFixture f;
        const QString message = f.open(c.url);
        // An opened link is launched once as xdg-open with the encoded URL as its only argument;
        // the file case shows "two words" becoming two%20words.
        const std::vector<DetachedRequest> calls = f.runner.detachedCalls();
        if (c.opened) {
            EXPECT_EQ(message, QString::fromLatin1(ExtensionWorkspace::kCompleted));
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].program, QStringLiteral("xdg-open"));
            EXPECT_EQ(calls[0].arguments, QStringList{*c.opened});
        } else {
            // Refused links get the fixed text and launch nothing.
            EXPECT_EQ(message, QStringLiteral("Unsupported link type."));
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST(LocalExtensionsOpen, IsARowActionWithoutQuestionThatReportsAHandlerThatDidNotStart)
{
    LocalExtLinkFixture f;
    const ExtensionCommand command =
        LocalExtensions::open(f.runner, QStringLiteral("Open in Browser"), QUrl(QStringLiteral("https://example.com")));
    EXPECT_EQ(command.title, QStringLiteral("Open in Browser"));
    EXPECT_FALSE(command.confirmation.has_value());

    // Makes the next detached launch fail to start, as when xdg-open is missing; the message is
    // then the general link failure, not the runner's wording.
    f.runner.setDetachedResult(
        {0, ScriptRunner::couldNotStart(QStringLiteral("xdg-open"), QStringLiteral("No such file or directory"))});
    f.workspace.execute(command);
    EXPECT_EQ(f.workspace.message(), QStringLiteral("Could not open this link."));
    // The launch was still attempted once, so the failure came from starting, not from refusing
    // the link.
    EXPECT_EQ(f.runner.detachedCalls().size(), 1u);
}

TEST(LocalExtensionsExecutable, TakesTheFirstRegularExecutableFile)
{
    test::TempDir dir;
    const QString tool = dir.file("tool");
    const QString plain = dir.file("plain");
    const QString folder = dir.file("folder");
    const QString missing = dir.file("missing");
    localExtWriteScript(tool, "exit 0", kLocalExtRunnable);
    localExtWriteScript(plain, "exit 0", kLocalExtPlain);
    // Folders carry the execute bit, so a check on that bit alone would accept them; the cases
    // expect them passed over.
    ASSERT_TRUE(QDir().mkpath(folder)); // folders carry the x bit too

    struct Case {
        const char* name;
        QStringList candidates;
        std::optional<QString> found; // none: the lookup throws
    };
    const Case cases[] = {
        {"a missing path, then a system tool", {missing, QStringLiteral("/bin/ls")}, QStringLiteral("/bin/ls")},
        {"a file without the x bit is passed over", {plain, tool}, tool},
        {"a folder is passed over", {folder, tool}, tool},
        {"the first of two", {tool, QStringLiteral("/bin/ls")}, tool},
        {"a bare name is not looked up in PATH", {QStringLiteral("ls")}, std::nullopt},
        {"nothing executable", {missing, folder, plain}, std::nullopt},
        {"no candidates", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QString> found;
        std::optional<QString> thrown;
        try {
            // A failed lookup throws ConnectionFailure rather than returning an empty path; its
            // text is kept to compare with the missing-tool message.
            found = LocalExtensions::executable(c.candidates);
        } catch (const ConnectionFailure& failure) {
            thrown = failure.message();
        }
        EXPECT_EQ(found, c.found);
        if (!c.found) {
            EXPECT_EQ(thrown,
                      QStringLiteral("Required app or command is missing. Install it, then refresh this extension."));
        }
    }
}

namespace {

// Tools in a folder of their own, run by the real process runner with a working folder that is
// not the test's HOME (the runner's own default), so that a run that ignored it would show.
struct LocalExtToolFixture : ::testing::Test {
    // The scripts live in their own folder and runs start in a separate home, so the working
    // folder can be told apart from where the tool sits.
    test::TempDir tools;
    test::TempDir home;
    // The real Linux runner: these tests start actual sh processes.
    LinuxProcessRunner runner;

    // Scripts are runnable unless kLocalExtPlain is passed for the not-executable cases.
    QString script(const QString& name, const QByteArray& body, QFileDevice::Permissions permissions = kLocalExtRunnable)
    {
        const QString path = tools.file(name);
        localExtWriteScript(path, body, permissions);
        return path;
    }

    // Runs the tool to its end; none when `done` was not called within the wait.
    std::optional<LocalExtensions::ToolOutcome> runToEnd(const QString& executable, const QStringList& arguments = {},
                                                         double timeout = 45.0)
    {
        // Stays empty if done never comes, which the callers' ASSERT then catches.
        std::optional<LocalExtensions::ToolOutcome> outcome;
        int calls = 0;
        // The token is never cancelled, so the run always goes to its end, its time limit, or a
        // failure to start.
        LocalExtensions::run(LocalExtensions::ToolRun{.runner = runner, .home = home.path(), .timeout = timeout},
                             executable, arguments, CancellationToken(),
                             [&](LocalExtensions::ToolOutcome result) {
                                 ++calls;
                                 outcome = std::move(result);
                             });
        // Pumps events until done has been called or the helper gives up.
        test::processEventsUntil([&] { return calls > 0; });
        // A second call would come right behind the first.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_LE(calls, 1);
        return outcome;
    }
};

} // namespace

TEST_F(LocalExtToolFixture, TurnsWhatTheToolDidIntoOutputOrMessage)
{
    // Standard error is written from a file, so that a case can hold any text.
    QByteArray letters;
    // 3,000 letters cycling a to z, so the last 1,000 form a known tail to compare against.
    for (int i = 0; i < 3000; ++i)
        letters.append(char('a' + i % 26));
    const QString accented = QStringLiteral("e\u0301").repeated(1500); // 1,500 characters in 3,000 code units
    // $1 is the file whose bytes go to standard error and $2 is the exit code.
    const QString writesErrors = script("errors", "cat \"$1\" >&2\nexit \"$2\"");
    const QString notExecutable = script("plain", "echo never", kLocalExtPlain);

    struct Case {
        const char* name;
        QString executable;
        QByteArray standardError;
        QStringList arguments; // after the file of standard error
        LocalExtensions::ToolOutcome expected;
    };
    // The 1,000 limit counts characters, not code units: 3,000 letters keep their last 1,000, and
    // 1,500 accented e's keep their last 1,000 whole pairs, 2,000 code units, with no accent cut
    // from its e.
    const Case cases[] = {
        {"exit 0 gives standard output untrimmed and ignores standard error",
         script("noisy", "printf '  first\\n\\nlast  \\n'\necho 'warning: cache is stale' >&2"), {}, {},
         {.output = "  first\n\nlast  \n", .failure = std::nullopt}},
        {"a failure keeps the last 1,000 characters of standard error", writesErrors, letters, {"2"},
         {.output = {}, .failure = "Command failed (exit 2): " + QString::fromLatin1(letters.right(1000))}},
        {"short standard error is kept whole", writesErrors, "boom\n", {"7"},
         {.output = {}, .failure = QStringLiteral("Command failed (exit 7): boom\n")}},
        {"no letter loses its accent at the cut", writesErrors, accented.toUtf8(), {"1"},
         {.output = {}, .failure = "Command failed (exit 1): " + QStringLiteral("e\u0301").repeated(1000)}},
        {"a file without the x bit", notExecutable, {}, {},
         {.output = {}, .failure = "plain is not executable. Run: chmod +x \"" + notExecutable + "\""}},
        {"a missing file", tools.file("missing"), {}, {},
         {.output = {}, .failure = "missing is not executable. Run: chmod +x \"" + tools.file("missing") + "\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same stderr file before its run; the errors script reads it as
        // $1.
        const QString errors = tools.file("stderr");
        test::writeFile(errors, c.standardError);
        // The stderr file always comes first, then the case's own arguments.
        const std::optional<LocalExtensions::ToolOutcome> outcome = runToEnd(c.executable, QStringList{errors} + c.arguments);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->output, c.expected.output);
        EXPECT_EQ(outcome->failure, c.expected.failure);
    }
}

TEST_F(LocalExtToolFixture, RunsInTheHomeFolderWithNothingOnStandardInput)
{
    // pwd -P prints the physical path, which is why home is canonicalised in the expectation; read
    // fails at once when standard input gives nothing, printing "no input".
    const QString tool = script("where", "pwd -P\nif read -r line; then echo \"read: $line\"; else echo 'no input'; fi");
    const std::optional<LocalExtensions::ToolOutcome> outcome = runToEnd(tool);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, std::nullopt);
    EXPECT_EQ(outcome->output, QDir(home.path()).canonicalPath() + "\nno input\n");
}

TEST_F(LocalExtToolFixture, AToolThatRunsTooLongTimesOut)
{
    const QString tool = script("slow", "sleep 30");
    QElapsedTimer timer;
    timer.start();
    // A half-second limit against a 30-second sleep: the fixed timed-out message and well under 20
    // s of wall time show the run was cut short.
    const std::optional<LocalExtensions::ToolOutcome> outcome = runToEnd(tool, {}, 0.5);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, QStringLiteral("The command timed out. Try a narrower search."));
    EXPECT_LT(timer.elapsed(), 20'000);
}

TEST_F(LocalExtToolFixture, ACancelledRunStopsTheToolAndReportsNothing)
{
    // The tool's own child holds the run open, so the stop must reach the whole tree.
    const QString tool = script("waits", "sleep 30 &\necho $! > \"$1\"\nwait");
    const QString pidFile = tools.file("pid");
    CancellationSource cancel;
    int calls = 0;
    LocalExtensions::run(LocalExtensions::ToolRun{.runner = runner, .home = home.path()}, tool, {pidFile}, cancel.token(),
                         [&](const LocalExtensions::ToolOutcome&) { ++calls; });
    // A positive number in the pid file means the child has started.
    ASSERT_TRUE(test::processEventsUntil([&] { return test::readFile(pidFile).trimmed().toLongLong() > 0; }));
    const qint64 child = test::readFile(pidFile).trimmed().toLongLong();
    EXPECT_FALSE(localExtProcessGone(child));

    // Cancelling must end the sleep as well as the script; localExtProcessGone also counts a
    // zombie awaiting reaping as gone.
    cancel.cancel();
    EXPECT_TRUE(test::processEventsUntil([&] { return localExtProcessGone(child); }, 10'000));
    // The runner's answer (cancelled) comes right after the stop; it must be dropped.
    test::processEventsUntil([] { return false; }, 500);
    EXPECT_EQ(calls, 0);

    // A token cancelled before the call starts nothing at all.
    const QString marker = tools.file("marker");
    const QString leavesMarker = script("touches", "touch \"$1\"");
    // With the token already cancelled, no process may start: the missing marker shows touch never
    // ran, and done is never called.
    LocalExtensions::run(LocalExtensions::ToolRun{.runner = runner, .home = home.path()}, leavesMarker, {marker},
                         cancel.token(), [&](const LocalExtensions::ToolOutcome&) { ++calls; });
    test::processEventsUntil([] { return false; }, 500);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(LocalExtensionsRun, HandsTheRunnerTheStandardSettingsAndItsFailureUnchanged)
{
    FakeProcessRunner runner;
    FakeProcessRunner::Script tooMuch;
    // The fake runner answers /bin/sh with the output-too-large result; run passes its description
    // on as the failure text.
    tooMuch.result = ScriptRunner::outputTooLarge();
    runner.setScript(QStringLiteral("/bin/sh"), tooMuch);

    std::optional<LocalExtensions::ToolOutcome> outcome;
    // No timeout is given, so the request carries the 45-second default checked below.
    LocalExtensions::run(LocalExtensions::ToolRun{.runner = runner, .home = QStringLiteral("/home/someone")},
                         QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}, CancellationToken(),
                         [&](LocalExtensions::ToolOutcome result) { outcome = std::move(result); });
    ASSERT_TRUE(test::processEventsUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->failure, ScriptRunner::outputTooLarge().description());

    // The one recorded request shows what run hands the runner: program, arguments, home as
    // working folder, and the default timeout.
    const std::vector<ScriptRunner::Request> calls = runner.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, QStringLiteral("/bin/sh"));
    EXPECT_EQ(calls[0].arguments, (QStringList{QStringLiteral("-c"), QStringLiteral("exit 0")}));
    EXPECT_EQ(calls[0].directory, QStringLiteral("/home/someone"));
    EXPECT_EQ(calls[0].timeout, 45.0);
    // The standard environment of an empty query.
    EXPECT_TRUE(calls[0].query.isEmpty());
    EXPECT_FALSE(calls[0].customEnvironment.has_value());
}

namespace {

// A bare row with only id and title, enough for the router tests to compare ids.
ExtensionItem localExtRow(const QString& id)
{
    return ExtensionItem{.id = id, .title = id, .detail = {}, .actions = {}};
}

// Row ids in listing order, so comparisons check order as well as content.
QStringList localExtRowIds(const ExtensionWorkspace& workspace)
{
    QStringList ids;
    for (const ExtensionItem& row : workspace.rows())
        ids << row.id;
    return ids;
}

} // namespace

TEST(ExtensionRouter, AnExtensionWithoutBuilderListsNoRows)
{
    ExtensionRouter router;
    router.registerBuilder(PelkoExtension::slack, [](ExtensionWorkspace&, const CancellationToken&,
                                                     ExtensionRowsReply reply) { reply({{localExtRow("slack.open")}, {}}); });
    EXPECT_FALSE(router.hasBuilder(PelkoExtension::homebrew));

    ExtensionWorkspace workspace(PelkoExtension::homebrew, QString(), router);
    std::optional<ExtensionListing> listing;
    // For an extension without a builder, rows replies with no rows and no failure before it
    // returns.
    router.rows(workspace, CancellationToken(), [&](ExtensionListing reply) { listing = std::move(reply); });
    ASSERT_TRUE(listing.has_value());
    EXPECT_TRUE(listing->rows.empty());
    EXPECT_EQ(listing->failure, std::nullopt);

    workspace.refresh();
    EXPECT_FALSE(workspace.busy());
    EXPECT_TRUE(workspace.rows().empty());
    // refresh then gets an empty listing with no failure, so the workspace shows kNoMatches.
    EXPECT_EQ(workspace.message(), QString::fromLatin1(ExtensionWorkspace::kNoMatches));
}

TEST(ExtensionRouter, HandsEachWorkspaceToTheBuilderOfItsExtension)
{
    ExtensionRouter router;
    struct Seen {
        ExtensionWorkspace* workspace = nullptr;
        QString section;
        QString query;
    };
    Seen seen;
    // Answers a moment later, as builders that wait for a tool do.
    router.registerBuilder(PelkoExtension::homebrew, [&seen](ExtensionWorkspace& workspace, const CancellationToken&,
                                                             ExtensionRowsReply reply) {
        // Records what the builder receives, so the test can check the router passes the same
        // workspace object with its section and query.
        seen = {&workspace, workspace.section(), workspace.query()};
        // Replies 10 ms later from a timer; reply and the query are copied into the lambda, so
        // neither depends on the builder call still running.
        QTimer::singleShot(10, [reply, query = workspace.query()] {
            reply({{localExtRow("brew." + query), localExtRow(QStringLiteral("brew.help"))}, {}});
        });
    });
    router.registerBuilder(PelkoExtension::coffee, [](ExtensionWorkspace&, const CancellationToken&,
                                                      ExtensionRowsReply reply) { reply({{localExtRow("coffee.on")}, {}}); });
    EXPECT_TRUE(router.hasBuilder(PelkoExtension::homebrew));

    ExtensionWorkspace brew(PelkoExtension::homebrew, QStringLiteral("wget"), router);
    brew.refresh();
    // The reply comes through the event loop, so events are pumped until the workspace is idle.
    ASSERT_TRUE(test::processEventsUntil([&] { return !brew.busy(); }));
    EXPECT_EQ(seen.workspace, &brew);
    // wget typed into a new homebrew workspace selects Search formulae.
    EXPECT_EQ(seen.section, QStringLiteral("Search formulae"));
    EXPECT_EQ(seen.query, QStringLiteral("wget"));
    EXPECT_EQ(localExtRowIds(brew), (QStringList{"brew.wget", "brew.help"}));
    EXPECT_TRUE(brew.message().isEmpty());

    ExtensionWorkspace coffee(PelkoExtension::coffee, QString(), router);
    // coffee's builder replies inside the call, so the rows are there as soon as refresh returns,
    // with no pumping.
    coffee.refresh();
    EXPECT_EQ(localExtRowIds(coffee), QStringList{"coffee.on"});

    // A later registration replaces the builder.
    router.registerBuilder(PelkoExtension::coffee, [](ExtensionWorkspace&, const CancellationToken&,
                                                      ExtensionRowsReply reply) { reply({{localExtRow("coffee.off")}, {}}); });
    // The replaced builder serves the next refresh of the same workspace.
    coffee.refresh();
    EXPECT_EQ(localExtRowIds(coffee), QStringList{"coffee.off"});
}

TEST(ExtensionRouter, ABuildersConnectionFailureReachesTheWorkspaceUnchanged)
{
    ExtensionRouter router;
    router.registerBuilder(PelkoExtension::jira, [](ExtensionWorkspace&, const CancellationToken&, ExtensionRowsReply) {
        throw ConnectionFailure(QStringLiteral("Set your Jira site first."));
    });
    ExtensionWorkspace workspace(PelkoExtension::jira, QString(), router);

    try {
        // rows does not catch: the builder's ConnectionFailure reaches the caller and the reply is
        // never called.
        router.rows(workspace, CancellationToken(), [](ExtensionListing) { ADD_FAILURE() << "a failed listing replied"; });
        ADD_FAILURE() << "the failure did not pass through";
    } catch (const ConnectionFailure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Set your Jira site first."));
    }

    // refresh, unlike rows, turns the same exception into the workspace message and ends busy.
    workspace.refresh();
    EXPECT_FALSE(workspace.busy());
    EXPECT_TRUE(workspace.rows().empty());
    EXPECT_EQ(workspace.message(), QStringLiteral("Set your Jira site first."));
}

} // namespace pelko
