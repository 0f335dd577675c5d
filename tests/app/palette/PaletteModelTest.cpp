/*
 * Drives PaletteModel through the PaletteFixture, each test on a fresh fixture whose FakeSources
 * maps are filled before make() or changed between calls so that the next refresh reads them.
 * Tests call enter, setQuery, submit, back and similar methods, then read the mode, query,
 * results, selection and status the model exposes. Slow answers come from FakeSources::search,
 * which blocks on a worker until release() lets that query answer. Time moves only when the
 * ManualScheduler is advanced, so late answers and the loading spinner can be placed exactly.
 * Several tests also read the stores and preferences directly to see what a run recorded.
 */
#include "PaletteFixture.h"

#include "app/Model/Features.h"
#include "app/Model/PrivacyMode.h"
#include "app/Model/QueryHistory.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace pelko {
namespace {

using test::ids;
using test::row;

// Each keystroke raises the model's generation by one and the first suspend by one more; an answer
// from a search started under an older generation is dropped, whether the newer state came from
// typing or from hiding.
TEST(PaletteModel, LateProviderAnswersAreDroppedAfterANewerKeystrokeAndAfterHiding)
{
    test::PaletteFixture f;
    // Contacts is made the slow source, so each root query also starts a blocking search for that
    // same query.
    f.sources.asyncSource = AsyncSource::contacts;
    f.sources.root[QStringLiteral("a")] = {row("app:a")};
    f.sources.root[QStringLiteral("ab")] = {row("app:ab")};
    PaletteModel& model = f.make();
    // A new model starts suspended.
    EXPECT_TRUE(model.isSuspended());
    model.enter(PaletteMode::root, QString());

    const quint64 before = model.generation();
    model.setQuery(QStringLiteral("a"));
    EXPECT_EQ(model.generation(), before + 1);
    // Waiting until the search for "a" has started makes its answer a real late one, not a search
    // cancelled before any worker ran it, which release() would only wait out.
    f.sources.waitStarted(1);
    model.setQuery(QStringLiteral("ab"));
    EXPECT_EQ(model.generation(), before + 2);
    f.sources.waitStarted(2);

    // The answer for "a" arrives after "ab" was typed: nothing changes.
    f.sources.release(QStringLiteral("a"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"app:ab"}));

