/*
 * Tests DateMath's natural-language date answers against a fixed moment and calendar, so results
 * do not depend on when or where the test runs. Helpers build a New York zone, a US English
 * calendar and zone-local moments. The tables check evaluate's title, subtitle and value strings,
 * parseDate's resolved days, parseDuration's offsets and whole-unit differences. Two tests compare
 * results with GNU date run in a child process with TZ set, across leap days and clock changes.
 * The last one checks that week numbers follow the calendar's locale.
 */
#include "core/calc/DateMath.h"

#include "support/Requirements.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace pelko {

using DateMath::Calendar;

namespace {

// A function-local static built once and returned by reference, so every call shares one zone
// object.
const QTimeZone& newYork()
{
    static const QTimeZone zone(QByteArrayLiteral("America/New_York"));
    return zone;
}

// A Calendar pairs a zone with the locale that supplies day names and week rules, here US English.
Calendar usCalendar()
{
    return {newYork(), QLocale(QLocale::English, QLocale::UnitedStates)};
}

// Runs a program with TZ set to `zone` in the C locale and returns its trimmed output.
QString runInZone(const QString& program, const QStringList& arguments, const char* zone)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
    // The C locale keeps date's AM/PM marker and names in English, matching titles produced under
    // the US locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A child that does not finish within ten seconds yields an empty string.
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Midnight unless a clock time is given, and New York unless another zone is passed, so a table
// row can name a day in one short call.
QDateTime local(int y, int m, int d, int hour = 0, int minute = 0, const QTimeZone& zone = newYork())
{
    return QDateTime(QDate(y, m, d), QTime(hour, minute), zone);
}

} // namespace

