/*
 * Drives RootSearch over a fixture world of apps, built-ins, commands, a snippet, bookmarks, a
 * note and emoji, and checks the order and content of the rows returned for typed queries. A table
 * of cases covers ranking across sources and the effects of aliases, learning, usage, pinning,
 * hiding and switched-off features. Further tests cover row fields, the result limit, the empty
 * field, the calculator and its memory, and copy actions. They also cover the static helpers
 * isDeliberate and yieldToSystemSettings. Each case builds a fresh SearchWorld, so prefs and usage
 * never carry over between cases.
 */
#include "SearchFixture.h"

#include "app/Search/RootSearch.h"

#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::testing;

namespace {

// Safari shares its prefix with two bookmarks of equal title, filled b2 before b1 so that the id
// tie-break shows. Terminal and Terminus share termin, and Firefox carries an alternate name. Only
// gh.sh is a list command, and the wifi topic lets a connection card match.
void fill(SearchWorld& w)
{
    w.apps.list = {
        {.name = "Safari", .path = "/apps/safari.desktop", .desktopId = "safari"},
        {.name = "Firefox", .path = "/apps/firefox.desktop", .desktopId = "firefox", .alternateNames = {"Web Browser"}},
        {.name = "Settings", .path = "/apps/org.gnome.Settings.desktop", .desktopId = "org.gnome.Settings"},
        {.name = "Terminal", .path = "/apps/term.desktop"},
        {.name = "Terminus", .path = "/apps/terminus.desktop", .desktopId = "terminus"},
    };
    w.builtins.list = {
        builtin("clipboard", "Clipboard History", {"clipboard"}),
        builtin("snippets", "Snippets", {"snippets"}),
        builtin("sys.empty-trash", "Empty Trash", {"trash"}),
        builtin("settings", "Pelko Settings", {"preferences"}),
        builtin("connection.wifi", "Wi-Fi", {"wifi"}),
        builtin("timers", "Timers", {"timer", "egg timer"}),
    };
    w.commands.list = {
        {.path = "/cmds/gh.sh", .manifest = {.name = "GitHub Repos", .keyword = QString("gh")}},
        {.path = "/cmds/clip.sh", .manifest = {.name = "clipboard history"}},
        {.path = "/cmds/docker", .manifest = {.name = "Docker Containers"}},
    };
    w.commands.listCommands = {"/cmds/gh.sh"};
    w.snippets.list = {{.name = "Signature", .body = "Best regards", .keyword = QString("sig")}};
    w.bookmarks.list = {{.id = "b2", .title = "Safari Guide", .url = "https://apple.example/guide", .browser = "Firefox"},
                        {.id = "b1", .title = "Safari Guide", .url = "https://www.apple.example/", .browser = "Firefox"}};
    w.notes.list = {{.id = "n1", .title = "Shopping list"}};
    w.emoji.list = {{"🍕", "pizza"}, {"🍝", "pizza pasta"}, {"🥧", "pizza pie"}};
    w.answers.topics.insert("wifi", "wifi");
}

// Returns a pointer into rows, so it stays valid only while that vector lives; it returns null
// when no row has the id.
const ResultItem* find(const std::vector<ResultItem>& rows, const QString& id)
{
    for (const ResultItem& row : rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

} // namespace

// Each case sets up what it needs on the fixture world, types a query and checks the rows that
// must lead the list (in order), the rows that must be absent, and an accessory.
TEST(RootSearch, RanksEverySourceInTheirOrder)
{
    // An empty setup is skipped. The accessory is compared only when accessoryOf is non-empty, and
    // a missing accessory reads as an empty string.
    struct Case {
        const char* name;
        std::function<void(SearchWorld&)> setup;
        QString query;
        QStringList leading{};
        QStringList absent{};
        QString accessoryOf{};
        QString accessory{};
    };
    // Only the leading rows are pinned down, so rows after them may change freely. For saf, the
    // app outranks its equal-title bookmarks, and b1 comes before b2 although b2 was filled first.
    // Five uses put Terminus ahead of Terminal for termin. The initials et do not offer Empty
    // Trash, while empty and tras do. Pizza matches three emoji but the pie is left out, because
    // at most two are listed.
    const std::vector<Case> cases = {
        {"calculator first", {}, "2+2", {"calc"}},
        {"app before its equal bookmarks, ties by id", {}, "saf",
         {"app:/apps/safari.desktop", "bookmark:b1", "bookmark:b2"}},
        {"exact alias once, at 1000",
         [](SearchWorld& w) { w.customizations.setAlias("ff", "app:firefox"); }, "ff",
         {"app:/apps/firefox.desktop"}, {}, "app:/apps/firefox.desktop", "Alias"},
        {"alias prefix",
         [](SearchWorld& w) { w.customizations.setAlias("foxy", "app:firefox"); }, "fo",
         {"app:/apps/firefox.desktop"}, {}, "app:/apps/firefox.desktop", "Alias · foxy"},
        {"aliased connection card once", [](SearchWorld& w) { w.customizations.setAlias("wifi", "builtin:connection.wifi"); },
         "wifi", {"builtin:connection.wifi"}, {}, "builtin:connection.wifi", "Alias"},
        {"connection card named by the query", {}, "wifi", {"builtin:connection.wifi"}},
        {"learned choice raises and marks the row",
         [](SearchWorld& w) { w.learning.record("ter", "app:terminus", w.clock.now()); }, "ter",
         {"app:/apps/terminus.desktop"}, {}, "app:/apps/terminus.desktop", "Learned"},
        {"usage raises an equal match", [](SearchWorld& w) { w.use("app:terminus", 5); }, "termin",
         {"app:/apps/terminus.desktop", "app:/apps/term.desktop"}},
        {"pinned app outranks", [](SearchWorld& w) { w.prefs.setStringList("pinnedApps", {"/apps/terminus.desktop"}); },
         "termin", {"app:/apps/terminus.desktop", "app:/apps/term.desktop"}},
        {"hidden app never listed", [](SearchWorld& w) { w.prefs.setStringList("hiddenApps", {"/apps/safari.desktop"}); },
         "saf", {"bookmark:b1"}, {"app:/apps/safari.desktop"}},
        {"alternate name without highlights", {}, "web brow", {"app:/apps/firefox.desktop"}},
        {"exact command keyword", {}, "gh", {"cmd:/cmds/gh.sh"}},
        {"hidden command", [](SearchWorld& w) { w.prefs.setStringList("hiddenItems", {"cmd:gh.sh"}); }, "gh", {},
         {"cmd:/cmds/gh.sh"}},
        {"command named like a built-in", {}, "clipboard", {"builtin:clipboard"}, {"cmd:/cmds/clip.sh"}},
        {"developer command", {}, "docker", {"cmd:/cmds/docker"}},
        {"developer command with the area off",
         [](SearchWorld& w) { w.prefs.setStringList("disabledFeatures", {"developer"}); }, "docker", {},
         {"cmd:/cmds/docker"}},
        {"snippet by keyword prefix", {}, "si", {"snippet:Signature"}},
        {"snippets switched off", [](SearchWorld& w) { w.prefs.setBool("searchSnippets", false); }, "si", {},
         {"snippet:Signature"}},
        {"destructive built-in by initials is not offered", {}, "et", {}, {"builtin:sys.empty-trash"}},
        {"destructive built-in by its title", {}, "empty", {"builtin:sys.empty-trash"}},
        {"destructive built-in by a title word", {}, "tras", {"builtin:sys.empty-trash"}},
        {"multi-word keyword", {}, "egg timer", {"builtin:timers"}},
        {"note", {}, "shop", {"note:n1"}},
        {"emoji, two at most", {}, "pizza", {}, {"emoji:🥧"}},
        {"one character lists no bookmark", {}, "s", {}, {"bookmark:b1", "bookmark:b2"}},
        {"emoji query with a space", {}, "pizza pie", {}, {"emoji:🍕", "emoji:🥧"}},
        {"system settings app before this app's settings", {}, "settings",
         {"app:/apps/org.gnome.Settings.desktop", "builtin:settings"}},
        {"an aliased settings row keeps its score",
         [](SearchWorld& w) { w.customizations.setAlias("settings", "builtin:settings"); }, "settings",
         {"builtin:settings", "app:/apps/org.gnome.Settings.desktop"}},
    };
    // A fresh world per case keeps one case's aliases, learning or prefs from reaching the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchWorld w;
        fill(w);
        if (c.setup)
            c.setup(w);
        const std::vector<ResultItem> rows = RootSearch(w.env).results(c.query);
        const QStringList found = ids(rows);
        // mid takes only as many found ids as the case leads with, so an empty leading list checks
        // nothing here.
        EXPECT_EQ(found.mid(0, int(c.leading.size())), c.leading) << qPrintable(found.join(", "));
        for (const QString& id : c.absent)
            EXPECT_FALSE(found.contains(id)) << qPrintable(id);
        // Comparing the size of a set of the ids with the list size catches any id listed twice.
        // The alias cases rely on this, because an aliased row must not also appear as a plain
        // match.
        EXPECT_EQ(QSet<QString>(found.begin(), found.end()).size(), found.size()) << "an id is listed twice";
        if (!c.accessoryOf.isEmpty()) {
            const ResultItem* row = find(rows, c.accessoryOf);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->accessory.value_or(""), c.accessory);
        }
    }
}

