/*
 * Tests the two stages of snippet expansion. fields() and fill() find {field:Name|default}
 * placeholders and replace them with values. expand() then writes {cursor}, {clipboard}, {uuid}
 * and the date and time placeholders, taking time, zone, locale and randomness from a FakeClock.
 * The caret result is an offset counted in characters back from the end, with the clipboard text
 * counted after the caret. Fill runs first, so text a field inserts is expanded, while pasted
 * clipboard text never is. Date patterns are checked against Babel's CLDR output through a Python
 * process, and that test is skipped when Babel is not installed.
 */
#include "core/snippets/SnippetExpander.h"

#include "core/util/FakeClock.h"
#include "support/Requirements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using SnippetExpander::Expansion;

// 14 December 2026, 23:30 UTC: already the 15th in Berlin, still the 14th in Los Angeles.
const QDateTime kLateEvening = QDateTime(QDate(2026, 12, 14), QTime(23, 30), QTimeZone::utc());

// Fixes the time at 23:30 UTC, the zone at UTC and the locale at en_US. Each call builds a new
// clock from the same values, which the repeat check of {uuid} relies on.
Expansion expanded(const QString& text, const std::optional<QString>& clipboard = std::nullopt)
{
    FakeClock clock(kLateEvening, QTimeZone::utc(), QLocale(QLocale::English, QLocale::UnitedStates));
    return SnippetExpander::expand(text, clipboard, clock);
}

// Traces of the offset: in "Hello {cursor}!" one "!" follows the caret, giving 1. In
// "a{cursor}b{cursor}c" only the first {cursor} is used, so "b{cursor}c" follows, giving 10. The
// pasted "{date} {uuid} {cursor} {field:x}" is 32 characters, and with ">" after it that gives 33.
TEST(SnippetExpander, PlacesTheCaretAndPastesTheClipboardLast)
{
    struct Case {
        QString text;
        std::optional<QString> clipboard;
        QString expected;
        int offset;
    };
    // Unknown names, capitals and inner spaces leave a placeholder as typed, and no clipboard
    // inserts nothing.
    const Case cases[] = {
        {QStringLiteral("Plain text, {unknown} and {DATE} and { date }"), std::nullopt,
         QStringLiteral("Plain text, {unknown} and {DATE} and { date }"), 0},
        {QString(), QStringLiteral("abc"), QString(), 0},
        {QStringLiteral("Hello {cursor}!"), std::nullopt, QStringLiteral("Hello !"), 1},
        {QStringLiteral("{cursor}"), std::nullopt, QString(), 0},
        {QStringLiteral("a{cursor}b{cursor}c"), std::nullopt, QStringLiteral("ab{cursor}c"), 10},
        {QStringLiteral("Dear {clipboard},{cursor}\n{clipboard}"), QStringLiteral("abc"), QStringLiteral("Dear abc,\nabc"), 4},
        {QStringLiteral("Dear {clipboard},{cursor}\n{clipboard}"), std::nullopt, QStringLiteral("Dear ,\n"), 1},
        {QStringLiteral("{clipboard}"), QString(), QString(), 0},
        // Copied text is pasted as it stands, placeholders and all, and counts after the caret.
        {QStringLiteral("<{cursor}{clipboard}>"), QStringLiteral("{date} {uuid} {cursor} {field:x}"),
         QStringLiteral("<{date} {uuid} {cursor} {field:x}>"), 33},
        // The offset is in characters as the user sees them: one Left press each.
        {QStringLiteral("{cursor}e\u0301👍🏽"), std::nullopt, QStringLiteral("e\u0301👍🏽"), 2},
        {QStringLiteral("x{cursor}{clipboard}"), QStringLiteral("🇩🇪\r\n"), QStringLiteral("x🇩🇪\r\n"), 2},
        // Field placeholders are the first stage's; this stage leaves them.
        {QStringLiteral("{field:Name|x} {cursor}"), std::nullopt, QStringLiteral("{field:Name|x} "), 0},
    };
    for (const Case& c : cases) {
        const Expansion got = expanded(c.text, c.clipboard);
        EXPECT_EQ(got.text, c.expected) << c.text.toStdString();
        EXPECT_EQ(got.cursorOffsetFromEnd, c.offset) << c.text.toStdString();
    }
}