    // A slow answer raises the spinner after 160 ms, not before; the fresh answer lands and clears it.
    f.scheduler.advance(159ms);
    EXPECT_FALSE(model.isLoading());
    // The 159 ms plus this 1 ms reach the 160 ms threshold, so the spinner and the Running… status
    // appear only now.
    f.scheduler.advance(1ms);
    EXPECT_TRUE(model.isLoading());
    EXPECT_EQ(model.displayStatus(), QStringLiteral("Running…"));
    f.sources.release(QStringLiteral("ab"));
    // The async row is appended after the synchronous one, since the answer carries append, and
    // its arrival clears the spinner.
    ASSERT_TRUE(test::waitUntil([&] { return model.results().size() == 2; }));
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"app:ab", "async:ab"}));
    EXPECT_FALSE(model.isLoading());

    // Hiding advances the generation once; the answer of a search started before is dropped.
    model.setQuery(QStringLiteral("abc"));
    f.sources.waitStarted(3);
    const quint64 open = model.generation();
    model.suspend();
    EXPECT_EQ(model.generation(), open + 1);
    // A second suspend while already hidden leaves the generation alone.
    model.suspend();
    EXPECT_EQ(model.generation(), open + 1);
    f.sources.release(QStringLiteral("abc"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // The answer for "abc" is dropped, and hiding has already cleared the rows and the query.
    EXPECT_TRUE(model.results().empty());
    EXPECT_EQ(model.query(), QString());
    // No spinner survives hiding: a full second later the model still is not loading.
    f.scheduler.advance(1s);
    EXPECT_FALSE(model.isLoading());
}

// PaletteModel::selection picks the index of the previous id, else the fallback clamped to the
// list, and 0 on an empty list; the cases trace 7 clamped to 1 on two rows and -3 raised to 0.
TEST(PaletteModel, SelectionFollowsTheRowId)
{
    struct Case {
        std::vector<QString> ids;
        std::optional<QString> previous;
        int fallback;
        int expected;
    };
    const Case cases[] = {
        {{}, QStringLiteral("x"), 5, 0},
        {{"x", "y"}, QStringLiteral("y"), 0, 1},
        {{"x", "y"}, QStringLiteral("q"), 7, 1},
        {{"x", "y", "z"}, std::nullopt, -3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteModel::selection(c.ids, c.previous, c.fallback), c.expected);

    test::PaletteFixture f;
    f.sources.root[QStringLiteral("q")] = {row("a"), row("b"), row("c"), row("d"), row("e")};
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QStringLiteral("q"));
    // Selects "e", the last of five rows.
    model.select(4);
    // A reload of the same query and mode keeps the row selected where it moved...
    f.sources.root[QStringLiteral("q")] = {row("a"), row("e"), row("b")};
    // The reload puts "e" at index 1, and the selection follows it there.
    model.refresh();
    EXPECT_EQ(model.selectedIndex(), 1);
    // ...and selects the first row when it is gone.
    f.sources.root[QStringLiteral("q")] = {row("a"), row("b")};
    model.refresh();
    EXPECT_EQ(model.selectedIndex(), 0);
    // A changed query starts at the first row.
    f.sources.root[QStringLiteral("qq")] = {row("x"), row("b")};
    model.select(1);
    // Although index 1 was selected and "qq" also has two rows, a changed query resets to the
    // first.
    model.setQuery(QStringLiteral("qq"));
    EXPECT_EQ(model.selectedIndex(), 0);
    // Moving wraps at both ends.
    model.moveSelection(-1);
    EXPECT_EQ(model.selectedIndex(), 1);
    model.moveSelection(1);
    EXPECT_EQ(model.selectedIndex(), 0);

    // Rows of a switched-off feature are dropped; the index refers to the filtered list.
    Features(f.prefs).setDisabled({Feature::timers});
    ResultItem timers = row("builtin:timers", "Timers");
    timers.action = ResultItem::Action::enter(PaletteMode::timers);
    // The timers row enters a switched-off feature's mode, so it is filtered out and only x and y
    // remain.
    model.setResults({timers, row("x"), row("y")});
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"x", "y"}));
    model.select(1);
    model.setResults({row("y"), timers, row("x")});
    // y was selected at index 1 of x, y; the new list filters to y, x, where y is at 0, so the
    // index counts filtered rows.
    EXPECT_EQ(model.selectedIndex(), 0);
}

