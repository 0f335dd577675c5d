// The table of site searches, their addresses, and the four web-page extensions' addresses.
#include "core/websearch/SiteSearch.h"
#include "core/websearch/WebPageExtensions.h"
#include "core/util/ConnectionFailure.h"

#include "support/EnglishLocale.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

class SiteSearchTable : public test::EnglishLocaleTest {};

// The address of one entry for a query, or the failure's message.
QString siteAddress(PelkoExtension extension, const QString& section, const QString& query)
{
    for (const SiteSearch& search : SiteSearches::searches(extension)) {
        if (search.section != section)
            continue;
        try {
            return QString::fromLatin1(search.url(query).toEncoded());
        } catch (const ConnectionFailure& failure) {
            return QStringLiteral("failure: ") + failure.message();
        }
    }
    return QStringLiteral("no entry");
}

TEST_F(SiteSearchTable, FiftyOneEntriesInTenExtensions)
{
    std::size_t total = 0;
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        const std::vector<SiteSearch> searches = SiteSearches::searches(extension);
        EXPECT_EQ(SiteSearches::covers(extension), !searches.empty()) << PelkoExtensions::rawValue(extension).toStdString();
        total += searches.size();
        for (const SiteSearch& search : searches) {
            EXPECT_TRUE(search.url(QStringLiteral("x")).toString().startsWith("https://")) << search.section.toStdString();
            EXPECT_EQ(SiteSearches::isDirect(extension, search.section), !search.needsQuery);
        }
    }
    EXPECT_EQ(total, 51u);
    EXPECT_EQ(SiteSearches::sections(PelkoExtension::trello), QStringList({"Search", "Open Trello"}));
    EXPECT_EQ(SiteSearches::sections(PelkoExtension::webSearch),
              QStringList({"YouTube", "Wikipedia", "Amazon", "IMDb", "Reddit", "Google Images"}));
    EXPECT_EQ(SiteSearches::sections(PelkoExtension::packages).at(1), "crates.io");
    EXPECT_TRUE(SiteSearches::sections(PelkoExtension::homebrew).isEmpty());
    // The catalogue offers the table's sections.
    EXPECT_EQ(PelkoExtensions::sections(PelkoExtension::github), SiteSearches::sections(PelkoExtension::github));

    EXPECT_TRUE(SiteSearches::isDirect(PelkoExtension::github, QStringLiteral("Open GitHub")));
    EXPECT_FALSE(SiteSearches::isDirect(PelkoExtension::github, QStringLiteral("Search code")));
    EXPECT_FALSE(SiteSearches::isDirect(PelkoExtension::github, QStringLiteral("No such section")));
}

TEST_F(SiteSearchTable, EachBuilderWritesTheQueryWhereItsServiceReadsIt)
{
    using E = PelkoExtension;
    struct Case {
        const char* name;
        E extension;
        QString section;
        QString query;
        QString address;
    };
    const Case cases[] = {
        {"query items sorted by name, q before type", E::github, "Search code", "foo bar",
         "https://github.com/search?q=foo%20bar&type=code"},
        {"a plus reaches the service as %2B", E::github, "Search repositories", "c++",
         "https://github.com/search?q=c%2B%2B&type=repositories"},
        {"the query wins over an extra item", E::figma, "Search community", "icons",
         "https://www.figma.com/community/search?query=icons&resource_type=mixed&sort_by=relevancy"},
        {"separators stay inside the value", E::webSearch, "YouTube", "a&b=c#d",
         "https://www.youtube.com/results?search_query=a%26b%3Dc%23d"},
        {"DevDocs fragment", E::devdocs, "DevDocs", "array map", "https://devdocs.io/#q=array%20map"},
        {"Gmail fragment", E::workspace, "Search Gmail", "invoice 2024",
         "https://mail.google.com/mail/u/0/#search/invoice%202024"},
        {"a hash inside a fragment query", E::workspace, "Search Gmail", "a#b", "https://mail.google.com/mail/u/0/#search/a%23b"},
        {"Dribbble path", E::inspiration, "Dribbble", "logo design", "https://dribbble.com/search/logo%20design"},
        // QUrl writes an escaped "." as itself.
        {"a slash stays inside the path segment", E::icons, "Icons8", "a-b_c~d.e/f",
         "https://icons8.com/icons/set/a-b_c~d.e%2Ff"},
        {"a path with letters beyond ASCII", E::inspiration, "Dribbble", "caf\u00E9",
         "https://dribbble.com/search/caf%C3%A9"},
        {"a page ignores the query", E::github, "Open GitHub", "anything", "https://github.com/"},
        {"a new-document shortcut", E::workspace, "New Doc", "", "https://doc.new/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(siteAddress(c.extension, c.section, c.query).toStdString(), c.address.toStdString()) << c.name;
}

TEST_F(SiteSearchTable, WebPageExtensionsSearchTheirServiceOrOpenItsHome)
{
    using E = PelkoExtension;
    struct Case {
        const char* name;
        E extension;
        QString query;
        QString address;
    };
    const Case cases[] = {
        {"GIF path", E::gif, "happy dance", "https://giphy.com/search/happy%20dance"},
        {"photo path", E::unsplash, "mountain sunset", "https://unsplash.com/s/photos/mountain%20sunset"},
        {"a slash and a question mark in a path", E::unsplash, "a/b?c", "https://unsplash.com/s/photos/a%2Fb%3Fc"},
        {"font query item, trimmed", E::fonts, "  Fira Code ", "https://fonts.google.com/?query=Fira%20Code"},
        {"package query item with a plus", E::npm, "@types/node+x", "https://www.npmjs.com/search?q=%40types%2Fnode%2Bx"},
        {"home for a blank query", E::gif, " \n", "https://giphy.com/"},
        {"npm home", E::npm, "", "https://www.npmjs.com/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromLatin1(WebPageExtensions::searchURL(c.extension, c.query).toEncoded()).toStdString(),
                  c.address.toStdString())
            << c.name;
    EXPECT_TRUE(WebPageExtensions::service(E::gif));
    EXPECT_FALSE(WebPageExtensions::service(E::github));
    EXPECT_EQ(PelkoExtensions::sections(E::npm),
              QStringList({WebPageExtensions::service(E::npm)->searchSection, WebPageExtensions::service(E::npm)->directSection}));
}

} // namespace
} // namespace pelko
