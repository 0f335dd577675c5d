// The menu mode's and the notes and directory modes' providers, through the palette model.
#include "PaletteFixture.h"

#include "app/Model/MenuProvider.h"
#include "app/Model/RemoteListProvider.h"
#include "app/Panel/FixIts.h"
#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeSettingsPanes.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace pelko {
namespace {

using test::ids;
using test::row;

// The palette's sources as the assembly wires the two providers.
class ProviderSources final : public NoPaletteSources {
public:
    // A null pointer means that provider is not wired, so each test sets only the one it
    // exercises.
    MenuProvider* menus = nullptr;
    RemoteListProvider* remote = nullptr;

    bool provides(AsyncSource source) const override
    {
        // A source counts as provided only when its matching provider is set; every other source
        // is reported as missing.
        return (menus && source == AsyncSource::menu) || (remote && source == AsyncSource::remote);
    }
    std::optional<AsyncAnswer> answerAtOnce(AsyncSource source, const PaletteMode&, const QString&) override
    {
        // Only the menu provider can answer without a search, for example when no app is in front.
        return menus && source == AsyncSource::menu ? menus->answerAtOnce() : std::nullopt;
    }
    // With no remote provider the list is reported as pending, not as empty.
    bool remoteListPending(const PaletteMode& mode) override { return !remote || remote->pending(mode); }
    CommandInstall commandInstaller() override { return {}; }
    AsyncAnswer search(AsyncSource source, const PaletteMode& mode, const QString& query,
                       const CancellationToken& token) override
    {
        if (menus && source == AsyncSource::menu)
            return menus->search(query, token);
        // Any source other than the menu goes to the remote provider; with neither set the answer
        // is empty.
        return remote ? remote->search(mode, query, token) : AsyncAnswer{};
    }
};

// Wires the palette model to ProviderSources instead of the shared fixture's sources. Stores live
// in an in-memory database, and the manual scheduler only fires timers when the test advances its
// fake clock.
struct ProviderFixture {
    Preferences prefs;
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    BuiltinCommandsCache cache;
    AppStores stores = AppStores::open(QStringLiteral(":memory:"), true, prefs, clock);
    ProviderSources sources;
    test::FakePanel panel;
    // Declared last, so the model is destroyed before the sources, stores and clock it refers to.
    std::unique_ptr<PaletteModel> model;

    PaletteModel& make()
    {
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .usage = stores.usage.get(),
            .learning = stores.learning.get(), .customizations = stores.customizations.get(),
            .builtinCache = &cache, .sources = &sources, .panel = &panel});
        return *model;
    }
};

class FakeMenuReader final : public MenuReader {
public:
    MenuRead answer;
    // Atomic so the test thread can read the count while a search may still be reading menus
    // elsewhere.
    std::atomic<int> reads{0};
    MenuRead read(const FrontApp&, const QString&, const CancellationToken&) override
    {
        ++reads;
        return answer;
    }
};

// A list whose load takes its outcome from next*; a gated load waits until the test lets it
// end, so that a late answer can be staged.
class FakeRemoteList final : public RemoteList {
public:
    // Each call takes the next load number, which is the count of loads already begun, and records
    // its maxAge. It wakes waitLoads and, when gated, waits up to ten seconds for enough open()
    // calls: load 0 ends after the first open(), load 1 after the second.
    void loadIfStale(std::chrono::seconds maxAge, const CancellationToken&) override
    {
        std::unique_lock lock(m_mutex);
        const int number = int(ages.size());
        ages.push_back(maxAge);
        m_cv.notify_all();
        // Gated loads end in the order they began, one per open().
        m_cv.wait_for(lock, 10s, [&] { return !gated || m_opened > number; });
        // A failed load keeps the previous entries and only sets the error; a good one clears the
        // error and replaces the entries.
        if (nextError) {
            error = *nextError;
        } else {
            error.reset();
            entries = nextEntries;
        }
        lastLoad = true;
    }
    bool loaded() const override
    {
        std::lock_guard lock(m_mutex);
        // Only a non-empty entry list counts as loaded, so a good load of no entries leaves the
        // list unloaded.
        return !entries.empty();
    }
    std::optional<QString> lastError() const override
    {
        std::lock_guard lock(m_mutex);
        return error;
    }
    void clearLastLoad() override
    {
        std::lock_guard lock(m_mutex);
        lastLoad = false;
        ++cleared;
    }
    std::vector<ResultItem> rows(const QString& query) const override
    {
        std::lock_guard lock(m_mutex);
        std::vector<ResultItem> out;
        for (const QString& entry : entries)
            if (entry.contains(query))
                out.push_back(row(QStringLiteral("list:") + entry + u'/' + query));
        return out;
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        ++m_opened;
        m_cv.notify_all();
    }
    void waitLoads(size_t count)
    {
        std::unique_lock lock(m_mutex);
        // Waits, for at most ten seconds, until count loads have begun, not until they have ended.
        m_cv.wait_for(lock, 10s, [&] { return ages.size() >= count; });
    }
    size_t loads()
    {
        std::lock_guard lock(m_mutex);
        return ages.size();
    }