// Sub-screens push the screen below onto the return stack and back pops it; entering an ordinary
// mode clears the stack, and a switched-off feature is refused with a status line instead.
TEST(PaletteModel, BackStackReturnsThroughSubScreens)
{
    test::PaletteFixture f;
    f.sources.root[QStringLiteral("sa")] = {row("app:safari", "Safari", "app:safari"), row("app:savings", "Savings")};
    f.sources.lists[PaletteMode::actions] = {row("action.alias"), row("action.open")};
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QStringLiteral("sa"));
    model.select(1);
    // The actions panel opens for the selected row, Savings at index 1, and carries that row in
    // its mode.
    model.showActions();
    EXPECT_EQ(model.mode().kind(), PaletteMode::actions);
    EXPECT_EQ(model.mode().row()->id, QStringLiteral("app:savings"));
    // Pushing the alias screen over the actions panel leaves root and actions on the stack.
    model.push(PaletteMode::setAliasFor(*model.mode().row()), QString());
    ASSERT_EQ(model.returnStack().size(), 2u);

    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode().kind(), PaletteMode::actions);
    EXPECT_EQ(model.returnStack().size(), 1u);
    // The row list shrank meanwhile: the saved selection is clamped to it.
    f.sources.root[QStringLiteral("sa")] = {row("app:safari", "Safari")};
    model.showActions(); // closes the actions panel
    EXPECT_EQ(model.mode().kind(), PaletteMode::root);
    EXPECT_EQ(model.query(), QStringLiteral("sa"));
    // The saved index 1 no longer fits the one remaining row, so it is clamped to 0.
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_TRUE(model.returnStack().empty());
    EXPECT_FALSE(model.back()); // root with typed text: the panel decides

    // Entering a mode that is not a sub-screen discards the stack; back then goes to root.
    model.showActions();
    // apps is not a sub-screen, so the stack under the actions panel is discarded and back from
    // apps goes to root with no query.
    model.enter(PaletteMode::apps, QString());
    EXPECT_TRUE(model.returnStack().empty());
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode().kind(), PaletteMode::root);
    EXPECT_EQ(model.query(), QString());

    // A switched-off feature is not entered: root with the feature-off status and its action.
    Features(f.prefs).setDisabled({Feature::translation});
    // Entering translate with translation disabled stays in root and sets the feature-off status
    // with a Features action.
    model.enter(PaletteMode::translate, QStringLiteral("hola"));
    EXPECT_EQ(model.mode().kind(), PaletteMode::root);
    EXPECT_EQ(model.statusMessage(), QStringLiteral("This feature is off. Turn it on in Settings → Features."));
    ASSERT_TRUE(model.statusAction());
    EXPECT_EQ(model.statusAction()->title, QStringLiteral("Features"));
    // Running that action stores features as the settings tab to open.
    model.statusAction()->run();
    EXPECT_EQ(f.prefs.stringValue(QStringLiteral("settingsTab")), QStringLiteral("features"));
    // The next keystroke clears the status line.
    model.setQuery(QStringLiteral("x"));
    EXPECT_FALSE(model.statusMessage());
}

// Root text that matches a keyword switches mode; the match ignores case and surrounding spaces, a
// keyword followed by more text passes that text on as the query, and filler words are stripped by
// mode.
TEST(PaletteModel, RootDispatchesKeywordsGuideAndFileSearchPrefixes)
{
    struct Case {
        QString query;
        PaletteMode::Kind mode;
        QString rest;
    };
    // TR Hola leaves Hola as the translate query; bh history drops history, filler for browser
    // history, while tab history keeps it; trim, which only begins with tr, stays in root.
    const Case cases[] = {
        {QStringLiteral("  Apps "), PaletteMode::apps, QString()},
        {QStringLiteral("Speed Test"), PaletteMode::speedTest, QString()},
        {QStringLiteral("TR Hola"), PaletteMode::translate, QStringLiteral("Hola")},
        {QStringLiteral("bh history"), PaletteMode::browserHistory, QString()},
        {QStringLiteral("tab history"), PaletteMode::tabs, QStringLiteral("history")},
        {QStringLiteral("trim"), PaletteMode::root, QStringLiteral("trim")},
    };
    for (const Case& c : cases) {
        test::PaletteFixture f;
        PaletteModel& model = f.make();
        model.enter(PaletteMode::root, QString());
        model.setQuery(c.query);
        EXPECT_EQ(model.mode().kind(), c.mode) << c.query.toStdString();
        EXPECT_EQ(model.query(), c.rest) << c.query.toStdString();
    }

    test::PaletteFixture f;
    f.sources.root[QStringLiteral("find sa")] = {row("a", "Safari"), row("b", "find safari"), row("c", "Find Savings")};
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QStringLiteral("?"));
    // A lone ? shows the guide's full list, which FakeSources::guideRows renders as guide:all.
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"guide:all"}));
    model.setQuery(QStringLiteral("Help Currency"));
    // The help keyword passes the rest to the guide lowercased, giving guide:currency.
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"guide:currency"}));
    model.setQuery(QStringLiteral("find sa"));
    // find sa is a file search: of the three rows the source returns, Safari is dropped while find
    // safari and Find Savings are kept, and the Files chip shows.
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"b", "c"}));
    EXPECT_EQ(model.modeChip(), QStringLiteral("Files"));
    model.setQuery(QStringLiteral(" find sa"));
    // A leading space keeps the prefix from counting, so no chip shows.
    EXPECT_FALSE(model.modeChip());
    model.setQuery(QStringLiteral("nothing here"));
    // Root with no rows gives the no-results status.
    EXPECT_EQ(model.displayStatus(), QStringLiteral("No results. Try a different name or keyword."));
}