TEST(SnippetExpander, GivesEveryIdentifierItsOwnRandomValue)
{
    // The UUID version-4 form: a 4 starts the third group, and 8, 9, a or b starts the fourth.
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    const QStringList two = expanded(QStringLiteral("{uuid} {uuid}")).text.split(QLatin1Char(' '));
    ASSERT_EQ(two.size(), 2);
    EXPECT_NE(two[0], two[1]);
    for (const QString& id : two)
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();

    QString many;
    for (int i = 0; i < 10000; ++i)
        many += QStringLiteral("{uuid}\n");
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList ids = expanded(many).text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(ids.size(), 10000);
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 10000);
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [&form](const QString& id) { return form.match(id).hasMatch(); }));

    // The identifiers come from the clock's randomness: a clock seeded alike repeats them.
    EXPECT_EQ(expanded(QStringLiteral("{uuid}")).text, expanded(QStringLiteral("{uuid}")).text);
}

// Names are trimmed, so " Drink " and "Drink" are one field, and the first appearance's default
// wins, even an empty one. A placeholder ends at the first "}", so "{field:[^}]|y}" gives the name
// "[^" with no default. The default is everything after the first "|", untrimmed and possibly
// holding more "|". An empty name, "Field" and "field " yield nothing.
TEST(SnippetExpander, FindsFieldsInOrderOfFirstAppearance)
{
    struct Case {
        QString text;
        std::vector<SnippetField> expected;
    };
    const Case cases[] = {
        {QStringLiteral("{field:Drink|tea} and {field: Drink |milk} {field:Size}"),
         {{QStringLiteral("Drink"), QStringLiteral("tea")}, {QStringLiteral("Size"), QString()}}},
        {QStringLiteral("{field:|x} {field:} {Field:a} {field :a}"), {}},
        {QStringLiteral("{field:a|b|c}"), {{QStringLiteral("a"), QStringLiteral("b|c")}}},
        {QStringLiteral("{field:a| spaced }"), {{QStringLiteral("a"), QStringLiteral(" spaced ")}}},
        {QStringLiteral("{field:a|}{field:a|late}"), {{QStringLiteral("a"), QString()}}},
        {QStringLiteral("{field:a.*(b)+$|x}{field:[^}]|y}"), {{QStringLiteral("a.*(b)+$"), QStringLiteral("x")},
                                                               {QStringLiteral("[^"), QString()}}},
        {QStringLiteral("{field:multi\nline|x}"), {{QStringLiteral("multi\nline"), QStringLiteral("x")}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetExpander::fields(c.text), c.expected) << c.text.toStdString();
}

// A missing name takes its default, while names not in the text are ignored. Values are inserted
// literally and never rescanned. Malformed placeholders stay as written.
TEST(SnippetExpander, FillsFieldsInOnePass)
{
    struct Case {
        QString text;
        QHash<QString, QString> values;
        QString expected;
    };
    const QString drinks = QStringLiteral("{field:Drink|tea} and {field: Drink |milk} {field:Size}");
    const Case cases[] = {
        {drinks, {}, QStringLiteral("tea and tea ")},
        {drinks, {{QStringLiteral("Drink"), QStringLiteral("juice")}}, QStringLiteral("juice and juice ")},
        {drinks, {{QStringLiteral("Size"), QStringLiteral("large")}, {QStringLiteral("Other"), QStringLiteral("?")}},
         QStringLiteral("tea and tea large")},
        // An empty value is a value; it does not fall back to the default.
        {drinks, {{QStringLiteral("Drink"), QString()}}, QStringLiteral(" and  ")},
        // Inserted text is not scanned again, and names with pattern characters are plain names.
        {QStringLiteral("{field:a}|{field:b}"), {{QStringLiteral("a"), QStringLiteral("{field:b}")}, {QStringLiteral("b"), QStringLiteral("B")}},
         QStringLiteral("{field:b}|B")},
        {QStringLiteral("{field:.*|dot star} {field:$1|dollar} {field:\\1}"), {{QStringLiteral("\\1"), QStringLiteral("$0")}},
         QStringLiteral("dot star dollar $0")},
        {QStringLiteral("{field:|x} {field:a"), {{QStringLiteral("a"), QStringLiteral("A")}}, QStringLiteral("{field:|x} {field:a")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetExpander::fill(c.text, c.values), c.expected) << c.text.toStdString();
}

TEST(SnippetExpander, ExpandsPlaceholdersOfAFilledFieldButNotOfTheClipboard)
{
    // The field's value is itself a date placeholder, and the clipboard holds the same text.
    const QString filled = SnippetExpander::fill(QStringLiteral("{field:When} {clipboard}"), {{QStringLiteral("When"), QStringLiteral("{date:yyyy}")}});
    EXPECT_EQ(expanded(filled, QStringLiteral("{date:yyyy}")).text, QStringLiteral("2026 {date:yyyy}"));
}

// An empty, unclosed or invalid date pattern is left as typed, while the other placeholders around
// it are still written.
TEST(SnippetExpander, LeavesPatternsItCannotWriteAsTyped)
{
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("{date:yyyy-MM-dd}"), QStringLiteral("2026-12-14")},
        {QStringLiteral("{date:}"), QStringLiteral("{date:}")},
        {QStringLiteral("{date:yyyy"), QStringLiteral("{date:yyyy")},
        // The pattern runs to the first "}", so this one is "yyyy {date:MM", and "t" is no field.
        {QStringLiteral("{date:yyyy {date:MM}"), QStringLiteral("{date:yyyy {date:MM}")},
        // Letters without a date field are an error of the pattern: it stays, the rest goes on.
        {QStringLiteral("{date:yyyy P} {date:MM}"), QStringLiteral("{date:yyyy P} 12")},
        {QStringLiteral("{date:'quoted' yyyy}"), QStringLiteral("quoted 2026")},
        // A written date is not read again as a pattern.
        {QStringLiteral("{date:'{date:'yyyy}}"), QStringLiteral("{date:2026}")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expanded(c.text).text, c.expected) << c.text.toStdString();
}

// The Python with CLDR's own date formatting (Babel), or empty.
QString babelPython()
{
    // A python3 in /usr/bin is preferred, and the search falls back to PATH only if none is there.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return QString();
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import babel.dates")});
    // Babel counts as present only if importing babel.dates exits with 0 within 30 seconds.
    return probe.waitForFinished(30000) && probe.exitCode() == 0 ? python : QString();
}

// An instant and an IANA zone name, given both to QTimeZone and to Babel's get_timezone.
struct Moment {
    QDateTime at;
    const char* zone;
};

// Five locales, four moments and eight patterns give 160 requests, sent in one batch. Python
// answers in the same order, so index i pairs each request with the result of our own expander.
TEST(SnippetExpander, WritesDatePatternsAsCldrDoes)
{
    const QString python = babelPython();
    PELKO_REQUIRE(!python.isEmpty(), QStringLiteral("python3-babel is not installed"));
    const QStringList locales = {QStringLiteral("en_US"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                 QStringLiteral("mk")};
    const QStringList patterns = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("EEEE"), QStringLiteral("EEEE, d MMMM y"),
                                  QStringLiteral("EEE d MMM"), QStringLiteral("HH:mm:ss"), QStringLiteral("LLLL yyyy"),
                                  QStringLiteral("'day' D, 'Q'Q"), QStringLiteral("dd.MM.yy HH:mm")};
    const Moment moments[] = {
        {kLateEvening, "UTC"},
        {kLateEvening, "Europe/Berlin"},
        {kLateEvening.addSecs(6 * 3600), "America/Los_Angeles"},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0, 30), QTimeZone::utc()), "Pacific/Auckland"},
    };

    QJsonArray requests;
    std::vector<QString> ours;
    for (const QString& locale : locales) {
        for (const Moment& moment : moments) {
            for (const QString& pattern : patterns) {
                requests.append(QJsonObject{{"locale", locale}, {"pattern", pattern}, {"zone", moment.zone},
                                            {"seconds", double(moment.at.toSecsSinceEpoch())}});
                FakeClock clock(moment.at, QTimeZone(moment.zone), QLocale(locale));
                ours.push_back(SnippetExpander::expand(QStringLiteral("{date:") + pattern + QLatin1Char('}'), std::nullopt, clock).text);
            }
        }
    }
    QProcess process;
    // Reads every request from standard input and writes one JSON array of formatted strings.
    // ensure_ascii=False keeps non-ASCII letters as UTF-8 rather than escapes.
    process.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import datetime, json, sys
