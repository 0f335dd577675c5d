/*
 * Tests the launchpad's ordering rules, the app browser's ordering, and the launchpad window
 * driven through AppsWorld. LaunchpadOrder::shown turns an app list, a filter, a sort and Inputs
 * into display rows. The Inputs are pinned paths, hidden paths, a category function and a usage
 * bonus. Category headings come back as entries that isHeading recognises, and names() marks them
 * with "# " so one string list checks rows and headings together. The window test scans three
 * apps, then drives the filter field, the sort setter and launch by row, checking the stored sort
 * and the runner's calls.
 */
#include "AppsFixture.h"

#include "app/Apps/AppBrowser.h"
#include "app/Apps/LaunchpadWindow.h"
#include "core/apps/AppCategories.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;
using LaunchpadOrder::Sort;

namespace {

QStringList names(const std::vector<AppEntry>& shown)
{
    QStringList out;
    for (const AppEntry& entry : shown)
        out << (LaunchpadOrder::isHeading(entry) ? "# " + entry.name : entry.name);
    return out;
}

// Hidden's path is in the hidden set of inputs(), so it never appears in any expected list.
const std::vector<AppEntry> kApps = {
    {.name = "zeta", .path = "/z"},    {.name = "Alpha", .path = "/a"}, {.name = "Mail", .path = "/m"},
    {.name = "Paint", .path = "/p"},   {.name = "Chess", .path = "/c"}, {.name = "Gym", .path = "/g"},
    {.name = "Hidden", .path = "/h"},
};

// /m and /z are pinned in that order. /z and /h have no category and fall back to Other, and /a
// names Other outright. Only Chess and Paint get a bonus, both 10.
LaunchpadOrder::Inputs inputs()
{
    const QHash<QString, QString> categories = {{"/p", "Graphics & Design"}, {"/g", "Health & Fitness"},
                                                {"/c", "Games"},             {"/m", "Productivity"},
                                                {"/a", "Other"}};
    return LaunchpadOrder::Inputs{
        .pinned = {"/m", "/z"},
        .hidden = {"/h"},
        .category = [categories](const AppEntry& app) { return categories.value(app.path, AppCategories::kOther); },
        .bonus = [](const AppEntry& app) { return app.path == "/c" ? 10.0 : app.path == "/p" ? 10.0 : 0.0; },
    };
}

} // namespace