// Submitting a root row records its use, learns the query as a choice and adds the query to the
// recall history, all before the row's own action runs.
TEST(PaletteModel, RunningARowRecordsUseLearnsAndRecallsBeforeItsAction)
{
    test::PaletteFixture f;
    PaletteModel& model = f.make();
    std::optional<UsageRecord> useSeen;
    std::vector<QueryLearning::Choice> learnedSeen;
    QStringList recallSeen;
    ResultItem mail = row("app:mail", "Mail", "app:mail");
    // The action reads the stores and the history at the moment it runs, which is how the test
    // shows the records were written before it.
    mail.action = ResultItem::Action::run([&] {
        useSeen = f.stores.usage->usage(QStringLiteral("app:mail"));
        learnedSeen = f.stores.learning->choices(QStringLiteral("mail"));
        recallSeen = QueryHistory::all(f.prefs);
    });
    f.sources.root[QStringLiteral("  Mail ")] = {mail};
    const QString long41(41, u'm');
    const QString long40(40, u'n');
    f.sources.root[long41] = {row("app:x", "X", "app:x")};
    f.sources.root[long40] = {row("app:y", "Y", "app:y")};
    model.enter(PaletteMode::root, QString());

    // With no rows, submit records nothing, not even the query in the history.
    model.submit(); // an empty list: nothing at all
    EXPECT_TRUE(QueryHistory::all(f.prefs).isEmpty());

    model.setQuery(QStringLiteral("  Mail "));
    model.submit();
    ASSERT_TRUE(useSeen);
    EXPECT_EQ(useSeen->count, 1);
    ASSERT_EQ(learnedSeen.size(), 1u);
    // The recalled query is the typed one trimmed; the learned choice is found under mail, trimmed
    // and lowercased.
    EXPECT_EQ(recallSeen, QStringList{QStringLiteral("Mail")});

    model.setQuery(long41);
    model.submit();
    // 41 characters are too long to learn; 40 are learned, so 40 is the longest query that learns.
    EXPECT_TRUE(f.stores.learning->choices(long41).empty());
    model.setQuery(long40);
    model.submit();
    EXPECT_EQ(f.stores.learning->choices(long40).size(), 1u);

    // A list mode records the use but learns nothing and recalls nothing.
    f.sources.lists[PaletteMode::clipboard] = {row("clip:1", "copied", "clip:1")};
    model.enter(PaletteMode::clipboard, QStringLiteral("copied"));
    const QStringList recallBefore = QueryHistory::all(f.prefs);
    model.submit();
    EXPECT_EQ(f.stores.usage->usage(QStringLiteral("clip:1"))->count, 1);
    EXPECT_TRUE(f.stores.learning->choices(QStringLiteral("copied")).empty());
    // The clipboard row's use is counted, but its query is neither learned nor added to the
    // history.
    EXPECT_EQ(QueryHistory::all(f.prefs), recallBefore);

    // A row that enters a mode records no use, learns in root and does not settle.
    ResultItem timers = row("builtin:timers", "Timers", "builtin:timers");
    timers.action = ResultItem::Action::enter(PaletteMode::timers);
    timers.afterRun = ResultItem::AfterRun::clearAndRefresh;
    f.sources.root[QStringLiteral("tim")] = {timers};
    model.enter(PaletteMode::root, QStringLiteral("tim"));
    // A row whose action enters a mode records no use but still learns the root query, and its
    // clearAndRefresh policy does not pull the model back out of timers.
    model.submit();
    EXPECT_EQ(model.mode().kind(), PaletteMode::timers);
    EXPECT_FALSE(f.stores.usage->usage(QStringLiteral("builtin:timers")));
    EXPECT_EQ(f.stores.learning->choices(QStringLiteral("tim")).size(), 1u);
}

