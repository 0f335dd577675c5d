// The bookmarks, processes, settings-panes and screen-time rows.
#include "app/Search/ExtraResults.h"
#include "support/SourceTree.h"

#include "SearchFixture.h"
#include "core/ranking/Fuzzy.h"
#include "core/storage/ScreenUsageStore.h"
#include "platform/fake/FakeSettingsPanes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using testing::SearchWorld;
using testing::ids;

// Logs each break request as break strict or break card followed by the minutes, and returns
// canBreak, so a test can make starting a break fail.
struct BreakDesktop : testing::FakeDesktop {
    bool canBreak = true;
    bool startBreak(bool strict, int minutes) override
    {
        calls.append(QStringLiteral("break %1 %2").arg(strict ? "strict" : "card").arg(minutes));
        return canBreak;
    }
};

// -- Bookmarks

struct BookmarkWorld : SearchWorld {
    // Four bookmarks: one matched only through its host, one inside a folder, one whose url is not
    // an address, and one that is only ever reached by usage.
    BookmarkWorld()
    {
        bookmarks.list = {
            {.id = "1", .title = "Weather Report", .url = "https://www.forecast.example/today", .browser = "Firefox"},
            {.id = "2", .title = "Recipes", .url = "https://cooking.example/", .browser = "Chromium", .folder = "Food"},
            {.id = "3", .title = "Bank", .url = "not a url", .browser = "Firefox"},
            {.id = "4", .title = "News", .url = "https://news.example/", .browser = "Firefox"},
        };
    }
};

TEST(BookmarkResults, TitleMatchesRankAboveHostMatchesAndUsageOrdersTheEmptyQuery)
{
    struct Case {
        const char* query;
        QStringList expected;
    };
    const Case cases[] = {
        {"recip", {"bookmark:2"}},
        {"forecast", {"bookmark:1"}}, // the host only
        {"zzz", {}},
        {"", {"bookmark:4", "bookmark:2", "bookmark:1", "bookmark:3"}}, // used first, the rest in index order
    };
    for (const Case& c : cases) {
        BookmarkWorld w;
        // Bookmark 4 used three times and bookmark 2 once, so an empty query lists 4, 2, then the
        // unused ones in list order.
        w.use("bookmark:4", 3);
        w.use("bookmark:2", 1);
        EXPECT_EQ(ids(BookmarkResults::results(QString::fromUtf8(c.query), w.env)), c.expected) << c.query;
    }

    BookmarkWorld w;
    // Surrounding whitespace is trimmed; a title match carries highlights while a host-only match
    // has none.
    const std::vector<ResultItem> title = BookmarkResults::results("  recip\t", w.env);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_FALSE(title[0].highlights.empty());
    const std::vector<ResultItem> host = BookmarkResults::results("forecast", w.env);
    ASSERT_EQ(host.size(), 1u);
    EXPECT_TRUE(host[0].highlights.empty());
    // The host match is scored at 0.7 of its fuzzy score, so it stays below a title match on the
    // same word.
    const double hostScore = Fuzzy::match("forecast", "forecast.example")->score;
    const double titleScore = Fuzzy::match("forecast", "forecast")->score;
    EXPECT_LT(0.7 * hostScore, titleScore); // the scale is applied, not the raw host score
}

TEST(BookmarkResults, SubtitleShowsFolderAndHostUnlessPrivacyIsOn)
{
    struct Case {
        bool privacy;
        const char* id;
        const char* subtitle;
    };
    const Case cases[] = {
        {false, "bookmark:1", "forecast.example"},
        {false, "bookmark:2", "Food · cooking.example"},
        {false, "bookmark:3", "not a url"}, // no host: the address itself
        {true, "bookmark:2", "Chromium"},
    };
    for (const Case& c : cases) {
        BookmarkWorld w;
        w.prefs.setBool("privacyMode", c.privacy);
        // With privacy mode on, the folder and host are replaced by the browser name.
        for (const ResultItem& row : BookmarkResults::results("", w.env)) {
            if (row.id == QLatin1String(c.id)) {
                EXPECT_EQ(row.subtitle, QString::fromUtf8(c.subtitle)) << c.id;
                // mid(9) drops the bookmark: prefix, and ids 1 to 4 map to list indices 0 to 3;
                // the accessory is the bookmark's browser.
                EXPECT_EQ(row.accessory, w.bookmarks.list[size_t(row.id.mid(9).toInt() - 1)].browser);
            }
        }
    }
}

