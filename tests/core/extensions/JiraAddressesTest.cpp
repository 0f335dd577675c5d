// The Jira extension's site address and the addresses it opens under it.
#include "core/websearch/JiraAddresses.h"
#include "core/util/ConnectionFailure.h"

#include "support/EnglishLocale.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

class JiraAddresses : public test::EnglishLocaleTest {};

const QString kRefused = QStringLiteral(
    "failure: Enter your Jira HTTPS site address, without credentials, a query or a fragment. Include a context path only "
    "if your Jira server needs it.");

QString jiraSite(const QString& text)
{
    try {
        return JiraExtension::siteURL(text).toString(QUrl::FullyEncoded);
    } catch (const ConnectionFailure& failure) {
        return QStringLiteral("failure: ") + failure.message();
    }
}

TEST_F(JiraAddresses, SiteAddressesAreCheckedAndNormalised)
{
    struct Case {
        const char* name;
        QString text;
        QString site;
    };
    const Case cases[] = {
        {"a cloud site", "https://acme.atlassian.net", "https://acme.atlassian.net"},
        {"spaces, capitals and a context path", "  HTTPS://jira.example.com/jira/ \n", "https://jira.example.com/jira"},
        {"every trailing slash", "https://jira.example.com///", "https://jira.example.com"},
        {"a port", "https://jira.example.com:8443/", "https://jira.example.com:8443"},
        {"an IPv6 host", "https://[2001:db8::1]:8443/jira", "https://[2001:db8::1]:8443/jira"},
        {"a deeper context path", "https://example.com/tools/jira", "https://example.com/tools/jira"},
        {"plain http", "http://jira.example.com", kRefused},
        {"a script", "javascript:alert(1)", kRefused},
        {"no scheme", "jira.example.com", kRefused},
        {"a user name", "https://me@jira.example.com", kRefused},
        {"a user name and password", "https://me:secret@jira.example.com", kRefused},
        {"a query", "https://jira.example.com/?x=1", kRefused},
        {"an empty query", "https://jira.example.com/?", kRefused},
        {"a fragment", "https://jira.example.com/#frag", kRefused},
        {"an empty host", "https:///jira", kRefused},
        {"a parent path part", "https://jira.example.com/a/../b", kRefused},
        {"an encoded parent path part", "https://jira.example.com/%2e%2e/b", kRefused},
        {"a current path part", "https://jira.example.com/./jira", kRefused},
        {"empty", "", kRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jiraSite(c.text).toStdString(), c.site.toStdString()) << c.name;
}

TEST_F(JiraAddresses, EachSectionOpensItsDestinationUnderTheSite)
{
    const QString site = QStringLiteral("https://jira.example.com/jira");
    struct Case {
        const char* name;
        QString section;
        QString query;
        QString address;
    };
    const Case cases[] = {
        {"the site", "Open Jira", "ignored", site},
        {"the wiki", "Open Confluence", "", site + "/wiki"},
        {"a Confluence search", "Search Confluence", "  release notes ", site + "/wiki/search?text=release%20notes"},
        {"an empty Confluence search", "Search Confluence", "", site + "/wiki/search"},
        {"an issue key, upper-cased", "Search", " abc-12 ", site + "/browse/ABC-12"},
        {"a key with an underscore", "Search", "A_B2-7", site + "/browse/A_B2-7"},
        {"not a key: a word", "Search", "login page", site + "/secure/QuickSearch.jspa?searchString=login%20page"},
        {"not a key: a leading digit", "Search", "1AB-2", site + "/secure/QuickSearch.jspa?searchString=1AB-2"},
        {"not a key: more after the number", "Search", "AB-2 x", site + "/secure/QuickSearch.jspa?searchString=AB-2%20x"},
        {"an empty quick search", "Search", "", site + "/secure/QuickSearch.jspa?searchString="},
        {"my issues, whatever is typed", "My issues", "AB-1",
         site + "/issues/?jql=assignee%20%3D%20currentUser%28%29%20AND%20resolution%20%3D%20Unresolved%20ORDER%20BY%20updated%20DESC"},
        {"the active sprint", "Active sprint", "", site + "/issues/?jql=sprint%20in%20openSprints%28%29%20ORDER%20BY%20updated%20DESC"},
        {"a JQL search", "Search JQL", "project = AB + 1", site + "/issues/?jql=project%20%3D%20AB%20%2B%201"},
        {"an empty JQL search", "Search JQL", "", site + "/issues/"},
        {"another section", "Configure site", "x#y", site + "/secure/QuickSearch.jspa?searchString=x%23y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JiraExtension::destination(site, c.section, c.query).toString(QUrl::FullyEncoded).toStdString(),
                  c.address.toStdString())
            << c.name;

    EXPECT_EQ(JiraExtension::destination(QStringLiteral("https://acme.atlassian.net"), QStringLiteral("Search"),
                                         QStringLiteral("ab-3")).toString(),
              "https://acme.atlassian.net/browse/AB-3");
    EXPECT_THROW(JiraExtension::destination(QStringLiteral("http://acme.example"), QStringLiteral("Open Jira"), {}),
                 ConnectionFailure);
}

} // namespace
} // namespace pelko
