// The web-search row that ends a root list nothing else answered, its set-up row and its
// searches elsewhere.
#include "app/Model/Features.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Search/WebSearchFallback.h"
#include "core/prefs/Preferences.h"
#include "support/EnglishLocale.h"
#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The card checks: "weather" asks for a live card, "battery" names a status card.
struct WebFallbackCards final : NoPaletteSources {
    // Only the exact text "weather" yields a live-card request; any other query, including one
    // with spaces or another case, gets none.
    std::optional<ConnectionRequest> connectionRequest(const QString& query) override
    {
        if (query == QLatin1StringView("weather"))
            return ConnectionRequest{.topic = "weather", .title = "Weather", .filter = {}};
        return std::nullopt;
    }
    std::optional<QString> systemStatusTopic(const QString& query) override
    {
        return query == QLatin1StringView("battery") ? std::optional<QString>(QStringLiteral("battery")) : std::nullopt;
    }
};

// Fixture on the English locale base, whose prefs backs the context. desktop records calls such as
// "open <address>", "hide" and "settings".
struct WebFallback : test::EnglishLocaleTest {
    testing::FakeDesktop desktop;
    WebFallbackCards cards;
    // Bundles this fixture's prefs, desktop and cards, built anew on each call.
    WebSearchFallback::Context context() { return {.prefs = prefs, .desktop = desktop, .cards = cards}; }
    std::vector<ResultItem> reconcile(std::vector<ResultItem> rows, const QString& query)
    {
        return WebSearchFallback::reconcile(std::move(rows), query, context());
    }
};

QStringList idsOf(const std::vector<ResultItem>& rows)
{
    QStringList ids;
    for (const ResultItem& row : rows)
        ids << row.id;
    return ids;
}

// Ids of a row's extra actions in order, used to check which searches elsewhere are offered.
QStringList actionIds(const ResultItem& row)
{
    QStringList ids;
    for (const ExtraAction& action : row.extraActions)
        ids << action.id;
    return ids;
}

TEST_F(WebFallback, TheRowStandsAloneAndOnlyWhereNothingElseAnswered)
{
    const QString web = QStringLiteral("fallback.web-search");
    const ResultItem earlier{.id = web, .title = "an earlier web row"};
    const ResultItem app{.id = "app:cats", .title = "Cats"};
    struct Case {
        const char* name;
        std::vector<ResultItem> rows;
        QString query;
        std::function<void(Preferences&)> setUp;
        QStringList ids;
        QString title;
    };
    // Together these cases show the rule. The web row appears only when no other row came and the
    // trimmed query is non-empty. A query a card claims gets no row unless built-in search is off.
    // An earlier web row is dropped or rebuilt. A custom engine without an HTTPS template
    // containing {query} turns the row into the set-up row under the same id.
    const Case cases[] = {
        {"nothing matched", {}, "zzqx", {}, {web}, "Search the web for “zzqx”"},
        {"the title shows the trimmed query", {}, "  cats \n", {}, {web}, "Search the web for “cats”"},
        {"another row is there", {app}, "cats", {}, {"app:cats"}, {}},
        {"an earlier web row goes when another row came", {earlier, app}, "cats", {}, {"app:cats"}, {}},
        {"an earlier web row is replaced", {earlier}, "dogs", {}, {web}, "Search the web for “dogs”"},
        {"spaces only", {}, "   ", {}, {}, {}},
        {"an empty list stays empty", {}, "", {}, {}, {}},
        {"a live card's query", {}, "weather", {}, {}, {}},
        {"a status card's topic", {}, "battery", {}, {}, {}},
        {"a card's query with built-ins off", {}, "weather", [](Preferences& p) { p.setBool("searchBuiltins", false); },
         {web}, "Search the web for “weather”"},
        {"a status topic with built-ins off", {}, "battery", [](Preferences& p) { p.setBool("searchBuiltins", false); },
         {web}, "Search the web for “battery”"},
        {"a custom engine without a template", {}, "cats", [](Preferences& p) { p.setString("webSearchEngine", "custom"); },
         {web}, "Set Up Web Search"},
        {"a custom engine with an http template", {}, "cats",
         [](Preferences& p) {
             p.setString("webSearchEngine", "custom");
             p.setString("webSearchTemplate", "http://search.example.org/?q={query}");
         },
         {web}, "Set Up Web Search"},
        {"an unknown engine is Google", {}, "cats", [](Preferences& p) { p.setString("webSearchEngine", "altavista"); },
         {web}, "Search the web for “cats”"},
    };
    // Each case gets fresh preferences and points Localization at them, so one case's set-up
    // cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences fresh;
        Localization::usePreferences(&fresh);
        if (c.setUp)
            c.setUp(fresh);
        // Passes this case's fresh prefs rather than the fixture's, while desktop and cards are
        // shared across cases.
        const std::vector<ResultItem> rows =
            WebSearchFallback::reconcile(c.rows, c.query, {.prefs = fresh, .desktop = desktop, .cards = cards});
        EXPECT_EQ(idsOf(rows), c.ids);
        // Only cases that name a title expect exactly one row and check its text.
        if (!c.title.isEmpty()) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows.front().title, c.title);
        }
    }
    // Hands Localization back to the fixture's preferences after the loop.
    Localization::usePreferences(&prefs);
}