TEST(RootSearch, RowsCarryTheirSourcesFields)
{
    SearchWorld w;
    fill(w);
    // The query matches Firefox only through its alternate name, so no part of the title is
    // highlighted and the subtitle names the alternate instead.
    const std::vector<ResultItem> browser = RootSearch(w.env).results("web brow");
    ASSERT_FALSE(browser.empty());
    EXPECT_TRUE(browser.front().highlights.empty());
    EXPECT_EQ(browser.front().subtitle.value_or(""), "Also known as Web Browser");

    const std::vector<ResultItem> guide = RootSearch(w.env).results("safari gui");
    const ResultItem* bookmark = find(guide, "bookmark:b1");
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->subtitle.value_or(""), "Firefox · apple.example");
    w.prefs.setBool("privacyMode", true);
    const std::vector<ResultItem> privateGuide = RootSearch(w.env).results("safari gui");
    bookmark = find(privateGuide, "bookmark:b1");
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->subtitle.value_or(""), "Firefox");
}

TEST(RootSearch, KeepsTheLimitOfMaximumResults)
{
    struct Case {
        qint64 stored;
        int expected;
    };
    // The expected counts keep the stored limit within 4 to 30: 4 stays 4, 40 becomes 30 and 1
    // becomes 4. Names and paths are zero-padded to two digits, so the ids of tool00 to tool39
    // sort in number order.
    for (const Case& c : {Case{4, 4}, Case{40, 30}, Case{1, 4}}) {
        SearchWorld w;
        for (int i = 0; i < 40; ++i)
            w.apps.list.push_back({.name = QString("Tool %1").arg(i, 2, 10, QChar('0')),
                                   .path = QString("/apps/tool%1.desktop").arg(i, 2, 10, QChar('0'))});
        w.prefs.setInt("maximumResults", c.stored);
        const std::vector<ResultItem> rows = RootSearch(w.env).results("tool");
        EXPECT_EQ(int(rows.size()), c.expected) << c.stored;
        // Forty equal matches: the id decides.
        EXPECT_EQ(rows.front().id, "app:/apps/tool00.desktop");
    }
}

