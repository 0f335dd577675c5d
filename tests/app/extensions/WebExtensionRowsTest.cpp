// The rows of the site searches, the web-page extensions and Jira, listed through the router as
// the app registers them, and what their actions open.
#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Extensions/JiraExtension.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/WebExtensions.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EnglishLocale.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

QStringList actionTitles(const ExtensionItem& row)
{
    QStringList titles;
    for (const ExtensionCommand& action : row.actions)
        titles << action.title;
    return titles;
}

struct WebExtensionRows : test::EnglishLocaleTest {
    FakeProcessRunner runner;
    ExtensionRouter router;
    std::unique_ptr<ExtensionWorkspace> workspace;

    void SetUp() override
    {
        test::EnglishLocaleTest::SetUp();
        registerWebExtensions(router, runner, prefs);
    }

    // The rows of one section for a query; the listing's failure lands in `failure`.
    const std::vector<ExtensionItem>& list(PelkoExtension extension, const QString& section, const QString& query)
    {
        workspace = std::make_unique<ExtensionWorkspace>(extension, query, router);
        workspace->setSection(section);
        workspace->refresh();
        return workspace->rows();
    }

    // One section's one row: what it shows and what each of its actions opens.
    struct RowCase {
        const char* name;
        PelkoExtension extension;
        QString section;
        QString query;
        QString id;
        QString title;
        std::optional<QString> detail; // unchecked when absent
        QStringList actions;
        QStringList opened;
    };
    void expectRow(const RowCase& c)
    {
        SCOPED_TRACE(c.name);
        const std::vector<ExtensionItem> rows = list(c.extension, c.section, c.query);
        ASSERT_EQ(rows.size(), 1u) << workspace->message().toStdString();
        EXPECT_EQ(rows[0].id, c.id);
        EXPECT_EQ(rows[0].title, c.title);
        if (c.detail) {
            EXPECT_EQ(rows[0].detail, *c.detail);
        }
        EXPECT_EQ(actionTitles(rows[0]), c.actions);
        EXPECT_EQ(opened(rows[0]), c.opened);
    }

    // What Return on a row hands to xdg-open, one run per action.
    QStringList opened(const ExtensionItem& row)
    {
        QStringList urls;
        for (const ExtensionCommand& action : row.actions) {
            const std::size_t before = runner.detachedCalls().size();
            workspace->execute(action);
            const std::vector<DetachedRequest> calls = runner.detachedCalls();
            urls << (calls.size() > before ? calls.back().arguments.join(u' ') : QStringLiteral("nothing"));
        }
        return urls;
    }
};

TEST_F(WebExtensionRows, EveryOneOfTheFourteenExtensionsHasItsBuilder)
{
    using E = PelkoExtension;
    for (E extension : {E::github, E::devdocs, E::packages, E::workspace, E::trello, E::asana, E::figma, E::inspiration,
                        E::icons, E::webSearch, E::gif, E::fonts, E::npm, E::unsplash, E::jira})
        EXPECT_TRUE(router.hasBuilder(extension)) << PelkoExtensions::rawValue(extension).toStdString();
    EXPECT_FALSE(router.hasBuilder(E::homebrew));
}

TEST_F(WebExtensionRows, ASiteSearchShowsItsHelpItsSearchOrItsPage)
{
    using E = PelkoExtension;
    const RowCase cases[] = {
        {"a search with a query", E::github, "Search code", "  foo bar ", "github.Search code.search",
         "Search Search code for “foo bar”",
         "Search code on GitHub; sign in for the full index. Opens in your browser, in your own session.",
         {"Search Search code"}, {"https://github.com/search?q=foo%20bar&type=code"}},
        {"a search without one", E::github, "Search code", " ", "github.Search code.help", "Search Search code",
         "Search code on GitHub; sign in for the full index. Type what to look for; Return opens it in your browser.", {}, {}},
        {"an unknown section is the first entry", E::trello, "Nowhere", "x", "trello.Search.search", "Search Search for “x”",
         "Boards and cards in Trello. Opens in your browser, in your own session.", {"Search Search"},
         {"https://trello.com/search?q=x"}},
        {"a page", E::trello, "Open Trello", "ignored", "trello.Open Trello", "Open Trello",
         "Your boards. Opens in your browser.", {"Open in Browser"}, {"https://trello.com/"}},
        {"a page whose app Linux lacks", E::icons, "SF Symbols", "", "icons.SF Symbols", "SF Symbols",
         "Apple's SF Symbols app when installed, otherwise the download page. Opens in your browser.", {"Open in Browser"},
         {"https://developer.apple.com/sf-symbols/"}},
        {"Figma's home opens in the browser", E::figma, "Open Figma", "", "figma.Open Figma", "Open Figma",
         "Your files and teams on figma.com. Opens in your browser.", {"Open in Browser"}, {"https://www.figma.com/"}},
        {"a fragment search", E::devdocs, "DevDocs", "array map", "devdocs.DevDocs.search", "Search DevDocs for “array map”",
         "Many languages and frameworks in one place. Opens in your browser, in your own session.", {"Search DevDocs"},
         {"https://devdocs.io/#q=array%20map"}},
        {"YouTube", E::webSearch, "YouTube", "cats", "webSearch.YouTube.search", "Search YouTube for “cats”",
         "Videos on YouTube. Opens in your browser, in your own session.", {"Search YouTube"},
         {"https://www.youtube.com/results?search_query=cats"}},
    };
    for (const RowCase& c : cases)
        expectRow(c);
}