// Each case runs the only row and counts root refreshes through rootCalls: refresh and
// clearAndRefresh refresh once and the latter also clears the query, nothing does neither, a
// hidden panel skips the policy unless the command line is on, and the alternate action runs
// instead of the policy; the use is recorded in every case.
TEST(PaletteModel, AfterRunPolicyAppliesWhileThePanelShowsOrInCommandLineMode)
{
    using After = ResultItem::AfterRun;
    struct Case {
        After policy;
        QString query;
        bool visible;
        bool commandLine;
        bool alternate;
        int refreshes;
        QString queryAfter;
    };
    const Case cases[] = {
        {After::nothing, "abc", true, false, false, 0, "abc"},
        {After::refresh, "abc", true, false, false, 1, "abc"},
        {After::clearAndRefresh, "abc", true, false, false, 1, ""},
        {After::clearAndRefresh, "", true, false, false, 1, ""},
        {After::refresh, "abc", false, false, false, 0, "abc"},
        {After::clearAndRefresh, "abc", false, true, false, 1, ""},
        {After::refresh, "abc", true, false, true, 0, "abc"},
    };
    for (const Case& c : cases) {
        test::PaletteFixture f;
        f.commandLine = c.commandLine;
        f.panel.visible = c.visible;
        PaletteModel& model = f.make();
        int alternates = 0;
        ResultItem r = row("x", "X", "item:x");
        r.afterRun = c.policy;
        r.alternateAction = [&] { ++alternates; };
        f.sources.root[c.query] = {r};
        model.enter(PaletteMode::root, c.query);
        // With an empty query the row is set directly so that there is a selected row to run.
        if (c.query.isEmpty())
            model.setResults({r});
        // Counted from after entering, so only refreshes caused by the run are measured.
        const int before = f.sources.rootCalls;
        model.activateSelected(c.alternate);
        EXPECT_EQ(f.sources.rootCalls - before, c.refreshes) << int(c.policy) << c.query.toStdString();
        EXPECT_EQ(model.query(), c.queryAfter);
        EXPECT_EQ(alternates, c.alternate ? 1 : 0);
        EXPECT_EQ(f.stores.usage->usage(QStringLiteral("item:x"))->count, 1);
    }
}