TEST(RootSearch, EmptyFieldListsRecents)
{
    SearchWorld w;
    fill(w);
    // Counts small enough that the frecency bonus stays below its cap and orders them.
    w.use("app:safari", 3);       // hidden by the user
    w.use("app:firefox", 2);
    w.use("cmd:gone.sh", 2);      // resolves to nothing
    w.use("builtin:clipboard", 1);
    // Hiding safari drops the most-used row, and the unresolved cmd:gone.sh is skipped. A query of
    // spaces counts as the empty field, whose list here ends with the snippets built-in and then a
    // tip row.
    w.prefs.setStringList("hiddenItems", {"app:safari"});
    EXPECT_EQ(ids(RootSearch(w.env).results("   ")),
              QStringList({"app:/apps/firefox.desktop", "builtin:clipboard", "builtin:snippets", "tip"}));

    // Setting emptyField to nothing turns the empty-field list off altogether.
    w.prefs.setString("emptyField", "nothing");
    EXPECT_TRUE(RootSearch(w.env).results("").empty());
}

TEST(RootSearch, CalculatorUsesAndRecallsTheLastAnswer)
{
    struct Case {
        const char* query;
        std::optional<double> last;
        QString title; // of the "calc" row, empty for none
        QString subtitle{};
    };
    // Numbers are grouped for display, so 1234.5 shows as 1,234.5. Division by zero gives an
    // Undefined row. Both ans and last answer give no row until a last answer exists; with 21
    // stored, ans*2 shows = 42. sin(30) giving 0.5 shows that angles are taken in degrees.
    const std::vector<Case> cases = {
        {"1234.5+0", std::nullopt, "= 1,234.5", "Press Return to copy"},
        {"1/0", std::nullopt, "Undefined", "Division by zero"},
        {"ans*2", std::nullopt, ""},
        {"ans*2", 21.0, "= 42"},
        {"last answer", std::nullopt, ""},
        {"last answer", 7.0, "= 7", "The last answer · use ans in a new sum"},
        {"sin(30)", std::nullopt, "= 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        SearchWorld w;
        // setLast with nullopt leaves no last answer.
        w.memory.setLast(c.last);
        const std::vector<ResultItem> rows = RootSearch(w.env).results(c.query);
        const ResultItem* calc = find(rows, "calc");
        if (c.title.isEmpty()) {
            EXPECT_EQ(calc, nullptr);
            continue;
        }
        ASSERT_NE(calc, nullptr);
        // Whenever a calc row exists, it must lead the list.
        EXPECT_EQ(rows.front().id, "calc");
        EXPECT_EQ(calc->title, c.title);
        if (!c.subtitle.isEmpty()) {
            EXPECT_EQ(calc->subtitle.value_or(""), c.subtitle);
        }
    }
}

// Return on the calculator and Ctrl+Return on a bookmark copy; the palette hides only when the
// clipboard took the text, and stays open on the refusal otherwise.
TEST(RootSearch, CopyingRowsHideThePaletteOnlyAfterACopy)
{
    struct Case {
        const char* query;
        const char* id;
        bool alternate;
        const char* copied;
    };
    // The calculator copies on its primary action. The bookmark copies its URL on its alternate
    // action.
    const Case cases[] = {
        {"2+3", "calc", false, "5"},
        {"safari gui", "bookmark:b1", true, "https://www.apple.example/"},
    };
    for (const Case& c : cases) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.query) + (refused ? ", refused" : ", taken"));
            SearchWorld w;
            fill(w);
            // Availability::no makes the fake clipboard refuse the copy, giving a reason.
            if (refused)
                w.desktop.copies = Availability::no(QStringLiteral("This needs an X11 session."));
            const std::vector<ResultItem> rows = RootSearch(w.env).results(QString::fromUtf8(c.query));
            const ResultItem* row = find(rows, QString::fromUtf8(c.id));
            ASSERT_NE(row, nullptr);
            if (c.alternate)
                row->alternateAction();
            else
                row->action();
            // A refused copy is still attempted, so copy is recorded, but hide is not, and copied
            // stays empty.
            EXPECT_EQ(w.desktop.calls, refused ? QStringList{"copy"} : (QStringList{"copy", "hide"}));
            EXPECT_EQ(w.desktop.copied, refused ? QString() : QString::fromUtf8(c.copied));
        }
    }
}

