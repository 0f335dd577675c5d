// Quicklink records, the quicklinks file and finding a quicklink in a typed query.
#include "core/quicklinks/Quicklinks.h"

#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Runs a python3 program with `input` on its standard input; its standard output, or empty with a
// failure recorded when it did not succeed.
QByteArray runPython(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), program} + arguments);
    // The write channel is closed after the input so that a program reading its standard input to
    // the end sees end of file.
    python.write(input);
    python.closeWriteChannel();
    // After 20 seconds the process is killed and waited for, so no child is left running, and an
    // empty result goes back with the failure recorded.
    if (!python.waitForFinished(20000)) {
        python.kill();
        python.waitForFinished();
        ADD_FAILURE() << "python3 did not finish";
        return {};
    }
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    return python.readAllStandardOutput();
}

// Designated initializers must follow the member order of Quicklink, so the keyword, given first
// here, is placed last.
Quicklink link(const QString& keyword, const QString& name, const QString& url)
{
    return Quicklink{.name = name, .url = url, .keyword = keyword};
}

// The cases show the rules. Only a plain space (U+0020) separates the keyword from the argument.
// Leading and trailing tabs, no-break and wide spaces are trimmed, but line breaks are not. Letter
// case is ignored, yet ß is not expanded to ss. The whole keyword must be followed by a space or
// by the end of the query. An empty keyword never matches, and of two equal keywords the earlier
// one in the list wins.
TEST(Quicklinks, MatchFindsTheFirstKeywordFollowedByASpace)
{
    const std::vector<Quicklink> defaults = Quicklinks::defaults();
    const std::vector<Quicklink> own{
        link("docs", "First docs", "https://a.example/?q={query}"),
        link("docs", "Second docs", "https://b.example/?q={query}"),
        link("GH", "Hand-edited", "https://github.com/search?q={query}"),
        link("", "No keyword", "https://empty.example/?q={query}"),
        link(QStringLiteral("😀"), "Smile", "https://smile.example/{query}"),
        link(QStringLiteral("👩‍👩‍👧x"), "Family", "https://family.example/{query}"),
        link(QStringLiteral("ΟΔΟΣ"), "Street", "https://street.example/{query}"),
        link(QStringLiteral("straße"), "Street too", "https://strasse.example/{query}"),
    };
    struct Case {
        const char* name;
        const std::vector<Quicklink>* links;
        QString query;
        std::optional<QString> linkName; // absent: no match
        QString argument;
    };
    const Case cases[] = {
        {"the keyword alone", &defaults, "g", "Google", ""},
        {"any letter case, the argument as typed", &defaults, "G Tide Tables", "Google", "Tide Tables"},
        {"spaces around and between", &defaults, "  g   tides  ", "Google", "tides"},
        {"a longer word is another keyword", &defaults, "gx tides", std::nullopt, ""},
        {"a tab is no separator", &defaults, "g\ttides", std::nullopt, ""},
        {"a line break is no separator", &defaults, "g\ntides", std::nullopt, ""},
        {"a line break is not trimmed", &defaults, "g\n", std::nullopt, ""},
        {"tabs and other spaces are trimmed", &defaults, QStringLiteral("\t\u00A0g\u3000tides\u2003\t"), std::nullopt, ""},
        {"trimmed spaces around keyword alone", &defaults, QStringLiteral("\u2003\tyt\u00A0"), "YouTube", ""},
        {"a line break inside the argument stays", &defaults, "wiki a\nb", "Wikipedia", "a\nb"},
        {"empty", &defaults, "", std::nullopt, ""},
        {"spaces only", &own, QStringLiteral("  \t\u00A0 "), std::nullopt, ""},
        {"the first of two equal keywords", &own, "docs api", "First docs", "api"},
        {"a keyword stored in capitals", &own, "gh issues", "Hand-edited", "issues"},
        {"an empty keyword never matches", &own, "x", std::nullopt, ""},
        {"an emoji keyword", &own, QStringLiteral("😀 hi"), "Smile", "hi"},
        {"a keyword of a joined emoji and a letter", &own, QStringLiteral("👩‍👩‍👧X Ünïcode"), "Family", QStringLiteral("Ünïcode")},
        {"half of a joined emoji is not the keyword", &own, QStringLiteral("👩 x"), std::nullopt, ""},
        {"a final capital sigma lower-cases to the final form", &own, QStringLiteral("οδος athens"), "Street", "athens"},
        {"capitals match the sigma keyword", &own, QStringLiteral("ΟΔΟΣ Athens"), "Street", "Athens"},
        {"a sharp s has no single capital", &own, QStringLiteral("STRASSE x"), std::nullopt, ""},
        {"a sharp s matches itself", &own, QStringLiteral("Straße Berlin"), "Street too", "Berlin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Quicklinks::Match> found = Quicklinks::match(c.query, *c.links);
        // ASSERT_EQ ends the test on a mismatch, so found is dereferenced only when a match was
        // both expected and found.
        ASSERT_EQ(found.has_value(), c.linkName.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->link.name, *c.linkName);
        EXPECT_EQ(found->argument, c.argument);
    }
}

// Each hostile string is encoded both by urlFor and by Python's urllib.parse.quote with the safe
// set given, and the two must agree character for character. A query of "{query}" must come out
// encoded rather than replaced again, and "&lang=en" after the placeholder checks that the rest of
// the template is kept.
TEST(Quicklinks, QueriesAreEncodedLikePythonsQuoteWithTheQuerySafeSet)
{
    PELKO_REQUIRE_TOOL("python3");
    const QStringList hostile{
        QStringLiteral("a b&c"),
        QStringLiteral("100% + 1 = 2?"),
        QStringLiteral("path/with#fragment"),
        QStringLiteral("!$'()*,-.:;@_~"),
        QStringLiteral("\"<>\\^`{|}[]"),
        QStringLiteral("{query}"),
        QStringLiteral("é ü ß 日本語"),
        QStringLiteral("😀👩‍👩‍👧🇩🇪"),
        QStringLiteral("e\u0301 combining"),
        QStringLiteral("tab\tline\nreturn\r"),
        QString::fromUtf16(u"\u0001\u001f\u007f\u0000nul"),
        QStringLiteral("\u00A0\u2003\u3000\uFEFF"),
        QStringLiteral("\uFFFD\U0010FFFF"),
        QStringLiteral("%41%2F"),
        QString(300, u'x') + QStringLiteral("é"),
    };
    // The strings go to Python as one compact JSON array on standard input, so no argument quoting
    // touches them, and they come back as a JSON array in the same order.
    const QByteArray input = QJsonDocument(QJsonArray::fromStringList(hostile)).toJson(QJsonDocument::Compact);
    const QByteArray output = runPython(
        QStringLiteral("import json, sys, urllib.parse\n"
                       "print(json.dumps([urllib.parse.quote(s, safe=\"!$'()*,-.:;@_~\") for s in json.load(sys.stdin)]))"),
        {}, input);
    const QJsonArray expected = QJsonDocument::fromJson(output).array();
    // This guards the indexed loop below, because a failed Python run leaves output empty and
    // expected without elements.
    ASSERT_EQ(expected.size(), hostile.size()) << output.constData();
    const Quicklink search = link("s", "Search", "https://search.example/find?q={query}&lang=en");
    for (qsizetype i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(hostile[i].toStdString());
        const std::optional<QUrl> url = search.urlFor(hostile[i]);
        ASSERT_TRUE(url);
        // FullyEncoded keeps every escape as text, so the comparison is made against Python's
        // escaped output and not against decoded characters.
        EXPECT_EQ(url->toString(QUrl::FullyEncoded),
                  QStringLiteral("https://search.example/find?q=") + expected[i].toString() + QStringLiteral("&lang=en"));
    }
}

// Every "{query}" written in exactly that case takes the encoded query, and an empty query leaves
// nothing in its place. A template that makes no valid URL, such as one with a broken escape, an
// empty string, plain text or a leftover brace, gives nullopt.
TEST(Quicklinks, TemplatesTakeTheQueryInEveryPlaceholder)
{
    struct Case {
        const char* name;
        QString url;
        QString query;
        std::optional<QString> opened; // absent: not a URL
    };
    const Case cases[] = {
        {"the search default", Quicklinks::defaults().front().url, "a b&c", "https://www.google.com/search?q=a%20b%26c"},
        {"two placeholders", "https://x.example/{query}?q={query}", "a/b", "https://x.example/a%2Fb?q=a%2Fb"},
        // Braces are no URL characters, so a placeholder in another letter case spoils the address.
        {"other letter case is no placeholder", "https://x.example/?q={query}&t={Query}", "v", std::nullopt},
        {"no placeholder ignores the query", "https://x.example/home", "anything at all", "https://x.example/home"},
        {"an empty query removes the placeholder", "https://x.example/?q={query}", "", "https://x.example/?q="},
        {"not a URL", "not a url {query}", "x", std::nullopt},
        {"an empty template", "", "x", std::nullopt},
        {"a broken escape", "https://x.example/%zz{query}", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QUrl> url = link("k", "K", c.url).urlFor(c.query);
        // The message prints the URL that came out when none was expected.
        ASSERT_EQ(url.has_value(), c.opened.has_value()) << (url ? url->toString().toStdString() : "");
        if (url) {
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), *c.opened);
        }
    }
}