    bool gated = false;
    // The outcome the next load adopts; the test sets these before a load starts.
    std::optional<QString> nextError;
    QStringList nextEntries;
    QStringList entries;
    std::optional<QString> error;
    std::vector<std::chrono::seconds> ages;
    bool lastLoad = false;
    int cleared = 0;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_opened = 0;
};

// Processes events for a while, long enough for a worker's answer to arrive.
void drainEvents()
{
    // Fifty rounds with a 2 ms sleep each, roughly a tenth of a second in all.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

TEST(MenuProvider, TheStatusLineSaysWhyNoMenuItemIsListed)
{
    const QString needsAccess = QStringLiteral("Pelko needs Accessibility access to read menus.");
    struct Case {
        const char* what;
        bool appInFront;
        bool accessibilityOn;
        bool reader;
        MenuRead read;
        std::vector<QString> rows;
        std::optional<QString> status;
    };
    const std::vector<ResultItem> copyRow{row(QStringLiteral("menu:Edit/Copy"))};
    // Each case pairs the front app, the accessibility switch and the reader's answer with the
    // rows and status line expected; an app name, when given, is quoted in the failure message.
    const Case cases[] = {
        {"no app in front", false, true, true, {.itemsRead = 4, .rows = copyRow}, {},
         QStringLiteral("No app in front to read menus from.")},
        {"items that match", true, true, true, {.itemsRead = 4, .rows = copyRow}, {"menu:Edit/Copy"}, std::nullopt},
        {"items, none matching", true, true, true, {.itemsRead = 4}, {}, QStringLiteral("No menu item matches.")},
        {"no items while the switch is on", true, true, true, {.appName = QStringLiteral("Text Editor")}, {},
         QStringLiteral("Could not read the menus of Text Editor.")},
        {"no items from an app without a name", true, true, true, {}, {},
         QStringLiteral("Could not read the menus of that app.")},
        {"no items while the switch is off", true, false, true, {}, {}, needsAccess},
        {"no reader yet, switch off", true, false, false, {}, {}, needsAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProviderFixture f;
        FakeMenuReader reader;
        reader.answer = c.read;
        FakeAccessibilitySwitch accessibility;
        accessibility.enabled = c.accessibilityOn;
        const std::optional<FrontApp> front =
            c.appInFront ? std::optional<FrontApp>(FrontApp{.pid = 42, .desktopId = QStringLiteral("editor"), .wmClass = {}})
                         : std::nullopt;
        MenuProvider menus(MenuProvider::Context{.previousApp = [front] { return front; },
                                                 .reader = c.reader ? &reader : nullptr,
                                                 .accessibility = &accessibility});
        f.sources.menus = &menus;
        PaletteModel& model = f.make();
        model.enter(PaletteMode::menu, QStringLiteral("cop"));
        // With no app in front the status line is there at once, and the reader is never called.
        if (!c.appInFront) {
            // Shown at once, without reading any menu.
            EXPECT_EQ(model.statusMessage(), c.status);
            drainEvents();
            EXPECT_EQ(reader.reads.load(), 0);
        }
        EXPECT_TRUE(test::waitUntil([&] { return ids(model.results()) == c.rows && model.statusMessage() == c.status; }));
        EXPECT_EQ(ids(model.results()), c.rows);
        EXPECT_EQ(model.statusMessage(), c.status);
        // The spinner's timer is gone: it never shows once the answer is there.
        f.scheduler.advance(1s);
        EXPECT_FALSE(model.isLoading());
    }

    // The permission message is the one the fix-it table gives its "Grant Access" button.
    FakeSettingsPanes panes;
    panes.panes = {{QStringLiteral("Accessibility"), {QStringLiteral("settings")}, {}, {}}};
    // The fix-it table has to map the permission message to a "Grant Access" action, here offered
    // through the Accessibility pane.
    const std::optional<StatusAction> grant = FixIts::fix(needsAccess, FixIts::Actions{.hide = [] {}, .panes = &panes, .openSettingsPage = {}});
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->title, QStringLiteral("Grant Access"));
}

TEST(RemoteListProvider, TheDirectoryRetriesAFailedLoadAndThenListsWithoutWaiting)
{
    ProviderFixture f;
    FakeRemoteList directory;
    directory.nextError = QStringLiteral("The directory could not be downloaded.");
    int refreshes = 0;
    PaletteModel* shown = nullptr;
    // The refresh callback goes through shown, which is set only after the model exists; only the
    // retry below calls it.
    RemoteListProvider remote(RemoteListProvider::Context{.directory = &directory, .refresh = [&] {
                                                              ++refreshes;
                                                              shown->refresh();
                                                          }});
    f.sources.remote = &remote;
    PaletteModel& model = f.make();
    shown = &model;

    model.enter(PaletteMode::directory, QString());
    ASSERT_TRUE(test::waitUntil([&] { return model.statusMessage().has_value(); }));
    // The directory asks for data at most 600 seconds old.
    EXPECT_EQ(directory.ages, (std::vector<std::chrono::seconds>{600s}));
    EXPECT_EQ(model.statusMessage(), QStringLiteral("The directory could not be downloaded."));
    ASSERT_TRUE(model.statusAction());
    EXPECT_EQ(model.statusAction()->title, QStringLiteral("Retry"));

    // Retry forgets the last load and asks again; the download now works.
    directory.nextError.reset();
    directory.nextEntries = {QStringLiteral("weather"), QStringLiteral("timezones")};
    // Run from a copy, as the palette's button does: the refresh replaces the stored action.
    const StatusAction retry = *model.statusAction();
    retry.run();
    // Retry forgets the last load once and refreshes once, which starts a second load that now
    // succeeds.
    EXPECT_EQ(directory.cleared, 1);
    EXPECT_EQ(refreshes, 1);
    ASSERT_TRUE(test::waitUntil([&] { return !model.results().empty(); }));
    EXPECT_EQ(directory.loads(), 2u);
    // The query is empty, so both entries match and each id ends in "/".
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"list:weather/", "list:timezones/"}));
    EXPECT_EQ(model.statusMessage(), std::nullopt);
    EXPECT_FALSE(model.statusAction());

    // With its entries there, typing no longer starts the provider.
    model.setQuery(QStringLiteral("wea"));
    drainEvents();
    // Typing filters the entries already loaded, so the load count stays at two.
    EXPECT_EQ(directory.loads(), 2u);
}