// History keeps queries up to 80 characters, newest first, at most 50 and without duplicates;
// recall walks it from the typed text, and Privacy Mode hides it while on.
TEST(PaletteModel, RecallWalksThePastQueriesAndPrivacyHidesThem)
{
    test::PaletteFixture f;
    // Recording: the 80-character limit, no duplicates, the 50 newest.
    QueryHistory::record(f.prefs, QString(81, u'a'));
    EXPECT_TRUE(QueryHistory::all(f.prefs).isEmpty());
    QueryHistory::record(f.prefs, QString(80, u'a'));
    EXPECT_EQ(QueryHistory::all(f.prefs).size(), 1);
    // Recording 51 more after the 80-character one leaves 50, with q50, the newest, first.
    for (int i = 0; i < 51; ++i)
        QueryHistory::record(f.prefs, QStringLiteral("q%1").arg(i));
    QStringList all = QueryHistory::all(f.prefs);
    EXPECT_EQ(all.size(), 50);
    EXPECT_EQ(all.front(), QStringLiteral("q50"));
    // Recording q10 again with surrounding whitespace trims it and moves it to the front instead
    // of adding a second copy.
    QueryHistory::record(f.prefs, QStringLiteral("\tq10 "));
    all = QueryHistory::all(f.prefs);
    EXPECT_EQ(all.front(), QStringLiteral("q10"));
    EXPECT_EQ(all.count(QStringLiteral("q10")), 1);

    QueryHistory::setAll(f.prefs, {QStringLiteral("new"), QStringLiteral("mid"), QStringLiteral("old")});
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QString());
    // Before any walk the index is -1, so there is nothing newer to recall.
    EXPECT_FALSE(model.recallNewer());
    EXPECT_TRUE(model.recallOlder());
    EXPECT_EQ(model.query(), QStringLiteral("new"));
    // Stepping newer from the first entry returns to the typed text, here empty, and to index -1.
    EXPECT_TRUE(model.recallNewer());
    EXPECT_EQ(model.query(), QString());
    EXPECT_EQ(model.historyIndex(), -1);
    // old appears twice: at the oldest entry recallOlder still succeeds and stays there.
    for (const char* expected : {"new", "mid", "old", "old"}) {
        EXPECT_TRUE(model.recallOlder());
        EXPECT_EQ(model.query(), QString::fromLatin1(expected));
    }
    model.setQuery(QStringLiteral("olde")); // typing ends the walk
    EXPECT_EQ(model.historyIndex(), -1);
    // Once typing has ended the walk and text is in the field, recallOlder returns false.
    EXPECT_FALSE(model.recallOlder());

    // Privacy: the list reads empty and recording changes nothing; switching off brings it back.
    int posted = 0;
    f.notifications.observe(QString::fromLatin1(PrivacyMode::kChanged), [&](const QVariantMap&) { ++posted; });
    // Turning Privacy Mode on posts the PrivacyMode::kChanged notification once.
    model.setPrivacyMode(true);
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(QueryHistory::all(f.prefs).isEmpty());
    QueryHistory::record(f.prefs, QStringLiteral("secret"));
    model.setPrivacyMode(false);
    // The secret recorded while private is absent, and the earlier list comes back unchanged.
    EXPECT_EQ(QueryHistory::all(f.prefs), (QStringList{"new", "mid", "old"}));

    struct Redact {
        std::optional<QString> text;
        std::optional<QString> expected;
    };
    // Privacy Mode is set directly on the preferences for the static helpers below.
    PrivacyMode::setOn(f.prefs, true, nullptr, nullptr);
    // The expected masks are six bullets for 5 characters, fifteen for 30 and twenty-two for 100;
    // empty text and no text pass through unchanged.
    const Redact redactions[] = {
        {QString(5, u'x'), QString(6, QChar(0x2022))},
        {QString(30, u'x'), QString(15, QChar(0x2022))},
        {QString(100, u'x'), QString(22, QChar(0x2022))},
        {QString(), QString()},
        {std::nullopt, std::nullopt},
    };
    for (const Redact& r : redactions)
        EXPECT_EQ(PrivacyMode::redact(f.prefs, r.text), r.expected);

    int opened = 0;
    ResultItem file = row("file:/home/u/notes.txt", "notes.txt", "file:/home/u/notes.txt");
    file.subtitle = QStringLiteral("~/notes.txt");
    file.filePath = QStringLiteral("/home/u/notes.txt");
    file.action = ResultItem::Action::run([&] { ++opened; });
    ResultItem app = row("app:/usr/share/applications/firefox.desktop", "Firefox", "app:firefox");
    ResultItem builtin = row("builtin:clipboard", "Clipboard History", "builtin:clipboard");
    builtin.subtitle = QStringLiteral("12 entries");
    // An app row keeps its title, a built-in keeps its title but hides its subtitle, and a file
    // row is masked.
    EXPECT_EQ(PrivacyMode::present(f.prefs, app).title, QStringLiteral("Firefox"));
    const ResultItem shownBuiltin = PrivacyMode::present(f.prefs, builtin);
    EXPECT_EQ(shownBuiltin.title, QStringLiteral("Clipboard History"));
    EXPECT_EQ(shownBuiltin.subtitle, QStringLiteral("Details hidden in Privacy Mode"));
    const ResultItem masked = PrivacyMode::present(f.prefs, file);
    EXPECT_EQ(masked.title, QStringLiteral("Private result"));
    EXPECT_EQ(masked.icon.text(), QStringLiteral("eye.slash"));
    EXPECT_EQ(masked.primaryLabel, QStringLiteral("Select"));
    // The masked row keeps the file path and still runs the original action, as the opened count
    // shows.
    EXPECT_EQ(masked.filePath, file.filePath);
    masked.action();
    EXPECT_EQ(opened, 1);

    // Status lines are hidden too; the password mode refuses to search.
    model.setStatus(QStringLiteral("Copied · a secret"), std::nullopt);
    // While private, any status line is shown as the generic hidden message.
    EXPECT_EQ(model.displayStatus(), QStringLiteral("Status details hidden in Privacy Mode."));
    model.enter(PaletteMode::passwords, QStringLiteral("bank"));
    // Password search is refused with its own status instead of searching.
    EXPECT_EQ(model.statusMessage(), QStringLiteral("Turn off Privacy Mode to search 1Password."));
}