// parse accepts a file only when it is a single JSON array whose elements are all objects with
// string keyword, name and url. Any fault anywhere gives nullopt rather than the elements read so
// far. A leading byte-order mark and white space around the array are accepted, and members beyond
// the three are ignored.
TEST(Quicklinks, ParseReadsWholeFilesOrNothing)
{
    struct Case {
        const char* name;
        QByteArray json;
        std::optional<std::vector<Quicklink>> links;
    };
    const std::vector<Quicklink> one{link("g", "Google", "https://g.example/?q={query}")};
    // \/ is the JSON escape of a slash, so this element reads back with the url of one.
    const QByteArray element = R"({"keyword": "g", "name": "Google", "url": "https:\/\/g.example/?q={query}"})";
    const Case cases[] = {
        {"an empty array", "[]", std::vector<Quicklink>{}},
        {"one element", "[" + element + "]", one},
        {"extra members are ignored", R"([{"icon": 3, "url": "https://g.example/?q={query}", "name": "Google", "keyword": "g"}])", one},
        {"a byte-order mark", "\xEF\xBB\xBF[" + element + "]", one},
        {"white space around", " \r\n[ " + element + " ]\n\n", one},
        {"a template without a placeholder", R"([{"keyword": "h", "name": "Home", "url": "https://h.example"}])",
         std::vector<Quicklink>{link("h", "Home", "https://h.example")}},
        {"emoji keywords", "[{\"keyword\": \"\\ud83d\\ude00\", \"name\": \"Smile\", \"url\": \"x\"}]",
         std::vector<Quicklink>{link(QStringLiteral("😀"), "Smile", "x")}},
        {"a member missing", R"([{"keyword": "g", "url": "https://g.example"}])", std::nullopt},
        {"a number as a member", R"([{"keyword": 1, "name": "One", "url": "https://1.example"}])", std::nullopt},
        {"null as a member", R"([{"keyword": "n", "name": null, "url": "https://n.example"}])", std::nullopt},
        {"one bad element spoils the file", "[" + element + R"(, {"keyword": "b", "name": "B", "url": ["x"]}])", std::nullopt},
        {"an element that is not an object", "[" + element + ", \"g\"]", std::nullopt},
        {"an object on top", element, std::nullopt},
        {"a string on top", "\"[]\"", std::nullopt},
        {"a trailing comma", "[" + element + ",]", std::nullopt},
        {"a comment", "// mine\n[]", std::nullopt},
        {"a second document", "[] []", std::nullopt},
        {"empty contents", "", std::nullopt},
        {"a byte-order mark alone", "\xEF\xBB\xBF", std::nullopt},
        {"invalid UTF-8", "[{\"keyword\": \"\xff\", \"name\": \"N\", \"url\": \"u\"}]", std::nullopt},
        {"cut short", "[" + element.left(20), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quicklinks::parse(c.json), c.links);
    }
}

// Writing and reading back must give the same list, even with quotes, control characters, empty
// fields and emoji, and an empty list is written compactly as []. The default file is written
// indented, and Python's own JSON reader must find all twelve defaults in order.
TEST(Quicklinks, WrittenListsReadBackAndPythonReadsTheDefaultFile)
{
    PELKO_REQUIRE_TOOL("python3");
    const std::vector<Quicklink> hostile{
        link(QStringLiteral("😀"), QStringLiteral("Quote \" and \\ back"), QStringLiteral("https://x.example/a/b?q={query}")),
        link(QStringLiteral("tab\there"), QStringLiteral("line\nbreak\u0001"), QStringLiteral("")),
        link(QStringLiteral(""), QStringLiteral("Ünïcödé 日本"), QStringLiteral("{query}")),
    };
    for (const std::vector<Quicklink>* links : {&Quicklinks::defaults(), &hostile}) {
        const std::optional<QByteArray> json = Quicklinks::json(*links);
        ASSERT_TRUE(json);
        EXPECT_EQ(Quicklinks::parse(*json), *links);
    }
    EXPECT_EQ(Quicklinks::json({}), QByteArray("[]"));

    const QByteArray written = Quicklinks::defaultsJSON();
    // The expected start fixes the layout of the default file: a two-space indent, a space on each
    // side of the colon, members in the order keyword, name, url, and slashes escaped as \/.
    EXPECT_TRUE(written.startsWith(QByteArray("[\n"
                                           "  {\n"
                                           "    \"keyword\" : \"g\",\n"
                                           "    \"name\" : \"Google\",\n"
                                           "    \"url\" : \"https:\\/\\/www.google.com\\/search?q={query}\"\n"))) << written.left(200).constData();
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("quicklinks.json"));
    test::writeFile(path, written);
    // The script opens the file as UTF-8 and prints keyword, url and name joined by single spaces,
    // one entry per line.
    const QByteArray output = runPython(QStringLiteral("import json, sys\n"
                                                       "for entry in json.load(open(sys.argv[1], encoding='utf-8')):\n"
                                                       "    print(' '.join([entry['keyword'], entry['url'], entry['name']]))"),
                                        {path}, {});
    EXPECT_EQ(QString::fromUtf8(output), QStringLiteral("g https://www.google.com/search?q={query} Google\n"
                                                        "ddg https://duckduckgo.com/?q={query} DuckDuckGo\n"
                                                        "yt https://www.youtube.com/results?search_query={query} YouTube\n"
                                                        "wiki https://en.wikipedia.org/w/index.php?search={query} Wikipedia\n"
                                                        "maps https://maps.apple.com/?q={query} Apple Maps\n"
                                                        "so https://stackoverflow.com/search?q={query} Stack Overflow\n"
                                                        "mdn https://developer.mozilla.org/en-US/search?q={query} MDN Web Docs\n"
                                                        "npm https://www.npmjs.com/search?q={query} npm\n"
                                                        "github https://github.com/search?q={query} GitHub\n"
                                                        "apple https://developer.apple.com/search/?q={query} Apple Developer Docs\n"
                                                        "amazon https://www.amazon.com/s?k={query} Amazon\n"
                                                        "imdb https://www.imdb.com/find/?q={query} IMDb\n"));
}

TEST(Quicklinks, TextThatCannotBeUtf8IsNotWritten)
{
    // Half of a surrogate pair would turn into a replacement character, so the file would no
    // longer say what the list says.
    const QString half = QString(QChar(u'\xD83D'));
    // Keyword, name and url each take the lone high surrogate in turn, next to a valid first
    // entry, so the whole list is refused because of one bad field.
    for (const Quicklink& bad : {link(half, "n", "u"), link("k", half, "u"), link("k", "n", QStringLiteral("https://x/") + half)}) {
        SCOPED_TRACE(bad.name.toStdString() + " " + bad.url.toStdString());
        EXPECT_EQ(Quicklinks::json({Quicklinks::defaults().front(), bad}), std::nullopt);
    }
}

// A second k99999 is added after the 100000 entries. The upper-case query must still find the
// first one, Site 99999, with the rest of the query as its argument, while k100000 belongs to no
// entry.
TEST(Quicklinks, AHundredThousandEntriesAreReadAndSearchedInOrder)
{
    std::vector<Quicklink> many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        many.push_back(link(QStringLiteral("k%1").arg(i), QStringLiteral("Site %1").arg(i), QStringLiteral("https://s%1.example/{query}").arg(i)));
    many.push_back(link("k99999", "Later duplicate", "https://late.example"));
    const std::optional<QByteArray> json = Quicklinks::json(many);
    ASSERT_TRUE(json);
    const std::optional<std::vector<Quicklink>> read = Quicklinks::parse(*json);
    ASSERT_TRUE(read);
    // There are 100001 entries: the loop's 100000 plus the duplicate.
    ASSERT_EQ(read->size(), many.size());
    const std::optional<Quicklinks::Match> found = Quicklinks::match(QStringLiteral("K99999 last one"), *read);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->link.name, "Site 99999");
    EXPECT_EQ(found->argument, "last one");
    EXPECT_FALSE(Quicklinks::match(QStringLiteral("k100000"), *read));
}

} // namespace
} // namespace pelko
