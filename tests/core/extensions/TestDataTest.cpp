// The test data extension's tables and draws: placeholder text by the query, a person whose
// values are valid addresses, identifiers that outside parsers accept, and test cards that pass
// the Luhn check of python-stdnum.
#include "core/extensions/TestData.h"

#include "support/Requirements.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <random>

namespace pelko {
namespace {

// A seeded source, so that the lengths repeat.
TestData::RandomWords seeded(std::uint64_t seed)
{
    // The engine is held by shared_ptr so the lambda, which is not mutable, can still advance it,
    // and every copy of the returned function draws from the one sequence.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return (*engine)(); };
}

int wordCount(const QString& text)
{
    // Splitting on runs of whitespace and dropping empty pieces keeps leading, trailing and
    // doubled spaces or newlines from adding words: "a  b\n" counts 2.
    return int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}

// Debian's Python, where the python3-* packages of scripts/setup-deps are installed; else the one
// on PATH.
QString python()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFileInfo(system).isExecutable() ? system : test::findTool(QStringLiteral("python3"));
}

// What Python answers for the lines on standard input, one answer a line.
QStringList pythonAnswers(const QString& script, const QStringList& lines)
{
    QProcess process;
    process.start(python(), {QStringLiteral("-c"), script});
    // These checks record a failure but do not stop the test; if Python never starts, the output
    // is empty and the caller's comparison of answer lists fails as well.
    EXPECT_TRUE(process.waitForStarted(30000));
    // Every line, the last included, ends in a newline, so Python's line loop sees each one;
    // closing the write channel then gives Python end of input and lets the loop finish.
    process.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // Standard error rides along with a failed exit code, so a Python traceback shows in the test
    // output.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The trailing newline leaves an empty last piece, which SkipEmptyParts drops, so there is one
    // answer for each input line.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(TestData, PlaceholderTextFollowsTheQuery)
{
    const QStringList& words = TestData::loremWords();
    // The list has 62 words; the sentence test below relies on positions wrapping modulo 62.
    ASSERT_EQ(words.size(), 62);
    // Fifty words is the most a query gets: the "70 words" case expects exactly these first fifty.
    const QString firstFifty = QStringList(words.mid(0, 50)).join(QLatin1Char(' '));
    struct Case {
        const char* query;
        QString exact;       // empty: checked by shape below
        int paragraphs = 0;  // for paragraph answers
        int sentences = 0;   // for sentence answers
    };
    // The counts 0, -3 and one too large for 64 bits all fall back to the single word "lorem". The
    // number may come after the unit ("words 5") and may carry a plus sign, and the unit ignores
    // case and plural ("1 WORD"). "5 lines" gives five paragraphs and the empty query gives one.
    const std::vector<Case> cases = {
        {"40 words", QStringList(words.mid(0, 40)).join(QLatin1Char(' '))},
        {"70 words", firstFifty},
        {"0 words", QStringLiteral("lorem")},
        {"-3 words", QStringLiteral("lorem")},
        {"99999999999999999999 words", QStringLiteral("lorem")}, // too large for 64 bits: no number
        {"words 5", QStringLiteral("lorem ipsum dolor sit amet")},
        {"1 WORD", QStringLiteral("lorem")},
        {"+2 words", QStringLiteral("lorem ipsum")},
        {"5 lines", {}, 5},
        {"", {}, 1},
        {"3 paragraphs", {}, 3},
        {"2 sentences", {}, 0, 2},
    };
    for (const Case& c : cases) {
        // Every case uses seed 7, so the exact answers do not depend on the draw.
        const QString text = TestData::lorem(QString::fromUtf8(c.query), seeded(7));
        if (!c.exact.isEmpty()) {
            EXPECT_EQ(text, c.exact) << c.query;
            continue;
        }
        if (c.sentences) {
            // Two sentences are joined by one ". ", so splitting gives exactly two pieces, and the
            // last piece keeps its final period.
            const QStringList sentences = text.split(QStringLiteral(". "));
            ASSERT_EQ(sentences.size(), c.sentences) << c.query;
            // Sentence i starts at word 7·i: the first at word 0, the second at word 7 ("elit"),
            // capitalised as "Elit".
            EXPECT_TRUE(sentences[0].startsWith(QLatin1String("Lorem ipsum dolor sit amet consectetur adipiscing elit"))) << c.query;
            EXPECT_TRUE(sentences[1].startsWith(QLatin1String("Elit "))) << c.query;
            continue;
        }
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        ASSERT_EQ(paragraphs.size(), c.paragraphs) << c.query;
        for (const QString& paragraph : paragraphs) {
            // Each sentence ends in one period, so counting periods counts the sentences: each
            // paragraph must have 4 to 6 and no single newline inside.
            const int sentences = int(paragraph.count(QLatin1Char('.')));
            EXPECT_GE(sentences, 4) << c.query;
            EXPECT_LE(sentences, 6) << c.query;
            EXPECT_FALSE(paragraph.contains(QLatin1Char('\n'))) << c.query;
        }
        EXPECT_TRUE(text.startsWith(QLatin1String("Lorem ipsum dolor sit amet consectetur adipiscing elit"))) << c.query;
    }
}

TEST(TestData, SentencesStartAtFixedPlacesAndWrapAround)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Under the rule of 7·i, sentence 9 starts at word 63, which is word 1 after wrapping.
        // Only its length of 8 to 14 words changes with the seed.
        const QString ninth = TestData::sentence(9, seeded(seed)); // 63 modulo 62
        EXPECT_TRUE(ninth.startsWith(QLatin1String("Ipsum dolor"))) << ninth.toStdString();
        const int words = wordCount(ninth);
        EXPECT_GE(words, 8);
        EXPECT_LE(words, 14);
        EXPECT_TRUE(ninth.endsWith(QLatin1Char('.')));
        // Position 56 ("deserunt") runs past the end of the list and on from "lorem".
        const QString eighth = TestData::sentence(8, seeded(seed));
        // Words 56 to 61 are the six shown before "lorem", so this sentence wraps after six words,
        // whatever the seed.
        EXPECT_TRUE(eighth.startsWith(QLatin1String("Deserunt mollit anim id est laborum lorem"))) << eighth.toStdString();
    }
}

