#include "core/ranking/Fuzzy.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

using namespace pelko;

namespace {

struct Expected {
    double score;
    std::vector<int> positions;
};

std::string describe(const std::optional<FuzzyMatch>& m)
{
    if (!m)
        return "no match";
    std::string s = std::to_string(m->score) + " at";
    for (int p : m->positions)
        s += " " + std::to_string(p);
    return s;
}

} // namespace

TEST(Fuzzy, ScoresMatchesByWordStartsRunsAndGaps)
{
    struct Case {
        QString query;
        QString target;
        std::optional<Expected> expected;
    };
    const Case cases[] = {
        {"ab", "ab", Expected{59.9, {0, 1}}},
        {"ac", "abc", Expected{26.35, {0, 2}}},
        {"ab", "aab", Expected{26.35, {0, 2}}}, // the gap from the word start beats the run a-b
        {"sc", "Visual Studio Code", Expected{31.6, {7, 14}}},
        {"Term", "terminal", Expected{75.6, {0, 1, 2, 3}}},
        {"term", "Terminal", Expected{75.6, {0, 1, 2, 3}}},
        {"ac", "alphaBravoCharlie", Expected{31.65, {0, 10}}},
        {"ac", "alphabravocharlie", Expected{21.65, {0, 10}}},
        {"ah", "abcdefgh", Expected{23.6, {0, 7}}},
        {"aa", "banana", Expected{13.7, {1, 3}}}, // repeated letters: the first pair wins the tie
        {"cafe", "cafe", Expected{95.8, {0, 1, 2, 3}}},
        {"CAFÉ", "cafe", Expected{95.8, {0, 1, 2, 3}}},
        {"cafe", "Café", Expected{95.8, {0, 1, 2, 3}}},
        {"strasse", "Straße", Expected{149.65, {0, 1, 2, 3, 4, 5, 6}}}, // ß folds into two characters
        {"ab", "a\r\nb", Expected{0, {0, 2}}},                           // CR LF is one character
        {"", "anything", std::nullopt},
        {"abc", "", std::nullopt},
        {"", "", std::nullopt},
        {"abcd", "abc", std::nullopt},
        {"ba", "ab", std::nullopt},
        {"x", "abc", std::nullopt},
        {"é", "e", Expected{0, {0}}},
    };
    for (const Case& c : cases) {
        const auto m = Fuzzy::match(c.query, c.target);
        SCOPED_TRACE(c.query.toStdString() + " in " + c.target.toStdString() + ": " + describe(m));
        ASSERT_EQ(m.has_value(), c.expected.has_value());
        if (!m)
            continue;
        EXPECT_EQ(m->positions, c.expected->positions);
        if (c.expected->score != 0) {
            EXPECT_NEAR(m->score, c.expected->score, 1e-9);
        }
    }
}

// Positions are indices of whole characters of the folded title, whatever the script.
TEST(Fuzzy, MatchesAnyScriptOnWholeCharacters)
{
    struct Case {
        QString query;
        QString target;
        std::optional<std::vector<int>> positions;
    };
    const Case cases[] = {
        {"京タ", "東京タワー", std::vector<int>{1, 2}},
        {"국", "한국어", std::vector<int>{1}},
        {QString::fromUtf8("\u1100\u116E\u11A8"), "한국어", std::vector<int>{1}}, // jamo compose to 국
        {"ok", "👍🏽 ok", std::vector<int>{2, 3}},
        {"👍🏽", "👍🏽 ok", std::vector<int>{0}},
        {"👍", "👍🏽 ok", std::nullopt}, // the toned thumb is another character
        {"b", "🇩🇪 Berlin", std::vector<int>{2}},
        {"h", "👨‍👩‍👧 home", std::vector<int>{2}},
        {"ex", QString::fromUtf8("e\u0301x"), std::vector<int>{0, 1}},
        {QString::fromUtf8("\u00E9"), QString::fromUtf8("caf\u0065\u0301"), std::vector<int>{3}},
        {"мос", "Москва", std::vector<int>{0, 1, 2}},
        {"σ", "ΟΔΟΣ", std::vector<int>{3}},
        {"n", QString::fromUtf8("\u0928\u092E\u0938\u094D\u0924\u0947 n"), std::vector<int>{5}}, // marks fold away
        {QString(QChar(0xD800)), "abc", std::nullopt}, // a lone surrogate is harmless
        {"a", QString("x") + QChar(0xDC00) + "a", std::vector<int>{2}},
    };
    for (const Case& c : cases) {
        const auto m = Fuzzy::match(c.query, c.target);
        SCOPED_TRACE(c.query.toStdString() + " in " + c.target.toStdString() + ": " + describe(m));
        ASSERT_EQ(m.has_value(), c.positions.has_value());
        if (!m)
            continue;
        EXPECT_EQ(m->positions, *c.positions);
        const std::vector<QString> folded = Fuzzy::fold(c.target);
        for (int p : m->positions)
            ASSERT_LT(size_t(p), folded.size());
    }
}