from babel.dates import format_datetime, get_timezone
out = []
for r in json.load(sys.stdin):
    moment = datetime.datetime.fromtimestamp(r["seconds"], tz=datetime.timezone.utc)
    out.append(format_datetime(moment, r["pattern"], tzinfo=get_timezone(r["zone"]), locale=r["locale"]))
json.dump(out, sys.stdout, ensure_ascii=False)
)")});
    ASSERT_TRUE(process.waitForStarted(30000));
    process.write(QJsonDocument(requests).toJson(QJsonDocument::Compact));
    // Closing the write channel ends standard input, without which json.load would not return.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QJsonArray theirs = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    ASSERT_EQ(theirs.size(), qsizetype(ours.size()));
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        const QJsonObject r = requests.at(i).toObject();
        EXPECT_EQ(ours[i], theirs.at(i).toString())
            << r.value("locale").toString().toStdString() << " " << r.value("zone").toString().toStdString() << " "
            << r.value("pattern").toString().toStdString();
    }
}

// {date} gives the locale's medium date and {time} its short time, both in the clock's zone. At
// 23:30 UTC that is already the 15th in Berlin, Madrid and Skopje, and still 15:30 on the 14th in
// Los Angeles.
TEST(SnippetExpander, WritesTheLocalesDateAndTimeStyles)
{
    struct Case {
        QLocale locale;
        const char* zone;
        QStringList dateHas; // parts the medium date holds
        QString time;        // the short time, its spaces aside
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "UTC", {"Dec", "14", "2026"}, QStringLiteral("11:30PM")},
        {QLocale(QLocale::German), "Europe/Berlin", {"15.12.2026"}, QStringLiteral("00:30")},
        {QLocale(QLocale::Spanish), "Europe/Madrid", {"15", "dic", "2026"}, QStringLiteral("0:30")},
        {QLocale(QLocale::French), "America/Los_Angeles", {"14", "déc", "2026"}, QStringLiteral("15:30")},
        {QLocale(QLocale::Macedonian), "Europe/Skopje", {"15", "2026"}, QStringLiteral("00:30")},
    };
    // CLDR separates "PM" with a narrow no-break space in some versions and a space in others.
    const auto withoutSpaces = [](QString text) { return text.removeIf([](QChar c) { return c.isSpace(); }); };
    for (const Case& c : cases) {
        FakeClock clock(kLateEvening, QTimeZone(c.zone), c.locale);
        const QString date = SnippetExpander::expand(QStringLiteral("{date}"), std::nullopt, clock).text;
        const QString time = SnippetExpander::expand(QStringLiteral("{time}"), std::nullopt, clock).text;
        const QString both = SnippetExpander::expand(QStringLiteral("{datetime}"), std::nullopt, clock).text;
        for (const QString& part : c.dateHas)
            EXPECT_TRUE(date.contains(part)) << c.zone << ": " << date.toStdString();
        // The date must not hold the minutes, so no time of day leaks into it.
        EXPECT_FALSE(date.contains(QStringLiteral("30"))) << c.zone << ": " << date.toStdString();
        EXPECT_EQ(withoutSpaces(time), c.time) << c.zone << ": " << time.toStdString();
        EXPECT_TRUE(both.contains(date) && both.contains(time)) << c.zone << ": " << both.toStdString();
        // Repeated placeholders in one text are written alike, each from the same clock.
        EXPECT_EQ(SnippetExpander::expand(QStringLiteral("{date}/{time}/{date}"), std::nullopt, clock).text, date + '/' + time + '/' + date);
    }
}

} // namespace
} // namespace pelko
