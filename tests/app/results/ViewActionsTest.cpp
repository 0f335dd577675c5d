/*
 * Checks that ViewActions turns panel inputs (keys, clicks, pointer moves, buttons and setting
 * changes) into calls on a ViewActionsTarget, and checks its static rules for quick actions, the
 * footer and scrolling. RecordingTarget stands in for the panel. Every call appends a short string
 * to calls, questions return whatever the case set, and later() queues a task for runDeferred().
 * The main test builds a fresh target and ViewActions per case, runs setup, the input and then all
 * deferred tasks, and compares the whole call list. Both which calls happen and their order are
 * therefore fixed.
 */
#include "app/Model/PaletteMode.h"
#include "app/Model/ResultItem.h"
#include "app/Panel/ViewActions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace pelko {
namespace {

// Records every call in order; questions answer what the case set.
class RecordingTarget final : public ViewActionsTarget {
public:
    // Calls are compared whole and in order, so an added, missing or reordered call fails its
    // case.
    QStringList calls;
    QString currentQuery;
    // Root mode by default. Cases set it false to stand for a sub-mode with an extension session
    // open.
    bool root = true;
    bool recallOlderAnswer = false;
    bool recallNewerAnswer = false;
    bool backAnswer = false;
    bool deleteAnswer = false;
    bool completeAnswer = false;
    // The pointer position recorded at the last layout. nullopt means none was recorded, and then
    // any row entry selects.
    std::optional<QPointF> restedAt;
    std::optional<QString> sessionExtension;
    // A deque, so queued tasks run first in, first out.
    std::deque<std::function<void()>> deferred;

    void note(const QString& call) { calls << call; }

    QString query() const override { return currentQuery; }
    void setQuery(const QString& q) override { note("setQuery " + q); }
    bool isRootMode() const override { return root; }
    bool recallOlder() override { note("recallOlder"); return recallOlderAnswer; }
    bool recallNewer() override { note("recallNewer"); return recallNewerAnswer; }
    void moveSelection(int step) override { note(QStringLiteral("moveSelection %1").arg(step)); }
    bool completeSelection() override { note("completeSelection"); return completeAnswer; }
    void submit() override { note("submit"); }
    bool back() override { note("back"); return backAnswer; }
    bool deleteSelected() override { note("deleteSelected"); return deleteAnswer; }
    void select(int index) override { note(QStringLiteral("select %1").arg(index)); }
    void activateSelected(bool alternate) override { note(alternate ? "activate alternate" : "activate"); }
    void showActions() override { note("showActions"); }
    void settle(const ResultItem& row) override { note("settle " + row.id); }
    void refresh() override { note("refresh"); }
    void setAppsGrouped(bool grouped) override { note(grouped ? "appsGrouped true" : "appsGrouped false"); }
    void setProcessAppsOnly(bool appsOnly) override { note(appsOnly ? "processApps true" : "processApps false"); }
    void setProcessSort(ProcessSort sort) override { note(sort == ProcessSort::cpu ? "processSort cpu" : "processSort memory"); }
    void setPrivacyMode(bool on) override { note(on ? "privacy on" : "privacy off"); }
    void runStatusAction() override { note("statusAction"); }
    void hide() override { note("hide"); }
    void layout(bool reposition) override { note(reposition ? "layout reposition" : "layout"); }
    std::optional<QPointF> pointerAtLayout() const override { return restedAt; }
    void focusSearchField() override { note("focus"); }
    // "later" is logged when the task is queued, so the log separates what happened in the same
    // turn from what the task did afterwards.
    void later(std::function<void()> task) override
    {
        note("later");
        deferred.push_back(std::move(task));
    }
    void openSettingsPage(const QString& page) override { note("settings " + page); }
    void stopKeepAwake() override { note("stopKeepAwake"); }
    void refreshPasswords() override { note("refreshPasswords"); }
    void disconnectPasswords() override { note("disconnectPasswords"); }
    std::optional<QString> nativeSessionExtension() const override { return sessionExtension; }
    void reloadNativeSession(const QString& q, bool force) override
    {
        note(QStringLiteral("reload '%1'%2").arg(q, force ? " force" : ""));
    }