// A status set with an action keeps that action, one set without gets none, and setStatusMessage
// asks the panel's fix; the next keystroke clears message and action.
TEST(PaletteModel, StatusLineKeepsTheGivenActionAndClearsOnTheNextRefresh)
{
    test::PaletteFixture f;
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QString());

    int ran = 0;
    model.setStatus(QStringLiteral("Grant the permission"), StatusAction{QStringLiteral("Mine"), [&] { ++ran; }});
    ASSERT_TRUE(model.statusAction());
    EXPECT_EQ(model.statusAction()->title, QStringLiteral("Mine"));
    // Although FakePanel::fix offers Grant for any text with permission in it, setStatus with no
    // action attaches none.
    model.setStatus(QStringLiteral("Grant the permission"), std::nullopt);
    EXPECT_FALSE(model.statusAction());
    model.setStatusAction(std::nullopt);
    model.setStatusMessage(QStringLiteral("Needs a permission"));
    // setStatusMessage looks the text up in FakePanel::fix, which returns Grant for a permission
    // message.
    ASSERT_TRUE(model.statusAction());
    EXPECT_EQ(model.statusAction()->title, QStringLiteral("Grant"));
    model.setQuery(QStringLiteral("q"));
    EXPECT_FALSE(model.statusMessage());
    EXPECT_FALSE(model.statusAction());

    struct Case {
        PaletteMode::Kind mode;
        QString query;
        std::optional<QString> expected;
    };
    // Each mode's empty-state status: apps with only a space already counts as a search, while
    // root with no text and bookmarks with x show nothing.
    const Case cases[] = {
        {PaletteMode::root, "", std::nullopt},
        {PaletteMode::apps, "", QStringLiteral("No apps available yet.")},
        {PaletteMode::apps, " ", QStringLiteral("No apps match your search.")},
        {PaletteMode::clipboard, "", QStringLiteral("Your clipboard history is empty. Copy something to get started.")},
        {PaletteMode::snippets, "x", QStringLiteral("No snippets match.")},
        {PaletteMode::tasks, "", QStringLiteral("Type a task and press Return. Add !work for an area, !! to flag it.")},
        {PaletteMode::bookmarks, "x", std::nullopt},
    };
    for (const Case& c : cases) {
        model.enter(c.mode, c.query);
        EXPECT_EQ(model.displayStatus(), c.expected) << int(c.mode);
    }

    // The answer card: two rows under a presented text, none for an empty one.
    model.present(QStringLiteral("Recognised text"), QStringLiteral("hello"));
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"answer.paste", "answer.copy"}));
    EXPECT_EQ(model.results().front().title, QStringLiteral("Paste"));
    EXPECT_EQ(model.modeChip(), QStringLiteral("Recognised text"));
    // The alternate action of the selected Paste row copies the presented text through the
    // fixture's copyText.
    model.activateSelected(true);
    EXPECT_EQ(f.copied, (std::vector<QString>{"hello"}));
    model.present(QStringLiteral("Empty"), QString());
    // Empty text gives no rows at all.
    EXPECT_TRUE(model.results().empty());
}