TEST(BookmarkResults, ReturnOpensOnlyAnAddressAndTheAlternateCopiesIt)
{
    BookmarkWorld w;
    std::vector<ResultItem> rows = BookmarkResults::results("", w.env);
    // Bank's url is not an address, so only three opens are logged for four rows.
    for (const ResultItem& row : rows)
        row.action();
    EXPECT_EQ(w.desktop.calls, (QStringList{"open https://www.forecast.example/today", "open https://cooking.example/",
                                            "open https://news.example/"}));
    // The alternate puts the bookmark's url on the clipboard.
    rows[1].alternateAction();
    EXPECT_EQ(w.desktop.copied, "https://cooking.example/");
    EXPECT_EQ(rows[0].alternateLabel, "Copy Link");
}

// All 45 bookmarks match page; the list is cut to 40 and the only used bookmark, last in the list,
// ranks first.
TEST(BookmarkResults, KeepsTheBestForty)
{
    SearchWorld w;
    for (int i = 0; i < 45; ++i)
        w.bookmarks.list.push_back({.id = QString::number(i), .title = "Page " + QString::number(i), .url = "https://p.example/"});
    w.use("bookmark:44", 1);
    const std::vector<ResultItem> rows = BookmarkResults::results("page", w.env);
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows.front().id, "bookmark:44");
}

// -- Processes

std::vector<ProcessInfoRow> processTable()
{
    // An editor (100) with two helpers below it, a lone daemon (200), a shell (300) with a child,
    // and two processes of equal CPU (400, 401).
    return {
        {.id = 100, .parent = 1, .name = "editor", .cpu = 10, .memoryBytes = 100 << 20},
        {.id = 101, .parent = 100, .name = "editor-helper", .cpu = 5, .memoryBytes = 50 << 20},
        {.id = 102, .parent = 101, .name = "editor-gpu", .cpu = 1, .memoryBytes = 10 << 20},
        {.id = 200, .parent = 1, .name = "daemon", .cpu = 12, .memoryBytes = 1 << 20},
        {.id = 300, .parent = 1, .name = "shell", .cpu = 0, .memoryBytes = 2 << 20},
        {.id = 301, .parent = 300, .name = "make", .cpu = 3, .memoryBytes = 3 << 20},
        {.id = 401, .parent = 1, .name = "twin-b", .cpu = 2, .memoryBytes = 5},
        {.id = 400, .parent = 1, .name = "twin-a", .cpu = 2, .memoryBytes = 5},
    };
}

// Maps pid 100 to an app with a desktop file, pid 200 to an app without one, and any other pid to
// no app.
ProcessResults::AppLookup editorApp()
{
    return [](std::int32_t pid) -> std::optional<ProcessResults::App> {
        if (pid == 100)
            return ProcessResults::App{"Text Editor", "/usr/share/applications/editor.desktop"};
        if (pid == 200)
            return ProcessResults::App{"Daemon", ""}; // running, but no desktop file
        return std::nullopt;
    };
}

TEST(ProcessResults, OrderAndSelection)
{
    struct Case {
        const char* query;
        bool appsOnly;
        ProcessSort sort;
        QStringList expected;
    };
    // Both sorts run high to low, with ties broken by ascending pid, so twin-a 400 comes before
    // twin-b 401 though it is listed after it. Apps only keeps just pid 100, because pid 200's app
    // has no desktop file.
    const Case cases[] = {
        {"", false, ProcessSort::cpu, {"proc:200", "proc:100", "proc:101", "proc:301", "proc:400", "proc:401", "proc:102", "proc:300"}},
        {"", false, ProcessSort::memory, {"proc:100", "proc:101", "proc:102", "proc:301", "proc:300", "proc:200", "proc:400", "proc:401"}},
        {"", true, ProcessSort::cpu, {"proc:100"}}, // only apps with a desktop file
        {"text ed", false, ProcessSort::cpu, {"proc:100"}}, // the app's name, not the process name
        {"301", false, ProcessSort::cpu, {"proc:301"}},     // a process id lists its process
        {"  twin  ", false, ProcessSort::cpu, {"proc:400", "proc:401"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(ProcessResults::rows(processTable(), QString::fromUtf8(c.query), c.appsOnly, c.sort, editorApp())), c.expected)
            << c.query << " " << c.appsOnly;
}

TEST(ProcessResults, AppRowsAddTheirMembersFigures)
{
    // The app row sums its whole subtree, including the grandchild 102: CPU 10 + 5 + 1 = 16 and
    // memory 100 + 50 + 10 = 160 MB, over 3 processes.
    const std::vector<ResultItem> apps = ProcessResults::rows(processTable(), "", true, ProcessSort::cpu, editorApp());
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].title, "Text Editor");
    EXPECT_EQ(apps[0].subtitle, "3 processes · PID 100");
    EXPECT_EQ(apps[0].processCPU, 16.0);
    EXPECT_EQ(apps[0].processMemory, "160 MB");
    EXPECT_EQ(apps[0].icon, ItemIcon::file("/usr/share/applications/editor.desktop"));
    EXPECT_EQ(apps[0].primaryLabel, "Inspect");

    // A single member gives the singular process in the subtitle.
    std::vector<ProcessInfoRow> lone = {{.id = 7, .parent = 1, .name = "solo", .cpu = 1}};
    const auto soloApp = [](std::int32_t) { return std::optional<ProcessResults::App>({"Solo", "/solo.desktop"}); };
    EXPECT_EQ(ProcessResults::rows(lone, "", true, ProcessSort::cpu, soloApp)[0].subtitle, "1 process · PID 7");

    // Without appsOnly, daemon is a plain process row: PID only, a gear symbol and no highlights.
    const std::vector<ResultItem> plain = ProcessResults::rows(processTable(), "daemon", false, ProcessSort::cpu, editorApp());
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].subtitle, "PID 200");
    EXPECT_EQ(plain[0].icon, ItemIcon::symbol("gearshape.2"));
    EXPECT_TRUE(plain[0].highlights.empty());
}

