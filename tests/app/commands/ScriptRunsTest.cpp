/*
 * Runs real shell scripts through ScriptRunner with the Linux process runner, then checks
 * outcomes, failure texts and diagnostics entries. The fixture writes each script with a manifest
 * comment line, makes it executable and parses the manifest from the same text. It starts the
 * asynchronous list or run call and spins the event loop until the callback fires. `settle` then
 * checks that no script is still counted as running. The list-failure, action-run and setup cases
 * read the first diagnostics entry as the record of the call just made, and only run calls are
 * expected to record workflow outcomes.
 */
#include "app/Commands/ScriptRuns.h"

#include "app/App/DeveloperActivity.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Commands/CommandDiagnostics.h"
#include "core/commands/CommandManifest.h"
#include "core/util/Clock.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using ScriptRunner::Failure;

// Keeps only the success flag of each recorded attempt and drops the duration.
struct CountedRuns final : WorkflowOutcomes {
    void record(bool success, double) override { successes.push_back(success); }
    std::vector<bool> successes;
};

// A commands folder of its own, the real process runner and the app's diagnostics.
struct ScriptRunsFixture : ::testing::Test {
    test::TempDir folder;
    SystemClock clock;
    LinuxProcessRunner processes;
    CountedRuns outcomes;
    CommandDiagnostics diagnostics{clock, outcomes};
    DeveloperActivity activity;
    ScriptRunner::Services services{processes, diagnostics, activity, clock};
    QObject receiver;

    // A script of `body` lines under a manifest line; executable.
    ScriptCommand command(const QString& fileName, const QString& manifest, const QString& body)
    {
        const QString path = folder.file(fileName);
        const QString text = "#!/bin/sh\n# pelko: " + manifest + "\n" + body + "\n";
        // The file is written before the permissions are set, so the script is executable by its
        // owner only.
        test::writeFile(path, text.toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The manifest is parsed from the same text that was written. If parsing fails, the EXPECT
        // reports it and an empty manifest lets the test carry on to its own failures.
        const std::optional<CommandManifest> parsed = CommandManifest::parse(text, fileName);
        EXPECT_TRUE(parsed.has_value()) << manifest.toStdString();
        return ScriptCommand{path, parsed.value_or(CommandManifest{})};
    }

    ScriptRunner::ListOutcome list(const ScriptCommand& command, const QString& query)
    {
        std::optional<ScriptRunner::ListOutcome> outcome;
        // A default token that is never cancelled, so only the script itself ends the run.
        ScriptRunner::list(&receiver, services, command, query, CancellationToken(),
                           [&](ScriptRunner::ListOutcome value) { outcome = std::move(value); });
        // If the callback never arrives, the wait fails the EXPECT, and a cancelled "no answer"
        // failure is returned in place of a crash on an empty optional.
        EXPECT_TRUE(test::processEventsUntil([&] { return outcome.has_value(); }));
        settle();
        return outcome.value_or(ScriptRunner::ListOutcome{Failure("no answer", Failure::Kind::cancelled)});
    }

    std::optional<Failure> run(const ScriptCommand& command, const std::optional<QString>& arg)
    {
        // The outer optional says whether the callback came. The inner one holds the failure, or
        // nothing when the run succeeded.
        std::optional<std::optional<Failure>> outcome;
        ScriptRunner::run(&receiver, services, command, arg, CancellationToken(),
                          [&](std::optional<Failure> value) { outcome = std::move(value); });
        EXPECT_TRUE(test::processEventsUntil([&] { return outcome.has_value(); }));
        settle();
        return outcome.value_or(Failure("no answer", Failure::Kind::cancelled));
    }

    // The recording is posted to this thread ahead of the answer; nothing may still be counted
    // as running afterwards.
    void settle()
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(activity.scripts(), 0);
    }
};

QString failureText(const ScriptRunner::ListOutcome& outcome)
{
    const Failure* failure = std::get_if<Failure>(&outcome);
    return failure ? failure->description() : QString("(rows)");
}

