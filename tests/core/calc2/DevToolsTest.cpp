/*
 * Checks the developer tools that recognise typed text: cron schedules, HTTP status codes, a regex
 * tester, JSON formatting and JWT decoding. Most tests call one tool directly and compare its
 * result rows. The dispatch test sends text through DevTools::results and checks which tool
 * answers it. Every call uses the fixed instant and zone defined below, so any output that depends
 * on time is the same on every run. The last test changes the interface language and then sets it
 * back, so later tests still see the default.
 */
#include "core/calc/DevTools.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include "QStringPrinting.h"


#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Fixed "now" for the JWT expiry checks. The exp claims below are set one second before it and
// exactly at it, so the expired/valid boundary is tested without reading the clock.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
const QTimeZone kUtc(QByteArrayLiteral("UTC"));

// Runs the whole dispatcher rather than a single tool, for tests that also care which tool claims
// the text.
DevTools::Results answer(const QString& text)
{
    return DevTools::results(text, kNow, kUtc);
}

// Builds JWT segments in the URL-safe alphabet with no '=' padding, the form the decoder is given
// in real tokens.
QString base64url(const QByteArray& json)
{
    return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

// Each case checks the title and that the copied value is the same text. Fields may be split by
// tabs and newlines as well as spaces, and the keyword is matched in any case.
TEST(CronDescriptions, DescribeTheScheduleTable)
{
    struct Case {
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"cron 0 9 * * *", "At 09:00 every day"},
        {"crontab 0 9 * * 1-5", "At 09:00 on Monday to Friday"},
        {"cron 30 * * * *", "At minute 30 of every hour"},
        {"cron 0 * * * *", "Every hour, on the hour"},
        {"cron */15 * * * *", "Every 15 minutes"},
        {"cron * * * * *", "Every minute"},
        {"cron */1 * * * *", "Every 1 minute"},
        {"cron 5 */2 * * *", "At minute 5, every 2 hours"},
        {"cron 0 */2 * * *", "On the hour, every 2 hours"},
        {"cron 15 9-17 * * *", "At minute 15 past hour 09 to 17"},
        {"cron */10 9-17 * * 1-5", "Every 10 minutes during hour 09 to 17 on Monday to Friday"},
        {"cron * 9 * * *", "Every minute during hour 09 every day"},
        {"cron 0,30 9 * * *", "At minute 00, 30 of hour 09 every day"},
        {"cron 0,30 * * * *", "At minute 00, 30 of every hour"},
        {"cron 0 0 1 * *", "At 00:00 on day 1 of the month"},
        {"cron 0 12 1,15 * 1", "At 12:00 on day 1, 15 of the month and on Monday"},
        {"cron 0 9 * 1-3 *", "At 09:00 in January to March"},
        {"cron 0 9 * * 7", "At 09:00 on Sunday"},
        {"cron 0 9 * * 1/2", "At 09:00 on every 2 weekdays from Monday"},
        {"cron 99 25 * * *", "At 25:99 every day"},
        {"CRON 0\t9 * *\n*", "At 09:00 every day"},
    };
    for (const Case& c : cases) {
        const auto r = DevTools::cron(QString::fromUtf8(c.text));
        ASSERT_TRUE(r) << c.text;
        ASSERT_EQ(r->size(), 1u);
        EXPECT_EQ(r->front().title, QString::fromUtf8(c.title)) << c.text;
        EXPECT_EQ(r->front().value, r->front().title);
    }
    // The subtitle echoes the schedule with "crontab" rewritten as "cron", then names the five
    // fields in order.
    EXPECT_EQ(DevTools::cron(QStringLiteral("crontab 0 9 * * 1-5"))->front().subtitle,
              QStringLiteral("cron 0 9 * * 1-5 · minute hour day month weekday"));

    // Declined: no keyword, four or six fields, weekday names, a zero step, a chained range and
    // the L symbol.
    for (const char* declined : {"0 9 * * *", "cron 0 9 * *", "cron 0 9 * * * *", "cron 0 9 * * mon", "cron */0 * * * *",
                                 "cron 1-2-3 * * * *", "cron 0 9 L * *"})
        EXPECT_FALSE(DevTools::cron(QString::fromUtf8(declined))) << declined;
}

