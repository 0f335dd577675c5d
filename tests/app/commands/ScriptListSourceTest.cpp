/*
 * Tests how the script list source turns script commands and their failures into palette rows. The
 * fixture wires a fake clock, a fake process runner and diagnostics with a discarding outcomes
 * sink into one ScriptListSource. Its callbacks append to `calls`: "refresh", "setup <name>" or
 * "diagnostics". A test can therefore run a row's action and see which callback it reached. The
 * item callback puts the result index in the row id, so each "id title" string from `titles`
 * checks both order and title.
 */
#include "app/Commands/ScriptListSource.h"

#include "app/App/DeveloperActivity.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Commands/CommandDiagnostics.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EnglishLocale.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using ScriptRunner::Failure;

// Diagnostics needs an outcomes sink, but these tests never read it, so every record is dropped.
struct NoOutcomes final : WorkflowOutcomes {
    void record(bool, double) override {}
};

// Keeps each reported phase and its duration in call order, so a test can check which phase came
// first.
struct Timings final : WorkflowTimings {
    void record(Phase phase, double milliseconds) override { recorded.push_back({phase, milliseconds}); }
    std::vector<std::pair<Phase, double>> recorded;
};

struct ScriptListFixture : test::EnglishLocaleTest {
    test::TempDir folder;
    FakeClock clock;
    FakeProcessRunner runner;
    NoOutcomes outcomes;
    Timings timings;
    CommandDiagnostics diagnostics{clock, outcomes};
    DeveloperActivity activity;
    // The pins callback returns these paths. Rows whose output path is in this set are expected at
    // the top of the list.
    std::set<QString> pins{"/work/pinned-1", "/work/pinned-2"};
    QStringList calls;
    ScriptListSource source{ScriptListSource::Context{
        .services = ScriptRunner::Services(runner, diagnostics, activity, clock),
        .timings = timings,
        .clock = clock,
        .item = [](const CommandResult& result, int index, const ScriptCommand&) {
            ResultItem row;
            row.id = QString::number(index);
            row.title = result.title;
            return row;
        },
        .killRows = [this](const QString& text) {
            // The row id is left empty, so `titles` shows this row with a leading space, as in "
            // app verb for kill sa".
            ResultItem row;
            row.title = "app verb for " + text;
            return std::vector<ResultItem>{row};
        },
        .pins = [this] { return pins; },
        .refresh = [this] { calls << "refresh"; },
        .showSetup = [this](const ScriptCommand& command) { calls << "setup " + command.manifest.name; },
        .showDiagnostics = [this] { calls << "diagnostics"; }}};

    // A command with a configuration map and one without give different setup rows in the recovery
    // test.
    ScriptCommand command(const QString& keyword, std::optional<std::map<QString, QString>> configuration = {})
    {
        CommandManifest manifest;
        manifest.name = "Zqx";
        manifest.keyword = keyword;
        manifest.configuration = std::move(configuration);
        return ScriptCommand{folder.file("zqx.sh"), manifest};
    }

    // What every script prints, exiting 0.
    void printRows(const QString& text)
    {
        FakeProcessRunner::Script script;
        // Exit code 0 with `text` on standard output and nothing on standard error. The fake
        // runner gives this to every run.
        script.result = ScriptRunner::Output{0, text, {}, false};
        runner.setDefaultScript(script);
    }

    // The answer as the palette shows it.
    AsyncAnswer shown(const ScriptCommand& command, const QString& query, const CancellationToken& token = {})
    {
        AsyncAnswer answer = source.answer(command, query, token);
        // The completion gets the answer itself, so rows and status are filled in before the test
        // reads them.
        if (answer.complete)
            answer.complete(answer);
        return answer;
    }
};

QStringList titles(const std::vector<ResultItem>& rows)
{
    QStringList out;
    for (const ResultItem& row : rows)
        out << row.id + " " + row.title;
    return out;
}

