// The two percent-encodings of the web searches: everything but letters, marks and digits, and
// the same keeping "-", "_" and "~".
#include "core/websearch/WebEncoding.h"

#include "support/Requirements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Python's quote of every ASCII character alone, with `safe` kept.
QStringList pythonQuotes(const QStringList& texts, const char* safe)
{
    // JSON goes in both directions, so NUL, newline and other control characters cross over
    // intact, which a line-per-string exchange would not allow. `safe` is placed inside a
    // single-quoted Python literal.
    QProcess python;
    python.start(test::findTool(QStringLiteral("python3")),
                 {"-c", QStringLiteral("import json, sys, urllib.parse\n"
                                       "print(json.dumps([urllib.parse.quote(s, safe='%1') for s in json.load(sys.stdin)]))")
                            .arg(QLatin1StringView(safe))});
    EXPECT_TRUE(python.waitForStarted());
    python.write(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(30'000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QStringList quoted;
    // The answers come back in the order of the input list.
    for (const QJsonValue& value : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        quoted << value.toString();
    return quoted;
}

TEST(WebEncoding, AsciiIsEncodedLikePythonsQuoteButForItsAlwaysSafeCharacters)
{
    PELKO_REQUIRE_TOOL("python3");
    QStringList ascii;
    // All 128 ASCII characters, NUL included, each as its own string, so index i is also the code
    // point.
    for (char16_t c = 0; c < 0x80; ++c)
        ascii << QString(QChar(c));

    // quote() always keeps "-._~"; the search-term encoding escapes all four, the path-segment
    // encoding escapes ".".
    struct Case {
        const char* name;
        QString (*encode)(QStringView);
        const char* safe;
        QString pythonKeepsButWeEscape;
    };
    const Case cases[] = {
        {"search term", WebEncoding::searchTerm, "", QStringLiteral("-._~")},
        {"path segment", WebEncoding::pathSegment, "-_~", QStringLiteral(".")},
    };
    for (const Case& c : cases) {
        const QStringList quoted = pythonQuotes(ascii, c.safe);
        ASSERT_EQ(quoted.size(), ascii.size());
        for (qsizetype i = 0; i < ascii.size(); ++i) {
            QString expected = quoted[i];
            // Where Python keeps a character that this encoding escapes, the expected text is
            // built from the code point in upper-case hex: "." (46) gives "%2E".
            if (c.pythonKeepsButWeEscape.contains(ascii[i]))
                expected = QStringLiteral("%%1").arg(int(i), 2, 16, QLatin1Char('0')).toUpper();
            // Comparing std::string values makes a mismatch print readable text.
            EXPECT_EQ(c.encode(ascii[i]).toStdString(), expected.toStdString()) << c.name << " of character " << i;
        }
    }
}

TEST(WebEncoding, LettersMarksAndDigitsOfEveryScriptStayAndEverythingElseIsUtf8Escaped)
{
    struct Case {
        const char* name;
        QString text;
        QString searchTerm;
        QString pathSegment;
    };
    // Letters, combining marks and digits of any script stay as they are, even beyond the basic
    // plane. Everything else goes out as UTF-8 percent escapes: spaces, the right-to-left mark,
    // emoji and their joiners, symbols, ideographic spaces and line breaks. A lone surrogate of
    // either kind becomes U+FFFD, written as %EF%BF%BD.
    const Case cases[] = {
        {"accented letters", "caf\u00E9 cr\u00E8me", "caf\u00E9%20cr\u00E8me", "caf\u00E9%20cr\u00E8me"},
        {"a combining mark stays", "e\u0301", "e\u0301", "e\u0301"},
        {"Cyrillic", "\u041C\u0430\u043A", "\u041C\u0430\u043A", "\u041C\u0430\u043A"},
        {"right-to-left text and its spaces", "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",
         "\u05E9\u05DC\u05D5\u05DD%20\u05E2\u05D5\u05DC\u05DD", "\u05E9\u05DC\u05D5\u05DD%20\u05E2\u05D5\u05DC\u05DD"},
        {"a right-to-left mark is escaped", "a\u200Fb", "a%E2%80%8Fb", "a%E2%80%8Fb"},
        {"Arabic-Indic digits", "\u0661\u0662", "\u0661\u0662", "\u0661\u0662"},
        {"a letter beyond the basic plane", "\U00010428", "\U00010428", "\U00010428"},
        {"an emoji", "\U0001F600", "%F0%9F%98%80", "%F0%9F%98%80"},
        {"an emoji sequence", "\U0001F469\u200D\U0001F469\u200D\U0001F467",
         "%F0%9F%91%A9%E2%80%8D%F0%9F%91%A9%E2%80%8D%F0%9F%91%A7",
         "%F0%9F%91%A9%E2%80%8D%F0%9F%91%A9%E2%80%8D%F0%9F%91%A7"},
        {"the euro sign", "5\u20AC", "5%E2%82%AC", "5%E2%82%AC"},
        {"an ideographic space", "a\u3000b", "a%E3%80%80b", "a%E3%80%80b"},
        {"a line break", "a\nb", "a%0Ab", "a%0Ab"},
        {"the unreserved marks", "-_.~", "%2D%5F%2E%7E", "-_%2E~"},
        {"a lone high surrogate", QString(QChar(0xD83D)) + u'a', "%EF%BF%BDa", "%EF%BF%BDa"},
        {"a lone low surrogate", u'a' + QString(QChar(0xDE00)), "a%EF%BF%BD", "a%EF%BF%BD"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        // Each text is checked with both encoders, since only the unreserved marks tell them
        // apart.
        EXPECT_EQ(WebEncoding::searchTerm(c.text).toStdString(), c.searchTerm.toStdString()) << c.name;
        EXPECT_EQ(WebEncoding::pathSegment(c.text).toStdString(), c.pathSegment.toStdString()) << c.name;
    }
}

} // namespace
} // namespace pelko