// The code may stand before or after the words "http", "status" or "status code", with any run of
// spaces between them.
TEST(HttpStatus, ExplainsCodesInEveryAcceptedShape)
{
    struct Case {
        const char* text;
        const char* title;
        const char* subtitle;
    };
    // 414 is in the table with only the generic subtitle. 299 and 599 are not in the table, but
    // within the 100–599 span they get their class name plus a note.
    const Case cases[] = {
        {"HTTP 404", "404 Not Found", "No such resource."},
        {"status code 404", "404 Not Found", "No such resource."},
        {"404   http   status", "404 Not Found", "No such resource."},
        {"http status 200", "200 OK", "Success."},
        {"404 status", "404 Not Found", "No such resource."},
        {"http 414", "414 URI Too Long", "HTTP status"},
        {"http 418", "418 I'm a teapot", "RFC 2324. The server refuses to brew coffee."},
        {"http 299", "299", "Success · not a standard status code"},
        {"status 599", "599", "Server error · not a standard status code"},
    };
    for (const Case& c : cases) {
        const auto r = DevTools::httpStatus(QString::fromUtf8(c.text));
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->front(), (DevResult{QString::fromUtf8(c.title), QString::fromUtf8(c.subtitle), QString::fromUtf8(c.title)}))
            << c.text;
    }
    // Declined: codes outside 100–599, a bare number with no keyword, four digits, and trailing
    // words.
    for (const char* declined : {"http 600", "http 099", "404", "http 4040", "http 404 please"})
        EXPECT_FALSE(DevTools::httpStatus(QString::fromUtf8(declined))) << declined;
    // Pins the size of the status table, so adding or removing an entry must also update this
    // count.
    EXPECT_EQ(DevTools::httpStatuses().size(), 45u);
}

TEST(RegexTester, ListsMatchesGroupsAndExplainsProblems)
{
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, const char*>> rows; // title, subtitle
    };
    // "x*" over "abc" matches empty at 0, 1, 2 and at the end, which makes 4 matches for 3
    // characters. In "(\d)(x)?" the optional group never takes part, so only group 1 is listed.
    const Case cases[] = {
        {"regex abc", {{"Add :: and the text to test", "regex <pattern> :: <text>"}}},
        {"re a::b", {{"No match", "a against “b”"}}},
        {"re a::ab", {{"a", "Match 1 of 1"}}},
        {"regex ( :: x", {{"Invalid pattern", nullptr}}},
        {"regex (\\d)(x)? :: a1 b2", {{"1", "Match 1 of 2 · groups 1: 1"}, {"2", "Match 2 of 2 · groups 1: 2"}}},
        {"regex x* :: abc",
         {{"Empty match at position 0", "Match 1 of 4"},
          {"Empty match at position 1", "Match 2 of 4"},
          {"Empty match at position 2", "Match 3 of 4"},
          {"Empty match at position 3", "Match 4 of 4"}}},
        {"regex z :: abc", {{"No match", "z against “abc”"}}},
        {"regex (\\w)(\\w) :: ab", {{"ab", "Match 1 of 1 · groups 1: a · 2: b"}}},
    };
    for (const Case& c : cases) {
        const auto r = DevTools::regex(QString::fromUtf8(c.text));
        ASSERT_TRUE(r) << c.text;
        ASSERT_EQ(r->size(), c.rows.size()) << c.text;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ((*r)[i].title, QString::fromUtf8(c.rows[i].first)) << c.text;
            if (c.rows[i].second) {
                EXPECT_EQ((*r)[i].subtitle, QString::fromUtf8(c.rows[i].second)) << c.text;
            }
        }
    }
    // Without "::" there is nothing to test against, and the prompt row carries the pattern itself
    // as its value.
    EXPECT_EQ(DevTools::regex(QStringLiteral("regex abc"))->front().value, QStringLiteral("abc"));
    // An empty pattern is declined, and "regexp" is not one of the keywords.
    EXPECT_FALSE(DevTools::regex(QStringLiteral("regex  :: text")));
    EXPECT_FALSE(DevTools::regex(QStringLiteral("regexp a :: a")));

    // Twelve digits give 12 matches, but only 8 rows are listed. The subtitle still counts against
    // all 12.
    const auto twelve = DevTools::regex(QStringLiteral("regex \\d :: 123456789012"));
    ASSERT_EQ(twelve->size(), 8u);
    EXPECT_EQ(twelve->front().subtitle, QStringLiteral("Match 1 of 12"));
    // 300000 one-character matches are still capped at 8 rows, and the last row reports the full
    // total.
    const auto many = DevTools::regex(QStringLiteral("regex . :: ") + QString(300000, QLatin1Char('z')));
    ASSERT_EQ(many->size(), 8u);
    EXPECT_EQ(many->back().subtitle, QStringLiteral("Match 8 of 300000"));
}