    // Each task is popped before it runs, so a task that queues another is still run by this loop
    // and none runs twice.
    void runDeferred()
    {
        while (!deferred.empty()) {
            auto task = std::move(deferred.front());
            deferred.pop_front();
            task();
        }
    }
};

TEST(ViewActions, EachInputMakesItsCallsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(RecordingTarget&)> setup;
        std::function<void(ViewActions&)> input;
        QStringList calls;
        std::optional<bool> answer{}; // what an input that answers must answer
    };
    bool answered = false;
    // Wraps a bool-returning input so its result is stored in answered; inputs without this
    // wrapper never touch it.
    auto answering = [&answered](std::function<bool(ViewActions&)> f) {
        return [&answered, f](ViewActions& a) { answered = f(a); };
    };
    const auto none = [](RecordingTarget&) {};
    // Worked pointer cases with the pointer rested at (100, 100): entering at (102, 98), within 2
    // points on each axis, keeps the keyboard's selection. Entering at (103, 100) or (100, 96.5),
    // 3 or more points away on one axis, selects the row.
    const Case cases[] = {
        {"typing sets the query", none, [](ViewActions& a) { a.textEdited("saf"); }, {"setQuery saf"}},
        {"up hands the key to the recall first", [](RecordingTarget& t) { t.recallOlderAnswer = true; },
         [](ViewActions& a) { a.moveUp(); }, {"recallOlder"}},
        {"up moves the selection when the recall declines", none, [](ViewActions& a) { a.moveUp(); },
         {"recallOlder", "moveSelection -1"}},
        {"down steps to newer queries first", [](RecordingTarget& t) { t.recallNewerAnswer = true; },
         [](ViewActions& a) { a.moveDown(); }, {"recallNewer"}},
        {"down moves the selection when the recall declines", none, [](ViewActions& a) { a.moveDown(); },
         {"recallNewer", "moveSelection 1"}},
        {"tab completes", [](RecordingTarget& t) { t.completeAnswer = true; },
         answering([](ViewActions& a) { return a.tab(); }), {"completeSelection"}, true},
        {"return submits", none, [](ViewActions& a) { a.submit(); }, {"submit"}},
        {"escape in a sub-mode goes back only", [](RecordingTarget& t) { t.backAnswer = true; },
         [](ViewActions& a) { a.cancel(); }, {"back"}},
        {"escape with nothing to go back to hides", none, [](ViewActions& a) { a.cancel(); }, {"back", "hide"}},
        {"ctrl+backspace with an empty query deletes the row", [](RecordingTarget& t) { t.deleteAnswer = true; },
         answering([](ViewActions& a) { return a.deleteCommand(); }), {"deleteSelected"}, true},
        {"ctrl+backspace with text leaves it to the field", [](RecordingTarget& t) { t.currentQuery = "abc"; },
         answering([](ViewActions& a) { return a.deleteCommand(); }), {}, false},
        {"a click selects, then runs", none, [](ViewActions& a) { a.rowClicked(3); }, {"select 3", "activate"}},
        {"the accessibility action opens the row's actions", none, [](ViewActions& a) { a.rowActionsRequested(2); },
         {"select 2", "showActions"}},
        {"a resting pointer keeps the keyboard's selection", [](RecordingTarget& t) { t.restedAt = QPointF(100, 100); },
         [](ViewActions& a) { a.rowEntered(4, QPointF(102, 98)); }, {}},
        {"a pointer moved 3 points across selects", [](RecordingTarget& t) { t.restedAt = QPointF(100, 100); },
         [](ViewActions& a) { a.rowEntered(4, QPointF(103, 100)); }, {"select 4"}},
        {"a pointer moved 3 points down selects", [](RecordingTarget& t) { t.restedAt = QPointF(100, 100); },
         [](ViewActions& a) { a.rowEntered(1, QPointF(100, 96.5)); }, {"select 1"}},
        {"without a layout yet the pointer selects", none, [](ViewActions& a) { a.rowEntered(0, QPointF(0, 0)); },
         {"select 0"}},
        {"footer primary runs the row", none, [](ViewActions& a) { a.footerPrimary(); }, {"activate"}},
        {"footer actions opens the actions", none, [](ViewActions& a) { a.footerActions(); }, {"showActions"}},
        {"status button runs the status action", none, [](ViewActions& a) { a.statusButton(); }, {"statusAction"}},
        {"the keep-awake badge stops keeping awake", none, [](ViewActions& a) { a.keepAwakeBadgeClicked(); },
         {"stopKeepAwake"}},
        {"the password refresh fetches the items again", none, [](ViewActions& a) { a.passwordRefreshClicked(); },
         {"refreshPasswords"}},
        {"the lock disconnects the password manager", none, [](ViewActions& a) { a.passwordDisconnectClicked(); },
         {"disconnectPasswords"}},
        {"the extension refresh reloads with the query and force",
         [](RecordingTarget& t) {
             // The refresh reloads the open session with the query as it is now, and with force.
             t.sessionExtension = "github";
             t.currentQuery = "is:pr";
         },
         [](ViewActions& a) { a.extensionRefreshClicked(); }, {"reload 'is:pr' force"}},
        {"the storage warning opens the data page", none, [](ViewActions& a) { a.recoverStorageClicked(); },
         {"settings data"}},
        {"the privacy badge switches privacy off", none, [](ViewActions& a) { a.privacyBadgeClicked(); }, {"privacy off"}},
        {"app grouping stores, then focuses", none, [](ViewActions& a) { a.appGroupingChosen(false); },
         {"appsGrouped false", "focus"}},
        {"the process list choice sets it, then focuses", none, [](ViewActions& a) { a.processListChosen(false); },
         {"processApps false", "focus"}},
        {"a sort button sets the sort, then focuses", none, [](ViewActions& a) { a.processSortChosen(ProcessSort::memory); },
         {"processSort memory", "focus"}},
        {"the translate back button focuses on the next turn", none, [](ViewActions& a) { a.translateBackClicked(); },
         {"back", "later", "focus"}},
        {"a look change lays the panel out in place", none, [](ViewActions& a) { a.lookChanged(); }, {"layout"}},
        {"privacy with an extension open reloads it with force",
         [](RecordingTarget& t) {
             // Outside root mode, a privacy change reloads the open extension with its current
             // query and force; with no extension open it makes no call.
             t.sessionExtension = "github";
             t.currentQuery = "is:open";
             t.root = false;
         },
         [](ViewActions& a) { a.privacyModeChanged(); }, {"reload 'is:open' force"}},
        {"privacy without an extension does nothing", none, [](ViewActions& a) { a.privacyModeChanged(); }, {}},
        {"keep-awake change reloads the keep-awake extension",
         [](RecordingTarget& t) {
             // A keep-awake change reloads the coffee session (its query is empty, hence ''),
             // refreshes the list in root mode, and leaves another extension alone.
             t.sessionExtension = "coffee";
             t.root = false;
         },
         [](ViewActions& a) { a.keepAwakeChanged(); }, {"reload '' force"}},
        {"keep-awake change refreshes the root list", none, [](ViewActions& a) { a.keepAwakeChanged(); }, {"refresh"}},
        {"keep-awake change elsewhere does nothing",
         [](RecordingTarget& t) {
             t.sessionExtension = "github";
             t.root = false;
         },
         [](ViewActions& a) { a.keepAwakeChanged(); }, {}},
        {"a closed form gives the field the focus on the next turn", none,
         [](ViewActions& a) { a.nativeFormShownChanged(false); }, {"later", "focus"}},
        {"an opened form does nothing", none, [](ViewActions& a) { a.nativeFormShownChanged(true); }, {}},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        c.setup(target);
        ViewActions actions(target);
        // answered starts as the opposite of the expected answer, so the check passes only if the
        // input actually set it. Cases without an answer start it at true and are not checked.
        answered = !c.answer.value_or(false);
        c.input(actions);
        // Deferred tasks run before the comparison, so calls made through later() appear after
        // "later" in the log.
        target.runDeferred();
        EXPECT_EQ(target.calls, c.calls) << c.name;
        if (c.answer) {
            EXPECT_EQ(answered, *c.answer) << c.name;
        }
    }
}

