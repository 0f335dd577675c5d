/*
 * Tests the rows of the actions panel that PaletteModel lists for a subject, using fake app, file
 * and desktop sources. ActionWorld swaps those fakes into the search environment and then builds a
 * PaletteModel whose mode listings come from RootSearchPaletteSources; the sources are given the
 * model back, so the two must be wired before any mode is entered. panelOf enters the actions mode
 * for a subject and copies the model's rows, and row picks one out by id. The tests check which
 * row ids each kind of subject gets and in what order, titles that follow the customization
 * stores, query filtering, trashing, the hotkey and alias flows, open-with ordering, and the
 * status texts of the bookmarks mode when it lists nothing.
 */
#include "app/Model/PaletteModel.h"
#include "app/Search/ActionRows.h"
#include "app/Search/RootSearchPaletteSources.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/ManualScheduler.h"
#include "core/util/NotificationCenter.h"
#include "platform/fake/FakeTrash.h"
#include "SearchFixture.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

// App source whose answers each test sets through public fields: paths in running decide
// isRunning, actions is returned for every app, and pin and uninstall requests are only logged in
// calls.
struct ActionApps : FakeApps {
    QSet<QString> running;
    std::vector<ResultItem> actions;
    QStringList calls;
    // Looks an app up by its usage key in the inherited list and returns a pointer into list
    // itself, or null when no entry has that key.
    const AppEntry* app(const QString& key) override
    {
        for (const AppEntry& entry : list) {
            if (entry.usageKey() == key)
                return &entry;
        }
        return nullptr;
    }
    std::vector<ResultItem> appActions(const AppEntry&) override { return actions; }
    bool isRunning(const AppEntry& app) override { return running.contains(app.path); }
    // Pinned state is keyed on the name, so only the entry named Pinned reads as pinned; the pin
    // titles checked later rely on this.
    bool isPinned(const AppEntry& app) override { return app.name == "Pinned"; }
    void togglePin(const AppEntry& app) override { calls.append("pin " + app.name); }
    void uninstall(const AppEntry& app) override { calls.append("uninstall " + app.name); }
};

// File source with per-file extra actions that tests set, and a switch choosing whether trashing
// goes through the file's own history.
struct ActionFiles : FakeFiles {
    std::vector<ExtraAction> actions;
    bool history = false;
    QStringList titles;
    std::vector<ExtraAction> fileActions(const QString&) override { return actions; }
    // With history off this returns no outcome, which leaves the move to the trash service; with
    // it on it records the undo title and reports success carrying the original path.
    std::optional<TrashOutcome> trash(const QString& path, const QString& title) override
    {
        if (!history)
            return std::nullopt;
        titles.append(title);
        TrashedItem item;
        item.originalPath = path.toUtf8();
        return TrashOutcome::success(item);
    }
};

// Desktop that logs quick look and copy-file requests in calls, so tests can see which row reached
// it.
struct ActionDesktop : FakeDesktop {
    void toggleQuickLook(const QString& path) override { calls.append("quicklook " + path); }
    void copyFile(const QString& path) override { calls.append("copyfile " + path); }
};

// Panel that cannot paste, always reports itself visible and offers no fix; its commands do
// nothing, so effects show up only in the model and the fakes.
class NoPanel final : public PanelHost {
public:
    bool canPaste() const override { return false; }
    void pasteIntoPreviousApp() override {}
    void toggleQuickLook(const QString&) override {}
    bool isVisible() const override { return true; }
    void show(const PaletteMode&, const QString&) override {}
    void hide() override {}
    std::optional<StatusAction> fix(const QString&) override { return std::nullopt; }
    void openSettings() override {}
    double spareWidth() const override { return 400; }
};

// Search rows on fakes, with a palette model whose mode lists come from search itself.
struct ActionWorld : SearchWorld {
    ActionApps actionApps;
    ActionFiles actionFiles;
    ActionDesktop actionDesktop;
    FakeTrash trash;
    ManualScheduler scheduler{&clock};
    NotificationCenter notifications;
    BuiltinCommandsCache cache;
    NoPanel panel;
    // Built from env here, then handed the model in the constructor body, since the model needs
    // these sources and they need the model.
    RootSearchPaletteSources paletteSources{env};
    // Created in the constructor body so that env already points at the action fakes when the
    // model is built.
    std::unique_ptr<PaletteModel> model;

