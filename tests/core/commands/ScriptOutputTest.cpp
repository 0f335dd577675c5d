/*
 * Tests for ScriptOutput, which turns a script's text output into CommandResult rows. parse reads
 * the whole output as one JSON array when it is one; otherwise it reads each line that starts with
 * '{' as an object. malformedLines returns the 1-based numbers of lines that looked like JSON but
 * gave no row, and the tests run both on the same text so they stay consistent. result converts a
 * single object with lenient field rules, and stringValue turns a JSON scalar into text.
 */
#include "core/commands/ScriptOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Reduces rows to titles so the case tables can state expected rows as plain strings.
QStringList titles(const std::vector<CommandResult>& rows)
{
    QStringList out;
    for (const CommandResult& row : rows)
        out << row.title;
    return out;
}

TEST(ScriptOutput, ReadsArraysAndJsonLinesAndNumbersTheBadLines)
{
    struct Case {
        const char* what;
        QString text;
        QStringList rows;
        std::vector<int> malformed;
    };
    // Lines that do not start with '{' or '[' after white space, such as "starting", are treated
    // as log text: they give no row and are not reported. An untitled object in an array drops
    // just that row. A non-object element discards the whole array, reported at the line where it
    // starts. Blank lines still count in the numbering, and JSON that only a lenient reader would
    // accept counts as malformed.
    const Case cases[] = {
        {"empty output", "", {}, {}},
        {"only white space", " \n\t\r\n\u2028 ", {}, {}},
        {"an empty array", " [ ] \n", {}, {}},
        {"an array with one untitled object", R"([{"title":"a"},{"subtitle":"b"}])", {"a"}, {1}},
        {"an array holding a string", R"([{"title":"a"},"b"])", {}, {1}},
        {"an array over several lines", "[\n{\"title\":\"a\"},\n{\"title\":\"b\"}\n]", {"a", "b"}, {}},
        // A broken array falls back to lines: only an object line without its comma still reads.
        {"a broken array", "[\n{\"title\":\"a\"},\n{\"title\":\"b\"}\n", {"b"}, {1}},
        {"broken JSON first, object lines later", "[oops\n{\"title\":\"x\"}", {"x"}, {1}},
        {"rows among log lines", "starting\n{\"title\":\"a\"}\nfetched 2\n  {\"title\":\"b\"}\n", {"a", "b"}, {}},
        {"blank lines count in the numbering", "\n\n{\"title\":", {}, {3}},
        {"a numeric title", R"({"title":42})", {"42"}, {}},
        {"an empty title", R"({"title":""})", {}, {1}},
        {"a title that is an object", R"({"title":{}})", {}, {1}},
        {"a line that is an object in name only", "{not json}\n{\"title\":\"ok\"}", {"ok"}, {1}},
        {"an indented line", "\t \u00a0{\"title\":\"in\"}", {"in"}, {}},
        {"lines under CR LF", "{\"title\":\"a\"}\r\n{\"title\":\"b\"}\r\n", {"a", "b"}, {}},
        // Rows separated by a bare CR are read, so they are not malformed either; a bad piece
        // is reported under the line-feed line that holds it.
        {"rows separated by a bare CR", "{\"title\":\"a\"}\r{\"title\":\"b\"}", {"a", "b"}, {}},
        {"a bad piece after a bare CR", "{\"title\":\"a\"}\n{\"title\":\"b\"}\r{bad", {"a", "b"}, {2}},
        {"rows separated by line separators", "{\"title\":\"a\"}\u2028{\"title\":\"b\"}\u000b{\"title\":\"c\"}", {"a", "b", "c"}, {}},
        {"a trailing comment", "{\"title\":\"a\"} // one", {}, {1}},
        {"a lenient reader's JSON", "{\"title\":.5}\n{'title':'q'}", {}, {1, 2}},
    };
    // The failure message carries the case description, since both checks share one loop.
    for (const Case& c : cases) {
        EXPECT_EQ(titles(ScriptOutput::parse(c.text)), c.rows) << c.what;
        EXPECT_EQ(ScriptOutput::malformedLines(c.text), c.malformed) << c.what;
    }
}