// An alternate action is offered only with both a closure and a label, and only the first extra is
// added. That extra's title loses its trailing ellipsis, and only the alternate has a keycap.
// Running the alternate asks the target to activate with alternate set. Running the extra runs its
// own closure once and asks the target to settle the row.
TEST(ViewActions, QuickActionsOfferTheAlternateThenTheFirstExtra)
{
    int extraRuns = 0;
    const ResultItem full{.id = "file:/tmp/a", .title = "a", .alternateAction = [] {}, .alternateLabel = QString("Reveal"),
                          .extraActions = {ExtraAction{.id = "rename", .title = "Rename…", .action = [&] { ++extraRuns; }},
                                           ExtraAction{.id = "trash", .title = "Move to Trash"},
                                           ExtraAction{.id = "a3"}, ExtraAction{.id = "a4"}, ExtraAction{.id = "a5"}}};
    const ResultItem unlabelled{.id = "x", .title = "x", .alternateAction = [] {}};
    const ResultItem labelOnly{.id = "y", .title = "y", .alternateLabel = QString("Copy")};

    RecordingTarget target;
    ViewActions actions(target);
    std::vector<QuickAction> offered = actions.quickActions(full);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].id, "alternate");
    EXPECT_EQ(offered[0].title, "Reveal");
    EXPECT_EQ(offered[0].keycap, QString("Ctrl+↵"));
    EXPECT_EQ(offered[1].id, "rename");
    EXPECT_EQ(offered[1].title, "Rename");
    EXPECT_EQ(offered[1].keycap, std::nullopt);

    offered[0].run();
    offered[1].run();
    EXPECT_EQ(extraRuns, 1);
    EXPECT_EQ(target.calls, (QStringList{"activate alternate", "settle file:/tmp/a"}));

    EXPECT_TRUE(actions.quickActions(unlabelled).empty());
    EXPECT_TRUE(actions.quickActions(labelOnly).empty());
}

