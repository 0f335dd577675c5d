/*
 * Checks the utility dispatcher: timestamps, Base64, URL coding, digests, text transforms, number
 * bases, Roman numerals, statistics, small formulas, passwords, PINs, dice, coins and random
 * integers. Tests feed text to DevUtilities::results with a fixed instant, a zone and a seeded
 * word source, then compare titles and subtitles. The helpers make the random tools repeatable:
 * answer always uses seed 7, while the range tests loop over many seeds. Digests and Base64 are
 * also checked against external command-line tools, run through QProcess.
 */
#include "core/calc/DevUtilities.h"

#include "QStringPrinting.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace pelko;

namespace {

// The instant carries 123 ms, so the milliseconds row in "time now" can be told apart from the
// seconds row.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
const QTimeZone kUtc(QByteArrayLiteral("UTC"));

// A seeded word source, so that every run draws the same values.
DevUtilities::RandomWords seeded(quint32 seed)
{
    // The generator sits behind a shared_ptr, so every copy of the returned function draws from
    // one state. Each call advances it.
    auto generator = std::make_shared<QRandomGenerator64>(seed);
    return [generator] { return generator->generate64(); };
}

// Always seed 7, so repeated calls with the same text return the same random rows.
DevUtilities::Results answer(const QString& text, const QTimeZone& zone = kUtc)
{
    return DevUtilities::results(text, kNow, zone, seeded(7));
}

QString titleOf(const QString& text)
{
    const auto r = answer(text);
    return r.empty() ? QStringLiteral("<none>") : r.front().title;
}

QString subtitleOf(const QString& text)
{
    const auto r = answer(text);
    return r.empty() ? QStringLiteral("<none>") : r.front().subtitle;
}

// Sends input on stdin and closes it so the tool sees end of input. It then waits up to 10 s and
// returns whatever the tool wrote to stdout.
QByteArray runTool(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

} // namespace

TEST(UtilityDispatch, AnswersInItsFixedOrder)
{
    struct Case {
        const char* text;
        const char* title;    // "<none>" for no answer
        const char* subtitle; // nullptr: not checked
    };
    // 10 digits read as seconds and 13 as milliseconds, while 8 digits get no answer. "-_8" uses
    // the URL-safe alphabet and decodes to bytes that are not text. "urldecode" leaves '+' as it
    // is and declines "%zz". "cd to decimal" reads cd as a Roman numeral (400), while "cd to dec"
    // reads it as hex (0xcd = 205). "count" with numbers gives statistics, and with words it gives
    // length.
    const Case cases[] = {
        {"1700000000", "Tue, 14 Nov 2023 22:13:20", "Unix seconds as local time"},
        {"epoch 1700000000", "Tue, 14 Nov 2023 22:13:20", "Unix seconds as local time"},
        {"1700000000000", "Tue, 14 Nov 2023 22:13:20", "Unix milliseconds as local time"},
        {"12345678", "<none>", nullptr},
        {"base64 decode aGk", "hi", "Base64 decoded"},
        {"decode base64 aGk=", "hi", "Base64 decoded"},
        {"b64d -_8", "2 bytes of binary data", "Base64 decoded, but not text"},
        {"b64d @@@@", "Not valid Base64", "Base64 uses A–Z, a–z, 0–9, + and / (or - and _)"},
        {"BASE64 Hello", "SGVsbG8=", "Base64 of 5 characters"},
        {"encode a b&c=d/é", "a%20b%26c%3Dd%2F%C3%A9", "URL encoded"},
        {"encode hello", "hello", "URL encoded"},
        {"decode hello", "hello", "URL decoded"},
        {"urldecode a%2Fb+c", "a/b+c", "URL decoded"},
        {"urldecode %zz", "<none>", nullptr},
        {"hash md5 abc", "900150983cd24fb0d6963f7d28e17f72", "MD5"},
        {"hash sha1 abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "SHA-1"},
        {"hash", "<none>", nullptr},
                {"cron 0 9 * * *", "At 09:00 every day", nullptr},
        {"count 1 2 3", "3", "Count · 3 numbers · sum 6 · mean 2 · min 1 · max 3"},
        {"count a b", "3 characters, 2 words", "Length of the text after “count”"},
        {"cd to decimal", "400", "CD in Arabic numerals"},
        {"cd to dec", "205", "Decimal of cd"},
        {"uuid please", "<none>", nullptr},
        {"   ", "<none>", nullptr},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(titleOf(text), QString::fromUtf8(c.title)) << c.text;
        if (c.subtitle) {
            EXPECT_EQ(subtitleOf(text), QString::fromUtf8(c.subtitle)) << c.text;
        }
    }

    // Berlin is one hour ahead here, so both the local title and the ISO row carry +01:00. In UTC
    // the ISO row ends in "Z" instead.
    const auto iso = answer(QStringLiteral("epoch 1700000000"), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    EXPECT_EQ(iso[0].title, QStringLiteral("Tue, 14 Nov 2023 23:13:20"));
    EXPECT_EQ(iso[1], (DevResult{QStringLiteral("2023-11-14T23:13:20+01:00"), QStringLiteral("ISO 8601"),
                                 QStringLiteral("2023-11-14T23:13:20+01:00")}));
    EXPECT_EQ(answer(QStringLiteral("epoch 1700000000"))[1].title, QStringLiteral("2023-11-14T22:13:20Z"));
    // A fractional seconds value gets no answer.
    EXPECT_EQ(titleOf(QStringLiteral("unix 17000000.5")), QStringLiteral("<none>"));

    // A long chain of "hash" words is read without running out of stack.
    QString chain;
    // 200000 repeated "hash" words must still reach the md5 of "abc". Reading the chain must not
    // use stack per word.
    for (int i = 0; i < 200000; ++i)
        chain += QStringLiteral("hash ");
    EXPECT_EQ(titleOf(chain + QStringLiteral("md5 abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(UtilityDispatch, IdentifiersAndTheCurrentTime)
{
    const auto ids = answer(QStringLiteral("  UUID  "));
    ASSERT_EQ(ids.size(), 2u);
    // Checks the version nibble 4 and the variant nibble 8, 9, a or b. The second row is the same
    // UUID in uppercase.
    static const QRegularExpression v4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    EXPECT_TRUE(v4.match(ids[0].title).hasMatch()) << qPrintable(ids[0].title);
    EXPECT_EQ(ids[1].title, ids[0].title.toUpper());
    EXPECT_EQ(ids[1].subtitle, QStringLiteral("UUID v4, uppercase"));

    // A half-hour offset (−03:30) shows the ISO row uses the zone's real offset. The milliseconds
    // appear only in the second row.
    const auto now = answer(QStringLiteral("time now"), QTimeZone(QByteArrayLiteral("America/St_Johns")));
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].title, QStringLiteral("1700000000"));
    EXPECT_EQ(now[1].title, QStringLiteral("1700000000123"));
    EXPECT_EQ(now[2].title, QStringLiteral("2023-11-14T18:43:20-03:30"));
}

TEST(UtilityDispatch, DigestsAndBase64AgreeWithCoreutils)
{
    QRandomGenerator random(42);
    // The query is trimmed before the prefix is cut, so only leading spaces reach the digest.
    std::vector<QString> inputs{QStringLiteral(" a"), QStringLiteral("héllo wörld ✓ 🙂"), QStringLiteral("a\nb")};
    for (int i = 0; i < 12; ++i) {
        QString s;
        const int n = int(random.bounded(1, 200));
        for (int k = 0; k < n; ++k) {
            const char32_t pool[] = {U'a', U'Z', U'0', U' ', U'~', U'é', U'ß', U'Ж', U'中', U'🙂', U'\t'};
            const char32_t c = pool[random.bounded(int(std::size(pool)))];
            s += QString::fromUcs4(&c, 1);
        }
        // The trailing 'x' keeps random whitespace off the end, where trimming the query would
        // remove it.
        inputs.push_back(s + QLatin1Char('x'));
    }
    const std::pair<const char*, const char*> digests[] = {{"sha256 ", "sha256sum"}, {"sha1 ", "sha1sum"}, {"md5 ", "md5sum"}};
    for (const QString& input : inputs) {
        const QByteArray bytes = input.toUtf8();
        for (const auto& [prefix, tool] : digests) {
            // The digest tools print the hex digest followed by a space, so the first field is the
            // expected title.
            const QString expected = QString::fromLatin1(runTool(QLatin1String(tool), {}, bytes).split(' ').front());
            EXPECT_EQ(titleOf(QLatin1String(prefix) + input), expected) << tool << " of " << bytes.toHex().constData();
        }
        // Inputs with a leading space are checked only against the digests.
        if (input.startsWith(QLatin1Char(' ')))
            continue;
        // "-w0" turns off line wrapping, so long inputs encode to one line like the title.
        const QString encoded = QString::fromLatin1(runTool(QStringLiteral("base64"), {QStringLiteral("-w0")}, bytes));
        EXPECT_EQ(titleOf(QStringLiteral("base64 ") + input), encoded) << bytes.toHex().constData();
        // Decoding the encoded form must give back the original text.
        EXPECT_EQ(titleOf(QStringLiteral("b64d ") + encoded), input) << encoded.toStdString();
    }
}

TEST(TextTools, CaseSlugLoremAndCount)
{
    struct Case {
        const char* text;
        const char* title;
        const char* subtitle;
    };
    // Title case starts a new word after a hyphen but not after an apostrophe. Reverse keeps a
    // combining accent with its letter and keeps the emoji whole. Slugs drop accents and
    // punctuation, merge dashes and keep Cyrillic in lowercase. Uppercasing ß gives "SS". lorem
    // counts are clamped: 3 becomes 5, 1000 becomes 200, and no count means 40. A tool word with
    // no text gets no answer.
    const Case cases[] = {
        {"upper hello World", "HELLO WORLD", "Uppercase"},
        {"Hello World in lowercase", "hello world", "Lowercase"},
        {"title case hello there", "Hello There", "Title case"},
        {"title mIXED-case", "Mixed-Case", "Title case"},
        {"title case", "Case", "Title case"},
        {"title it's o'neil", "It's O'neil", "Title case"},
        {"reverse abc", "cba", "Reversed"},
        {"reverse e\u0301a🙂", "🙂ae\u0301", "Reversed"},
        {"stressed reversed", "desserts", "Reversed"},
        {"slug Héllo, World!", "hello-world", "Slug"},
        {"slugify --A  B--", "a-b", "Slug"},
        {"slug Привет мир", "привет-мир", "Slug"},
        {"UPPER straße", "STRASSE", "Uppercase"},
        {"lorem 3", "Lorem ipsum dolor sit amet.", "Lorem ipsum, 5 words. Add a number for more."},
        {"lorem ipsum dolor", nullptr, "Lorem ipsum, 40 words. Add a number for more."},
        {"lorem", nullptr, "Lorem ipsum, 40 words. Add a number for more."},
        {"lorem 1000", nullptr, "Lorem ipsum, 200 words. Add a number for more."},
        {"wc a b", "3 characters, 2 words", "Length of the text after “count”"},
        {"wc x", "1 characters, 1 words", nullptr},
        {"count words hello world", "11 characters, 2 words", nullptr},
        {"wc a\n\tb 🙂", "6 characters, 3 words", nullptr},
        {"caps", "<none>", nullptr},
        {"in uppercase", "<none>", nullptr},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.title) {
            EXPECT_EQ(titleOf(text), QString::fromUtf8(c.title)) << c.text;
        }
        if (c.subtitle) {
            EXPECT_EQ(subtitleOf(text), QString::fromUtf8(c.subtitle)) << c.text;
        }
    }
    // 70 words ending in "laborum lorem." shows the word list wraps back to its start.
    const QString seventy = titleOf(QStringLiteral("lorem ipsum 70"));
    EXPECT_EQ(seventy.split(QLatin1Char(' ')).size(), 70);
    EXPECT_TRUE(seventy.endsWith(QStringLiteral("laborum lorem."))) << qPrintable(seventy);
}

TEST(NumberTools, BasesAndRomanNumerals)
{
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, const char*>> rows; // title, subtitle
    };
    // Prefix and source base are matched in any case, and the digits are echoed in lowercase. A
    // source base given before "to" ("bin", "oct") overrides the literal's own prefix. "12 bin" is
    // declined because 2 is not a binary digit. 2^64 is too large. "0b" alone has no digits, and
    // "ff hex" lacks "to". Roman output covers 1 to 3999, leading zeros are dropped, and "iiii"
    // and "ic" are rejected.
    const Case cases[] = {
        {"0xff", {{"255", "Decimal of 0xff"}, {"0b11111111", "Binary"}, {"0o377", "Octal"}}},
        {"0XFF", {{"255", "Decimal of 0xff"}, {"0b11111111", "Binary"}, {"0o377", "Octal"}}},
        {"hex 255", {{"0xff", "Hexadecimal of 255"}, {"0b11111111", "Binary"}, {"0o377", "Octal"}}},
        {"ff to dec", {{"255", "Decimal of ff"}, {"0b11111111", "Binary"}, {"0o377", "Octal"}}},
        {"convert 10 to bin", {{"0b1010", "Binary of 10"}, {"0xa", "Hexadecimal"}, {"0o12", "Octal"}}},
        {"255 to dec", {{"255", "Decimal of 255"}, {"0xff", "Hexadecimal"}, {"0b11111111", "Binary"}, {"0o377", "Octal"}}},
        {"11 bin to dec", {{"3", "Decimal of 11"}, {"0x3", "Hexadecimal"}, {"0o3", "Octal"}}},
        {"0x10 oct to dec", {{"16", "Decimal of 0x10"}, {"0b10000", "Binary"}, {"0o20", "Octal"}}},
        {"18446744073709551615 to hex", {{"0xffffffffffffffff", "Hexadecimal of 18446744073709551615"}}},
        {"ff → hex", {{"0xff", "Hexadecimal of ff"}}},
        {"ff -> hex", {{"0xff", "Hexadecimal of ff"}}},
        {"12 bin to dec", {}},
        {"18446744073709551616 to hex", {}},
        {"0b to dec", {}},
        {"ff hex", {}},
        {"roman 2024", {{"MMXXIV", "2024 in Roman numerals"}}},
        {"roman 007", {{"VII", "7 in Roman numerals"}}},
        {"1994 to roman numerals", {{"MCMXCIV", "1994 in Roman numerals"}}},
        {"roman 3999", {{"MMMCMXCIX", "3999 in Roman numerals"}}},
        {"xiv to arabic", {{"14", "XIV in Arabic numerals"}}},
        {"roman xiv", {{"14", "XIV in Arabic numerals"}}},
        {"roman 4000", {}},
        {"roman 0", {}},
        {"xiv as number", {}},
        {"roman iiii", {}},
        {"roman ic", {}},
        {"mix", {}},
    };
    // An empty row list means no answer. When only one row is listed, later rows are allowed and
    // go unchecked. When more are listed, the counts must match exactly.
    for (const Case& c : cases) {
        const auto r = answer(QString::fromUtf8(c.text));
        if (c.rows.empty()) {
            EXPECT_TRUE(r.empty()) << c.text << " gave " << (r.empty() ? "" : qPrintable(r.front().title));
            continue;
        }
        ASSERT_GE(r.size(), c.rows.size()) << c.text;
        if (c.rows.size() > 1) {
            EXPECT_EQ(r.size(), c.rows.size()) << c.text;
        }
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(r[i].title, QString::fromUtf8(c.rows[i].first)) << c.text;
            EXPECT_EQ(r[i].subtitle, QString::fromUtf8(c.rows[i].second)) << c.text;
        }
    }
}

TEST(NumberTools, StatisticsAndFormulas)
{
    struct Case {
        const char* text;
        const char* title;
        const char* subtitle;
    };
    // Median of 5 1 4 2 sorts to 1 2 4 5 and averages 2 and 4, giving 3. "1,000" beside 2 reads as
    // one thousand, but alone it gives 1. At least two numbers are needed, words in the list are
    // skipped, NaN is ignored, and an infinite sum is declined. BMI 70 kg at 1.75 m is 70 / 3.0625
    // = 22.86, shown as 22.9. A change from 80 to 100 is +25.00%, and a change from 0 is declined.
    const Case cases[] = {
        {"sum 1 2 3", "6", "Sum · 3 numbers · sum 6 · mean 2 · min 1 · max 3"},
        {"avg 1,2,3", "2", nullptr},
        {"median 5 1 4 2", "3", nullptr},
        {"median 5 1 4", "4", nullptr},
        {"range 10; 4; 7", "6", nullptr},
        {"count 4 4 4", "3", nullptr},
        {"mean 1.5 2.25", "1.875", nullptr},
        {"sum 1,000 2", "1,002", "Sum · 2 numbers · sum 1,002 · mean 501 · min 2 · max 1,000"},
        {"sum 1,000", "1", nullptr},
        {"max 3 x 9", "9", nullptr},
        {"sum 5", "<none>", nullptr},
        {"avg a b", "<none>", nullptr},
        {"sum 1e308 1e308", "<none>", nullptr},
        {"sum nan 1 2", "3", nullptr},
        {"bmi 70 175", "22.9", "BMI for 70 kg and 175 cm · normal range"},
        {"bmi 70kg 175cm", "22.9", "BMI for 70 kg and 175 cm · normal range"},
        {"bmi 70 1.75", "22.9", "BMI for 70 kg and 1.75 m · normal range"},
        {"bmi 70 0", "<none>", nullptr},
        {"bmi 50 180", "15.4", "BMI for 50 kg and 180 cm · underweight"},
        {"bmi 95 180", "29.3", "BMI for 95 kg and 180 cm · overweight"},
        {"bmi 100 170", "34.6", "BMI for 100 kg and 170 cm · obese"},
        {"pct 80 to 100", "+25.00%", "From 80 to 100"},
        {"percent change from 100 -> 80", "-20.00%", "From 100 to 80"},
        {"pct 0 to 5", "<none>", nullptr},
        {"20% of what is 50", "250", "50 is 20% of 250"},
        {"20 is what % of 250", "8.00%", "20 of 250"},
        {"5 what percent of 0", "<none>", nullptr},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(titleOf(text), QString::fromUtf8(c.title)) << c.text;
        if (c.subtitle) {
            EXPECT_EQ(subtitleOf(text), QString::fromUtf8(c.subtitle)) << c.text;
        }
    }
}

TEST(ChanceTools, PasswordsPinsAreConcealedAndSized)
{
    struct Case {
        const char* text;
        int length;
        const char* subtitle;
    };
    // Password length defaults to 20 and is clamped to 8..128. PIN length defaults to 6 and is
    // clamped to 4..12. Length 0 marks a case that must not produce a password.
    const Case cases[] = {
        {"password", 20, "20 characters with symbols · Return copies it"},
        {"pw 4", 8, "8 characters with symbols · Return copies it"},
        {"generate password 500", 128, nullptr},
        {"random password", 20, nullptr},
        {"pin", 6, "6-digit PIN · Return copies it"},
        {"random pin 2", 4, "4-digit PIN · Return copies it"},
        {"pin 99", 12, nullptr},
        {"new pass 1000", 0, nullptr},
    };
    // The letter and digit set leaves out I, O, l, 0 and 1. The strong form adds the listed
    // symbols.
    static const QRegularExpression strong(QStringLiteral("^[A-HJ-NP-Za-km-z2-9!@#$%&*?\\-_+=]+$"));
    static const QRegularExpression plain(QStringLiteral("^[A-HJ-NP-Za-km-z2-9]+$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const Case& c : cases) {
        const auto r = answer(QString::fromUtf8(c.text));
        if (c.length == 0) {
            // Either no answer, or a row from another tool whose subtitle contains "characters,".
            EXPECT_TRUE(r.empty() || r.front().subtitle.contains(QLatin1String("characters,"))) << c.text;
            continue;
        }
        ASSERT_FALSE(r.empty()) << c.text;
        for (const DevResult& row : r) {
            EXPECT_EQ(row.title.size(), c.length) << c.text;
            EXPECT_TRUE(row.concealed) << c.text;
            EXPECT_EQ(row.value, row.title);
        }
        if (c.subtitle) {
            EXPECT_EQ(r.front().subtitle, QString::fromUtf8(c.subtitle)) << c.text;
        }
        // A password answer has two rows, symbols first and then plain. A PIN answer has one row
        // of digits.
        if (r.size() == 2) {
            EXPECT_TRUE(strong.match(r[0].title).hasMatch()) << qPrintable(r[0].title);
            EXPECT_TRUE(plain.match(r[1].title).hasMatch()) << qPrintable(r[1].title);
        } else {
            EXPECT_TRUE(digits.match(r[0].title).hasMatch()) << qPrintable(r[0].title);
        }
    }
}

TEST(ChanceTools, CoinsDiceAndIntegersStayInRange)
{
    struct Case {
        const char* text;
        qint64 low;
        qint64 high;
        const char* subtitle; // nullptr: not checked; "<none>": no answer
    };
    // Dice take up to 20 and need at least 2 sides, and "0d6" rolls one die. "random" alone draws
    // from 1..100. The full qint64 span is accepted. One-sided or reversed ranges are declined,
    // and "flip coin" without "a" gets no answer.
    const Case cases[] = {
        {"d20", 1, 20, "One d20"},
        {"roll a die", 1, 6, "One d6"},
        {"dice", 1, 6, "One d6"},
        {"0d6", 1, 6, "One d6"},
        {"3d6", 3, 18, nullptr},
        {"20d999", 20, 19980, nullptr},
        {"random 6", 1, 6, "Random integer from 1 to 6. Run again for another."},
        {"random 5 10", 5, 10, "Random integer from 5 to 10. Run again for another."},
        {"random 5-10", 5, 10, nullptr},
        {"random between 5 and 10", 5, 10, nullptr},
        {"random number from 5 to 10", 5, 10, nullptr},
        {"random between -3 and 3", -3, 3, nullptr},
        {"random", 1, 100, "Random integer from 1 to 100. Run again for another."},
        {"random between -9223372036854775808 and 9223372036854775807", std::numeric_limits<qint64>::min(),
         std::numeric_limits<qint64>::max(), nullptr},
        {"random between -9223372036854775808 and 9223372036854775806", std::numeric_limits<qint64>::min(),
         std::numeric_limits<qint64>::max() - 1, nullptr},
        {"21d6", 0, 0, "<none>"},
        {"d1", 0, 0, "<none>"},
        {"100d6", 0, 0, "<none>"},
        {"random 1", 0, 0, "<none>"},
        {"random 0", 0, 0, "<none>"},
        {"random 10 to 5", 0, 0, "<none>"},
        {"flip coin", 0, 0, "<none>"},
    };
    for (const Case& c : cases) {
        // Forty seeds per case, so every draw is checked against its bounds rather than just one
        // value.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            const auto r = DevUtilities::results(QString::fromUtf8(c.text), kNow, kUtc, seeded(seed));
            // A declined case is checked once and the seed loop ends.
            if (c.subtitle && QByteArray(c.subtitle) == "<none>") {
                EXPECT_TRUE(r.empty()) << c.text;
                break;
            }
            ASSERT_EQ(r.size(), 1u) << c.text;
            bool ok = false;
            const qint64 v = r[0].title.toLongLong(&ok);
            ASSERT_TRUE(ok) << c.text;
            EXPECT_GE(v, c.low) << c.text;
            EXPECT_LE(v, c.high) << c.text;
            if (c.subtitle) {
                EXPECT_EQ(r[0].subtitle, QString::fromUtf8(c.subtitle)) << c.text;
            }
        }
    }
    const auto dice = answer(QStringLiteral("3d6"));
    // The subtitle lists each die's roll, joined by " + ".
    static const QRegularExpression rolls(QStringLiteral("^3d6: [1-6] \\+ [1-6] \\+ [1-6]$"));
    EXPECT_TRUE(rolls.match(dice[0].subtitle).hasMatch()) << qPrintable(dice[0].subtitle);

    // Across 40 seeds, all four phrasings must produce both sides at least once.
    std::set<QString> sides;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        for (const char* coin : {"coin", "heads or tails", "flip a coin", "coin flip"}) {
            const auto r = DevUtilities::results(QLatin1String(coin), kNow, kUtc, seeded(seed));
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].subtitle, QStringLiteral("Coin flip. Run again for another."));
            sides.insert(r[0].title);
        }
    }
    EXPECT_EQ(sides, (std::set<QString>{QStringLiteral("Heads"), QStringLiteral("Tails")}));
}