// Each pattern must return one row with the localised too-slow title and the pattern as its value,
// instead of running on.
TEST(RegexTester, CatastrophicPatternStopsAtTheEngineLimit)
{
    // Nested quantifiers over a long run that finally fails: unbounded, this backtracks for
    // longer than anyone waits.
    const QString sample = QString(5000, QLatin1Char('a')) + QStringLiteral("!");
    for (const QString& pattern : {QStringLiteral("(a+)+$"), QStringLiteral("(a|aa)+$"), QStringLiteral("^(\\w+\\s?)*$")}) {
        const auto r = DevTools::regex(QStringLiteral("regex ") + pattern + QStringLiteral(" :: ") + sample);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->size(), 1u);
        EXPECT_EQ(r->front().title, DevTools::patternTooSlowTitle()) << qPrintable(pattern);
        EXPECT_EQ(r->front().value, pattern);
    }
    // A pattern cannot lift the bound by asking for a larger limit itself.
    const auto lifted = DevTools::regex(QStringLiteral("regex (*LIMIT_MATCH=4000000000)(a+)+$ :: ") + sample);
    EXPECT_EQ(lifted->front().title, DevTools::patternTooSlowTitle());
}

TEST(JsonTool, PrettyPrintsMinifiesAndSummarises)
{
    // Keys come out sorted ("a" before "b") in both forms. The title is a one-line form with
    // spaces. The minified row reports its length, here 17 characters.
    const auto r = answer(QStringLiteral("{\"b\": 1, \"a\": [1, 2]}"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value, QStringLiteral("{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": 1\n}"));
    EXPECT_EQ(r[0].title, QStringLiteral("{ \"a\": [ 1, 2 ], \"b\": 1 }"));
    EXPECT_EQ(r[0].subtitle, QStringLiteral("Pretty JSON · Object with 2 keys: a, b · Return copies it indented"));
    EXPECT_EQ(r[1], (DevResult{QStringLiteral("{\"a\":[1,2],\"b\":1}"), QStringLiteral("Minified · 17 characters"),
                               QStringLiteral("{\"a\":[1,2],\"b\":1}")}));

    struct Case {
        const char* text;
        const char* subtitle;
    };
    // The count uses "item" and "key" in the singular for 1. With 10 keys the subtitle names only
    // the first 8 in sorted order, a to h.
    const Case cases[] = {
        {"json [1]", "Pretty JSON · Array of 1 item · Return copies it indented"},
        {"pretty {}", "Pretty JSON · Object with 0 keys:  · Return copies it indented"},
        {"json format {\"k\": true}", "Pretty JSON · Object with 1 key: k · Return copies it indented"},
        {"{\"j\":0,\"i\":0,\"h\":0,\"g\":0,\"f\":0,\"e\":0,\"d\":0,\"c\":0,\"b\":0,\"a\":0}",
         "Pretty JSON · Object with 10 keys: a, b, c, d, e, f, g, h · Return copies it indented"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevTools::json(QString::fromUtf8(c.text)).value().front().subtitle, QString::fromUtf8(c.subtitle)) << c.text;

    // Forward slashes are written unescaped in both the pretty and the minified output.
    const auto slashes = DevTools::json(QStringLiteral("{\"url\": \"https://a/b\"}"));
    EXPECT_TRUE(slashes->front().value.contains(QStringLiteral("https://a/b")));
    EXPECT_TRUE(slashes->back().value.contains(QStringLiteral("https://a/b")));

    // Declined: broken JSON, JSON after other words, two keywords stacked, and an unclosed array.
    for (const char* declined : {"{not json", "hello {\"a\": 1}", "pretty json {\"a\": 1}", "[1,"})
        EXPECT_FALSE(DevTools::json(QString::fromUtf8(declined))) << declined;
    // Whitespace alone gets no answer from any tool.
    EXPECT_TRUE(answer(QStringLiteral("  \n ")).empty());
}

TEST(JwtTool, DecodesWithoutTrustingAndReadsTimeClaims)
{
    const QString header = base64url(R"({"alg":"HS256","typ":"JWT"})");
    // iat has a fraction and nbf equals kNow, so both the fraction handling and the boundary are
    // exercised.
    const QString all = base64url(R"({"sub":"x","exp":1699999999,"iat":1600000000.7,"nbf":1700000000})");
    const QString none = base64url(R"({"sub":"x/y","exp":"soon"})");
    ASSERT_TRUE(header.startsWith(QLatin1String("ey")));

    // The leading "JWT", "Authorization:" and "BEARER" words are stripped, whatever their case.
    // The rows come in this order: payload, header, then one row each for exp, iat and nbf.
    const auto five = answer(QStringLiteral("JWT Authorization: BEARER ") + header + QLatin1Char('.') + all + QStringLiteral(".sig"));
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0].subtitle, QStringLiteral("JWT payload · 4 claims · signature not verified"));
    EXPECT_EQ(five[1].subtitle, QStringLiteral("Header · HS256"));
    EXPECT_EQ(five[2].subtitle, QStringLiteral("Expires · expired · exp = 1699999999"));
    EXPECT_EQ(five[2].title, QStringLiteral("Tue, 14 Nov 2023 22:13:19"));
    // The fractional part of iat is dropped in the subtitle.
    EXPECT_EQ(five[3].subtitle, QStringLiteral("Issued · iat = 1600000000"));
    EXPECT_EQ(five[4].subtitle, QStringLiteral("Not before · nbf = 1700000000"));

    const QString valid = base64url(R"({"exp":1700000000})");
    // exp equal to now counts as valid, not expired. An empty signature after the last dot is
    // accepted.
    EXPECT_EQ(answer(header + QLatin1Char('.') + valid + QLatin1Char('.'))[2].subtitle,
              QStringLiteral("Expires · valid · exp = 1700000000"));

    // A non-string alg is shown as "?". exp given as the string "soon" yields no time row, which
    // leaves just payload and header.
    const auto two = answer(base64url(R"({"alg":5})") + QLatin1Char('.') + none + QLatin1Char('.'));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].subtitle, QStringLiteral("Header · ?"));
    EXPECT_TRUE(two[0].value.contains(QStringLiteral("x/y")));

    // A claim far beyond any representable instant is left out rather than written wrongly.
    const auto far = answer(header + QLatin1Char('.') + base64url(R"({"exp":1e300})") + QLatin1Char('.'));
    EXPECT_EQ(far.size(), 2u);

    // Declined: two segments, four segments, a segment with characters outside Base64, and a token
    // whose segments were lowercased.
    for (const QString& declined : {header + QLatin1Char('.') + all, header + QLatin1Char('.') + all + QStringLiteral(".a.b"),
                                    header + QStringLiteral(".ey!!.x"), QStringLiteral("eyJhIjoxfQ.eyJhIjoxfQ.x").toLower()})
        EXPECT_FALSE(DevTools::jwt(declined, kNow, kUtc)) << qPrintable(declined);
}