// Copying the file row takes its path over its subtitle URL, the web row copies its subtitle URL
// trimmed, and the plain row copies its title; deleting runs the row's onDelete, except for a
// clip: row, which goes through the clipboard undo.
TEST(PaletteModel, CopyAndDeleteTheSelectedRow)
{
    test::PaletteFixture f;
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QString());
    ResultItem web = row("web", "Docs");
    web.subtitle = QStringLiteral("  https://example.org/docs  ");
    ResultItem file = row("file", "Report");
    file.subtitle = QStringLiteral("https://example.org");
    file.filePath = QStringLiteral("/home/u/report.pdf");
    model.setResults({web, file, row("long", QString(80, u'w'))});
    for (int i = 0; i < 3; ++i) {
        model.select(i);
        EXPECT_TRUE(model.copySelectedValue());
    }
    EXPECT_EQ(f.copied, (std::vector<QString>{"https://example.org/docs", "/home/u/report.pdf", QString(80, u'w')}));
    // Only the last copy shows in the status: 80 characters cut to 60 after Copied ·.
    EXPECT_EQ(model.statusMessage(), QStringLiteral("Copied · ") + QString(60, u'w'));

    std::vector<ResultItem> rows;
    int deleted = 0;
    for (const char* id : {"r0", "r1", "r2", "r3", "clip:42"}) {
        ResultItem r = row(QString::fromLatin1(id));
        r.onDelete = [&] { ++deleted; };
        rows.push_back(r);
    }
    f.sources.lists[PaletteMode::snippets] = rows;
    model.enter(PaletteMode::snippets, QString());
    model.select(3);
    // Only the source loses r3; the model still shows the list it loaded, and index 3 is selected
    // again before deleting.
    f.sources.lists[PaletteMode::snippets].erase(f.sources.lists[PaletteMode::snippets].begin() + 3);
    model.select(3);
    EXPECT_TRUE(model.deleteSelected());
    EXPECT_EQ(deleted, 1);
    // After the delete the selection stays at index 3, which in the reloaded list of four rows is
    // clip:42.
    EXPECT_EQ(model.selectedIndex(), 3);
    // A clipboard row goes through the clipboard undo; its failure keeps the list and says so.
    model.select(3);
    EXPECT_TRUE(model.deleteSelected());
    EXPECT_EQ(deleted, 1);
    // The clip:42 delete leaves onDelete uncalled, and the clipboard undo's failure is reported as
    // kept history.
    EXPECT_EQ(model.statusMessage(),
              QStringLiteral("Could not delete this entry. Your clipboard history has been kept."));
}

// stripFiller drops a filler word only where the mode treats it as one, trimmed and in any case;
// rowsNamed keeps rows whose title begins with the trimmed text.
TEST(PaletteModel, StripFillerAndRowsNamed)
{
    struct Case {
        QString rest;
        PaletteMode::Kind mode;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral(" Items "), PaletteMode::clipboard, QString()},
        {QStringLiteral("items"), PaletteMode::root, QStringLiteral("items")},
        {QStringLiteral("history"), PaletteMode::tabs, QStringLiteral("history")},
        {QStringLiteral("history"), PaletteMode::browserHistory, QString()},
        {QStringLiteral("docs"), PaletteMode::recent, QString()},
        {QStringLiteral("all items"), PaletteMode::notes, QStringLiteral("all items")},
        {QStringLiteral("Pelko"), PaletteMode::ask, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteModel::stripFiller(c.rest, c.mode), c.expected) << c.rest.toStdString();
    const std::vector<ResultItem> rows{row("1", "Safari"), row("2", "Savings"), row("3", "Visa")};
    // Visa, which only ends in sa, is left out; an empty name keeps all three rows.
    EXPECT_EQ(ids(PaletteModel::rowsNamed(QStringLiteral(" sa"), rows)), (std::vector<QString>{"1", "2"}));
    EXPECT_EQ(PaletteModel::rowsNamed(QString(), rows).size(), 3u);
}

} // namespace
} // namespace pelko
