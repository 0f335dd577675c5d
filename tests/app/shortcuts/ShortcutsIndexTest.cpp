// The user's shortcuts through the shortcuts tool: the listing's parser, loading and its
// staleness, running and opening, against a fake tool script and a scripted runner.
#include "app/Shortcuts/ShortcutResults.h"
#include "app/Shortcuts/ShortcutsIndex.h"
#include "core/storage/Database.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/FakeDesktop.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

using namespace pelko;

namespace {

// Pumps the Qt event loop until the predicate holds, with a limit of 20000 given to
// test::processEventsUntil, and returns whether it came true; the limit is generous because most
// loads here start a real script through the real process runner.
template <typename Predicate>
bool waitUntil(Predicate done)
{
    return test::processEventsUntil(done, 20000);
}

// Logs hide, show and status calls as strings, in the order they arrive, so a test can compare the
// whole sequence in one check; any other desktop call keeps the FakeDesktop behaviour.
class RecordingDesktop final : public pelko::testing::FakeDesktop {
public:
    void hidePalette() override { events << QStringLiteral("hide"); }
    void showPalette(const PaletteMode&, const QString&) override { events << QStringLiteral("show"); }
    void setStatus(const QString& message) override { events << QStringLiteral("status:") + message; }
    QStringList events;
};

// A shortcuts tool: a shell script whose body answers the arguments it gets; each call's
// arguments are appended, one line per call, to "calls" beside it.
struct FakeTool {
    // Writes the script with its first command logging the call, so a call is recorded even when
    // the body then fails, exits early or kills its own shell.
    explicit FakeTool(const QByteArray& body)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write the fake tool";
        // "$*" joins all arguments with single spaces, so the arguments "run" and "Say "hi"; now"
        // are logged as the one line "run Say "hi"; now", and the tests compare against that
        // joined form.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/calls\"\n" + body + "\n");
        file.close();
        // Only the owner may read, write and run it; clearing the run bit is how the availability
        // test makes the tool unusable.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Returns one entry per logged call; empty lines are dropped, so the trailing newline of the
    // last call adds no entry.
    QStringList calls() const
    {
        return QString::fromUtf8(test::readFile(dir.file(QStringLiteral("calls")))).split(u'\n', Qt::SkipEmptyParts);
    }
    test::TempDir dir;
    // Members are built in declaration order, so dir exists before this initializer asks it for
    // the script's path.
    QString path = dir.file(QStringLiteral("shortcuts"));
};

// Flattens each shortcut into "name|id" so a whole parsed or loaded list can be checked against a
// plain string list in one comparison.
QStringList namesOf(const std::vector<UserShortcut>& shortcuts)
{
    QStringList names;
    for (const UserShortcut& shortcut : shortcuts)
        names << shortcut.name + QLatin1Char('|') + shortcut.id;
    return names;
}

TEST(ShortcutsIndex, ParsesNameAndIdentifierLines)
{
    struct Case {
        const char* what;
        QString output;
        QStringList expected;
    };
    // Taken together the cases give the parse rules: each line is trimmed, must end in ")" with "
    // (" before a non-empty identifier, and the last " (" decides the split, so "Log (work) hours
    // (F00-1)" yields name "Log (work) hours" and id "F00-1"; a blank name, missing space, blank
    // lines and CR LF are dropped, while duplicates stay.
    const Case cases[] = {
        {"one line", QStringLiteral("Morning (A1B2)\n"), {QStringLiteral("Morning|A1B2")}},
        {"spaces and tabs around it", QStringLiteral(" \t Morning (A1)\t \n"), {QStringLiteral("Morning|A1")}},
        {"the last space and parenthesis split", QStringLiteral("Log (work) hours (F00-1)"), {QStringLiteral("Log (work) hours|F00-1")}},
        {"not ending with a parenthesis", QStringLiteral("Morning (A1) trailing"), {}},
        {"no space before the parenthesis", QStringLiteral("(A1)"), {}},
        {"empty parentheses", QStringLiteral("Morning ()"), {}},
        {"a name of spaces only", QStringLiteral("   (A1)"), {}},
        {"empty output", QString(), {}},
        {"blank lines and CR LF between", QStringLiteral("A (1)\r\n\n\nB (2)\r\n"), {QStringLiteral("A|1"), QStringLiteral("B|2")}},
        {"duplicates stay in order", QStringLiteral("B (2)\nA (1)\nB (2)\n"),
         {QStringLiteral("B|2"), QStringLiteral("A|1"), QStringLiteral("B|2")}},
        {"non-Latin names", QStringLiteral("Утро ☀️ (X)\n"), {QStringLiteral("Утро ☀️|X")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(ShortcutsIndex::parse(c.output)), c.expected) << c.what;
}

// Wires an index to the real Linux process runner and a FakeTool script, with a fake clock, a
// usage store and a recording desktop; with withTool false the index gets an empty tool path.
struct RealToolWorld {
    // The index is built in the body because it takes the runner, clock, desktop and usage store,
    // which must already exist.
    explicit RealToolWorld(const QByteArray& body, bool withTool = true) : tool(body)
    {
        index = std::make_unique<ShortcutsIndex>(ShortcutsIndex::Parts{
            .runner = runner, .clock = clock, .desktop = &desktop, .usage = &usage, .tool = withTool ? tool.path : QString()});
    }
    // Starts a listing and waits until the index reports it is no longer loading; false means the
    // wait ran out.
    bool loadNow()
    {
        index->load();
        return waitUntil([&] { return !index->loading(); });
    }
    // Declaration order matters: usage needs db and clock first, and index, declared last, is
    // destroyed first, before the runner, tool and desktop it refers to.
    FakeClock clock;
    std::shared_ptr<Database> db = std::make_shared<Database>();
    UsageStore usage{db, clock};
    RecordingDesktop desktop;
    FakeTool tool;
    LinuxProcessRunner runner;
    std::unique_ptr<ShortcutsIndex> index;
};

TEST(ShortcutsIndex, ListingsReplaceTheListOnlyWhenTheyExitCleanly)
{
    struct Case {
        const char* what;
        QByteArray listing; // the script's answer to "list --show-identifiers"
        QStringList expected;
    };
    // The cap case writes 9,000,000 bytes, which is past the 8 MB limit (8,388,608 bytes) named in
    // the run test's status, so that listing is refused as a whole.
    const Case cases[] = {
        {"a clean listing", "printf 'Morning (A1)\\nEvening (B2)\\n'", {QStringLiteral("Morning|A1"), QStringLiteral("Evening|B2")}},
        {"an empty clean listing empties it", "exit 0", {}},
        {"a non-zero exit keeps the list", "printf 'Other (C3)\\n'; exit 3", {QStringLiteral("Old|0")}},
        {"output past the cap keeps the list", "head -c 9000000 /dev/zero | tr '\\000' x", {QStringLiteral("Old|0")}},
        {"a listing killed by a signal keeps the list", "kill -9 $$", {QStringLiteral("Old|0")}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world whose first clean listing seeds "Old (0)", the list that
        // failing listings must leave in place.
        RealToolWorld first("printf 'Old (0)\\n'");
        ASSERT_TRUE(first.loadNow()) << c.what;
        ASSERT_EQ(namesOf(first.index->shortcuts()), QStringList{QStringLiteral("Old|0")}) << c.what;
        // The same index meets a tool that now answers differently.
        QFile script(first.tool.path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncating rewrites the same file, so it stays executable; the new script is only the
        // case's answer and no longer logs calls.
        script.write("#!/bin/sh\n" + c.listing + "\n");
        script.close();
        // Moving the clock makes the second load's time differ from the first, so the check below
        // shows that lastLoad is updated after every listing, even one whose result was kept out
        // of the list.
        first.clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(first.loadNow()) << c.what;
        EXPECT_EQ(namesOf(first.index->shortcuts()), c.expected) << c.what;
        ASSERT_TRUE(first.index->lastLoad().has_value()) << c.what;
        EXPECT_EQ(*first.index->lastLoad(), first.clock.monotonic()) << c.what;
    }
}

TEST(ShortcutsIndex, ALargeListingIsReadWhole)
{
    // 20000 lines, last one "Shortcut number 19999 (ID-19999)", check that the whole output is
    // read and parsed to its end, not cut after a first chunk.
    RealToolWorld w("i=0; while [ $i -lt 20000 ]; do echo \"Shortcut number $i (ID-$i)\"; i=$((i+1)); done");
    ASSERT_TRUE(w.loadNow());
    ASSERT_EQ(w.index->shortcuts().size(), 20000u);
    EXPECT_EQ(w.index->shortcuts().back().id, QStringLiteral("ID-19999"));
}

TEST(ShortcutsIndex, OneListingAtATimeAndNoneWhenFresh)
{
    RealToolWorld w("sleep 0.3; printf 'A (1)\\n'");
    // The script sleeps 0.3 before answering, so the second load and the staleness check both
    // arrive while the first listing runs and must not start another.
    w.index->load();
    w.index->load();
    w.index->loadIfStale(std::chrono::seconds(300));
    ASSERT_TRUE(waitUntil([&] { return !w.index->loading(); }));
    EXPECT_EQ(w.tool.calls(), QStringList{QStringLiteral("list --show-identifiers")});

    struct Case {
        int secondsLater;
        bool lists;
    };
    // The fake clock stays at the first load's time while it runs, so after 299 seconds the age is
    // 299 and under the limit of 300, and one more second reaches 300, which counts as stale and
    // lists again.
    const Case cases[] = {{299, false}, {1, true}};
    int listings = 1;
    for (const Case& c : cases) {
        w.clock.advance(std::chrono::seconds(c.secondsLater));
        w.index->loadIfStale(std::chrono::seconds(300));
        ASSERT_TRUE(waitUntil([&] { return !w.index->loading(); }));
        listings += c.lists ? 1 : 0;
        EXPECT_EQ(w.tool.calls().size(), listings) << c.secondsLater;
        if (c.lists)
            w.clock.advance(std::chrono::seconds(0));
    }
}

TEST(ShortcutsIndex, WithoutAnExecutableToolNothingLoads)
{
    // With no tool path the index is unavailable, load starts nothing and records no load time,
    // and a run still hides the palette, shows it again and explains why.
    RealToolWorld missing("printf 'A (1)\\n'", false);
    EXPECT_FALSE(missing.index->isAvailable());
    missing.index->load();
    EXPECT_FALSE(missing.index->loading());
    EXPECT_FALSE(missing.index->lastLoad().has_value());
    missing.index->run(UserShortcut{.id = QStringLiteral("1"), .name = QStringLiteral("A")});
    EXPECT_EQ(missing.desktop.events, (QStringList{QStringLiteral("hide"), QStringLiteral("show"),
                                                   QStringLiteral("status:Shortcuts are not available on this system.")}));

    RealToolWorld notExecutable("printf 'A (1)\\n'");
    // A tool that exists but has lost its run bit is treated like a missing one: the script is
    // never called, so the log stays empty.
    QFile(notExecutable.tool.path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(notExecutable.index->isAvailable());
    notExecutable.index->load();
    EXPECT_FALSE(notExecutable.index->loading());
    EXPECT_TRUE(notExecutable.tool.calls().isEmpty());
}

TEST(ShortcutsIndex, RunsReportWhatWentWrong)
{
    struct Case {
        const char* what;
        QByteArray run; // the script's answer to "run <name>"
        QStringList events;
    };
    // A failure's status is the first non-empty error line with runs of spaces and tabs collapsed
    // and the ends trimmed, cut to 160 characters (a 200-digit line keeps 160 zeros); with no
    // error text it names the shortcut; even an exit 0 that passes the output cap reports the cap.
    const Case cases[] = {
        {"success stays hidden", "exit 0", {QStringLiteral("hide")}},
        {"a failure shows its first error line", "printf '\\n  Could not   find\\tthe input \\nsecond line' >&2; exit 1",
         {QStringLiteral("hide"), QStringLiteral("show"), QStringLiteral("status:Could not find the input")}},
        {"a silent failure names the shortcut", "exit 1",
         {QStringLiteral("hide"), QStringLiteral("show"), QStringLiteral("status:Shortcut “Say \"hi\"; now” failed.")}},
        {"a long error line is cut", "printf '%0200d' 0 >&2; exit 2",
         {QStringLiteral("hide"), QStringLiteral("show"), QStringLiteral("status:") + QString(160, QLatin1Char('0'))}},
        {"output past the cap", "head -c 9000000 /dev/zero",
         {QStringLiteral("hide"), QStringLiteral("show"), QStringLiteral("status:Command output exceeded the 8 MB limit")}},
    };
    const UserShortcut shortcut{.id = QStringLiteral("ID-1"), .name = QStringLiteral("Say \"hi\"; now")};
    for (const Case& c : cases) {
        // The script fails with 9 for any first argument but "run", so a call under the wrong verb
        // could not pass as one of these outcomes.
        RealToolWorld w("[ \"$1\" = run ] || exit 9\n" + c.run);
        w.index->run(shortcut);
        // Waits for both the logged call and the expected number of desktop events, and prints the
        // events seen so far if the wait ends without them.
        ASSERT_TRUE(waitUntil([&] { return w.tool.calls().size() == 1 && w.desktop.events.size() == c.events.size(); }))
            << c.what << ": " << w.desktop.events.join(u'|').toStdString();
        // Give a late status a chance to show up before comparing.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(w.desktop.events, c.events) << c.what;
        // The name reaches the tool as one argument, never through a shell.
        EXPECT_EQ(w.tool.calls(), QStringList{QStringLiteral("run Say \"hi\"; now")}) << c.what;
        // Each run counts as one use under "shortcut:" plus the identifier, whether it succeeded
        // or failed.
        const std::optional<UsageRecord> use = w.usage.usage(QStringLiteral("shortcut:ID-1"));
        ASSERT_TRUE(use.has_value()) << c.what;
        EXPECT_EQ(use->count, 1) << c.what;
    }
}

TEST(ShortcutsIndex, RunOutcomesFromTheRunner)
{
    struct Case {
        const char* what;
        ScriptRunner::Result result;
        QString status; // empty: no status
    };
    // The scripted runner returns each case's result, so time-outs, a start failure and cancelling
    // can be checked without real processes: a time-out reports its error text or falls back to
    // the name, and the other two report the runner's own description.
    const Case cases[] = {
        {"a time-out with its error output", ScriptRunner::Output{-1, QString(), QStringLiteral("still waiting"), true},
         QStringLiteral("still waiting")},
        {"a time-out without output", ScriptRunner::Output{-1, QString(), QString(), true}, QStringLiteral("Shortcut “A” failed.")},
        {"a tool that cannot start", ScriptRunner::Result(ScriptRunner::couldNotStart(QStringLiteral("/t/shortcuts"), QStringLiteral("No such file"))),
         ScriptRunner::couldNotStart(QStringLiteral("/t/shortcuts"), QStringLiteral("No such file")).description()},
        {"a cancelled run", ScriptRunner::Result(ScriptRunner::cancelled()), ScriptRunner::cancelled().description()},
        {"a clean exit", ScriptRunner::Output{0, QStringLiteral("ignored"), QStringLiteral("ignored"), false}, QString()},
    };
    // The tool file only has to exist and be executable so the index counts the tool as available;
    // the scripted runner supplies each outcome.
    FakeTool tool("exit 0");
    for (const Case& c : cases) {
        FakeClock clock;
        FakeProcessRunner runner;
        runner.setDefaultScript(FakeProcessRunner::Script{.progress = {}, .result = c.result});
        RecordingDesktop desktop;
        // No usage store is given here, which this run must tolerate.
        ShortcutsIndex index({.runner = runner, .clock = clock, .desktop = &desktop, .usage = nullptr, .tool = tool.path});
        index.run(UserShortcut{.id = QStringLiteral("1"), .name = QStringLiteral("A")}, false);
        // A clean exit only hides the palette; any reported outcome adds the show and the status,
        // three events.
        const qsizetype expected = c.status.isEmpty() ? 1 : 3;
        ASSERT_TRUE(waitUntil([&] { return runner.calls().size() == 1; })) << c.what;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(desktop.events.size(), expected) << c.what << ": " << desktop.events.join(u'|').toStdString();
        if (!c.status.isEmpty()) {
            EXPECT_EQ(desktop.events.last(), QStringLiteral("status:") + c.status) << c.what;
        }
        // Checks that the run goes to the tool as "run" plus the name as separate arguments, with
        // the index's own run time-out.
        const ScriptRunner::Request request = runner.calls().front();
        EXPECT_EQ(request.program, tool.path) << c.what;
        EXPECT_EQ(request.arguments, (QStringList{QStringLiteral("run"), QStringLiteral("A")})) << c.what;
        EXPECT_EQ(request.timeout, ShortcutsIndex::kRunTimeout) << c.what;
    }
}

TEST(ShortcutsIndex, OpeningShowsTheShortcutAndIgnoresTheOutcome)
{
    // The script fails with error text and exit 4, yet opening must report nothing, not even hide
    // or show the palette.
    RealToolWorld w("echo nope >&2; exit 4");
    const UserShortcut shortcut{.id = QStringLiteral("1"), .name = QStringLiteral("-rf Morning")};
    w.index->open(shortcut);
    ASSERT_TRUE(waitUntil([&] { return w.tool.calls().size() == 1; }));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A name starting with "-rf" arrives after "view" as one argument, not split apart.
    EXPECT_EQ(w.tool.calls(), QStringList{QStringLiteral("view -rf Morning")});
    EXPECT_TRUE(w.desktop.events.isEmpty());
}

TEST(ShortcutResults, RowsAndTheModeList)
{
    // The listing holds two shortcuts named "Morning Routine" (M1, M3) and one "morning news" that
    // shares only the first word.
    RealToolWorld w("printf 'Morning Routine (M1)\\nmorning news (M2)\\nEvening (E1)\\nMorning Routine (M3)\\n'");
    ASSERT_TRUE(w.loadNow());
    // The lookup matches the whole name regardless of case and returns the first listed of
    // duplicates, M1; a name's first word alone finds nothing.
    ASSERT_NE(w.index->entry(QStringLiteral("MORNING ROUTINE")), nullptr);
    EXPECT_EQ(w.index->entry(QStringLiteral("MORNING ROUTINE"))->id, QStringLiteral("M1"));
    EXPECT_EQ(w.index->entry(QStringLiteral("Morning")), nullptr);

    // The highlight positions passed in come back unchanged on the row.
    const ResultItem row = ShortcutResults::item(w.index->shortcuts().front(), {0, 1}, *w.index);
    EXPECT_EQ(row.id, QStringLiteral("shortcut:M1"));
    EXPECT_EQ(row.usageKey, QStringLiteral("shortcut:M1"));
    EXPECT_EQ(row.title, QStringLiteral("Morning Routine"));
    EXPECT_EQ(row.subtitle, QStringLiteral("Shortcut"));
    EXPECT_EQ(row.accessory, QStringLiteral("Run"));
    EXPECT_EQ(row.primaryLabel, QStringLiteral("Run Shortcut"));
    EXPECT_EQ(row.alternateLabel, QStringLiteral("Open in Shortcuts"));
    EXPECT_EQ(row.highlights, (std::vector<int>{0, 1}));

    struct Case {
        const char* what;
        QString query;
        QStringList ids;
    };
    // A query of only spaces and tabs lists everything in the tool's order, spaces around a word
    // are ignored, but a trailing line break is kept as text and matches nothing.
    const Case cases[] = {
        {"blank lists all in order", QStringLiteral(" \t "), {QStringLiteral("shortcut:M1"), QStringLiteral("shortcut:M2"),
                                                             QStringLiteral("shortcut:E1"), QStringLiteral("shortcut:M3")}},
        {"no match", QStringLiteral("zzz"), {}},
        // The two shortcuts of one name score alike and keep the tool's order.
        {"equal scores keep their order", QStringLiteral(" routine "), {QStringLiteral("shortcut:M1"), QStringLiteral("shortcut:M3")}},
        {"a line break is part of the text", QStringLiteral("evening\n"), {}},
    };
    for (const Case& c : cases) {
        QStringList ids;
        for (const ResultItem& result : ShortcutResults::results(c.query, *w.index))
            ids << result.id;
        EXPECT_EQ(ids, c.ids) << c.what;
    }
}

} // namespace
