/*
 * Tests `TimeZoneLookup` against a fixed instant `kNow` and a chosen local zone, and compares its
 * clocks and zone abbreviations with the C library's `date` run under the same zone. `ask()` wraps
 * `lookup` with `kNow`, UTC as the local zone and a limit of five, so each case names only its
 * query. The table covers "time in" questions, conversions that start with a clock time and may
 * name a source zone, and queries that must give no rows. Further checks cover the four-part
 * detail line, local-time phrases, place prefix search and `leadingTime` parsing. A final sweep
 * covers zones with odd offsets at instants around transitions.
 */
#include "core/calc/TimeZoneLookup.h"

#include "QStringPrinting.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <set>

using namespace pelko;

namespace {

// 2026-12-14 13:30 UTC: 22:30 in Tokyo, a Monday.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1797255000, Qt::UTC);
// The default local zone, so "ahead" and "behind" in a detail line are measured against UTC unless
// a test passes another zone.
const QTimeZone kUtc(QByteArrayLiteral("UTC"));

std::vector<ZoneResult> ask(const QString& query, const QTimeZone& local = kUtc, int limit = 5)
{
    return TimeZoneLookup::lookup(query, kNow, local, limit);
}

// What the C library makes of the same zone and instant, from the same tzdata.
QString dateTool(const QByteArray& zone, qint64 seconds, const char* format)
{
    // Runs `date` with TZ set to the zone and LC_ALL=C, so day and month names are in English and
    // comparable with the lookup's detail line.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QString::fromUtf8(zone));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    // The "@seconds" form of `-d` makes `date` format that instant in seconds since the epoch.
    p.start(QStringLiteral("date"), {QStringLiteral("-d"), QStringLiteral("@%1").arg(seconds), QLatin1String(format)});
    // If the tool times out or fails, the output is short or empty, and the caller's check for
    // four '|' fields fails.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(TimeZoneLookup, AnswersTheQuestionForms)
{
    struct Case {
        const char* query;
        // nullptr means the query must give no rows; `time` is then unused.
        const char* identifier; // of the first row; nullptr: no rows
        const char* time;
        // Expected row count; zero skips the check.
        size_t rows; // 0: not checked
    };
    // At `kNow`, 13:30 UTC, Tokyo at UTC+9 shows 22:30, Los Angeles at UTC-8 shows 05:30 and
    // Kolkata at UTC+5:30 shows 19:00. The place in the answer keeps the query's spelling with
    // only its first letter raised ("Neu-delhi", "Lahore (pakistan)"). "9am pst in london" reads
    // 9:00 at UTC-8, which is 17:00 UTC, and London shows 17:00. A bare hour needs two digits
    // ("09" but not "9"), minutes need two digits, the hour must fit its clock, and a connector
    // word or '@' must come before the place.
    const Case cases[] = {
        {"time in tokyo", "Asia/Tokyo", "22:30 in Tokyo", 0},
        {"tokyo time", "Asia/Tokyo", "22:30 in Tokyo", 0},
        {"what time is it in tokyo?", "Asia/Tokyo", "22:30 in Tokyo", 0},
        {"clock in tokyo", "Asia/Tokyo", "22:30 in Tokyo", 0},
        {"  Time In TOKIO ", "Asia/Tokyo", "22:30 in Tokio", 0},
        {"time in pst", "America/Los_Angeles", "05:30 in PST", 1},
        {"time in gmt", "Etc/GMT", "13:30 in GMT", 1},
        {"time in new york", "America/New_York", "08:30 in New York", 1},
        {"time in москва", "Europe/Moscow", "16:30 in Москва", 0},
        {"time in lahore, pakistan", "Asia/Karachi", "18:30 in Lahore (pakistan)", 1},
        {"time in lahore (pakistan)", "Asia/Karachi", "18:30 in Lahore (pakistan)", 1},
        {"time in neu-delhi", "Asia/Kolkata", "19:00 in Neu-delhi", 0},
        {"9am pst in london", "Europe/London", "09:00 PST is 17:00 in London", 0},
        {"noon in tokyo", "Asia/Tokyo", "12:00 here is 21:00 in Tokyo", 0},
        {"15:30 to new york", "America/New_York", "15:30 here is 10:30 in New York", 0},
        {"09 in london", "Europe/London", "09:00 here is 09:00 in London", 0},
        {"12am in tokyo", "Asia/Tokyo", "00:00 here is 09:00 in Tokyo", 0},
        {"12pm @ tokyo", "Asia/Tokyo", "12:00 here is 21:00 in Tokyo", 0},
        {"9am at london", "Europe/London", "09:00 here is 09:00 in London", 0},
        {"time in x", nullptr, nullptr, 0},
        {"time", nullptr, nullptr, 0},
        {"noon", nullptr, nullptr, 0},
        {"9am london", nullptr, nullptr, 0},
        {"9 in london", nullptr, nullptr, 0},
        {"13pm in tokyo", nullptr, nullptr, 0},
        {"25:00 in tokyo", nullptr, nullptr, 0},
        {"9:60 in tokyo", nullptr, nullptr, 0},
        {"9:5 in tokyo", nullptr, nullptr, 0},
        {"time in london, uk", nullptr, nullptr, 0},
        {"time in zzqx", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto rows = ask(QString::fromUtf8(c.query));
        if (!c.identifier) {
            // Prints the first row's time when rows come back that should not.
            EXPECT_TRUE(rows.empty()) << c.query << " gave " << (rows.empty() ? "" : qPrintable(rows.front().time));
            continue;
        }
        ASSERT_FALSE(rows.empty()) << c.query;
        EXPECT_EQ(rows.front().identifier, QLatin1String(c.identifier)) << c.query;
        EXPECT_EQ(rows.front().time, QString::fromUtf8(c.time)) << c.query;
        if (c.rows) {
            EXPECT_EQ(rows.size(), c.rows) << c.query;
        }
    }

    const auto tokyo = ask(QStringLiteral("time in tokyo")).front();
    // The detail line is four fields joined by " · ": short date in the zone, identifier,
    // abbreviation and the difference from the local zone. Tokyo at UTC+9 against UTC gives "9h
    // ahead", and `date` holds the asked instant itself.
    EXPECT_EQ(tokyo.detail, QStringLiteral("Mon 14 Dec · Asia/Tokyo · JST · 9h ahead"));
    EXPECT_EQ(tokyo.date, kNow);
    // Fractional offsets are printed in decimal hours: 5h30 becomes 5.5h, and Kathmandu's 5h45
    // becomes 5.75h. `section(…, 3)` picks the fourth field.
    EXPECT_EQ(ask(QStringLiteral("time in kolkata")).front().detail, QStringLiteral("Mon 14 Dec · Asia/Kolkata · IST · 5.5h ahead"));
    EXPECT_EQ(ask(QStringLiteral("time in kathmandu")).front().detail.section(QStringLiteral(" · "), 3),
              QStringLiteral("5.75h ahead"));
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    // Paris and Berlin share an offset, so the difference reads "same time as here"; New York at
    // UTC-5 is six hours behind Berlin at UTC+1.
    EXPECT_EQ(ask(QStringLiteral("time in paris"), berlin).front().detail.section(QStringLiteral(" · "), 3),
              QStringLiteral("same time as here"));
    EXPECT_EQ(ask(QStringLiteral("time in new york"), berlin).front().detail.section(QStringLiteral(" · "), 3),
              QStringLiteral("6h behind"));
    // A named source zone changes the asked instant; the difference stays against the local zone.
    const auto pst = ask(QStringLiteral("9am pst in london"), berlin).front();
    // 9am at UTC-8 is 17:00 UTC, whatever the local zone is; London at UTC+0 is then one hour
    // behind Berlin.
    EXPECT_EQ(pst.date, QDateTime(QDate(2026, 12, 14), QTime(17, 0), Qt::UTC));
    EXPECT_TRUE(pst.detail.endsWith(QStringLiteral("1h behind"))) << qPrintable(pst.detail);

    // 02:30 does not occur in New York on the day daylight saving starts; it is read with the
    // offset of the night before, so the answer still converts the asked time.
    const QDateTime springForward(QDate(2026, 3, 8), QTime(12, 0), Qt::UTC);
    // The local zone is New York. Read at the night-before offset of UTC-5, 02:30 is 07:30 UTC,
    // which London at UTC+0 shows unchanged.
    const auto skipped = TimeZoneLookup::lookup(QStringLiteral("2:30am in london"), springForward,
                                                QTimeZone(QByteArrayLiteral("America/New_York")), 5);
    ASSERT_FALSE(skipped.empty());
    EXPECT_EQ(skipped.front().time, QStringLiteral("02:30 here is 07:30 in London"));
}

TEST(TimeZoneLookup, LocalPhrasesAndPlaceSearch)
{
    // Phrases asking for local time, in any case and with padding, give one row for the local
    // zone. Its detail carries the full date and ", here" instead of a difference, and 13:30 UTC
    // reads 08:30 in New York.
    for (const char* phrase : {"what time is it", "time now", "  LOCAL TIME  "}) {
        const auto rows = TimeZoneLookup::lookup(QLatin1String(phrase), kNow, QTimeZone(QByteArrayLiteral("America/New_York")), 1);
        ASSERT_EQ(rows.size(), 1u) << phrase;
        EXPECT_EQ(rows.front(), (ZoneResult{QStringLiteral("America/New_York"), QStringLiteral("New York"), QStringLiteral("08:30"),
                                            QStringLiteral("Monday, 14 December 2026 · EST, here"), kNow}));
    }

    // Prefix search over place names returns at most the limit, each name starting with the prefix
    // and each zone at most once.
    const auto san = TimeZoneLookup::findPlaces(QStringLiteral("san"), 5);
    ASSERT_FALSE(san.empty());
    EXPECT_LE(san.size(), 5u);
    EXPECT_EQ(san.front(), (TimeZoneLookup::Place{QStringLiteral("san francisco"), QStringLiteral("America/Los_Angeles")}));
    std::set<QString> ids;
    for (const auto& p : san) {
        EXPECT_TRUE(p.name.startsWith(QLatin1String("san"))) << qPrintable(p.name);
        // `insert` reports false for an identifier seen before, which catches two places mapped to
        // the same zone.
        EXPECT_TRUE(ids.insert(p.identifier).second) << qPrintable(p.identifier);
    }
    EXPECT_TRUE(TimeZoneLookup::findPlaces(QStringLiteral("san"), 0).empty());
    // Runs of white space inside and around the query collapse before matching.
    EXPECT_EQ(TimeZoneLookup::findPlaces(QStringLiteral("  new   york "), 5).front().identifier, QStringLiteral("America/New_York"));

    struct Case {
        const char* text;
        std::optional<TimeZoneLookup::ClockTime> expected;
    };
    // `ClockTime` holds hour, minute and the trimmed text after the time: "9:30pm in x" gives
    // 21:30 and "in x", and "12am" gives hour 0. A bare hour is accepted only as two digits, so
    // "07" parses while "7" and "123" do not.
    const Case clocks[] = {
        {"9am pst", TimeZoneLookup::ClockTime{9, 0, "pst"}},
        {"9:30pm in x", TimeZoneLookup::ClockTime{21, 30, "in x"}},
        {"12am", TimeZoneLookup::ClockTime{0, 0, ""}},
        {"midnight in x", TimeZoneLookup::ClockTime{0, 0, "in x"}},
        {"07 in x", TimeZoneLookup::ClockTime{7, 0, "in x"}},
        {"7 in x", std::nullopt},
        {"123 in x", std::nullopt},
        {"noon", std::nullopt},
        {"٩am", std::nullopt}, // numeric, but no ASCII digit
    };
    for (const Case& c : clocks)
        EXPECT_EQ(TimeZoneLookup::leadingTime(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TimeZoneLookup, ClocksAndAbbreviationsAgreeWithTzdata)
{
    // Zones with half- and quarter-hour offsets, daylight saving that came and went, and
    // instants on both sides of transitions.
    const std::pair<const char*, const char*> zones[] = {
        {"America/New_York", "new york"},   {"Europe/London", "london"},         {"Australia/Lord_Howe", "lord howe"},
        {"Asia/Kathmandu", "kathmandu"},   {"America/St_Johns", "st johns"},    {"Pacific/Chatham", "chatham"},
        {"Europe/Moscow", "moscow"},       {"America/Sao_Paulo", "sao paulo"},  {"Africa/Casablanca", "casablanca"},
        {"Asia/Tehran", "tehran"},         {"Pacific/Apia", "apia"},            {"America/Santiago", "santiago"},
    };
    // Each instant is checked in every zone, and the row is compared field by field with `date`.
    const qint64 instants[] = {631152000,  699999999,  1009843200, 1143334800, 1143338400, 1300000000,
                               1414281600, 1552212000, 1700000000, 1711846800, 1900000000, 2100000000};
    for (const auto& [zone, place] : zones) {
        for (qint64 t : instants) {
            const QDateTime now = QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
            // A place name can give several rows, so the row for the expected identifier is picked
            // out, not the first.
            const auto rows = TimeZoneLookup::lookup(QStringLiteral("time in ") + QLatin1String(place), now, kUtc, 5);
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const ZoneResult& r) { return r.identifier == QLatin1String(zone); });
            ASSERT_NE(row, rows.end()) << zone;
            // One `date` call gives clock time, short date, abbreviation and numeric offset,
            // separated by '|'; the leading '+' marks a format string for `date`.
            const QStringList tool = dateTool(zone, t, "+%H:%M|%a %-d %b|%Z|%z").split(QLatin1Char('|'));
            ASSERT_EQ(tool.size(), 4);
            const QString& expectedTime = tool[0];
            // Only a prefix is compared, since a "time in" answer continues after the clock with "
            // in " and the place.
            EXPECT_TRUE(row->time.startsWith(expectedTime)) << zone << " @" << t << ": " << qPrintable(row->time);
            const QStringList detail = row->detail.split(QStringLiteral(" · "));
            ASSERT_EQ(detail.size(), 4) << qPrintable(row->detail);
            EXPECT_EQ(detail[0], tool[1]) << zone << " @" << t;
            EXPECT_EQ(detail[2], tool[2]) << zone << " @" << t;

            // "+0530" gives the offset the answer should report against UTC.
            const QString& z = tool[3];
            // Converts the numeric offset to seconds: "+0530" gives 1 × (5 × 3600 + 30 × 60) =
            // 19800, and "-0330" gives -12600.
            const int offset = (z[0] == QLatin1Char('-') ? -1 : 1) * (z.mid(1, 2).toInt() * 3600 + z.mid(3, 2).toInt() * 60);
            // Checks that Qt's zone data agrees with the C library at this instant, apart from the
            // lookup under test.
            EXPECT_EQ(QTimeZone(QByteArray(zone)).offsetFromUtc(now), offset) << zone << " @" << t;
            // The local zone is UTC, so an offset of zero must read "same time as here" and a
            // nonzero one must carry the matching direction.
            if (offset == 0) {
                EXPECT_EQ(detail[3], QStringLiteral("same time as here"));
            } else {
                EXPECT_TRUE(detail[3].endsWith(offset > 0 ? QStringLiteral("h ahead") : QStringLiteral("h behind"))) << qPrintable(detail[3]);
            }
        }
    }
}
