// One extension session: listings and commands superseding each other, its two fixed messages,
// its change notices, its shell job, and opening an extension in the palette.
#include "app/Extensions/ExtensionWorkspace.h"

#include "ExtensionFixture.h"
#include "app/App/FirstHabitReporter.h"
#include "app/App/WorkflowOutcomes.h"
#include "core/util/ConnectionFailure.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Rows that arrive when the test says so; each listing waits in `pending` with its token.
class HeldRows final : public ExtensionRowSource {
public:
    // One listing request as it arrived: the query the workspace held at that moment, the token
    // the workspace may cancel, and the reply the test calls later through answer.
    struct Pending {
        QString query;
        CancellationToken token;
        ExtensionRowsReply reply;
    };
    // Requests in arrival order, so index 0 is the first refresh, index 1 the second, and so on;
    // tests address listings by that count.
    std::vector<Pending> pending;
    // When set, rows throws a ConnectionFailure with this text instead of holding the request, so
    // a test can see how the workspace treats a source that fails before replying.
    std::optional<QString> throwing;

    // The query is read at call time, not at answer time, so a later setQuery does not change what
    // was recorded for this listing.
    void rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply) override
    {
        if (throwing)
            throw ConnectionFailure(*throwing);
        pending.push_back({workspace.query(), token, std::move(reply)});
    }
    // Replies with the given rows and no failure; at() throws std::out_of_range for an index no
    // listing reached, so a wrong index fails the test instead of reading past the end.
    void answer(size_t index, std::vector<ExtensionItem> rows) { pending.at(index).reply({std::move(rows), std::nullopt}); }
};

// A row whose id and title are both the given text, with no detail or actions, so tests can tell
// by id which listing's rows landed.
ExtensionItem itemNamed(const QString& id)
{
    return ExtensionItem{.id = id, .title = id, .detail = {}, .actions = {}};
}

// A command that finishes when the test calls `finish`.
struct HeldCommand {
    // Empty until the workspace runs the command; its truth shows whether run was ever called, and
    // the test calls it to end the command.
    ExtensionDone done;
    // The run lambda captures this, so a HeldCommand must stay where it was built while the
    // workspace may still call run; a copy would keep pointing at the original.
    ExtensionCommand command{.title = QStringLiteral("Do"), .confirmation = std::nullopt,
                             .run = [this](ExtensionWorkspace&, const CancellationToken&, ExtensionDone d) { done = std::move(d); }};
};

// The first section depends on the extension and on whether the query is empty: for homebrew, ""
// gives Installed formulae and "wget" gives Search formulae, while coffee and zed keep their
// listed section even with a query.
TEST(ExtensionWorkspace, StartsInTheSearchSectionOnlyForATypedQuery)
{
    HeldRows rows;
    struct Case {
        PelkoExtension extension;
        const char* query;
        const char* section;
    };
    const Case cases[] = {
        {PelkoExtension::homebrew, "", "Installed formulae"},
        {PelkoExtension::homebrew, "wget", "Search formulae"},
        {PelkoExtension::coffee, "anything", "Keep awake"},
        {PelkoExtension::jira, "bug", "Search"},
        {PelkoExtension::zed, "x", "Recent Projects"},
    };
    // One HeldRows serves every case; pending stays empty throughout because no case calls
    // refresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        ExtensionWorkspace workspace(c.extension, QString::fromUtf8(c.query), rows);
        EXPECT_EQ(workspace.section(), QString::fromUtf8(c.section));
        EXPECT_TRUE(rows.pending.empty()); // nothing lists before refresh()
    }
}

TEST(ExtensionWorkspace, OnlyTheLatestListingShowsAndAnEmptyOneSaysSo)
{
    HeldRows rows;
    ExtensionWorkspace workspace(PelkoExtension::homebrew, QStringLiteral("a"), rows);
    int changes = 0;
    workspace.onChange = [&] { ++changes; };
    // Two refreshes in a row: the second cancels the first's token, yet both requests stay in
    // pending so the test can answer each.
    workspace.refresh();
    workspace.setQuery(QStringLiteral("ab"));
    workspace.refresh();
    ASSERT_EQ(rows.pending.size(), 2u);
    EXPECT_TRUE(rows.pending[0].token.isCancelled());
    EXPECT_TRUE(workspace.busy());

    // Answers arrive out of order: the second listing lands first, then the first arrives late and
    // must not overwrite the rows.
    rows.answer(1, {itemNamed(QStringLiteral("second"))});
    rows.answer(0, {itemNamed(QStringLiteral("first"))}); // late: dropped
    ASSERT_EQ(workspace.rows().size(), 1u);
    EXPECT_EQ(workspace.rows()[0].id, QStringLiteral("second"));
    EXPECT_FALSE(workspace.busy());
    EXPECT_TRUE(workspace.message().isEmpty());
    EXPECT_GT(changes, 0);

    workspace.refresh();
    // An empty reply with no failure gives the kNoMatches text, so the message tells an empty
    // listing apart from one still running.
    rows.answer(2, {});
    EXPECT_EQ(workspace.message(), QString::fromLatin1(ExtensionWorkspace::kNoMatches));

    workspace.refresh();
    // A reply carrying failure text shows that text as the message and leaves no rows.
    rows.pending[3].reply({{}, QStringLiteral("Homebrew is not installed.")});
    EXPECT_EQ(workspace.message(), QStringLiteral("Homebrew is not installed."));
    EXPECT_TRUE(workspace.rows().empty());

    // A source that throws before replying still leaves the workspace idle with the exception's
    // text, so refresh itself catches the ConnectionFailure.
    rows.throwing = QStringLiteral("Use a valid HTTPS service URL.");
    workspace.refresh();
    EXPECT_EQ(workspace.message(), QStringLiteral("Use a valid HTTPS service URL."));
    EXPECT_FALSE(workspace.busy());
}