    ActionWorld()
    {
        // Replaces the world's default sources with the action-aware fakes before the model or any
        // search reads env.
        env.sources.apps = &actionApps;
        env.sources.files = &actionFiles;
        env.desktop = &actionDesktop;
        env.trash = &trash;
        env.builtinCache = &cache;
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = &notifications, .usage = &usage,
            .learning = &learning, .customizations = &customizations, .builtinCache = &cache, .sources = &paletteSources,
            .panel = &panel});
        // Must happen before panelOf or any enter call, otherwise the sources have no model to
        // list rows for.
        paletteSources.setModel(model.get());
        // Entry 0 is Mail and unpinned, entry 1 is named Pinned and so reads as pinned; appRow
        // addresses them by these indices.
        actionApps.list = {{.name = "Mail", .path = "/usr/share/applications/mail.desktop", .desktopId = "mail"},
                           {.name = "Pinned", .path = "/usr/share/applications/pinned.desktop", .desktopId = "pinned"}};
        // Only this path is present for the file source, so the file subjects below refer to an
        // existing file.
        actionFiles.present = {"/home/u/a.txt"};
        // A single built-in whose item key is builtin:sys.lock, as the hotkey test checks.
        builtins.list = {builtin("sys.lock", "Lock Screen")};
    }

    // Re-enters the actions mode on every call and returns a copy of the rows, so each call
    // reflects the stores as they are now.
    std::vector<ResultItem> panelOf(const ResultItem& subject, const QString& query = {})
    {
        model->enter(PaletteMode::actionsFor(subject), query);
        return model->results();
    }

    // On a miss it records a non-fatal failure and returns a static empty item, so the test keeps
    // running and the following checks fail on that empty item.
    const ResultItem& row(const std::vector<ResultItem>& rows, const QString& id)
    {
        for (const ResultItem& r : rows) {
            if (r.id == id)
                return r;
        }
        ADD_FAILURE() << "no row " << id.toStdString();
        static const ResultItem none;
        return none;
    }
};

// Minimal file result: id and usage key both use the file: prefix and the title is the last path
// segment, so /home/u/a.txt gives a.txt.
ResultItem fileRow(const QString& path)
{
    return ResultItem{.id = "file:" + path, .title = path.section('/', -1), .usageKey = "file:" + path,
                      .action = ResultItem::Action::run([] {}), .filePath = path};
}

// Builds the app row through RootSearch::appItem, so the subject carries the same keys and actions
// as a root search result.
ResultItem appRow(ActionWorld& w, int index)
{
    return RootSearch::appItem(w.actionApps.list[size_t(index)], {}, w.env);
}

} // namespace