// -- Settings panes

TEST(SettingsPaneResults, NameMatchesFirstThenKeywordsAtThirty)
{
    FakeSettingsPanes panes;
    // The last list of each pane holds its keywords, which the queries below match on.
    panes.panes = {{"Wi-Fi", {"settings", "wifi"}, "wifi", {"wireless", "internet"}},
                   {"Sound", {"settings", "sound"}, "speaker.wave.2", {"audio", "volume"}},
                   {"Displays", {"settings", "display"}, "display", {"monitor", "screen"}},
                   {"Screen Lock", {"settings", "lock"}, "lock", {"password"}}};
    struct Case {
        const char* query;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {"pane:Wi-Fi", "pane:Sound", "pane:Displays", "pane:Screen Lock"}},
        {"Vol", {"pane:Sound"}},               // keyword prefix, any case
        {"screen", {"pane:Screen Lock", "pane:Displays"}}, // the name match outranks the keyword
        {"xyz", {}},
    };
    SearchWorld w;
    for (const Case& c : cases)
        EXPECT_EQ(ids(SettingsPaneResults::results(QString::fromUtf8(c.query), panes, w.env)), c.expected) << c.query;

    // A keyword match carries no highlights; the usage key is pane:<name>, and running the row
    // opens the pane by its name.
    const std::vector<ResultItem> rows = SettingsPaneResults::results("vol", panes, w.env);
    EXPECT_TRUE(rows[0].highlights.empty());
    EXPECT_EQ(rows[0].usageKey, "pane:Sound");
    EXPECT_EQ(rows[0].subtitle, "Settings");
    rows[0].action();
    EXPECT_EQ(panes.opened, QStringList{"Sound"});
}

// -- Screen time

struct UsageWorld : SearchWorld {
    BreakDesktop breakDesktop;
    // Screen usage store on the world's database and clock, so the fixture rows inserted below are
    // what it reads.
    ScreenUsageStore screen{db, clock};