TEST(RemoteListProvider, NotesAgeAfterTwoMinutesAndSayWhyNoneAreListed)
{
    struct Case {
        const char* what;
        std::optional<QString> error;
        QStringList entries;
        std::vector<QString> rows;
        std::optional<QString> status;
    };
    const Case cases[] = {
        {"an index that cannot load", QStringLiteral("Notes are not available on this system."), {}, {},
         QStringLiteral("Notes are not available on this system.")},
        {"an index without a match", std::nullopt, {QStringLiteral("groceries")}, {}, QStringLiteral("No notes found.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProviderFixture f;
        FakeRemoteList notes;
        notes.nextError = c.error;
        notes.nextEntries = c.entries;
        // Only notes are wired; its refresh does nothing, since no retry is taken here.
        RemoteListProvider remote(RemoteListProvider::Context{.notes = &notes, .refresh = [] {}});
        f.sources.remote = &remote;
        PaletteModel& model = f.make();
        model.enter(PaletteMode::notes, QStringLiteral("zq"));
        ASSERT_TRUE(test::waitUntil([&] { return model.statusMessage().has_value(); }));
        // Notes ask for data at most 120 seconds old, stricter than the directory's 600.
        EXPECT_EQ(notes.ages, (std::vector<std::chrono::seconds>{120s}));
        EXPECT_EQ(ids(model.results()), c.rows);
        EXPECT_EQ(model.statusMessage(), c.status);
    }
}

TEST(RemoteListProvider, AnAnswerForAnOlderKeystrokeIsDropped)
{
    ProviderFixture f;
    FakeRemoteList directory;
    // Gated, so the loads for "a" and "ab" are both in flight before either ends.
    directory.gated = true;
    directory.nextEntries = {QStringLiteral("abc")};
    RemoteListProvider remote(RemoteListProvider::Context{.directory = &directory, .refresh = [] {}});
    f.sources.remote = &remote;
    PaletteModel& model = f.make();
    model.enter(PaletteMode::directory, QStringLiteral("a"));
    // Waits until each load has begun, so the next open() ends a known load.
    directory.waitLoads(1);
    model.setQuery(QStringLiteral("ab"));
    directory.waitLoads(2);

    // The load for "a" ends first, after "ab" was typed: its rows never show.
    directory.open();
    // The load for "a" has ended, but its answer is dropped: no rows and no status line.
    drainEvents();
    EXPECT_TRUE(model.results().empty());
    EXPECT_EQ(model.statusMessage(), std::nullopt);
    // The second open() ends the load for "ab", whose rows carry that query in their ids.
    directory.open();
    ASSERT_TRUE(test::waitUntil([&] { return !model.results().empty(); }));
    EXPECT_EQ(ids(model.results()), (std::vector<QString>{"list:abc/ab"}));
}

} // namespace
} // namespace pelko
