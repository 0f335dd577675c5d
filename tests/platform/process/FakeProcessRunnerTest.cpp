/*
 * Checks how openWithSystem hands targets to xdg-open, and how FakeProcessRunner answers execute
 * calls from scripts set per program. A script is looked up from the request's program; a bare
 * name such as git also matches /usr/bin/git. A script can report progress, hold until cancelled,
 * or feed standard output in chunks until the callback declines more. Every request is recorded
 * and read back through calls(), and detached launches are recorded in detachedCalls() instead of
 * being started.
 */
#include "platform/fake/FakeProcessRunner.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Targets with a scheme pass through unchanged. Plain paths are made absolute against the current
// directory, which also turns a leading dash such as -v into cwd/-v, so it cannot read as an
// option.
TEST(OpenWithSystem, PassesLinksAsTheyStandAndPathsAbsolute)
{
    struct Case {
        const char* name;
        QString target;
        QString argument;
    };
    const QString cwd = QDir::currentPath();
    const Case cases[] = {
        {"web link", QStringLiteral("https://example.org/a?b=-c"), QStringLiteral("https://example.org/a?b=-c")},
        {"file link with spaces", QStringLiteral("file:///tmp/a b.txt"), QStringLiteral("file:///tmp/a b.txt")},
        {"mail link", QStringLiteral("mailto:ana@example.org"), QStringLiteral("mailto:ana@example.org")},
        {"absolute path", QStringLiteral("/tmp/-x"), QStringLiteral("/tmp/-x")},
        {"path that looks like an option", QStringLiteral("-v"), cwd + QStringLiteral("/-v")},
        {"relative path", QStringLiteral("docs/a b.pdf"), cwd + QStringLiteral("/docs/a b.pdf")},
    };
    for (const Case& c : cases) {
        // A fresh runner for each case, so detachedCalls() holds only this case's launch.
        FakeProcessRunner runner;
        const DetachedLaunch launch = openWithSystem(runner, c.target);
        EXPECT_TRUE(launch.ok()) << c.name;
        ASSERT_EQ(runner.detachedCalls().size(), 1u) << c.name;
        EXPECT_EQ(runner.detachedCalls()[0].program, QStringLiteral("xdg-open")) << c.name;
        EXPECT_EQ(runner.detachedCalls()[0].arguments, QStringList{c.argument}) << c.name;
    }

    FakeProcessRunner runner;
    // An empty target fails with a "Could not start xdg-open" description and never reaches the
    // runner.
    const DetachedLaunch empty = openWithSystem(runner, QString());
    ASSERT_FALSE(empty.ok());
    EXPECT_TRUE(empty.failure->description().startsWith(QStringLiteral("Could not start xdg-open: ")));
    EXPECT_TRUE(runner.detachedCalls().empty());
}

TEST(FakeProcessRunner, AnswersFromScriptsAndCancelsLikeTheRealOne)
{
    FakeProcessRunner runner;
    FakeProcessRunner::Script git;
    // Two progress steps, each a pair of standard output and standard error as passed to onOutput.
    // Only the output half is recorded below, giving "a" and then "ab".
    git.progress = {{QStringLiteral("a"), QString()}, {QStringLiteral("ab"), QStringLiteral("e")}};
    // Exit status 1, with final output and error text that match the last progress step, and not
    // stopped.
    git.result = ScriptRunner::Output{1, QStringLiteral("ab"), QStringLiteral("e"), false};
    runner.setScript(QStringLiteral("git"), git);
    FakeProcessRunner::Script hold;
    hold.holdUntilCancelled = true;
    // Keyed by a full path, which the request further down names exactly.
    runner.setScript(QStringLiteral("/usr/bin/sleep"), hold);

    ScriptRunner::Request request;
    request.program = QStringLiteral("/usr/bin/git");
    request.arguments = {QStringLiteral("status")};
    std::vector<QString> progress;
    request.onOutput = [&](const QString& out, const QString&) { progress.push_back(out); };
    // The request names /usr/bin/git yet gets the script set for git, and the result is the
    // scripted Output unchanged.
    EXPECT_EQ(runner.execute(request), ScriptRunner::Result(git.result));
    EXPECT_EQ(progress, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("ab")}));

    request.program = QStringLiteral("other");
    // A program with no script gets a default-constructed Output.
    EXPECT_EQ(runner.execute(request), ScriptRunner::Result(ScriptRunner::Output{}));

    CancellationSource before;
    // Cancelled before the call: the result is couldNotStart with "Operation canceled", not
    // cancelled(), and the request is still recorded.
    before.cancel();
    request.program = QStringLiteral("/usr/bin/sleep");
    EXPECT_EQ(runner.execute(request, before.token()),
              ScriptRunner::Result(ScriptRunner::couldNotStart(request.program, QStringLiteral("Operation canceled"))));

    CancellationSource during;
    std::future<ScriptRunner::Result> held = runner.executeAsync(request, during.token());
    // The held script keeps the future pending; 50 ms without a result shows it is waiting on the
    // token.
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    during.cancel();
    // A wide bound for slow machines; cancelling mid-run must yield cancelled().
    ASSERT_EQ(held.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(held.get(), ScriptRunner::Result(ScriptRunner::cancelled()));

    const std::vector<ScriptRunner::Request> calls = runner.calls();
    // Four requests in order: git, other, the pre-cancelled sleep and the held sleep.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].arguments, QStringList{QStringLiteral("status")});
    EXPECT_EQ(calls[3].program, QStringLiteral("/usr/bin/sleep"));
}

TEST(FakeProcessRunner, HandsOverChunksUntilTheCallerWantsNoMore)
{
    FakeProcessRunner runner;
    FakeProcessRunner::Script agent;
    // Handed to onStandardOutput one chunk at a time.
    agent.chunks = {"one\n", "two\n", "three\n"};
    agent.result = ScriptRunner::Output{0, QString(), QStringLiteral("warning"), false};
    runner.setScript(QStringLiteral("agent"), agent);

    ScriptRunner::Request request;
    request.program = QStringLiteral("/opt/agent");
    request.standardInput = QByteArray("the prompt");
    QByteArrayList seen;
    request.onStandardOutput = [&seen](QByteArrayView chunk) {
        seen << chunk.toByteArray();
        // Returns false on the "two" chunk, so "three" is never delivered.
        return !chunk.startsWith("two");
    };
    // A run stopped by the callback reports stopped with status -1 and keeps the scripted standard
    // error.
    const ScriptRunner::Result stopped = runner.execute(request);
    EXPECT_EQ(seen, QByteArrayList({"one\n", "two\n"}));
    ASSERT_TRUE(stopped.isOutput());
    EXPECT_TRUE(stopped.output().stopped);
    EXPECT_EQ(stopped.output().status, -1);
    EXPECT_EQ(stopped.output().standardError, QStringLiteral("warning"));
    // Each recorded request keeps its standard input.
    EXPECT_EQ(runner.calls().at(0).standardInput, QByteArray("the prompt"));

    request.onStandardOutput = [](QByteArrayView) { return true; };
    // A callback that accepts everything gets all chunks and the scripted result unchanged.
    EXPECT_EQ(runner.execute(request), ScriptRunner::Result(agent.result));
}

} // namespace
} // namespace pelko