TEST(ChanceTools, BoundedDrawsAreUnbiased)
{
    // Words near the top of the range are the ones a plain modulo would fold onto small values;
    // the draw must reject them, not map them.
    const std::uint64_t k = 3;
    // The high word of word·k is the result, and a low word below (2^64 − k) mod k is rejected.
    // For k = 3 that threshold is 1, so word 0 is rejected. Word 2^64 − 1 gives high word
    // floor((2^64 − 1)·3 / 2^64) = 2.
    const std::uint64_t rejectedWord = 0; // 0 * 3 has low word 0 < (2^64 - 3) % 3 == 1
    std::vector<std::uint64_t> words{rejectedWord, ~std::uint64_t(0)};
    size_t next = 0;
    const DevUtilities::RandomWords scripted = [&] { return words[next++]; };
    EXPECT_EQ(DevUtilities::drawBelow(k, scripted), 2u);
    // Both scripted words were consumed, which shows the rejected word was redrawn rather than
    // used.
    EXPECT_EQ(next, 2u);

    std::map<std::uint64_t, int> counts;
    const auto random = seeded(3);
    // 60000 draws of 6 faces should give about 10000 each. All six faces must appear, each within
    // 500.
    for (int i = 0; i < 60000; ++i)
        ++counts[DevUtilities::drawBelow(6, random)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [face, n] : counts)
        EXPECT_NEAR(n, 10000, 500) << face;
}