    explicit UsageWorld(bool filled = true)
    {
        env.desktop = &breakDesktop;
        apps.list = {{.name = "Firefox", .path = "/usr/share/applications/firefox.desktop", .desktopId = "firefox"}};
        if (!filled)
            return;
        QFile file(pelko::test::sourcePath(QStringLiteral("tests/fixtures/search/screen_usage.sql")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Only lines starting with INSERT are executed; every other line of the fixture file is
        // skipped.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("INSERT"))
                db->execute(QString::fromUtf8(line));
        }
    }
};

TEST(ScreenUsageResults, EmptyQueryShowsTheDayTheWeekAndTheBreak)
{
    UsageWorld w;
    const std::vector<ResultItem> rows = ScreenUsageResults::results("", w.env, &w.screen);
    // The summary and the break come first, then one row per app; ghost has no installed app.
    EXPECT_EQ(ids(rows), (QStringList{"usage:summary", "usage:break", "usage:firefox", "usage:org.gnome.Terminal", "usage:ghost"}));
    EXPECT_EQ(rows[0].title, "2h today");
    EXPECT_EQ(rows[0].subtitle, "▂▁▁▅▁█▅  8h 30m this week · counts only while you are typing or clicking");
    EXPECT_EQ(rows[1].subtitle, "5 minutes, a card you can dismiss");
    // Shares are of today's 2h: 65 of 120 minutes rounds to 54%, and 45 of 120 rounds to 38%.
    EXPECT_EQ(rows[2].subtitle, "1h 5m · 54% of today");
    EXPECT_EQ(rows[3].subtitle, "45m · 38% of today");
    EXPECT_EQ(rows[2].icon, ItemIcon::file("/usr/share/applications/firefox.desktop"));
    EXPECT_EQ(rows[2].accessory, "Open");
    EXPECT_EQ(rows[4].icon, ItemIcon::symbol("app")); // no app for it
    EXPECT_FALSE(rows[4].accessory.has_value());

    // Only the first app row launches anything, and a single hide is logged across both actions.
    rows[2].action();
    rows[4].action(); // opens nothing
    EXPECT_EQ(w.apps.launched, QStringList{"/usr/share/applications/firefox.desktop"});
    EXPECT_EQ(w.breakDesktop.calls, QStringList{"hide"});
}

TEST(ScreenUsageResults, FilterListsMatchingAppsWithSharesOfTheWholeDay)
{
    UsageWorld w;
    const std::vector<ResultItem> rows = ScreenUsageResults::results(" ghost ", w.env, &w.screen);
    ASSERT_EQ(ids(rows), QStringList{"usage:ghost"});
    // A filter still measures shares against the whole day: 10 of 120 minutes rounds to 8%.
    EXPECT_EQ(rows[0].subtitle, "10m · 8% of today");
    EXPECT_FALSE(rows[0].highlights.empty());
}

TEST(ScreenUsageResults, EmptyStoreAndTheWeekBarsEdges)
{
    struct Case {
        bool store;
        std::vector<std::pair<const char*, int>> days; // day, seconds
        const char* title;
        const char* bar;
    };
    // An empty store and no store both give the lowest bar for all seven days; a single day of 1
    // second is the week's largest and so is drawn full.
    const Case cases[] = {
        {true, {}, "under a minute today", "▁▁▁▁▁▁▁"},
        {false, {}, "under a minute today", "▁▁▁▁▁▁▁"},
        {true, {{"2025-12-30", 1}}, "under a minute today", "▁▁▁▁█▁▁"}, // a largest day of 1 second is full
    };
    for (const Case& c : cases) {
        UsageWorld w(false);
        for (const auto& [day, seconds] : c.days)
            w.db->execute("INSERT INTO screen_usage (day, bundle, name, seconds) VALUES (?, 'x', 'X', ?)", {QString(day), seconds});
        // A null store is handled like an empty one.
        const std::vector<ResultItem> rows = ScreenUsageResults::results("", w.env, c.store ? &w.screen : nullptr);
        ASSERT_EQ(ids(rows), (QStringList{"usage:summary", "usage:break"}));
        EXPECT_EQ(rows[0].title, c.title);
        EXPECT_TRUE(rows[0].subtitle->startsWith(QString::fromUtf8(c.bar))) << rows[0].subtitle->toStdString();
    }
}

TEST(ScreenUsageResults, BreakUsesTheSettingsAtRunTime)
{
    UsageWorld w(false);
    w.prefs.setInt("usageBreakLength", 90); // clamped to 30
    w.prefs.setBool("usageBreakStrict", true);
    const std::vector<ResultItem> rows = ScreenUsageResults::results("", w.env, &w.screen);
    EXPECT_EQ(rows[1].subtitle, "30 minutes, covering every screen");
    // The length is read again when the action runs, so the later 10 is used, while the subtitle
    // kept the clamped value from when the rows were built.
    w.prefs.setInt("usageBreakLength", 10);
    rows[1].action();
    EXPECT_EQ(w.breakDesktop.calls, (QStringList{"hide", "break strict 10"}));

    w.breakDesktop.calls.clear();
    w.breakDesktop.canBreak = false;
    // When the desktop refuses the break, the panel is shown again at root and a status explains
    // why.
    rows[1].action();
    EXPECT_EQ(w.breakDesktop.calls, (QStringList{"hide", "break strict 10", "show root:"}));
    EXPECT_EQ(w.breakDesktop.status, "Breaks are not available on this system yet.");
}

} // namespace
} // namespace pelko