TEST(ScriptRunLimits, ListTimeoutIsClampedAndLabelled)
{
    struct Case {
        std::optional<double> listTimeout;
        double limit;
        QString label;
    };
    // Traced cases: unset gives 2.0 labelled "2". 0.05 is raised to 0.2, and 60 is lowered to 15.
    // 2.9 keeps its value but is labelled "2", while 0.5 keeps its fraction in the label.
    const std::vector<Case> cases = {
        {std::nullopt, 2.0, "2"}, {0.05, 0.2, "0.2"}, {60.0, 15.0, "15"}, {2.9, 2.9, "2"}, {0.5, 0.5, "0.5"}};
    for (const Case& c : cases) {
        CommandManifest manifest;
        manifest.listTimeout = c.listTimeout;
        const double limit = ScriptRunner::listTimeout(manifest);
        EXPECT_DOUBLE_EQ(limit, c.limit) << c.listTimeout.value_or(-1);
        EXPECT_EQ(ScriptRunner::timeoutLabel(limit), c.label) << c.listTimeout.value_or(-1);
    }
}

TEST_F(ScriptRunsFixture, ListFailuresSayWhatWentWrong)
{
    struct Case {
        const char* name;
        QString manifest;
        QString body;
        Failure::Kind kind;
        QString text;
        QString status; // of the diagnostics entry
    };
    const std::vector<Case> cases = {
        {"eleven malformed lines", R"({"name":"Bad"})", "i=0; while [ $i -lt 11 ]; do echo '{oops'; i=$((i+1)); done",
         Failure::Kind::invalidOutput,
         "Malformed result JSON on line(s) 1, 2, 3, 4, 5, 6, 7, 8. Open Command Diagnostics for details.",
         "Invalid JSON · line 1, 2, 3, 4, 5, 6, 7, 8"},
        {"a non-zero exit wins over malformed output", R"({"name":"Bad"})",
         "echo '{oops'; echo '  no   token  ' >&2; echo 'second line' >&2; exit 1", Failure::Kind::execution,
         "case.sh exited 1: no token", "Invalid JSON · line 1"},
        {"only standard output to summarise", R"({"name":"Bad"})", "echo 'plain words'; exit 4",
         Failure::Kind::execution, "case.sh exited 4: plain words", "Exit 4"},
        {"killed by a signal", R"({"name":"Bad"})", "kill -9 $$", Failure::Kind::execution, "case.sh exited 137",
         "Exit 137"},
        {"too slow for its limit", R"({"name":"Slow","listTimeout":0.05})", "sleep 5", Failure::Kind::timeout,
         "case.sh took longer than 0.2s", "Timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptRunner::ListOutcome outcome = list(command("case.sh", c.manifest, c.body), "berlin");
        const Failure* failure = std::get_if<Failure>(&outcome);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->kind, c.kind);
        EXPECT_EQ(failure->description(), c.text);
        ASSERT_FALSE(diagnostics.entries().empty());
        EXPECT_EQ(diagnostics.entries().front().operation, "List");
        EXPECT_EQ(diagnostics.entries().front().status, c.status);
    }
    // The list failures above must not reach the outcomes sink.
    EXPECT_TRUE(outcomes.successes.empty()) << "list runs are not workflow attempts";
}