TEST_F(WebExtensionRows, AWebPageExtensionShowsItsDirectSearchOrHelpRow)
{
    using E = PelkoExtension;
    const RowCase cases[] = {
        {"the direct section wins over the query", E::gif, "Trending GIFs", "cats", "gif.trending", "Trending GIFs on GIPHY",
         "Browse and copy GIFs in your browser.", {"Open GIPHY"}, {"https://giphy.com/"}},
        {"a GIF search", E::gif, "Search GIFs", "happy dance", "gif.search", "Search GIPHY for “happy dance”",
         "Browse and copy matching GIFs in your browser · no API key needed.", {"Search GIPHY"},
         {"https://giphy.com/search/happy%20dance"}},
        {"a photo search", E::unsplash, "Search Photos", "mountain sunset", "unsplash.search",
         "Search Unsplash for “mountain sunset”", std::nullopt, {"Search Unsplash"},
         {"https://unsplash.com/s/photos/mountain%20sunset"}},
        {"a font search, trimmed", E::fonts, "Search Fonts", "  Fira Code ", "fonts.search", "Search Google Fonts for “Fira Code”",
         std::nullopt, {"Search Google Fonts"}, {"https://fonts.google.com/?query=Fira%20Code"}},
        {"npm's home", E::npm, "Open npm", "", "npm.home", "Open npm", "Browse packages on npmjs.com.", {"Open npm"},
         {"https://www.npmjs.com/"}},
        {"a blank query shows the help", E::npm, "Search Packages", "  ", "npm.help", "Search for an npm package",
         "Type a package name or keyword, such as react or @types/node. Return opens npm in your browser.", {}, {}},
    };
    for (const RowCase& c : cases)
        expectRow(c);
}

TEST_F(WebExtensionRows, JiraShowsOnlyItsConfigureRowUntilASiteIsSaved)
{
    const std::vector<ExtensionItem>& unconfigured = list(PelkoExtension::jira, QStringLiteral("Search"), QStringLiteral("AB-1"));
    ASSERT_EQ(unconfigured.size(), 1u);
    EXPECT_EQ(unconfigured[0].id, QStringLiteral("jira.site"));
    EXPECT_EQ(actionTitles(unconfigured[0]), QStringList{"Configure Site"});

    // The configure action puts the site form on the workspace, and tells its change callback.
    int changes = 0;
    workspace->onChange = [&changes] { ++changes; };
    workspace->execute(unconfigured[0].actions[0]);
    ASSERT_TRUE(workspace->form());
    EXPECT_GE(changes, 1);
    const ExtensionEditForm form = *workspace->form();
    EXPECT_EQ(form.title, QStringLiteral("Jira site · no API token needed"));
    EXPECT_EQ(form.fields, (ExtensionEditForm::Values{{"Site URL", ""}}));
    EXPECT_TRUE(form.choices.empty());

    // Saving refuses a bad address with its message and stores nothing; a good one is stored
    // normalised.
    std::optional<QString> outcome = QStringLiteral("not called");
    form.save({{"Site URL", "https://me:secret@jira.example.com"}}, [&](std::optional<QString> failure) { outcome = failure; });
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->startsWith("Enter your Jira HTTPS site address")) << outcome->toStdString();
    EXPECT_FALSE(prefs.stringValue(JiraExtension::kSiteKey));
    form.save({}, [&](std::optional<QString> failure) { outcome = failure; });
    EXPECT_TRUE(outcome);
    form.save({{"Site URL", "  HTTPS://jira.example.com/jira/ "}}, [&](std::optional<QString> failure) { outcome = failure; });
    EXPECT_FALSE(outcome);
    EXPECT_EQ(prefs.stringValue(JiraExtension::kSiteKey), QStringLiteral("https://jira.example.com/jira"));
    EXPECT_EQ(JiraExtension::siteForm(prefs).fields, (ExtensionEditForm::Values{{"Site URL", "https://jira.example.com/jira"}}));
}

TEST_F(WebExtensionRows, JiraWithASiteOpensEachSectionsDestination)
{
    prefs.setString(JiraExtension::kSiteKey, QStringLiteral("https://jira.example.com/jira"));
    struct Case {
        const char* name;
        QString section;
        QString query;
        QStringList ids;
        QString title;
        QString opened;
    };
    const Case cases[] = {
        {"an issue key", "Search", "abc-12", {"jira.open", "jira.site"}, "abc-12", "https://jira.example.com/jira/browse/ABC-12"},
        {"an empty search", "Search", "", {"jira.open", "jira.site"}, "Search",
         "https://jira.example.com/jira/secure/QuickSearch.jspa?searchString="},
        {"spaces kept in the title", "Search", " login page ", {"jira.open", "jira.site"}, " login page ",
         "https://jira.example.com/jira/secure/QuickSearch.jspa?searchString=login%20page"},
        {"an empty JQL search", "Search JQL", "", {"jira.open", "jira.site"}, "Search JQL", "https://jira.example.com/jira/issues/"},
        {"configuring", "Configure site", "x", {"jira.site"}, "Configure Jira site", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ExtensionItem> rows = list(PelkoExtension::jira, c.section, c.query);
        QStringList ids;
        for (const ExtensionItem& row : rows)
            ids << row.id;
        ASSERT_EQ(ids, c.ids);
        EXPECT_EQ(rows[0].title, c.title);
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(actionTitles(rows[0]), QStringList{"Open in Jira"});
            EXPECT_EQ(opened(rows[0]), QStringList{c.opened});
        }
    }

    // A saved site that no longer passes makes the listing fail with the site message.
    prefs.setString(JiraExtension::kSiteKey, QStringLiteral("http://jira.example.com"));
    EXPECT_TRUE(list(PelkoExtension::jira, QStringLiteral("Search"), QStringLiteral("x")).empty());
    EXPECT_TRUE(workspace->message().startsWith("Enter your Jira HTTPS site address")) << workspace->message().toStdString();
}

} // namespace
} // namespace pelko