// Optional text fields take strings, numbers or booleans as text, and arrays or objects are
// dropped. When arg is absent or null, url stands in for it, but an empty arg string still wins
// over url. A missing title, a title key in other case, or an empty or non-scalar title yields no
// row. actions must be an array of objects with a title and a string arg; otherwise the list is
// left empty.
TEST(ScriptOutput, ReadsEachFieldLeniently)
{
    struct Case {
        const char* json;
        CommandResult expected;
    };
    const Case cases[] = {
        {R"({"title":"T","subtitle":2.5,"icon":"star","id":7,"actionLabel":"Go","path":"/p","confirmation":"Sure?"})",
         CommandResult{.title = "T", .subtitle = QString("2.5"), .icon = QString("star"), .id = QString("7"),
                       .confirmation = QString("Sure?"), .actionLabel = QString("Go"), .path = QString("/p")}},
        {R"({"title":"T","url":"https://x"})", CommandResult{.title = "T", .arg = QString("https://x")}},
        {R"({"title":"T","arg":"a","url":"https://x"})", CommandResult{.title = "T", .arg = QString("a")}},
        {R"({"title":"T","arg":"","url":"https://x"})", CommandResult{.title = "T", .arg = QString("")}},
        {R"({"title":"T","arg":null,"url":3})", CommandResult{.title = "T", .arg = QString("3")}},
        {R"({"title":"T","arg":true})", CommandResult{.title = "T", .arg = QString("1")}},
        {R"({"title":" T ","subtitle":[1],"icon":{}})", CommandResult{.title = " T "}},
        {R"({"Title":"T"})", CommandResult{}},
        {R"({"title":"T","actions":[{"title":"Copy","arg":"c"},{"title":"Open","arg":"o","confirmation":"Open?"}]})",
         CommandResult{.title = "T", .actions = {{"Copy", "c", std::nullopt}, {"Open", "o", QString("Open?")}}}},
        // One failing action empties the list; the row stays.
        {R"({"title":"T","actions":[{"title":"Copy","arg":"c"},{"title":"No arg"}]})", CommandResult{.title = "T"}},
        {R"({"title":"T","actions":[{"title":"Copy","arg":5}]})", CommandResult{.title = "T"}},
        {R"({"title":"T","actions":[{"title":"Copy","arg":"c"},"x"]})", CommandResult{.title = "T"}},
        {R"({"title":"T","actions":{"title":"Copy","arg":"c"}})", CommandResult{.title = "T"}},
        {R"({"title":"T","actions":[{"title":"Copy","arg":"c","confirmation":1}]})", CommandResult{.title = "T"}},
        {R"({"title":"T","actions":[{"title":"Copy","arg":"c","confirmation":null,"extra":1}]})",
         CommandResult{.title = "T", .actions = {{"Copy", "c", std::nullopt}}}},
        {R"({"title":"first","title":"last"})", CommandResult{.title = "last"}},
    };
    for (const Case& c : cases) {
        const std::optional<CommandResult> row = ScriptOutput::result(QJsonDocument::fromJson(c.json).object());
        // An empty expected title marks a case where result must return std::nullopt. That is why
        // the table never needs a valid row with an empty title.
        if (c.expected.title.isEmpty())
            EXPECT_FALSE(row.has_value()) << c.json;
        else
            EXPECT_EQ(row, c.expected) << c.json;
    }
    // An action with a confirmation must survive toJson followed by fromJson unchanged.
    const CommandResult::Action action{"Open", "o", QString("Sure?")};
    EXPECT_EQ(CommandResult::Action::fromJson(action.toJson()), action);
}

TEST(ScriptOutput, NumbersReadAsTheirShortestPlainText)
{
    // A decimal comma in the default locale must not reach the text.
    const QLocale before;
    // If formatting used the default locale, 2.5 would come out as "2,5" under this setting, so
    // the German locale makes any such dependence fail.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* json; // the value of "v"
        std::optional<QString> expected;
    };
    // Integers have no ".0", -0 becomes "0", and 1e21 is written out in full. An integer above
    // 2^53 keeps every digit, while 1e-7 uses exponent form. Booleans become "1" and "0", and an
    // empty string stays an empty string rather than nullopt. Null, arrays and objects give
    // nullopt.
    const Case cases[] = {
        {"42", "42"},        {"-7", "-7"},         {"2.5", "2.5"},     {"0.1", "0.1"},   {"-0", "0"},
        {"1e3", "1000"},     {"1.0", "1"},         {"1e21", "1000000000000000000000"},
        {"9007199254740993", "9007199254740993"},  {"1e-7", "1e-07"}, {"123.456", "123.456"},
        {"true", "1"},       {"false", "0"},       {"\"x\"", "x"},     {"\"\"", ""},
        {"null", std::nullopt}, {"[]", std::nullopt}, {"{}", std::nullopt},
    };
    for (const Case& c : cases) {
        const QJsonObject object = QJsonDocument::fromJson(QByteArray("{\"v\":") + c.json + "}").object();
        EXPECT_EQ(ScriptOutput::stringValue(object.value("v")), c.expected) << c.json;
    }
    // QJsonObject::value returns Undefined for a missing key, and that too must read as absent.
    EXPECT_EQ(ScriptOutput::stringValue(QJsonValue(QJsonValue::Undefined)), std::nullopt);
    // Restores the saved default so later tests in the same process do not run under the German
    // locale; no ASSERT above can skip this line.
    QLocale::setDefault(before);
}

TEST(ScriptOutput, BadInputNeitherCrashesNorHangs)
{
    // A 1 MiB title must come back whole, not truncated.
    const QString longTitle(1 << 20, QLatin1Char('t'));
    const std::vector<CommandResult> rows = ScriptOutput::parse(QStringLiteral("{\"title\":\"") + longTitle + QStringLiteral("\"}"));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.front().title, longTitle);

    const QString deepArray = QString(10000, QLatin1Char('[')) + QString(10000, QLatin1Char(']'));
    EXPECT_TRUE(ScriptOutput::parse(deepArray).empty());
    EXPECT_EQ(ScriptOutput::malformedLines(deepArray), std::vector<int>{1});
    // The deep value sits inside an object that otherwise has a valid title, and still the whole
    // line is discarded.
    const QString deepObject = QStringLiteral("{\"title\":\"a\",\"x\":") + deepArray + QStringLiteral("}");
    EXPECT_TRUE(ScriptOutput::parse(deepObject).empty());
    EXPECT_EQ(ScriptOutput::malformedLines(deepObject), std::vector<int>{1});

    // The line after the newline starts with a NUL rather than '{', and it must yield neither a
    // row nor a malformed line.
    const QString withNul = QStringLiteral("{\"title\":\"a\"}\n") + QChar(0) + QStringLiteral("{\"title\":\"b\"}");
    EXPECT_EQ(titles(ScriptOutput::parse(withNul)), QStringList{"a"});
    EXPECT_TRUE(ScriptOutput::malformedLines(withNul).empty());
}

} // namespace
} // namespace pelko