TEST(TestData, TheLoremRowCutsAtEightyCharactersAndCountsWords)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    // 87 characters: cut to 80 and the ellipsis; 76 characters: shown whole.
    const std::vector<TestData::Row> rows = TestData::rows(QStringLiteral("Lorem ipsum"), QStringLiteral("13 words"), now,
                                                           QUuid::createUuid(), seeded(1));
    // The lorem section gives a single row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value.size(), 87);
    const std::vector<TestData::Row> twelve = TestData::rows(QStringLiteral("Lorem ipsum"), QStringLiteral("12 words"), now,
                                                             QUuid::createUuid(), seeded(1));
    EXPECT_EQ(twelve[0].value.size(), 76);
    // At 80 characters or fewer the title is the value itself.
    EXPECT_EQ(twelve[0].title, twelve[0].value);
    EXPECT_EQ(twelve[0].detail, QStringLiteral("12 words · type 3 paragraphs, 2 sentences or 40 words"));
    // Past 80 characters only the title is cut: the value keeps all 87 characters.
    EXPECT_EQ(rows[0].title, rows[0].value.left(80) + QStringLiteral("…"));
    // The detail names the query's count and suggests the three kinds of query.
    EXPECT_EQ(rows[0].detail, QStringLiteral("13 words · type 3 paragraphs, 2 sentences or 40 words"));
    // An unknown section lists placeholder text too.
    EXPECT_EQ(TestData::rows(QStringLiteral("Other"), QString(), now, QUuid::createUuid(), seeded(1))[0].id, QStringLiteral("lorem"));
}