TEST(ActionRows, EachKindOfSubjectGetsItsRows)
{
    struct Case {
        const char* what;
        std::function<ResultItem(ActionWorld&)> subject;
        QStringList expected;
    };
    // Each case names a subject and the exact row ids, in order, that the actions panel must list
    // for it.
    const Case cases[] = {
        {"a plain answer", [](ActionWorld&) { return ResultItem{.id = "calc", .title = "42"}; }, {"act.primary"}},
        {"alternate and extra actions",
         [](ActionWorld&) {
             // An alternate action adds act.alternate right after the primary, and each extra
             // action becomes act.extra.<id> in its given order.
             ResultItem row{.id = "x", .title = "X", .alternateAction = [] {}};
             row.extraActions = {{.id = "one", .title = "One"}, {.id = "two", .title = "Two"}};
             return row;
         },
         {"act.primary", "act.alternate", "act.extra.one", "act.extra.two"}},
        {"a file",
         [](ActionWorld& w) {
             // A file source action is listed as act.file.<id>, after open-with and before trash.
             w.actionFiles.actions = {{.id = "tag", .title = "Tags…"}};
             return fileRow("/home/u/a.txt");
         },
         {"act.primary", "act.quicklook", "act.reveal", "act.copypath", "act.copyfile", "act.openwith", "act.file.tag",
          "act.trash", "act.hotkey", "act.alias"}},
        {"a file whose alternate already reveals it",
         [](ActionWorld&) {
             // Labelling the alternate as a reveal removes the separate act.reveal row while
             // act.alternate stays.
             ResultItem row = fileRow("/home/u/a.txt");
             row.alternateAction = [] {};
             row.alternateLabel = "Reveal in Files";
             return row;
         },
         {"act.primary", "act.alternate", "act.quicklook", "act.copypath", "act.copyfile", "act.openwith", "act.trash",
          "act.hotkey", "act.alias"}},
        {"a running app with actions",
         [](ActionWorld& w) {
             // Marking Mail as running adds the hide and quit rows; its app actions keep their own
             // ids and follow the alternate.
             w.actionApps.running = {w.actionApps.list[0].path};
             w.actionApps.actions = {ResultItem{.id = "appaction:compose", .title = "Compose"}};
             return appRow(w, 0);
         },
         {"act.primary", "act.alternate", "appaction:compose", "act.copypath", "act.copyfile", "act.hideapp",
          "act.quitapp", "act.pin", "act.hideresult", "act.uninstall", "act.hotkey", "act.alias"}},
        // An app's desktop file is neither previewed nor opened with another app.
        {"an app that is not running",
         [](ActionWorld& w) { return appRow(w, 1); },
         {"act.primary", "act.alternate", "act.copypath", "act.copyfile", "act.pin", "act.hideresult", "act.uninstall",
          "act.hotkey", "act.alias"}},
        {"a built-in",
         [](ActionWorld& w) { return w.builtins.list[0].item(); },
         {"act.primary", "act.hideitem", "act.hotkey", "act.alias"}},
        {"a key the catalog cannot resolve",
         [](ActionWorld&) { return ResultItem{.id = "note:gone", .title = "Gone", .usageKey = "note:gone"}; },
         {"act.primary"}},
        {"an unresolvable key that still has an alias",
         [](ActionWorld& w) {
             // An alias alone is enough for a removal row, even though the key resolves to nothing
             // else.
             w.customizations.setAlias("gn", "note:gone");
             return ResultItem{.id = "note:gone", .title = "Gone", .usageKey = "note:gone"};
         },
         {"act.primary", "act.alias.remove"}},
        {"a script command with an unknown path",
         [](ActionWorld&) { return ResultItem{.id = "cmd:/x.sh", .title = "X", .usageKey = "cmd:/x.sh"}; },
         {"act.primary", "act.hideitem"}},
    };
    // A fresh world per case, because several subjects change the fakes or the customizations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionWorld w;
        const ResultItem subject = c.subject(w);
        EXPECT_EQ(ids(w.panelOf(subject)), c.expected);
    }
}

TEST(ActionRows, TitlesFollowTheSubjectAndTheStores)
{
    ActionWorld w;
    // The primary title follows the action: a run action reads Run and entering a mode reads Open,
    // while a file reads Open despite its run action.
    EXPECT_EQ(w.panelOf(ResultItem{.id = "r", .title = "R", .action = ResultItem::Action::run([] {})}).front().title, "Run");
    EXPECT_EQ(w.panelOf(ResultItem{.id = "m", .title = "M", .action = ResultItem::Action::enter(PaletteMode::clipboard)}).front().title,
              "Open");
    EXPECT_EQ(w.panelOf(fileRow("/home/u/a.txt")).front().title, "Open");

    const ResultItem file = fileRow("/home/u/a.txt");
    std::vector<ResultItem> rows = w.panelOf(file);
    EXPECT_EQ(w.row(rows, "act.hotkey").title, "Assign Hotkey…");
    EXPECT_EQ(w.row(rows, "act.alias").title, "Set Alias…");
    EXPECT_EQ(w.row(rows, "act.alias").subtitle, "A short word that jumps straight to this");
    EXPECT_EQ(w.row(rows, "act.trash").subtitle, "a.txt · Undo available during this session");

    // Adding a hotkey item without recording a key already switches the title to Change.
    w.customizations.addHotkeyItem("file:/home/u/a.txt", "a.txt");
    w.customizations.setAlias("aa", "file:/home/u/a.txt");
    rows = w.panelOf(file);
    EXPECT_EQ(w.row(rows, "act.hotkey").title, "Change Hotkey…") << "shown before a key combination is recorded";
    EXPECT_EQ(w.row(rows, "act.alias").title, "Change Alias…");
    EXPECT_EQ(w.row(rows, "act.alias").subtitle, "Currently “aa”");
    EXPECT_EQ(w.row(rows, "act.alias.remove").title, "Remove Alias “aa”");

    // Index 1 is the entry named Pinned, so its pin row offers unpinning and the app name appears
    // in the uninstall and hide texts.
    rows = w.panelOf(appRow(w, 1));
    EXPECT_EQ(w.row(rows, "act.pin").title, "Unpin from Results");
    EXPECT_EQ(w.row(rows, "act.uninstall").title, "Uninstall Pinned…");
    EXPECT_EQ(w.row(rows, "act.hideresult").subtitle, "Never show Pinned in search again");
    rows = w.panelOf(appRow(w, 0));
    EXPECT_EQ(w.row(rows, "act.pin").title, "Pin to Top of Results");
}