TEST_F(WebFallback, TheWebRowOpensItsAddressThenHidesThePalette)
{
    prefs.setString("webSearchEngine", "duckDuckGo");
    // The query is trimmed, then percent-encoded: "+" becomes %2B, spaces %20, "&" %26 and "#"
    // %23, so none of them can split or end the query in the address.
    const std::vector<ResultItem> rows = reconcile({}, QStringLiteral(" a+b & c#d "));
    ASSERT_EQ(rows.size(), 1u);
    const ResultItem& row = rows.front();
    EXPECT_EQ(row.subtitle, QStringLiteral("DuckDuckGo · Opens in your default browser"));
    EXPECT_EQ(row.icon, ItemIcon::symbol("globe"));
    EXPECT_EQ(row.accessory, QStringLiteral("⏎"));
    EXPECT_EQ(row.primaryLabel, QStringLiteral("Search the Web"));
    // The row keeps no usage key and asks nothing of the palette after running. The action itself
    // opens the address, then hides.
    EXPECT_FALSE(row.usageKey);
    EXPECT_EQ(row.afterRun, ResultItem::AfterRun::nothing);
    row.action();
    EXPECT_EQ(desktop.calls, (QStringList{"open https://duckduckgo.com/?q=a%2Bb%20%26%20c%23d", "hide"}));

    prefs.setString("webSearchEngine", "custom");
    prefs.setString("webSearchTemplate", "https://search.example.org/?q={query}");
    // A valid HTTPS custom template gives a normal web row whose subtitle names Custom.
    EXPECT_EQ(reconcile({}, "cats").front().subtitle, QStringLiteral("Custom · Opens in your default browser"));
}

TEST_F(WebFallback, TheSetUpRowOpensTheSearchSettings)
{
    prefs.setString("webSearchEngine", "custom");
    // HTTPS and {query} are both present, yet the address carries a user name and password, and
    // that alone yields the set-up row.
    prefs.setString("webSearchTemplate", "https://u:p@search.example.org/?q={query}");
    const std::vector<ResultItem> rows = reconcile({}, QStringLiteral("cats"));
    ASSERT_EQ(rows.size(), 1u);
    const ResultItem& row = rows.front();
    EXPECT_EQ(row.subtitle, QStringLiteral("Your custom search URL needs an HTTPS address containing {query}."));
    EXPECT_EQ(row.icon, ItemIcon::symbol("gearshape"));
    EXPECT_TRUE(row.extraActions.empty());
    EXPECT_FALSE(row.accessory);
    // The set-up action stores "search" as the settings tab, hides, then opens settings, and never
    // opens an address.
    row.action();
    EXPECT_EQ(prefs.stringValue("settingsTab"), QStringLiteral("search"));
    EXPECT_EQ(desktop.calls, (QStringList{"hide", "settings"}));
    EXPECT_TRUE(std::none_of(desktop.calls.begin(), desktop.calls.end(), [](const QString& call) { return call.startsWith("open"); }));
}

TEST_F(WebFallback, SearchesElsewhereFollowTheFilesSwitch)
{
    // Expected order of the searches elsewhere, with the files search last.
    const QStringList all{"web.youtube", "web.wikipedia", "web.maps", "web.github", "web.files"};
    struct Case {
        const char* name;
        QSet<Feature> off;
        QStringList ids;
    };
    const Case cases[] = {
        {"everything on", {}, all},
        {"notes off", {Feature::notes}, all},
        {"notes and files off", {Feature::notes, Feature::files}, all.mid(0, 4)},
    };
    for (const Case& c : cases) {
        // Each case gives its full disabled set. Turning notes off alone changes nothing, while
        // turning files off as well drops web.files.
        Features(prefs).setDisabled(c.off);
        const std::vector<ResultItem> rows = reconcile({}, QStringLiteral("report"));
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(actionIds(rows.front()), c.ids) << c.name;
        // Ids these checks keep out of the list in every case.
        for (const char* reserved : {"web.appstore", "web.notes", "web.mail"})
            EXPECT_FALSE(actionIds(rows.front()).contains(reserved)) << c.name;
    }
}

TEST_F(WebFallback, ASearchElsewhereHidesThePaletteThenOpensItsSite)
{
    // An accented letter and "&" show the encoding: é goes out as its UTF-8 bytes, %C3%A9.
    const std::vector<ExtraAction> actions = WebSearchFallback::elsewhere(QStringLiteral("caf\u00E9 & -x"), context());
    ASSERT_EQ(actions.size(), 5u);
    struct Case {
        QString title;
        QString symbol;
        QString call;
    };
    const Case cases[] = {
        {"Search YouTube", "play.rectangle", "open https://www.youtube.com/results?search_query=caf%C3%A9%20%26%20-x"},
        {"Search Wikipedia", "book", "open https://en.wikipedia.org/w/index.php?search=caf%C3%A9%20%26%20-x"},
        {"Search Apple Maps", "map", "open https://maps.apple.com/?q=caf%C3%A9%20%26%20-x"},
        {"Search GitHub", "chevron.left.forwardslash.chevron.right", "open https://github.com/search?q=caf%C3%A9%20%26%20-x"},
        {"Search Files", "doc.text.magnifyingglass", "enter root:find caf\u00E9 & -x"},
    };
    // Calls are cleared before each action, so only that action's effects are compared.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        desktop.calls.clear();
        EXPECT_EQ(actions[i].title, cases[i].title);
        EXPECT_EQ(actions[i].symbol, cases[i].symbol);
        EXPECT_FALSE(actions[i].subtitle);
        actions[i].action();
        // The four site searches hide the palette before opening their address. The files search
        // only enters root mode with "find " and the raw, unencoded query, and hides nothing.
        const QStringList expected = i < 4 ? QStringList{"hide", cases[i].call} : QStringList{cases[i].call};
        EXPECT_EQ(desktop.calls, expected) << cases[i].title.toStdString();
    }
}

} // namespace
} // namespace pelko
