/*
 * Tests how CommandDiagnostics records one command call into an entry from a start time taken on a
 * FakeClock and a ScriptRunner result. Each entry holds the command, the operation, the start, the
 * duration in seconds, a status label and the captured streams. The shown cases send only run
 * operations to WorkflowOutcomes, and list and setup calls are not counted. The list keeps at most
 * twenty entries, newest first, and emits changed on every record and on clear.
 */
#include "app/Commands/CommandDiagnostics.h"

#include "app/App/WorkflowOutcomes.h"
#include "core/util/FakeClock.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;
using ScriptRunner::Failure;
using ScriptRunner::Output;
using ScriptRunner::Result;

// Keeps each (success, seconds) pair it is given, in call order, so a case can check both whether
// a call was counted and with what values.
struct CountedOutcomes final : WorkflowOutcomes {
    void record(bool success, double seconds) override { calls.push_back({success, seconds}); }
    std::vector<std::pair<bool, double>> calls;
};

// The fixture owns the clock and the outcomes that diagnostics reports to, so each test can read
// both after recording.
struct DiagnosticsFixture : ::testing::Test {
    FakeClock clock;
    CountedOutcomes outcomes;
    CommandDiagnostics diagnostics{clock, outcomes};
};

TEST_F(DiagnosticsFixture, LabelsEachOutcomeAndCountsOnlyActionRuns)
{
    struct Case {
        const char* name;
        QString operation;
        Result result;
        QString status;
        QString standardError;
        bool counted;
        bool succeeded;
    };
    const QString twoBad = "{\"title\":\"a\"}\n{broken\n{\"title\":\"b\"}\n{nope\n";
    // A list whose output has bad lines gets the Invalid JSON label even on exit 1 or a timeout,
    // while a run ignores its output's form. Only kRun cases are counted, and only the exit-0 run
    // that did not time out counts as a success.
    const std::vector<Case> cases = {
        {"malformed list exit 1", CommandDiagnostics::kList, Output{1, twoBad, "err", false},
         "Invalid JSON · line 2, 4", "err", false, false},
        {"malformed list timed out", CommandDiagnostics::kList, Output{-1, twoBad, {}, true},
         "Invalid JSON · line 2, 4", {}, false, false},
        {"malformed output of a run is no JSON label", CommandDiagnostics::kRun, Output{0, twoBad, {}, false},
         "Exit 0", {}, true, true},
        {"run timed out", CommandDiagnostics::kRun, Output{-1, "partial", {}, true}, "Timed out", {}, true, false},
        {"run exit 3", CommandDiagnostics::kRun, Output{3, {}, "bad", false}, "Exit 3", "bad", true, false},
        {"list killed by a signal", CommandDiagnostics::kList, Output{137, {}, {}, false}, "Exit 137", {}, false, false},
        {"setup refusal", CommandDiagnostics::kSetup,
         Failure("Set Token in Settings › Commands. Install jq.", Failure::Kind::setup), "Failed",
         "Set Token in Settings › Commands. Install jq.", false, false},
        {"run that could not start", CommandDiagnostics::kRun, Failure("x is not executable", Failure::Kind::execution),
         "Failed", "x is not executable", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.calls.clear();
        const QDateTime started = clock.now();
        // The clock moves 1250 ms after the start, so every entry's duration is 1.25 seconds.
        clock.advance(1250ms);
        diagnostics.record("weather.sh", c.operation, started, c.result);
        const CommandDiagnostics::Entry& entry = diagnostics.entries().front();
        EXPECT_EQ(entry.command, "weather.sh");
        EXPECT_EQ(entry.operation, c.operation);
        EXPECT_EQ(entry.date, started);
        EXPECT_DOUBLE_EQ(entry.duration, 1.25);
        EXPECT_EQ(entry.status, c.status);
        EXPECT_EQ(entry.standardError, c.standardError);
        // A failure carries only a message, so no standard output is stored and the message
        // appears as standardError.
        if (c.result.failureIf()) {
            EXPECT_TRUE(entry.standardOutput.isEmpty());
        }
        ASSERT_EQ(outcomes.calls.size(), c.counted ? 1u : 0u);
        if (c.counted) {
            EXPECT_EQ(outcomes.calls[0].first, c.succeeded);
            EXPECT_DOUBLE_EQ(outcomes.calls[0].second, 1.25);
        }
    }
}

// Eleven bad lines are recorded, but only the first eight line numbers make it into the label.
TEST_F(DiagnosticsFixture, ShowsAtMostEightMalformedLineNumbers)
{
    QString text;
    for (int i = 0; i < 11; ++i)
        text += "{bad\n";
    diagnostics.record("x.sh", CommandDiagnostics::kList, clock.now(), Output{0, text, {}, false});
    EXPECT_EQ(diagnostics.entries().front().status, "Invalid JSON · line 1, 2, 3, 4, 5, 6, 7, 8");
}

// Twenty-one records push out the oldest, c1. That leaves c21 at the front and c2 at the back.
TEST_F(DiagnosticsFixture, KeepsTheNewestTwentyNewestFirst)
{
    int changes = 0;
    QObject::connect(&diagnostics, &CommandDiagnostics::changed, [&] { ++changes; });
    for (int i = 1; i <= 21; ++i)
        diagnostics.record(QString("c%1.sh").arg(i), CommandDiagnostics::kList, clock.now(), Output{});
    ASSERT_EQ(diagnostics.entries().size(), 20u);
    EXPECT_EQ(diagnostics.entries().front().command, "c21.sh");
    EXPECT_EQ(diagnostics.entries().back().command, "c2.sh");
    EXPECT_NE(diagnostics.entries()[0].id, diagnostics.entries()[1].id);
    // changed fires once per record, twenty-one times, and once more on clear at 22.
    EXPECT_EQ(changes, 21);

    diagnostics.clear();
    EXPECT_TRUE(diagnostics.entries().empty());
    EXPECT_EQ(changes, 22);
}

TEST_F(DiagnosticsFixture, CutsEachStreamAtUserPerceivedCharacters)
{
    // An "e" with a combining accent is one character of two code units: a cut by code units
    // would keep half as many characters, or split the last one.
    const QString accented = QString("e\u0301").repeated(10'000);
    const QString plain(10'000, 'x');
    diagnostics.record("x.sh", CommandDiagnostics::kRun, clock.now(), Output{0, plain, accented, false});
    const CommandDiagnostics::Entry& entry = diagnostics.entries().front();
    // Plain text is cut at 8192 characters.
    EXPECT_EQ(entry.standardOutput, plain.left(8192));
    // The accented text keeps 8192 accent pairs, which is 16384 code units.
    EXPECT_EQ(entry.standardError, QString("e\u0301").repeated(8192));

    // A failure's message of 20000 characters is kept whole, so the 8192 cut applies only to the
    // captured streams.
    const QString longFailure(20'000, 'f');
    diagnostics.record("x.sh", CommandDiagnostics::kRun, clock.now(), Failure(longFailure, Failure::Kind::execution));
    EXPECT_EQ(diagnostics.entries().front().standardError, longFailure);
}

} // namespace
} // namespace pelko