TEST(TestData, NamesAreOnePerLetterWithoutX)
{
    for (const QStringList* names : {&TestData::firstNames(), &TestData::lastNames()}) {
        // Each list has 25 names, and their initials run through the alphabet without X. Every
        // character is an ASCII letter, so the lower-cased names fit the [a-z]+ parts of the email
        // and username patterns below.
        ASSERT_EQ(names->size(), 25);
        QString initials;
        for (const QString& name : *names) {
            initials += name.front();
            for (const QChar c : name)
                EXPECT_TRUE(c.unicode() < 0x80 && c.isLetter()) << name.toStdString();
        }
        EXPECT_EQ(initials, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWYZ"));
    }
}

TEST(TestData, PersonRowsShowWhatTheyCopy)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    const QRegularExpression email(QStringLiteral("^[a-z]+\\.[a-z]+@example\\.com$"));
    // A username is letters followed by a number from 10 to 99.
    const QRegularExpression username(QStringLiteral("^[a-z]+[1-9][0-9]$"));
    const QRegularExpression phone(QStringLiteral("^\\+1 202-555-01[0-9]{2}$"));
    // An address is a house number from 1 to 999, a street, a comma and a city, then a five-digit
    // code without a leading zero. Captures 2 and 3 are checked against the street and city
    // tables.
    const QRegularExpression address(QStringLiteral("^([1-9][0-9]{0,2}) (.+), (.+) ([1-9][0-9]{4})$"));
    // Two hundred seeds cover many draws of names, numbers and places.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const std::vector<TestData::Row> rows = TestData::rows(QStringLiteral("Person"), QString(), now, QUuid(), seeded(seed));
        ASSERT_EQ(rows.size(), 5u);
        const QStringList ids = {QStringLiteral("person.name"), QStringLiteral("person.email"), QStringLiteral("person.username"),
                                 QStringLiteral("person.phone"), QStringLiteral("person.address")};
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].id, ids[qsizetype(i)]);
            EXPECT_EQ(rows[i].title, rows[i].value);
        }
        const QStringList name = rows[0].value.split(QLatin1Char(' '));
        ASSERT_EQ(name.size(), 2);
        EXPECT_EQ(rows[1].value, (name[0] + QLatin1Char('.') + name[1]).toLower() + QStringLiteral("@example.com"));
        EXPECT_TRUE(email.match(rows[1].value).hasMatch()) << rows[1].value.toStdString();
        EXPECT_EQ(rows[1].detail, QStringLiteral("Email · example.com is reserved for examples"));
        EXPECT_TRUE(username.match(rows[2].value).hasMatch()) << rows[2].value.toStdString();
        // The username starts with the first initial and the last name, lowercased: "First Last"
        // gives "flast" and then two digits.
        EXPECT_TRUE(rows[2].value.startsWith((name[0].left(1) + name[1]).toLower()));
        EXPECT_TRUE(phone.match(rows[3].value).hasMatch()) << rows[3].value.toStdString();
        const QRegularExpressionMatch place = address.match(rows[4].value);
        ASSERT_TRUE(place.hasMatch()) << rows[4].value.toStdString();
        EXPECT_TRUE(TestData::streets().contains(place.captured(2)));
        EXPECT_TRUE(TestData::cities().contains(place.captured(3)));
    }
}