TEST(DevToolsDispatch, FirstClaimingToolAnswers)
{
    // Surrounding spaces and newlines are trimmed before the tools see the text.
    EXPECT_EQ(answer(QStringLiteral("  cron 0 9 * * *\n")).front().title, QStringLiteral("At 09:00 every day"));
    EXPECT_EQ(answer(QStringLiteral("http 404")).front().title, QStringLiteral("404 Not Found"));
    EXPECT_EQ(answer(QStringLiteral("regex z :: abc")).front().title, QStringLiteral("No match"));
    EXPECT_TRUE(answer(QStringLiteral("hello world")).empty());
}

TEST(RegexTester, TooSlowTitleFollowsTheInterfaceLanguage)
{
    Preferences prefs;
    // Points localisation at a local Preferences object. It is detached again at the end, before
    // prefs is destroyed.
    Localization::usePreferences(&prefs);
    const std::pair<const char*, const char*> languages[] = {
        {"de", "Muster zu langsam"}, {"es", "Patrón demasiado lento"}, {"fr", "Motif trop lent"},
        {"mk", "Шаблонот е премногу бавен"}, {"en", "Pattern too slow"}};
    for (const auto& [language, title] : languages) {
        Localization::preferred(QLatin1String(language));
        EXPECT_EQ(DevTools::patternTooSlowTitle(), QString::fromUtf8(title)) << language;
    }
    // Sets the language back to the system choice before detaching, so later tests get the default
    // title.
    Localization::preferred(QStringLiteral("system"));
    Localization::usePreferences(nullptr);
}