// Monday 14 December 2026, 10:00 in New York.
TEST(DateMath, AnswersDateQuestions)
{
    struct Case {
        const char* text;
        const char* title; // nullptr: no answer
        const char* subtitle;
        const char* value;
    };
    // Relative offsets answer with the clock time, and the date is added once the offset leaves
    // the day. One-day offsets add "tomorrow" or "yesterday". Counts show weeks to one decimal:
    // 347 days gives 347 / 7 ≈ 49.6 weeks, and 169 days gives 24.1. A target in the past turns
    // "days until" into "ago". Long counts, a bare "m" unit, year offsets from now and "next week"
    // are refused.
    const Case cases[] = {
        {"in 90 minutes", "11:30 AM", "90 minutes from now", "2026-12-14"},
        {"IN 5 MIN", "10:05 AM", "5 min from now", "2026-12-14"},
        {"in 2 days", "10:00 AM · Wednesday, December 16, 2026", "2 days from now · 2026-12-16", "2026-12-16"},
        {"in 1 day", "10:00 AM · Tuesday, December 15, 2026", "1 day from now · tomorrow", "2026-12-15"},
        {"3 weeks ago", "10:00 AM · Monday, November 23, 2026", "3 weeks ago · 2026-11-23", "2026-11-23"},
        {"1 d ago", "10:00 AM · Sunday, December 13, 2026", "1 d ago · yesterday", "2026-12-13"},
        {"in 5 years", nullptr, nullptr, nullptr},
        {"in 99999999999 days", nullptr, nullptr, nullptr},
        {"in ٣ days", nullptr, nullptr, nullptr},
        {"week", "Week 51", "ISO week 51 of 2026 · day 348 of the year · Monday, December 14, 2026", "51"},
        {"ISO week", "Week 51", "ISO week 51 of 2026 · day 348 of the year · Monday, December 14, 2026", "51"},
        {"week 12", nullptr, nullptr, nullptr},
        {"iso date", "2026-12-14", "ISO 8601 · 2026-12-14T15:00:00Z · Return copies the date", "2026-12-14"},
        {"what day is it", "Monday, December 14, 2026", "Day 348 of the year · week 51", "2026-12-14"},
        {"when is christmas", "Friday, December 25, 2026", "In 11 days", "2026-12-25"},
        {"when is 2026-12-25", "Friday, December 25, 2026", "In 11 days", "2026-12-25"},
        {"when is today", "Monday, December 14, 2026", "Today", "2026-12-14"},
        {"date of tomorrow", "Tuesday, December 15, 2026", "In 1 day", "2026-12-15"},
        {"when is 2026-12-11", "Friday, December 11, 2026", "3 days ago", "2026-12-11"},
        {"what day does christmas fall on", "Friday, December 25, 2026", "In 11 days", "2026-12-25"},
        {"when is never", nullptr, nullptr, nullptr},
        {"days until christmas", "11 days away", "Friday, December 25, 2026 · 1.6 weeks", "11"},
        {"weeks until christmas", "11 days away", "Friday, December 25, 2026 · 1.6 weeks", "11"},
        {"how many months until 2027-06-01", "5 months away", "Tuesday, June 1, 2027 · 169 days · 24.1 weeks", "5"},
        {"days until today", "0 days away", "Monday, December 14, 2026 · 0.0 weeks", "0"},
        {"days until yesterday", "1 day ago", "Sunday, December 13, 2026 · 0.1 weeks", "1"},
        {"to friday", "4 days away", "Friday, December 18, 2026 · 0.6 weeks", "4"},
        {"before friday", "4 days away", "Friday, December 18, 2026 · 0.6 weeks", "4"},
        {"days since 2026-01-01", "347 days ago", "Thursday, January 1, 2026 · 49.6 weeks · 0 years, 11 months", "347"},
        {"months since 2026-01-01", "11 months ago", "Thursday, January 1, 2026 · 0 years, 11 months · 347 days", "11"},
        {"from monday", "7 days away", "Monday, December 21, 2026 · 1.0 weeks · 0 years, 0 months", "7"},
        {"days since 2027-01-01", "18 days away", "Friday, January 1, 2027 · 2.6 weeks · 0 years, 0 months", "18"},
        {"age 1990-05-01", "36 years old", "Tuesday, May 1, 1990 · 36 years, 7 months · 13376 days", "36"},
        // Years and months run to now (10:00), not to midnight: just short of two whole years.
        {"age 2028-12-14", "-1 years old", "Thursday, December 14, 2028 · -1 years, -11 months · -731 days", "-1"},
        {"christmas + 2 weeks", "Friday, January 8, 2027", "christmas + 2 weeks · 2027-01-08", "2027-01-08"},
        {"christmas - 1 day", "Thursday, December 24, 2026", "christmas - 1 day · 2026-12-24", "2026-12-24"},
        {"2026-01-31 + 1 month", "Saturday, February 28, 2026", "2026-01-31 + 1 month · 2026-02-28", "2026-02-28"},
        {"2026-01-01 - 3 days", "Monday, December 29, 2025", "2026-01-01 - 3 days · 2025-12-29", "2025-12-29"},
        {"christmas + 3 m", nullptr, nullptr, nullptr},
        {"christmas + 99999999999 days", nullptr, nullptr, nullptr},
        {"3 days after christmas", "Monday, December 28, 2026", "3 days after christmas · 2026-12-28", "2026-12-28"},
        {"2 weeks from friday", "Friday, January 1, 2027", "2 weeks from friday · 2027-01-01", "2027-01-01"},
        {"3 days from now", nullptr, nullptr, nullptr},
        {"between 2026-01-01 and 2026-03-01", "59 days", "Thursday, January 1, 2026 → Sunday, March 1, 2026", "59"},
        {"between christmas and today", "11 days", "Monday, December 14, 2026 → Friday, December 25, 2026", "11"},
        {"days between today and christmas", "11 days", "Monday, December 14, 2026 → Friday, December 25, 2026", "11"},
        {"today", "Monday, December 14, 2026", "today · 2026-12-14", "2026-12-14"},
        {"next friday", "Friday, December 18, 2026", "in 4 days · 2026-12-18", "2026-12-18"},
        {"christmas", "Friday, December 25, 2026", "in 11 days · 2026-12-25", "2026-12-25"},
        {"next mon", "Monday, December 21, 2026", "in 7 days · 2026-12-21", "2026-12-21"},
        {"last mon", "Monday, December 7, 2026", "7 days ago · 2026-12-07", "2026-12-07"},
        {"christmas eve", "Thursday, December 24, 2026", "in 10 days · 2026-12-24", "2026-12-24"},
        {"new years eve", "Thursday, December 31, 2026", "in 17 days · 2026-12-31", "2026-12-31"},
        {"last christmas", "Thursday, December 25, 2025", "354 days ago · 2025-12-25", "2025-12-25"},
        {"next week", nullptr, nullptr, nullptr},
        {"dec 25", nullptr, nullptr, nullptr},
        {"5 km to mi", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    // Every row is read at the same moment, ten in the morning in New York, which fixes every
    // relative answer.
    const QDateTime now = local(2026, 12, 14, 10, 0);
    for (const Case& c : cases) {
        const auto r = DateMath::evaluate(QString::fromUtf8(c.text), now, usCalendar());
        if (!c.title) {
            // Prints the unexpected title, if any, so a wrongly accepted text shows what it was
            // taken for.
            EXPECT_FALSE(r) << c.text << " gave " << (r ? r->title.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->title, QString::fromUtf8(c.title)) << c.text;
        EXPECT_EQ(r->subtitle, QString::fromUtf8(c.subtitle)) << c.text;
        EXPECT_EQ(r->value, QString::fromUtf8(c.value)) << c.text;
    }

    // Texts of 80 characters or more are refused before any pattern is tried.
    const auto padded = [](int length) {
        // "between" is 7 characters and the tail is 19, so padded(n) adds n - 26 spaces and is
        // exactly n long. Accepting 79 shows that the padding alone is not what refuses 80.
        const QString tail = QStringLiteral("today and christmas");
        return QStringLiteral("between") + QString(length - 7 - tail.size(), u' ') + tail;
    };
    EXPECT_TRUE(DateMath::evaluate(padded(79), now, usCalendar()));
    EXPECT_FALSE(DateMath::evaluate(padded(80), now, usCalendar()));
}

// parseDate resolves a text to midnight of a day in the given zone, read from an afternoon moment.
// A bare or "next" weekday means the next one strictly after today, while a holiday may fall on
// today itself. Empty text means today. A slash date reads month first and a dotted one day first.
// A year alone means its first day, and the 29th of February skips to the next leap year.
TEST(DateMath, NamesDaysRelativeToAMoment)
{
    struct Case {
        QDate today;
        const char* text;
        const char* day; // ISO day of the result; nullptr: none
    };
    const QDate wednesday(2026, 12, 16);
    const QDate monday(2026, 12, 14);
    const Case cases[] = {
        {wednesday, "", "2026-12-16"}, {wednesday, "  Tomorrow ", "2026-12-17"}, {wednesday, "yesterday", "2026-12-15"},
        {wednesday, "friday", "2026-12-18"}, {wednesday, "next friday", "2026-12-18"}, {wednesday, "wednesday", "2026-12-23"},
        {wednesday, "last wednesday", "2026-12-09"}, {wednesday, "last fri", "2026-12-11"},
        {monday, "mon", "2026-12-21"}, {monday, "last mon", "2026-12-07"}, {monday, "next week", nullptr},
        {wednesday, "2027-03-04", "2027-03-04"}, {wednesday, "2027/3/4", "2027-03-04"}, {wednesday, "03/04/2026", "2026-03-04"},
        {wednesday, "03.04.2026", "2026-04-03"}, {wednesday, "2026-02-30", nullptr}, {wednesday, "2027", "2027-01-01"},
        {QDate(2026, 12, 26), "xmas", "2027-12-25"}, {QDate(2026, 12, 25), "xmas", "2026-12-25"},
        {QDate(2026, 12, 25), "next christmas", "2027-12-25"}, {QDate(2026, 12, 25), "last christmas", "2025-12-25"},
        {QDate(2026, 12, 26), "last christmas", "2026-12-25"}, {QDate(2026, 12, 20), "next christmas", "2026-12-25"},
        {wednesday, "christmas eve", "2026-12-24"}, {wednesday, "new year's eve", "2026-12-31"},
        {wednesday, "new years eve", "2026-12-31"}, {wednesday, "new year", "2027-01-01"},
        {wednesday, "valentine's day", "2027-02-14"}, {wednesday, "last halloween", "2026-10-31"},
        {wednesday, "25 december", "2026-12-25"}, {wednesday, "dec 25", "2026-12-25"}, {wednesday, "december 25", "2026-12-25"},
        {QDate(2026, 12, 26), "dec 25", "2027-12-25"}, {wednesday, "29 feb", "2028-02-29"},
        {QDate(2028, 3, 1), "february 29", "2032-02-29"}, {QDate(2028, 2, 29), "feb 29", "2028-02-29"},
        {wednesday, "31 feb", nullptr}, {wednesday, "smarch 3", nullptr}, {wednesday, "someday", nullptr},
    };
    for (const Case& c : cases) {
        // A mid-afternoon start, so the midnight check below proves the clock time is dropped from
        // the result.
        const QDateTime from(c.today, QTime(15, 30), newYork());
        const auto d = DateMath::parseDate(QString::fromUtf8(c.text), from, newYork());
        if (!c.day) {
            EXPECT_FALSE(d) << c.text;
            continue;
        }
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->toTimeZone(newYork()).time(), QTime(0, 0)) << c.text;
        // isoFormat renders the day in the same zone, so a UTC shift could not move it to a
        // neighbouring date.
        EXPECT_EQ(DateMath::isoFormat(*d, newYork()), QString::fromLatin1(c.day)) << c.text;
    }
}

// Offset's four fields are years, months, days and hours in aggregate order, and a duration fills
// just one of them. Weeks become days at seven each (2 weeks gives 14). A bare "m", a unit with no
// count, and a count too large for its field are refused.
TEST(DateMath, ReadsOffsetsAndUnits)
{
    using DateMath::Offset;
    struct Case {
        const char* text;
        std::optional<Offset> offset;
    };
    const Case cases[] = {
        {"3 days", Offset{{}, {}, 3, {}}}, {"2 weeks", Offset{{}, {}, 14, {}}}, {"2W", Offset{{}, {}, 14, {}}},
        {"1 month", Offset{{}, 1, {}, {}}}, {"5mo", Offset{{}, 5, {}, {}}}, {"-2 years", Offset{-2, {}, {}, {}}},
        {"4 h", Offset{{}, {}, {}, 4}}, {"3 m", std::nullopt}, {"days", std::nullopt},
        {"99999999999999999999 days", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateMath::parseDuration(QString::fromUtf8(c.text)), c.offset) << c.text;
    // namedUnit reads the unit word at the start of a question. Weeks map to Days, matching the
    // "weeks until" answer that reports a day count.
    EXPECT_EQ(DateMath::namedUnit(QStringLiteral("how many years since ")), DateMath::Unit::Years);
    EXPECT_EQ(DateMath::namedUnit(QStringLiteral("months until ")), DateMath::Unit::Months);
    EXPECT_EQ(DateMath::namedUnit(QStringLiteral("weeks until ")), DateMath::Unit::Days);
    // A month from 31 January ends on the last day of February, as adding one does.
    EXPECT_EQ(DateMath::whole(DateMath::Unit::Months, local(2026, 1, 31), local(2026, 2, 27), newYork()).second, "0 months");
    EXPECT_EQ(DateMath::whole(DateMath::Unit::Months, local(2026, 1, 31), local(2026, 2, 28), newYork()).second, "1 month");
    // A year from a leap day has fully passed by the first of March of the next year.
    EXPECT_EQ(DateMath::whole(DateMath::Unit::Years, local(2028, 2, 29), local(2029, 3, 1), newYork()).second, "1 year");
}

// Fixed moments in fixed zones, across a leap day and the spring-forward and fall-back changes,
// against GNU date's own calendar arithmetic.
TEST(DateMath, AgreesWithGnuDateAcrossLeapDaysAndClockChanges)
{
    // The comparison needs GNU date's -d parsing of relative words and its %-I format.
    const QString date = QStandardPaths::findExecutable(QStringLiteral("date"));
    PELKO_REQUIRE(!date.isEmpty(), QStringLiteral("GNU date is not installed"));
    struct Case {
        const char* zone;
        QDateTime now; // in that zone
        const char* question;
        const char* gnu; // the same offset in GNU date's words (a sign would read as a zone)
    };
    const QTimeZone ny(QByteArrayLiteral("America/New_York"));
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    const QTimeZone sydney(QByteArrayLiteral("Australia/Sydney"));
    // Each row starts near a clock change or leap day in its zone. "in 1 day" and "in 24 hours"
    // from the same start differ across a 23-hour day, one keeping the clock time and the other
    // the elapsed hours. gnu spells the same offset in words that date adds to the same local
    // start.
    const Case cases[] = {
        {"America/New_York", QDateTime(QDate(2026, 3, 7), QTime(23, 30), ny), "in 1 day", "1 day"},
        {"America/New_York", QDateTime(QDate(2026, 3, 7), QTime(23, 30), ny), "in 24 hours", "24 hours"},
        {"America/New_York", QDateTime(QDate(2026, 3, 8), QTime(1, 30), ny), "in 90 minutes", "90 minutes"},
        {"America/New_York", QDateTime(QDate(2026, 11, 1), QTime(0, 30), ny), "in 2 hours", "2 hours"},
        {"America/New_York", QDateTime(QDate(2026, 11, 2), QTime(12, 0), ny), "2 days ago", "2 days ago"},
        {"Europe/Berlin", QDateTime(QDate(2026, 3, 29), QTime(1, 45), berlin), "in 30 min", "30 minutes"},
        {"Europe/Berlin", QDateTime(QDate(2026, 10, 24), QTime(2, 30), berlin), "in 1 week", "7 days"},
        {"Europe/Berlin", QDateTime(QDate(2028, 2, 28), QTime(22, 0), berlin), "in 3 h", "3 hours"},
        {"Europe/Berlin", QDateTime(QDate(2028, 3, 1), QTime(8, 0), berlin), "1 d ago", "1 day ago"},
        {"Australia/Sydney", QDateTime(QDate(2026, 4, 4), QTime(23, 0), sydney), "in 4 hours", "4 hours"},
        {"Australia/Sydney", QDateTime(QDate(2026, 10, 3), QTime(12, 0), sydney), "in 1 day", "1 day"},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(QByteArray(c.zone));
        const Calendar calendar{zone, QLocale(QLocale::English, QLocale::UnitedStates)};
        const auto r = DateMath::evaluate(QString::fromLatin1(c.question), c.now, calendar);
        ASSERT_TRUE(r) << c.question;

        // date reads the start in TZ's local time, followed by the relative words, and prints the
        // day and the clock time separated by "|". %-I drops the leading zero, as titles like
        // "11:30 AM" do.
        const QString when = c.now.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + u' ' + QString::fromLatin1(c.gnu);
        const QStringList gnu =
            runInZone(date, {QStringLiteral("-d"), when, QStringLiteral("+%F|%-I:%M %p")}, c.zone).split(u'|');
        ASSERT_EQ(gnu.size(), 2) << when.toStdString();
        // The value is the resulting day. The title only has to start with the clock time, since
        // longer offsets append the date after it.
        EXPECT_EQ(r->value, gnu[0]) << c.zone << " " << c.question;
        EXPECT_TRUE(r->title.startsWith(gnu[1])) << c.zone << " " << c.question << ": " << r->title.toStdString()
                                                 << " against " << gnu[1].toStdString();
    }

    // Spans between midnights count calendar days, also across a 23-hour day.
    struct Span {
        const char* zone;
        const char* question;
        const char* from;
        const char* to;
    };
    // The last row lists its dates in reverse order; its expected count comes from the earlier
    // date to the later, so the answer must be the same non-negative span.
    const Span spans[] = {
        {"America/New_York", "between 2026-03-01 and 2026-03-15", "2026-03-01", "2026-03-15"},
        {"Europe/Berlin", "between 2028-02-01 and 2028-03-01", "2028-02-01", "2028-03-01"},
        {"Europe/Berlin", "between 2026-10-31 and 2026-10-24", "2026-10-24", "2026-10-31"},
    };
    for (const Span& s : spans) {
        const QTimeZone zone(QByteArray(s.zone));
        const Calendar calendar{zone, QLocale(QLocale::English, QLocale::UnitedStates)};
        // The moment of asking is fixed and far from both dates, so the answer depends only on the
        // two midnights.
        const auto r = DateMath::evaluate(QString::fromLatin1(s.question), QDateTime(QDate(2026, 6, 1), QTime(12, 0), zone), calendar);
        ASSERT_TRUE(r) << s.question;
        // GNU date's count: the difference of the two dates read in UTC, in days.
        const auto epoch = [&](const char* day) {
            return runInZone(date, {QStringLiteral("-u"), QStringLiteral("-d"), QString::fromLatin1(day), QStringLiteral("+%s")},
                             s.zone).toLongLong();
        };
        // Both dates read as UTC midnights differ by an exact multiple of 86400 seconds. The
        // division therefore gives calendar days, and a week holding a 23-hour local day still
        // counts 7.
        const QString days = QString::number((epoch(s.to) - epoch(s.from)) / 86400);
        EXPECT_EQ(r->value, days) << s.question;
    }
}

TEST(DateMath, WeekNumbersFollowTheLocaleForWhatDay)
{
    // Sunday 3 January 2027: ISO week 53 of 2026; week 2 in the United States (weeks from
    // Sunday, week 1 holds 1 January), week 53 in Germany (ISO rules).
    const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
    const QDateTime now(QDate(2027, 1, 3), QTime(9, 0), zone);
    // "what week is it" titles with the ISO week in every locale, while the day and month names in
    // the subtitle follow the German locale.
    const auto iso = DateMath::evaluate(QStringLiteral("what week is it"), now, {zone, QLocale(QLocale::German, QLocale::Germany)});
    ASSERT_TRUE(iso);
    EXPECT_EQ(iso->title, "Week 53");
    EXPECT_TRUE(iso->subtitle.startsWith("ISO week 53 of 2026 · day 3 of the year · Sonntag, 3. Januar 2027"));
    // "what day is it" reports the locale's own week number. Under US rules the same moment falls
    // in week 2, and under the German locale below it is week 53.
    const auto us = DateMath::evaluate(QStringLiteral("what day is it"), now, {zone, QLocale(QLocale::English, QLocale::UnitedStates)});
    ASSERT_TRUE(us);
    EXPECT_EQ(us->subtitle, "Day 3 of the year · week 2");
    const auto de = DateMath::evaluate(QStringLiteral("the date"), now, {zone, QLocale(QLocale::German, QLocale::Germany)});
    ASSERT_TRUE(de);
    EXPECT_EQ(de->subtitle, "Day 3 of the year · week 53");
}

} // namespace pelko