TEST(ExtensionWorkspace, CommandsRunOneAtATimeAndARefreshTakesTheirOutcomeAway)
{
    HeldRows rows;
    ExtensionWorkspace workspace(PelkoExtension::homebrew, QString(), rows);

    // While a listing runs, a command is ignored.
    workspace.refresh();
    HeldCommand ignored;
    // A command started while a listing runs is dropped: run is never called, and nothing is
    // queued for later.
    workspace.execute(ignored.command);
    EXPECT_FALSE(ignored.done);
    rows.answer(0, {itemNamed(QStringLiteral("row"))});

    // A finished command that said nothing gets the completion message.
    HeldCommand plain;
    workspace.execute(plain.command);
    // busy covers commands as well as listings, and a second execute while busy is ignored the
    // same way.
    EXPECT_TRUE(workspace.busy());
    HeldCommand second;
    workspace.execute(second.command); // busy: ignored
    EXPECT_FALSE(second.done);
    // Finishing with no text, when the command set no message of its own, gives the fixed
    // kCompleted text.
    plain.done(std::nullopt);
    EXPECT_FALSE(workspace.busy());
    EXPECT_EQ(workspace.message(), QString::fromLatin1(ExtensionWorkspace::kCompleted));

    // A command that set its own message, or opened a form, keeps that.
    ExtensionCommand speaking{.title = QStringLiteral("Say"), .confirmation = std::nullopt,
                              .run = [](ExtensionWorkspace& w, const CancellationToken&, ExtensionDone done) {
                                  // A message set during run wins over the completion text that
                                  // done(nullopt) would otherwise put there.
                                  w.setMessage(QStringLiteral("Upgraded wget."));
                                  done(std::nullopt);
                              }};
    workspace.execute(speaking);
    EXPECT_EQ(workspace.message(), QStringLiteral("Upgraded wget."));
    ExtensionCommand asking{.title = QStringLiteral("Ask"), .confirmation = std::nullopt,
                            .run = [](ExtensionWorkspace& w, const CancellationToken&, ExtensionDone done) {
                                ExtensionEditForm form;
                                form.title = QStringLiteral("Site");
                                // Opening a form counts as the command's outcome, so the message
                                // stays empty rather than becoming kCompleted.
                                w.setForm(std::move(form));
                                done(std::nullopt);
                            }};
    workspace.execute(asking);
    EXPECT_TRUE(workspace.message().isEmpty());
    EXPECT_TRUE(workspace.form());

    // A failure's text is the message; a refresh during a command drops the command's outcome.
    HeldCommand failing;
    workspace.execute(failing.command);
    failing.done(QStringLiteral("brew failed"));
    EXPECT_EQ(workspace.message(), QStringLiteral("brew failed"));
    HeldCommand overtaken;
    workspace.execute(overtaken.command);
    // A refresh while a command runs supersedes it: the later done is dropped, busy stays true for
    // the new listing, and the command's text never shows.
    workspace.refresh();
    overtaken.done(QStringLiteral("too late"));
    EXPECT_TRUE(workspace.busy());
    EXPECT_TRUE(workspace.message().isEmpty());
    // pending.size() - 1 is the listing that refresh just started; every earlier entry has been
    // answered or superseded.
    rows.answer(rows.pending.size() - 1, {itemNamed(QStringLiteral("fresh"))});
    EXPECT_FALSE(workspace.busy());

    // A command that throws fails like one that reports.
    ExtensionCommand throwing{.title = QStringLiteral("Throw"), .confirmation = std::nullopt,
                              .run = [](ExtensionWorkspace&, const CancellationToken&, ExtensionDone) {
                                  throw ConnectionFailure(QStringLiteral("Could not open this link."));
                              }};
    // The throw happens inside execute; the workspace turns it into the message and clears busy,
    // just as done with that text would.
    workspace.execute(throwing);
    EXPECT_EQ(workspace.message(), QStringLiteral("Could not open this link."));
    EXPECT_FALSE(workspace.busy());
}

