// The web-search engines and the one address rule they share.
#include "core/websearch/WebSearchEngine.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// An address comes out as its encoded text, or "none" when no URL is made, so every case compares
// a single string.
QString engineAddress(WebSearchEngine engine, const QString& query, const QString& custom = {})
{
    const std::optional<QUrl> url = WebSearchEngines::url(engine, query, custom);
    return url ? QString::fromLatin1(url->toEncoded()) : QStringLiteral("none");
}

TEST(WebSearchEngines, SevenEnginesWithTheirRawValuesAndLabels)
{
    QStringList raw;
    QStringList labels;
    // allCases gives the order checked below. Each raw value must read back to its own engine.
    for (WebSearchEngine engine : WebSearchEngines::allCases()) {
        raw << WebSearchEngines::rawValue(engine);
        labels << WebSearchEngines::label(engine);
        EXPECT_EQ(WebSearchEngines::fromRawValue(raw.back()), engine);
    }
    EXPECT_EQ(raw, QStringList({"google", "duckDuckGo", "bing", "brave", "ecosia", "kagi", "custom"}));
    EXPECT_EQ(labels, QStringList({"Google", "DuckDuckGo", "Bing", "Brave Search", "Ecosia", "Kagi", "Custom"}));
    // Raw values are matched by exact case: the label "Google" is not a raw value, and neither is
    // the empty string.
    EXPECT_FALSE(WebSearchEngines::fromRawValue(u"Google"));
    EXPECT_FALSE(WebSearchEngines::fromRawValue(u""));
    EXPECT_TRUE(WebSearchEngines::builtinTemplate(WebSearchEngine::duckDuckGo).endsWith("/?q={query}"));
    EXPECT_TRUE(WebSearchEngines::builtinTemplate(WebSearchEngine::google).endsWith("/search?q={query}"));
}

TEST(WebSearchEngines, EveryBuiltInEngineGivesAnHttpsAddressAndIgnoresTheCustomTemplate)
{
    for (WebSearchEngine engine : WebSearchEngines::allCases()) {
        if (engine == WebSearchEngine::custom)
            continue;
        // Built-in engines are handed a custom template and must not use it. Each must give https
        // on its own host with the query "q=cats".
        const std::optional<QUrl> url = WebSearchEngines::url(engine, QStringLiteral("cats"), QStringLiteral("https://evil.example/?q={query}"));
        ASSERT_TRUE(url) << WebSearchEngines::label(engine).toStdString();
        EXPECT_EQ(url->scheme(), "https");
        EXPECT_NE(url->host(), "evil.example");
        EXPECT_EQ(url->query(QUrl::FullyEncoded), "q=cats");
        // A query of nothing but whitespace gives no address.
        EXPECT_EQ(engineAddress(engine, QStringLiteral(" \n\t ")), "none");
    }
}

TEST(WebSearchEngines, QueriesAreEncodedAndTemplatesChecked)
{
    using E = WebSearchEngine;
    const QString google = QStringLiteral("https://www.google.com/search?q=");
    struct Case {
        const char* name;
        E engine;
        QString query;
        QString custom;
        QString address;
    };
    // A custom template is trimmed and must begin with lowercase "https". It must hold "{query}"
    // in exactly that case, and each placeholder is filled. The host must be present, with no user
    // information, not even an empty "@". The template must parse, and a query placed in the host
    // must not bring in a slash. Queries are trimmed too, and line breaks inside are escaped.
    const Case cases[] = {
        {"space and ampersand", E::google, "a b&c", {}, google + "a%20b%26c"},
        {"plus", E::google, "a+b", {}, google + "a%2Bb"},
        // The encoding escapes "-_.~" too, but QUrl writes the unreserved characters as themselves,
        // which the address's reader takes for the same text.
        {"the unreserved marks", E::google, "-_.~ x", {}, google + "-_.~%20x"},
        {"percent, hash, question mark and slash", E::google, "100% #1 ?/x", {}, google + "100%25%20%231%20%3F%2Fx"},
        {"trimmed, line breaks inside escaped", E::google, "  two\nlines \n", {}, google + "two%0Alines"},
        {"letters beyond ASCII arrive as UTF-8", E::google, "caf\u00E9", {}, google + "caf%C3%A9"},
        {"right-to-left text", E::google, "\u05E9\u05DC\u05D5\u05DD", {}, google + "%D7%A9%D7%9C%D7%95%D7%9D"},
        {"an emoji sequence", E::google, "\U0001F44D\U0001F3FD", {}, google + "%F0%9F%91%8D%F0%9F%8F%BD"},
        {"DuckDuckGo", E::duckDuckGo, "cats", {}, "https://duckduckgo.com/?q=cats"},
        {"custom", E::custom, "cats", "https://search.example.org/find?term={query}",
         "https://search.example.org/find?term=cats"},
        {"custom, trimmed", E::custom, "cats", "  https://search.example.org/?q={query}\n",
         "https://search.example.org/?q=cats"},
        {"custom, the placeholder twice", E::custom, "a b", "https://s.example.org/{query}?q={query}",
         "https://s.example.org/a%20b?q=a%20b"},
        {"custom, the placeholder in the host", E::custom, "test", "https://{query}.example.org/",
         "https://test.example.org/"},
        {"custom, a port", E::custom, "x", "https://s.example.org:8443/?q={query}", "https://s.example.org:8443/?q=x"},
        {"custom, a slash cannot reach the host", E::custom, "a/b", "https://{query}.example.org/", "none"},
        {"custom, empty", E::custom, "cats", "", "none"},
        {"custom, no placeholder", E::custom, "cats", "https://s.example.org/?q=", "none"},
        {"custom, the placeholder in another case", E::custom, "cats", "https://s.example.org/?q={QUERY}", "none"},
        {"custom, a missing brace", E::custom, "cats", "https://s.example.org/?q={query", "none"},
        {"custom, plain http", E::custom, "cats", "http://s.example.org/?q={query}", "none"},
        {"custom, a scheme in capitals", E::custom, "cats", "HTTPS://s.example.org/?q={query}", "none"},
        {"custom, another scheme", E::custom, "cats", "javascript:alert('{query}')", "none"},
        {"custom, user and password", E::custom, "cats", "https://u:p@h.example.org/?q={query}", "none"},
        {"custom, empty user information", E::custom, "cats", "https://@h.example.org/?q={query}", "none"},
        {"custom, no host", E::custom, "cats", "https:///?q={query}", "none"},
        {"custom, does not parse", E::custom, "cats", "https://exa mple.org/?q={query}", "none"},
        {"custom, only the placeholder", E::custom, "cats", "{query}", "none"},
        {"blank query", E::custom, "  ", "https://s.example.org/?q={query}", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engineAddress(c.engine, c.query, c.custom).toStdString(), c.address.toStdString()) << c.name;

    // A query of ten thousand characters stays one query item.
    const QString longQuery(10'000, u'x');
    // The escaped "&" keeps "y" out of a second query item, and all ten thousand characters stay
    // in the address.
    EXPECT_EQ(engineAddress(E::google, longQuery + QStringLiteral("&y")), google + longQuery + "%26y");
}

} // namespace
} // namespace pelko