TEST(RootSearch, DeliberateQueries)
{
    struct Case {
        QString query;
        bool deliberate;
    };
    const QStringList keywords{"bin"};
    // Against the title Empty Trash and the keyword bin: title prefixes count even across the
    // space, as in emptytr and empty tr, and y t, which spans the space, also counts. tra counts
    // but tr does not, and the initials et and the fragments mpty and etr do not count. bi and
    // bins count through the keyword, so in this table a keyword needs fewer letters than a title
    // word.
    for (const Case& c : std::vector<Case>{{"emp", true},  {"emptytr", true}, {"empty tr", true}, {"tra", true},
                                           {"tr", false},  {"y t", true},     {"et", false},       {"bin", true},
                                           {"bins", true}, {"mpty", false},   {"etr", false},      {"bi", true}}) {
        EXPECT_EQ(RootSearch::isDeliberate(c.query, "Empty Trash", keywords), c.deliberate) << qPrintable(c.query);
    }
}

TEST(RootSearch, OwnSettingsYieldToTheSystemSettings)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, double>> rows; // id (usage key the same), score
        QSet<QString> aliased;
        std::vector<double> expected;
    };
    // Own-settings rows drop below the system's best row. In the first case, builtin:settings
    // falls from 90 to 49, one below the system's 50, and the Wi-Fi card falls by the same 41 to
    // 29. Rows already below stay as they are. A pane row counts as the system's, so
    // settings.general goes from 30 to 9. An aliased row keeps 1000, and with no system row
    // nothing changes.
    const std::vector<Case> cases = {
        {"lowered to one below", {{"app:org.gnome.Settings", 50}, {"builtin:settings", 90}, {"builtin:connection.wifi", 70}},
         {}, {50, 49, 29}},
        {"already below", {{"app:org.gnome.Settings", 95}, {"builtin:settings", 90}}, {}, {95, 90}},
        {"a pane counts as the system's", {{"builtin:pane.sound", 10}, {"builtin:settings.general", 30}}, {}, {10, 9}},
        {"aliased rows keep their score",
         {{"app:org.gnome.Settings", 50}, {"builtin:settings", 1000}}, {"builtin:settings"}, {50, 1000}},
        {"nothing of the system's", {{"builtin:settings", 90}}, {}, {90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScoredRow> rows;
        for (const auto& [id, score] : c.rows)
            rows.push_back({ResultItem{.id = id, .usageKey = id}, score});
        RootSearch::yieldToSystemSettings(rows, c.aliased);
        std::vector<double> scores;
        for (const ScoredRow& row : rows)
            scores.push_back(row.score);
        EXPECT_EQ(scores, c.expected);
    }
}