// Answers that reach a destroyed workspace must have no effect; the test passes by finishing
// without a crash.
TEST(ExtensionWorkspace, AnAnswerAfterTheWorkspaceIsGoneIsDropped)
{
    HeldRows rows;
    HeldCommand command;
    {
        ExtensionWorkspace workspace(PelkoExtension::homebrew, QString(), rows);
        workspace.refresh();
        rows.answer(0, {});
        workspace.execute(command.command);
        // This refresh supersedes the running command, so both it and listing 1 are still open
        // when the workspace goes.
        workspace.refresh();
    }
    // Destroying the workspace cancels the token of its open listing.
    EXPECT_TRUE(rows.pending[1].token.isCancelled());
    rows.answer(1, {itemNamed(QStringLiteral("late"))});
    command.done(std::nullopt);
}

// Polls condition, pumping Qt events and sleeping 2 ms between tries, and gives up after 10
// seconds so a stuck job fails the test instead of hanging it.
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10'000)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

TEST(ExtensionWorkspace, ASecondJobStopsTheFirstAndNeitherTouchesTheRows)
{
    FakeClock clock;
    FakeProcessRunner runner;
    FakeProcessRunner::Script held;
    // Every process the fake runner starts holds until cancelled, for at most 10 seconds, so the
    // first job is still running when the second replaces it.
    held.holdUntilCancelled = true;
    held.holdLimit = std::chrono::milliseconds(10'000);
    runner.setDefaultScript(held);
    UnrecordedFirstHabits habits;
    UnrecordedWorkflowOutcomes outcomes;
    HeldRows rows;
    // The factory is how this workspace makes shell jobs; the bare workspace below, built without
    // one, reports that it cannot.
    ExtensionWorkspace workspace(PelkoExtension::homebrew, QString(), rows, [&](const ShellJob::Launch& launch) {
        return std::make_unique<ShellJob>(
            ShellJob::Services{.runner = runner, .clock = clock, .habits = habits, .outcomes = outcomes,
                               .chosenFolder = [] { return std::optional<QString>(); }},
            launch);
    });
    workspace.refresh();
    rows.answer(0, {itemNamed(QStringLiteral("wget"))});

    workspace.startJob(QStringLiteral("Upgrade wget"), QStringLiteral("/usr/bin/brew"), {QStringLiteral("upgrade")},
                       QStringLiteral("/tmp"), 600);
    ShellJob* first = workspace.job();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->running());
    // A QPointer becomes null once its QObject is deleted, which shows that the replaced job was
    // freed.
    const QPointer<ShellJob> firstAlive(first);
    workspace.startJob(QStringLiteral("Uninstall wget"), QStringLiteral("/usr/bin/brew"), {QStringLiteral("uninstall")},
                       QStringLiteral("/tmp"), 600);
    EXPECT_NE(workspace.job(), nullptr);
    EXPECT_EQ(workspace.job()->title(), QStringLiteral("Uninstall wget"));
    // The first job's process was told to stop.
    EXPECT_TRUE(eventually([&] { return runner.calls().size() == 2; }));
    EXPECT_FALSE(firstAlive);
    // Jobs leave the listing alone: the single wget row and the idle state survive both starts.
    ASSERT_EQ(workspace.rows().size(), 1u);
    EXPECT_FALSE(workspace.busy());

    // Without a way to start jobs the workspace says so.
    ExtensionWorkspace bare(PelkoExtension::homebrew, QString(), rows);
    // Without a job factory, startJob makes no job and explains why in the message.
    bare.startJob(QStringLiteral("x"), QStringLiteral("/bin/true"), {}, QStringLiteral("/tmp"), 1);
    EXPECT_FALSE(bare.job());
    EXPECT_EQ(bare.message(), QStringLiteral("Shell jobs run in the open Pelko app only."));
}

// open picks no section for an empty query and the search section for a typed one, and an explicit
// section wins over the query.
TEST(ExtensionWorkspace, OpeningPicksTheSectionANewWorkspaceWouldChoose)
{
    struct Case {
        const char* query;
        std::optional<QString> section;
        PaletteMode mode;
    };
    const Case cases[] = {
        {"", std::nullopt, PaletteMode::nativeCommandsFor("homebrew")},
        {"wget", std::nullopt, PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae"))},
        {"wget", QStringLiteral("Outdated"), PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Outdated"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        test::RecordingPanel panel;
        // The panel has no model, so it only records the show call: exactly one entry, with the
        // mode and the query unchanged.
        ExtensionWorkspace::open(panel, PelkoExtension::homebrew, QString::fromUtf8(c.query), c.section);
        ASSERT_EQ(panel.shown.size(), 1u);
        EXPECT_EQ(panel.shown[0].first, c.mode);
        EXPECT_EQ(panel.shown[0].second, QString::fromUtf8(c.query));
    }
}

} // namespace
} // namespace pelko