TEST(LaunchpadOrder, EverySortOrder)
{
    struct Case {
        const char* name;
        Sort sort;
        QString filter;
        QStringList shown;
    };
    // The name sort puts pins first in pin order (Mail, zeta), then the rest by name. Most-used
    // puts the two bonus-10 apps first, ties broken by name, then the others by name with pins not
    // lifted. The category sort lists headings alphabetically with Other last. The filter matches
    // letters in order, not only as a substring: "al" keeps Mail through its a and l.
    const std::vector<Case> cases = {
        {"name, pinned first", Sort::name, "", {"Mail", "zeta", "Alpha", "Chess", "Gym", "Paint"}},
        {"blank filter is no filter", Sort::name, " \t ", {"Mail", "zeta", "Alpha", "Chess", "Gym", "Paint"}},
        {"most used, then name", Sort::mostUsed, "", {"Chess", "Paint", "Alpha", "Gym", "Mail", "zeta"}},
        {"category, Other last", Sort::category, "",
         {"# Games", "Chess", "# Graphics & Design", "Paint", "# Health & Fitness", "Gym", "# Productivity", "Mail",
          "# Other", "Alpha", "zeta"}},
        {"filter ignores the sort and pins", Sort::category, "al", {"Alpha", "Mail"}},
        {"no match", Sort::name, "qqq", {}},
        {"category names are not searched", Sort::name, "games", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(LaunchpadOrder::shown(kApps, c.filter, c.sort, inputs())), c.shown) << c.name;

    LaunchpadOrder::Inputs noUsage = inputs();
    // Without a bonus function every app scores the same, so most-used falls back to plain name
    // order.
    noUsage.bonus = {};
    EXPECT_EQ(names(LaunchpadOrder::shown(kApps, "", Sort::mostUsed, noUsage)),
              (QStringList{"Alpha", "Chess", "Gym", "Mail", "Paint", "zeta"}));
    // A list holding only a hidden app yields no rows, not even a heading, under every sort.
    for (Sort sort : {Sort::name, Sort::mostUsed, Sort::category})
        EXPECT_TRUE(LaunchpadOrder::shown({{.name = "Hidden", .path = "/h"}}, "", sort, inputs()).empty());
}

TEST(LaunchpadOrder, StoredSortValues)
{
    // A missing value and out-of-range values such as 7 and -1 give the name sort.
    EXPECT_EQ(LaunchpadOrder::fromStored(std::nullopt), Sort::name);
    EXPECT_EQ(LaunchpadOrder::fromStored(1), Sort::mostUsed);
    EXPECT_EQ(LaunchpadOrder::fromStored(2), Sort::category);
    EXPECT_EQ(LaunchpadOrder::fromStored(7), Sort::name);
    EXPECT_EQ(LaunchpadOrder::fromStored(-1), Sort::name);
}

TEST(AppBrowserOrder, GroupsFilterByNameOrCategoryAndTieBreakByPath)
{
    // The two Vims share a name, so their paths decide the order. Misc has no category and lands
    // in Other, and /gone is excluded through the last argument of ordered.
    const std::vector<AppEntry> apps = {
        {.name = "Vim", .path = "/b/vim"}, {.name = "Vim", .path = "/a/vim"}, {.name = "Calc", .path = "/calc"},
        {.name = "Doom", .path = "/doom"},  {.name = "Misc", .path = "/misc"}, {.name = "Gone", .path = "/gone"},
    };
    const QHash<QString, QString> categories = {{"/b/vim", "Developer Tools"}, {"/a/vim", "Developer Tools"},
                                                {"/calc", "Utilities"},        {"/doom", "Games"}};
    const auto category = [&](const AppEntry& app) { return categories.value(app.path, AppCategories::kOther); };
    const auto show = [&](const QString& query, bool grouped) {
        QStringList out;
        for (const AppBrowser::Pair& pair : AppBrowser::ordered(apps, query, grouped, category, {"/gone"}))
            out << pair.category + ":" + pair.app->path;
        return out;
    };
    // Grouped order lists categories alphabetically with Other last and apps by name, then path,
    // inside each. Ungrouped order is by name alone, again with /a/vim before /b/vim.
    EXPECT_EQ(show("", true), (QStringList{"Developer Tools:/a/vim", "Developer Tools:/b/vim", "Games:/doom",
                                           "Utilities:/calc", "Other:/misc"}));
    EXPECT_EQ(show("", false), (QStringList{"Utilities:/calc", "Games:/doom", "Other:/misc", "Developer Tools:/a/vim",
                                            "Developer Tools:/b/vim"}));
    // Surrounding spaces and the newline are trimmed and case is ignored before the query is
    // matched.
    EXPECT_EQ(show("  util\n", true), QStringList{"Utilities:/calc"}) << "the start of a category title keeps its apps";
    // An excluded path stays out even when the query names its app.
    EXPECT_EQ(show("gone", true), QStringList{});
}

TEST(LaunchpadWindow, OpensFiltersSortsLaunchesAndCloses)
{
    AppsWorld w;
    // The expected headings show Paint's "Graphics" mapped to Graphics & Design and Chess's "Game"
    // to Games, while Notes, with no categories, goes to Other.
    ASSERT_TRUE(w.scanNow({scanned("Paint", "/s/paint.desktop", "paint", {"Graphics"}),
                           scanned("Chess", "/s/chess.desktop", "chess", {"Game"}),
                           scanned("Notes", "/s/notes.desktop", "notes")}));
    LaunchpadWindow window(w.services, nullptr);
    window.show();
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.panel()->windowTitle(), "Apps");
    EXPECT_EQ(names(window.shown()), (QStringList{"Chess", "Notes", "Paint"}));
    EXPECT_EQ(window.panel()->findChild<QListWidget*>()->count(), 3);

    window.filterField()->setText("pai");
    EXPECT_EQ(names(window.shown()), QStringList{"Paint"});
    window.filterField()->clear();
    // setSort both reorders the rows and stores the value in the launchpadSort preference.
    window.setSort(2);
    EXPECT_EQ(w.prefs.intValue("launchpadSort"), std::optional<qint64>(2));
    EXPECT_EQ(names(window.shown()), (QStringList{"# Games", "Chess", "# Graphics & Design", "Paint", "# Other", "Notes"}));

    // Row 0 is the Games heading and 99 is past the end; neither starts anything nor closes the
    // window.
    window.launch(0); // a heading
    window.launch(99);
    EXPECT_TRUE(window.isOpen());
    EXPECT_TRUE(w.runner.detachedCalls().empty());

    // Row 1 is Chess: one detached start, after which the window closes.
    window.launch(1);
    EXPECT_EQ(w.runner.detachedCalls().size(), 1u);
    EXPECT_FALSE(window.isOpen());

    // An out-of-range sort is stored as 0, the name sort, not as given.
    window.setSort(5);
    EXPECT_EQ(w.prefs.intValue("launchpadSort"), std::optional<qint64>(0));
    window.toggle();
    EXPECT_TRUE(window.isOpen());
    EXPECT_TRUE(window.filterField()->text().isEmpty()) << "a new panel starts unfiltered";
    window.toggle();
    EXPECT_FALSE(window.isOpen());
}