TEST(Fuzzy, FoldsAsciiByteByByteAndOtherTextFully)
{
    struct Case {
        QString text;
        std::vector<QString> folded;
    };
    const Case cases[] = {
        {"Hello-World_1", {"h", "e", "l", "l", "o", "-", "w", "o", "r", "l", "d", "_", "1"}},
        {"[@`{~", {"[", "@", "`", "{", "~"}},
        {"Café", {"c", "a", "f", "e"}},
        {"ÀÉÎÕÜ", {"a", "e", "i", "o", "u"}},
        {"Straße", {"s", "t", "r", "a", "s", "s", "e"}},
        {"ﬁ", {"f", "i"}},
        {"İ", {"i"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {"👍🏽x", {"👍🏽", "x"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fuzzy::fold(c.text), c.folded) << c.text.toStdString();
}

TEST(Fuzzy, GivesWordStartsCamelHumpsAndDigitChangesTheirBonus)
{
    struct Case {
        QString target;
        int foldedCount;
        std::vector<double> bonus;
    };
    const Case cases[] = {
        {"foo bar", 7, {12, 0, 0, 0, 12, 0, 0}},
        {"fooBar", 6, {12, 0, 0, 10, 0, 0}},
        {"FOOBar", 6, {12, 0, 0, 0, 0, 0}},
        {"abc123x", 7, {12, 0, 0, 5, 0, 0, 5}},
        {"a-b_c/d.e:f(g[h)i", 17, {12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 0}},
        {"a\tb", 3, {12, 0, 12}},
        {"1-", 2, {12, 0}},
        {"ÄbC é", 5, {12, 0, 10, 0, 12}},
        {"x١", 2, {12, 5}},    // an Arabic-Indic digit after a letter
        {"Straße", 7, {12, 0, 0, 0, 0, 0, 0}}, // counts differ: only the first position
        {"", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fuzzy::boundaryBonuses(c.target, c.foldedCount), c.bonus) << c.target.toStdString();
}

TEST(Fuzzy, ShowsOnlyCompactOrWordAlignedMatches)
{
    struct Case {
        QString query;
        QString target;
        bool tight;
    };
    const Case cases[] = {
        {"vsc", "Visual Studio Code", true},
        {"ac", "alphaBravoCharlie", true},
        {"ac", "alphabravocharlie", false},
        {"ah", "abcdefgh", false},
        {"ae", "abcdefgh", true}, // span 5 is within twice the length plus two
        {"ab", "a-------b", true},
        {"ab", "a-------xb", false},
        {"fb", "foo.bar", true},
        {"sb", "Straße-b", false}, // b lies past the raw title's characters
        {"мк", "Москва Кремль", true},
        {"ek", "ébcdefghijk", false},
        {"ek", "ébcdefghij-k", true},
    };
    for (const Case& c : cases) {
        const auto m = Fuzzy::match(c.query, c.target);
        ASSERT_TRUE(m) << c.query.toStdString() << " in " << c.target.toStdString();
        EXPECT_EQ(m->isTight(c.query, c.target), c.tight) << c.query.toStdString() << " in " << c.target.toStdString();
        EXPECT_EQ(Fuzzy::tightMatch(c.query, c.target).has_value(), c.tight) << c.query.toStdString();
    }
    EXPECT_FALSE(FuzzyMatch{}.isTight("a", "a"));
    // Positions that do not lie in the title are never tight, whether compact or wide.
    EXPECT_FALSE((FuzzyMatch{1, {5}}.isTight("ab", "ab")));
    EXPECT_FALSE((FuzzyMatch{1, {-1, 0}}.isTight("ab", "ab")));
    EXPECT_FALSE((FuzzyMatch{1, {0, 9}}.isTight("ab", "ab")));
    // A compact match at the folded title's last character is inside it, though the raw title is
    // one character shorter.
    EXPECT_TRUE((FuzzyMatch{1, {6, 8}}.isTight("eb", "Straße-b")));
    EXPECT_TRUE(Fuzzy::tightMatch("eb", "Straße-b"));
}

// The prepared query, the UTF-8 entry and the one-off functions agree for every kind of target,
// including a title that is plain ASCII but for one character far from the match.
TEST(Fuzzy, PreparedQueriesAndUtf8TargetsAgreeWithTheDirectCall)
{
    const QString queries[] = {"sc", "vsc", "code", "é", "", "京", "stü"};
    const QString targets[] = {"Visual Studio Code", "Visual Studio Codé", "visual-studio-code.desktop",
                               "東京 Code", "Stücke", "", "sc", "a\r\nsc"};
    for (const QString& q : queries) {
        const Fuzzy::Pattern pattern(q);
        for (const QString& t : targets) {
            const auto direct = Fuzzy::match(q, t);
            EXPECT_EQ(pattern.match(QStringView(t)), direct) << q.toStdString() << " in " << t.toStdString();
            EXPECT_EQ(pattern.match(QByteArrayView(t.toUtf8())), direct) << q.toStdString() << " in " << t.toStdString();
            EXPECT_EQ(pattern.tightMatch(QByteArrayView(t.toUtf8())), Fuzzy::tightMatch(q, t)) << q.toStdString();
        }
    }
    const auto ascii = Fuzzy::match("sc", "Visual Studio Code");
    const auto accented = Fuzzy::match("sc", "Visual Studio Codé");
    ASSERT_TRUE(ascii && accented);
    EXPECT_EQ(*ascii, *accented);
}

// Latin text (below U+0300) folds character by character from a table; any other character
// sends the whole title through the full folding. Appending an emoji to a title must therefore
// change nothing but the length penalty of one more character.
TEST(Fuzzy, LatinTitlesScoreAsTheFullFoldingDoes)
{
    std::mt19937 random(7);
    QString pool;
    for (char16_t c = 0x20; c < 0x300; ++c) {
        if (c != 0x7F && !(c >= 0x80 && c < 0xA0))
            pool += QChar(c);
    }
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        QString title;
        const int length = 1 + int(random() % 12);
        for (int i = 0; i < length; ++i)
            title += pool.at(int(random() % pool.size()));
        QString query;
        for (int i = 0; i < title.size(); ++i) {
            if (random() % 3 == 0)
                query += title.at(i);
        }
        const auto latin = Fuzzy::match(query, title);
        const auto full = Fuzzy::match(query, title + QString::fromUtf8("😀"));
        ASSERT_EQ(latin.has_value(), full.has_value()) << query.toStdString() << " in " << title.toStdString();
        if (!latin)
            continue;
        ++compared;
        EXPECT_EQ(latin->positions, full->positions) << query.toStdString() << " in " << title.toStdString();
        const bool exact = Fuzzy::fold(query) == Fuzzy::fold(title);
        EXPECT_NEAR(latin->score - full->score, exact ? 20.05 : 0.05, 1e-9) << query.toStdString() << " in " << title.toStdString();
        // Where folding changed the count (ß), positions past the raw title differ in tightness.
        if (Fuzzy::fold(title).size() == size_t(title.size())) {
            EXPECT_EQ(latin->isTight(query, title), Fuzzy::tightMatch(query, title + QString::fromUtf8("😀")).has_value())
                << query.toStdString() << " in " << title.toStdString();
        }
    }
    EXPECT_GT(compared, 1000);
}

// A pasted megabyte or a line without end must still score, on whole characters and at once.
TEST(Fuzzy, ScoresHugeTitles)
{
    const QString title = QString(50000, QLatin1Char('a')) + QStringLiteral(" Big Tail");
    const auto m = Fuzzy::match(QString(40, QLatin1Char('a')) + QStringLiteral("bt"), title);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->positions.front(), 0);
    EXPECT_EQ(m->positions[40], 50001);
    EXPECT_EQ(m->positions.back(), 50005);
    EXPECT_FALSE(Fuzzy::match(QStringLiteral("ab"), QString(200000, QLatin1Char('b')) + QStringLiteral("a")));
    const QString emoji = QString::fromUtf8("😀").repeated(50000) + QStringLiteral("x");
    const auto e = Fuzzy::match(QString::fromUtf8("😀x"), emoji);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->positions.back(), 50000);
}
