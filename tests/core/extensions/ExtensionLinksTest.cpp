// The extensions' web addresses and the names they put on a package tool's command line.
#include "core/extensions/ExtensionLinks.h"
#include "core/util/ConnectionFailure.h"

#include "support/EnglishLocale.h"
#include "support/Requirements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace pelko {
namespace {

using LinkQuery = std::map<QString, QString>;

class ExtensionLinks : public test::EnglishLocaleTest {};

// The address webURL gives, or the message of the failure it throws.
QString linkOutcome(const QString& base, const LinkQuery& query)
{
    try {
        return QString::fromLatin1(LocalExtensions::webURL(base, query).toEncoded());
    } catch (const ConnectionFailure& failure) {
        return QStringLiteral("failure: ") + failure.message();
    }
}

TEST_F(ExtensionLinks, WebAddressesAreHttpsWithTheirQueryEncoded)
{
    const QString refused = QStringLiteral("failure: Use a valid HTTPS service URL.");
    struct LinkCase {
        const char* name;
        QString base;
        LinkQuery query;
        QString outcome;
    };
    const LinkCase cases[] = {
        {"plain http", "http://example.com/search", {{"q", "x"}}, refused},
        {"a scheme in capitals", "HTTPS://example.com/search", {}, refused},
        {"a scheme partly in capitals", "Https://example.com/search", {{"q", "x"}}, refused},
        {"a user name", "https://user@example.com/", {}, refused},
        {"a user name and password", "https://user:secret@example.com/", {{"q", "x"}}, refused},
        {"a password alone", "https://:secret@example.com/", {}, refused},
        {"empty user information", "https://@example.com/", {}, refused},
        {"no host", "https:example.com", {}, refused},
        {"an empty host", "https:///search", {}, refused},
        {"nothing", "", {}, refused},
        {"no address at all", "example.com/search", {}, refused},
        {"a space in the host", "https://exa mple.com/", {}, refused},
        {"a space before the scheme", " https://example.com/", {}, refused},
        {"a port out of range", "https://example.com:99999/", {}, refused},
        {"another scheme", "ftp://example.com/", {}, refused},

        {"a port", "https://example.com:8443/search", {{"q", "cats"}}, "https://example.com:8443/search?q=cats"},
        {"an IPv6 host", "https://[2001:db8::1]/s", {{"q", "x"}}, "https://[2001:db8::1]/s?q=x"},
        {"an IPv6 host and a port", "https://[::1]:8443/", {}, "https://[::1]:8443/"},
        {"no query at all", "https://example.com", {}, "https://example.com"},
        {"keys in order, plus encoded", "https://example.com/search", {{"q", "a+b"}, {"a", "1"}},
         "https://example.com/search?a=1&q=a%2Bb"},
        {"a plus and a space", "https://example.com/search", {{"query", "A+ books"}, {"api", "1"}},
         "https://example.com/search?api=1&query=A%2B%20books"},
        {"the base's query stays without items", "https://example.com/s?x=1", {}, "https://example.com/s?x=1"},
        {"items replace the base's query", "https://example.com/s?x=1", {{"q", "y"}}, "https://example.com/s?q=y"},
        {"a plus in the base's query is encoded", "https://example.com/s?q=a+b&c=d", {}, "https://example.com/s?q=a%2Bb&c=d"},
        {"separators inside a value", "https://example.com/s", {{"q", "a&b=c#d?e/f"}},
         "https://example.com/s?q=a%26b%3Dc%23d%3Fe%2Ff"},
        {"a lone ampersand", "https://example.com/s", {{"q", "&"}}, "https://example.com/s?q=%26"},
        {"a lone hash", "https://example.com/s", {{"q", "#"}}, "https://example.com/s?q=%23"},
        {"a key is encoded too", "https://example.com/s", {{"a b&", "1"}}, "https://example.com/s?a%20b%26=1"},
        {"an empty value", "https://example.com/s", {{"q", ""}}, "https://example.com/s?q="},
        {"letters beyond ASCII as UTF-8", "https://example.com/s", {{"q", "caf\u00E9 \U0001F600"}},
         "https://example.com/s?q=caf%C3%A9%20%F0%9F%98%80"},
        {"the fragment stays after the query", "https://example.com/s#top", {{"q", "x"}}, "https://example.com/s?q=x#top"},
        {"the path stays as it is", "https://example.com/a%20b/", {{"q", "x"}}, "https://example.com/a%20b/?q=x"},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(linkOutcome(c.base, c.query).toStdString(), c.outcome.toStdString()) << c.name;
}

TEST(ExtensionLinksFailure, CarriesItsMessageForEveryReader)
{
    const ConnectionFailure failure(QStringLiteral("Caf\u00E9 \u2713 failed"));
    EXPECT_EQ(failure.message(), QStringLiteral("Caf\u00E9 \u2713 failed"));
    EXPECT_STREQ(failure.what(), "Caf\xC3\xA9 \xE2\x9C\x93 failed");
    const std::exception& plain = failure;
    EXPECT_STREQ(plain.what(), "Caf\xC3\xA9 \xE2\x9C\x93 failed");
}

// The services read the query the way Python's urllib writes it with nothing kept safe: every
// byte but letters, digits and "-._~" percent-encoded.
TEST_F(ExtensionLinks, QueryItemsAreEncodedLikeAStrictUrlQuote)
{
    PELKO_REQUIRE_TOOL("python3");
    const QStringList hostile{
        "", " ", "+", "a+b", "A+ books", "&", "=", "#", "%", "%20", "?", "/", "\\", "'", "\"", "!$&'()*+,;=", ":@",
        "[]", "{}|^`", "<>", "~-._", "\t\n\r", QString(QChar(0x7F)), QString(QChar(0x01)), QStringLiteral("a") + QChar(0) + "b",
        "\u00FC", "\u00DF", "\u20AC", "\U0001F600", "\U0001F469\u200D\U0001F469\u200D\U0001F467", "\u05E9\u05DC\u05D5\u05DD",
        "e\u0301", "\u200B", "\uFEFF", "\u01C6", "\U00010428", "javascript:alert(1)", "../../etc/passwd", "a b\u3000c",
    };

    QProcess python;
    python.start(test::findTool(QStringLiteral("python3")),
                 {"-c", "import json, sys, urllib.parse\n"
                        "print(json.dumps([urllib.parse.quote(s, safe='') for s in json.load(sys.stdin)]))"});
    ASSERT_TRUE(python.waitForStarted());
    python.write(QJsonDocument(QJsonArray::fromStringList(hostile)).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30'000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray quoted = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(quoted.size(), hostile.size());

    for (qsizetype i = 0; i < hostile.size(); ++i) {
        const QString expected = quoted[i].toString();
        const QUrl url = LocalExtensions::webURL(QStringLiteral("https://example.com/s"), {{hostile[i], hostile[i]}});
        EXPECT_EQ(url.query(QUrl::FullyEncoded).toStdString(), (expected + "=" + expected).toStdString()) << "item " << i;
    }
}

TEST(ExtensionLinksPackage, NamesThatCannotReadAsOptionsOrPaths)
{
    struct PackageCase {
        QString name;
        bool valid;
    };
    const PackageCase cases[] = {
        {"wget", true},
        {"node@20", true},
        {"homebrew/cask/firefox", true},
        {"acme.formatter", true},
        {"a", true},
        {"9lives", true},
        {"c++", true},
        {"Some_Pkg-2", true},
        {"", false},
        {"-rf", false},
        {"--force", false},
        {"a..b", false},
        {"..", false},
        {".hidden", false},
        {"/etc/passwd", false},
        {"a b", false},
        {"\u00FC", false},
        {"caf\u00E9", false},
        {"a\n", false},
        {"a\nb", false},
        {"wget\t", false},
        {"a;rm", false},
        {"$(id)", false},
        {QStringLiteral("a") + QChar(0), false},
        {"\uFF41", false},
    };
    for (const PackageCase& c : cases)
        EXPECT_EQ(LocalExtensions::validPackage(c.name), c.valid) << '"' << c.name.toStdString() << '"';
}

} // namespace
} // namespace pelko