TEST_F(ScriptRunsFixture, TheQueryIsTheSingleArgument)
{
    // Every row shows the argument count, the first argument and PELKO_QUERY.
    const ScriptCommand echo = command("echo.sh", R"({"name":"Echo"})",
                                       R"(printf '{"title":"%s|%s|%s"}\n' "$#" "$1" "$PELKO_QUERY" | tr '\n' ' ')");
    struct Case {
        QString query;
    };
    const QString longQuery(10'000, 'q');
    // The query always arrives as exactly one argument, and it is also set as PELKO_QUERY. This
    // holds for an empty query, a query with spaces, one with a newline, and one of 10,000
    // characters.
    for (const Case& c : std::vector<Case>{{""}, {"berlin"}, {"two words"}, {"line one\nline two"}, {longQuery}}) {
        const ScriptRunner::ListOutcome outcome = list(echo, c.query);
        const auto* rows = std::get_if<std::vector<CommandResult>>(&outcome);
        ASSERT_NE(rows, nullptr) << failureText(outcome).toStdString();
        ASSERT_EQ(rows->size(), 1u);
        // For example, "two words" is expected as "1|two words|two words".
        QString expected = "1|" + c.query + "|" + c.query;
        expected.replace('\n', ' ');
        // The trailing newline from printf became a space, so both sides are trimmed before
        // comparing.
        EXPECT_EQ(rows->front().title.trimmed(), expected.trimmed()) << c.query.left(40).toStdString();
    }
}

TEST_F(ScriptRunsFixture, ActionsRunWithTheirArgumentAndCountAsAttempts)
{
    const QString seen = folder.file("seen.txt");
    // Writes the argument count, each argument and PELKO_QUERY, each followed by '|', into
    // seen.txt.
    const QString record = "printf '%s|' \"$#\" \"$@\" \"$PELKO_QUERY\" > '" + seen + "'";
    struct Case {
        const char* name;
        QString body;
        std::optional<QString> arg;
        QString arguments; // as the script saw them
        std::optional<QString> failure;
    };
    // An action run always gets "--run" first. The argument, if any, comes second and is also set
    // as PELKO_QUERY. Without one, PELKO_QUERY is empty ("1|--run||"). The failure text keeps the
    // first standard-error line with its whitespace collapsed, so "  first \t line  " becomes
    // "first line".
    const std::vector<Case> cases = {
        {"with an argument", record, QString("id 7"), "2|--run|id 7|id 7|", std::nullopt},
        {"without one", record, std::nullopt, "1|--run||", std::nullopt},
        {"two lines on standard error", record + "; printf '  first \\t line  \\nsecond\\n' >&2; exit 2", QString("x"),
         "2|--run|x|x|", QString("case.sh exited 2: first line")},
        {"nothing printed", record + "; exit 2", QString("x"), "2|--run|x|x|", QString("case.sh exited 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is deleted first, so its contents must come from this case's run.
        QFile::remove(seen);
        outcomes.successes.clear();
        const std::optional<Failure> failure = run(command("case.sh", R"({"name":"Act","mode":"action"})", c.body), c.arg);
        EXPECT_EQ(failure ? std::optional(failure->description()) : std::nullopt, c.failure);
        EXPECT_EQ(QString::fromUtf8(test::readFile(seen)), c.arguments);
        ASSERT_FALSE(diagnostics.entries().empty());
        EXPECT_EQ(diagnostics.entries().front().operation, "Run");
        // Each run records exactly one attempt, which succeeds only when no failure came back.
        EXPECT_EQ(outcomes.successes, std::vector<bool>{!c.failure.has_value()});
    }
}

TEST_F(ScriptRunsFixture, IncompleteSetupStartsNothing)
{
    const QString started = folder.file("started.txt");
    const QString body = "touch '" + started + "'";
    // The manifest requires a tool that is not installed and a configuration value that was never
    // set.
    const ScriptCommand needy = command(
        "needy.sh", R"({"name":"Needy","requires":["zqx-no-such-tool"],"configuration":{"ZQX_TOKEN":"API Token"}})", body);

    const ScriptRunner::ListOutcome refused = list(needy, "berlin");
    const Failure* failure = std::get_if<Failure>(&refused);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind, Failure::Kind::setup);
    // Both missing pieces are reported in one description, tool first, and the same text is stored
    // as the diagnostics entry's standard error.
    EXPECT_EQ(failure->description(),
              "Install zqx-no-such-tool and reload commands. Set API Token in Settings › Commands.");
    ASSERT_EQ(diagnostics.entries().size(), 1u);
    const CommandDiagnostics::Entry& entry = diagnostics.entries().front();
    EXPECT_EQ(entry.command, "needy.sh");
    EXPECT_EQ(entry.operation, "Setup");
    EXPECT_EQ(entry.status, "Failed");
    EXPECT_EQ(entry.standardOutput, "");
    EXPECT_EQ(entry.standardError, failure->description());

    // A configuration file that cannot be read stops every command of the folder, unrecorded.
    test::writeFile(folder.file(".configuration.json"), "{ not json");
    const ScriptCommand plain = command("plain.sh", R"({"name":"Plain","mode":"action"})", body);
    const std::optional<Failure> unreadable = run(plain, std::nullopt);
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_EQ(unreadable->kind, Failure::Kind::configuration);
    EXPECT_TRUE(unreadable->description().startsWith("Could not read command configuration: "))
        << unreadable->description().toStdString();
    EXPECT_EQ(diagnostics.entries().size(), 1u);
    // The refused run records no workflow attempt either.
    EXPECT_TRUE(outcomes.successes.empty());
    // The script touches `started`, so its absence shows neither the refused list nor the refused
    // run ever started a process.
    EXPECT_FALSE(QFile::exists(started));
}

} // namespace
} // namespace pelko