// Quick actions need a selected row and privacy off. Root and clipboard allow them, while the
// actions, set-alias and open-with modes hide them along with the footer's actions entry.
TEST(ViewActions, WhereQuickActionsAndTheFooterShow)
{
    const ResultItem row{.id = "r", .title = "r", .primaryLabel = QString("Open")};
    struct Case {
        PaletteMode mode;
        bool selected;
        bool privacy;
        bool quick;
        bool footerActions;
    };
    const Case cases[] = {
        {PaletteMode::root, true, false, true, true},
        {PaletteMode::root, false, false, false, true},
        {PaletteMode::root, true, true, false, true},
        {PaletteMode::actionsFor(row), true, false, false, false},
        {PaletteMode::setAliasFor(row), true, false, false, false},
        {PaletteMode::openWithPath("/tmp/a"), true, false, false, false},
        {PaletteMode::clipboard, true, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewActions::showsQuickActions(c.selected, c.privacy, c.mode), c.quick) << c.mode.name().toStdString();
        EXPECT_EQ(ViewActions::footerShowsActions(c.mode), c.footerActions) << c.mode.name().toStdString();
    }
    // The footer shows the row's primary label, but "Select" when the flag is set or there is no
    // row.
    EXPECT_EQ(ViewActions::footerPrimaryTitle(&row, false), "Open");
    EXPECT_EQ(ViewActions::footerPrimaryTitle(&row, true), "Select");
    EXPECT_EQ(ViewActions::footerPrimaryTitle(nullptr, false), "Select");
    // scrollTarget keeps an index only within 0 to count − 1, so −1 and 5 for a count of 5 give
    // nothing.
    EXPECT_EQ(ViewActions::scrollTarget(-1, 5), std::nullopt);
    EXPECT_EQ(ViewActions::scrollTarget(5, 5), std::nullopt);
    EXPECT_EQ(ViewActions::scrollTarget(4, 5), 4);
    // The field is enabled only when both flags are false.
    EXPECT_TRUE(ViewActions::fieldEnabled(false, false));
    EXPECT_FALSE(ViewActions::fieldEnabled(true, false));
    EXPECT_FALSE(ViewActions::fieldEnabled(false, true));
}

} // namespace
} // namespace pelko