TEST(ActionRows, TheQueryFiltersInBuiltOrder)
{
    ActionWorld w;
    const ResultItem file = fileRow("/home/u/a.txt");
    // cop keeps only the two copy rows, in the panel's own order rather than re-ranked, and the
    // first row highlights its three leading matched characters.
    const std::vector<ResultItem> rows = w.panelOf(file, "cop");
    EXPECT_EQ(ids(rows), QStringList({"act.copypath", "act.copyfile"}));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().highlights, std::vector<int>({0, 1, 2}));
    // A query of only whitespace lists the same rows as no query.
    EXPECT_EQ(w.panelOf(file, " \t ").size(), w.panelOf(file).size());
}

TEST(ActionRows, MovingToTheTrash)
{
    struct Case {
        const char* what;
        bool history;
        QString refusal;
        QString mode;
        QString query;
        std::optional<QString> status;
    };
    // With history off the trash service gets the move; with it on the file source handles it and
    // the service gets no request. Success returns to root with the query file activity, while a
    // refusal leaves an empty query and a status built from the refusal text.
    const Case cases[] = {
        {"through the trash service", false, {}, "root", "file activity", std::nullopt},
        {"through the file history", true, {}, "root", "file activity", std::nullopt},
        {"refused", false, "a.txt is no longer available.", "root", "", "Could not move to Trash: a.txt is no longer available."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionWorld w;
        w.actionFiles.history = c.history;
        // The refusal must be registered before the row runs, since the trash service checks the
        // path at move time.
        if (!c.refusal.isEmpty())
            w.trash.refuse("/home/u/a.txt", c.refusal);
        const std::vector<ResultItem> rows = w.panelOf(fileRow("/home/u/a.txt"));
        w.row(rows, "act.trash").action();
        EXPECT_EQ(w.model->mode().name(), c.mode);
        EXPECT_EQ(w.model->query(), c.query);
        EXPECT_EQ(w.model->statusMessage(), c.status);
        // The history path never reaches the trash service, so exactly one request is expected
        // only when history is off.
        EXPECT_EQ(w.trash.moveRequests.size(), c.history ? 0u : 1u);
        EXPECT_EQ(w.actionFiles.titles, c.history ? QStringList{"Moved a.txt to Trash"} : QStringList{});
    }
}

TEST(ActionRows, HotkeyAndAliasActions)
{
    ActionWorld w;
    const ResultItem subject = w.builtins.list[0].item();
    std::vector<ResultItem> rows = w.panelOf(subject);
    // Assigning a hotkey adds a hotkey item for the subject's key, selects the hotkeys settings
    // tab and asks the desktop to open settings.
    w.row(rows, "act.hotkey").action();
    ASSERT_EQ(w.customizations.hotkeyItems().size(), 1u);
    EXPECT_EQ(w.customizations.hotkeyItems().front().itemKey, "builtin:sys.lock");
    EXPECT_EQ(w.prefs.stringValue("settingsTab"), QString("hotkeys"));
    EXPECT_TRUE(w.actionDesktop.calls.endsWith("settings"));

    // Set alias enters a mode that lists nothing while the subject has no alias.
    w.row(rows, "act.alias").action();
    EXPECT_EQ(w.model->mode().kind(), PaletteMode::setAlias);
    EXPECT_TRUE(w.model->results().empty()) << "no alias yet: the set-alias mode is empty";

    w.customizations.setAlias("lk", "builtin:sys.lock");
    // refresh re-lists the current mode after the store was changed behind the model's back.
    w.model->refresh();
    ASSERT_EQ(ids(w.model->results()), QStringList{"alias.remove"});
    EXPECT_EQ(w.model->results().front().title, "Remove alias “lk”");
    EXPECT_EQ(w.model->results().front().subtitle, "Lock Screen");
    // Removing the alias clears it from the store and pops back to the actions mode.
    w.model->results().front().action();
    EXPECT_FALSE(w.customizations.aliasFor("builtin:sys.lock").has_value());
    EXPECT_EQ(w.model->mode().kind(), PaletteMode::actions) << "removing goes back one level";

    rows = w.panelOf(subject);
    // Hiding a built-in appends its item key to the hiddenItems preference.
    w.row(rows, "act.hideitem").action();
    EXPECT_EQ(w.prefs.stringListValue("hiddenItems"), QStringList{"builtin:sys.lock"});
}

TEST(ActionRows, OpenWithListsTheDesktopsAppsBestMatchFirst)
{
    ActionWorld w;
    // An empty query lists the apps in the given order; the query fi puts Files before Firefox and
    // drops Text Editor, so matches are ranked best first.
    w.actionDesktop.applications = {{"/apps/editor.desktop", "Text Editor"}, {"/apps/firefox.desktop", "Firefox"},
                                    {"/apps/files.desktop", "Files"}};
    w.model->enter(PaletteMode::openWithPath("/home/u/a.txt"), "");
    EXPECT_EQ(ids(w.model->results()),
              QStringList({"openwith:/apps/editor.desktop", "openwith:/apps/firefox.desktop", "openwith:/apps/files.desktop"}));

    w.model->enter(PaletteMode::openWithPath("/home/u/a.txt"), "fi");
    const std::vector<ResultItem> rows = w.model->results();
    ASSERT_EQ(ids(rows), QStringList({"openwith:/apps/files.desktop", "openwith:/apps/firefox.desktop"}));
    EXPECT_EQ(rows.front().accessory, "Open");
    // Running a row asks the desktop to open the file's path with the chosen app's desktop file.
    rows.front().action();
    EXPECT_TRUE(w.actionDesktop.calls.endsWith("openWith /apps/files.desktop /home/u/a.txt"));
}

// The bookmarks mode says why it lists nothing: no browser can be read here, none of the browsers
// it reads has a bookmark, or none matches the query.
TEST(BookmarksMode, SaysWhyItListsNothing)
{
    struct Case {
        const char* what;
        bool source;
        std::vector<Bookmark> bookmarks;
        const char* query;
        std::optional<QString> status;
        size_t rows;
    };
    const Bookmark docs{.id = "1", .title = "Qt Documentation", .url = "https://doc.qt.io/", .browser = "Firefox"};
    // Four cases separate the three empty states, no source, a source with no bookmarks, no match
    // for the query, from a match, which carries no status.
    const Case cases[] = {
        {"no bookmark source", false, {}, "", QString("Browser Bookmarks is not available on this system."), 0},
        {"no bookmarks in the browsers read", true, {}, "",
         QString("No bookmarks found. Pelko reads Firefox, Chromium."), 0},
        {"no bookmark matches", true, {docs}, "zqxj", QString("No bookmark matches."), 0},
        {"a match has no status", true, {docs}, "qt doc", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionWorld world;
        world.bookmarks.list = c.bookmarks;
        // A null bookmark source is what makes the mode report itself unavailable.
        world.env.sources.bookmarks = c.source ? &world.bookmarks : nullptr;
        // Asks the sources directly for the mode's listing, without entering the mode in the
        // model.
        const ModeListing listing = world.paletteSources.modeRows(PaletteMode::bookmarks, QString::fromUtf8(c.query));
        EXPECT_EQ(listing.status, c.status);
        EXPECT_EQ(listing.rows.size(), c.rows);
    }
}