// Every failure kind gives two rows: a retry or configure row, then the details row. Setup
// failures take their configure title from the manifest: "Review Setup…" when it has a
// configuration map, "Review Requirements…" otherwise.
TEST_F(ScriptListFixture, RecoveryRowsFollowTheFailureKind)
{
    struct Case {
        Failure::Kind kind;
        bool configured;
        QStringList rows;
    };
    const QString retry = "script.retry Retry";
    const QString details = "script.diagnostics Details…";
    const std::vector<Case> cases = {
        {Failure::Kind::execution, false, {retry, details}},
        {Failure::Kind::timeout, false, {retry, details}},
        {Failure::Kind::invalidOutput, false, {retry, details}},
        {Failure::Kind::cancelled, false, {retry, details}},
        {Failure::Kind::setup, true, {"script.configure Review Setup…", details}},
        {Failure::Kind::setup, false, {"script.configure Review Requirements…", details}},
        {Failure::Kind::configuration, false, {"script.configure Configure Command…", details}},
    };
    for (const Case& c : cases) {
        const ScriptCommand zqx = command("zqx", c.configured ? std::optional(std::map<QString, QString>{{"TOKEN", "Token"}})
                                                              : std::nullopt);
        const std::vector<ResultItem> rows = source.recoveryRows(zqx, Failure("why", c.kind));
        EXPECT_EQ(titles(rows), c.rows) << int(c.kind);
        calls.clear();
        // Each action must reach the callback its row id names: script.retry reaches refresh,
        // script.configure reaches "setup Zqx", and the details row reaches diagnostics.
        for (const ResultItem& row : rows)
            row.action();
        QStringList expected;
        for (const QString& row : c.rows)
            expected << (row.startsWith("script.retry") ? "refresh" : row.startsWith("script.configure") ? "setup Zqx" : "diagnostics");
        EXPECT_EQ(calls, expected) << int(c.kind);
    }
}

// The rows are printed in the order a, b, c, d, and b and d carry pinned paths. b comes before d
// even though "/work/pinned-1" sorts first in the pin set. So pinned rows follow the output order,
// and the unpinned a and c follow them. The keyword "kill" adds the app-verb row only for the
// query "sa", not for "s" or " s ", and "zqx" never adds it.
TEST_F(ScriptListFixture, PinnedRowsComeFirstAndKillListsAppVerbsAbove)
{
    printRows("{\"title\":\"a\",\"path\":\"/work/other\"}\n{\"title\":\"b\",\"path\":\"/work/pinned-2\"}\n"
              "{\"title\":\"c\"}\n{\"title\":\"d\",\"path\":\"/work/pinned-1\"}\n");
    struct Case {
        QString keyword;
        QString query;
        QStringList rows;
    };
    const QStringList sorted = {"0 b", "1 d", "2 a", "3 c"};
    const std::vector<Case> cases = {
        {"zqx", "sa", sorted},
        {"kill", "s", sorted},
        {"kill", " s ", sorted},
        {"kill", "sa", QStringList{" app verb for kill sa"} + sorted},
    };
    for (const Case& c : cases) {
        const AsyncAnswer answer = shown(command(c.keyword), c.query);
        EXPECT_EQ(titles(answer.rows), c.rows) << c.keyword.toStdString() << " " << c.query.toStdString();
        EXPECT_FALSE(answer.status.has_value());
    }
    // The first timing recorded is the commandResults phase.
    ASSERT_FALSE(timings.recorded.empty());
    EXPECT_EQ(timings.recorded.front().first, WorkflowTimings::Phase::commandResults);
}

TEST_F(ScriptListFixture, AnEmptyListSaysSoAndOffersTheSetup)
{
    // With no configuration, empty output gives the default message and no action.
    printRows("");
    AsyncAnswer plain = shown(command("zqx"), "x");
    EXPECT_TRUE(plain.rows.empty());
    EXPECT_EQ(plain.statusWhenEmpty, "No matching results. Try a different query.");
    EXPECT_FALSE(plain.actionWhenEmpty.has_value());

    ScriptCommand configured = command("zqx", std::map<QString, QString>{{"TOKEN", "Token"}});
    configured.manifest.emptyMessage = "Nothing near you";
    // An optional setting: the command runs without it.
    configured.manifest.configurationOptions = std::map<QString, CommandManifest::ConfigurationOption>{
        {"TOKEN", CommandManifest::ConfigurationOption{.required = false}}};
    AsyncAnswer answer = shown(configured, "x");
    EXPECT_EQ(answer.statusWhenEmpty, "Nothing near you");
    ASSERT_TRUE(answer.actionWhenEmpty.has_value());
    EXPECT_EQ(answer.actionWhenEmpty->title, "Configure Command…");
    calls.clear();
    answer.actionWhenEmpty->run();
    EXPECT_EQ(calls, QStringList{"setup Zqx"});
}

TEST_F(ScriptListFixture, ACancelledPauseStartsNothing)
{
    // The token is cancelled before the answer is asked for, so the fake runner must see no call
    // at all.
    CancellationSource typing;
    typing.cancel();
    const AsyncAnswer answer = shown(command("zqx"), "x", typing.token());
    EXPECT_TRUE(answer.rows.empty());
    EXPECT_TRUE(runner.calls().empty());
}

} // namespace
} // namespace pelko