TEST(TestData, IdentifiersShowOneInstantAndValidUuids)
{
    PELKO_REQUIRE_TOOL("python3");
    // The instant is 1700000000.999 seconds at an offset of one hour. The rows below show neither
    // the milliseconds nor the offset, and the ISO form is written in UTC.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000999LL, QTimeZone(3600));
    QStringList uuids;
    QString firstToken;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<TestData::Row> rows =
            TestData::rows(QStringLiteral("Identifiers"), QString(), now, QUuid::createUuid(), seeded(seed));
        ASSERT_EQ(rows.size(), 5u);
        // Row 0 is the 36-character UUID in capitals and row 1 is the same UUID in lower case.
        EXPECT_EQ(rows[0].value.size(), 36);
        EXPECT_EQ(rows[0].value, rows[0].value.toUpper());
        EXPECT_EQ(rows[1].value, rows[0].value.toLower());
        // The token is 32 lowercase hex digits taken from the random source. Every later seed must
        // give a token that differs from the one for seed 1.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(rows[2].value).hasMatch());
        if (seed == 1)
            firstToken = rows[2].value;
        else
            EXPECT_NE(rows[2].value, firstToken);
        // The same second in both forms, the fraction cut off.
        EXPECT_EQ(rows[3].value, QStringLiteral("1700000000"));
        EXPECT_EQ(rows[4].value, QStringLiteral("2023-11-14T22:13:20Z"));
        uuids << rows[0].value << rows[1].value;
    }
    // Python's uuid module parses both the upper-case and the lower-case form. It must report
    // version 4 for each of the 16 strings.
    const QStringList versions = pythonAnswers(
        QStringLiteral("import sys, uuid\nfor line in sys.stdin:\n    print(uuid.UUID(line.strip()).version)\n"), uuids);
    EXPECT_EQ(versions, QStringList(uuids.size(), QStringLiteral("4")));
}

TEST(TestData, TokenKeepsTheTopFourBitsOfEachDraw)
{
    int draw = 0;
    // Draw n puts n mod 16 in the top four bits and sets all 60 low bits. The digits 0 to f, twice
    // over, therefore prove that only the top nibble of each draw reaches the token.
    const TestData::RandomWords counting = [&draw] { return std::uint64_t(draw++ % 16) << 60 | 0x0fffffffffffffffULL; };
    const std::vector<TestData::Row> rows = TestData::rows(QStringLiteral("Identifiers"), QString(), QDateTime::currentDateTimeUtc(),
                                                           QUuid::createUuid(), counting);
    EXPECT_EQ(rows[2].value, QStringLiteral("0123456789abcdef0123456789abcdef"));
}

TEST(TestData, TestCardsCopyTheirDigitsAndPassLuhn)
{
    PELKO_REQUIRE_TOOL("python3");
    const std::vector<TestData::Row> rows =
        TestData::rows(QStringLiteral("Test cards"), QString(), QDateTime::currentDateTimeUtc(), QUuid(), seeded(1));
    ASSERT_EQ(rows.size(), 7u);
    QStringList numbers;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The ids are "card." followed by the row's position, from 0 to 6.
        EXPECT_EQ(rows[i].id, QStringLiteral("card.") + QString::number(i));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(rows[i].value).hasMatch());
        // The title is the number with spaces between its groups. The value is the same digits
        // with no spaces.
        EXPECT_EQ(rows[i].value, QString(rows[i].title).remove(QLatin1Char(' ')));
        EXPECT_TRUE(rows[i].detail.endsWith(QStringLiteral(" · any future expiry, any CVC")));
        numbers << rows[i].value;
    }
    EXPECT_EQ(rows[3].value, QStringLiteral("378282246310005"));
    EXPECT_EQ(rows[3].detail, QStringLiteral("American Express · Succeeds · 4-digit CVC · any future expiry, any CVC"));
    QProcess probe;
    probe.start(python(), {QStringLiteral("-c"), QStringLiteral("import stdnum.luhn")});
    probe.waitForFinished(30000);
    // The import probe exits with 0 only when python-stdnum's luhn module loads.
    PELKO_REQUIRE(probe.exitCode() == 0, QStringLiteral("python3-stdnum is not installed"));
    const QStringList valid = pythonAnswers(
        QStringLiteral("import sys\nfrom stdnum import luhn\nfor line in sys.stdin:\n    print(luhn.is_valid(line.strip()))\n"),
        numbers);
    // Each of the seven numbers must print "True".
    EXPECT_EQ(valid, QStringList(numbers.size(), QStringLiteral("True")));
}

} // namespace
} // namespace pelko
