#include "core/ranking/Fuzzy.h"

#include <gtest/gtest.h>

#include <random>

using namespace pelko;

// The letter mask only rejects titles that cannot match: whatever the case, accents, ligatures
// or script of the title, a title that matches is never rejected.
TEST(FuzzyLetters, NeverRejectAMatchingTitle)
{
    struct Case {
        QString query;
        QString title;
        bool matches;
    };
    const Case cases[] = {
        {"saf", "Safari", true},
        {"SAF", "safari", true},
        {"saf", "Calendar", false},
        {"cafe", "Café", true},       // the accent folds away
        {"café", "CAFE", true},       // and in the query too
        {"ss", "Straße", true},       // ß folds into two letters
        {"strasse", "STRAẞE", true},  // capital sharp s, above the Latin tables
        {"fi", "ﬁle", true},          // the ligature folds into f and i
        {"k", "\u212A", true},        // the Kelvin sign folds into k
        {"a", "\u212B", true},        // the Ångström sign into a
        {"œu", "Œuvre", true},        // kept as one letter, which the mask cannot say
        {"æb", "Æble", true},
        {"i", "İstanbul", true},
        {"мос", "Москва", true},      // no ASCII key: the mask cannot say
        {"b", "🇩🇪 Berlin", true},
        {"ab", "a\r\nb", true},
        {"r2", "R2-D2", true},
        {"a b", "a b", true},
        {"a-b", "a-b", true},
        {"x", "abc", false},
        {"9", "abc", false},
        {"z", "Zoë", true},
        {"e", "Zoë", true},
        {"", "anything", false},
        {"a", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString() + " in " + c.title.toStdString());
        const Fuzzy::Pattern pattern(c.query);
        EXPECT_EQ(Fuzzy::match(c.query, c.title).has_value(), c.matches);
        if (c.matches) {
            EXPECT_TRUE(pattern.mayMatch(Fuzzy::letters(c.title)));
        }
    }
    // Titles of plain letters are told apart: this is what makes the mask worth having.
    EXPECT_FALSE(Fuzzy::Pattern("saf").mayMatch(Fuzzy::letters(u"Calendar")));
    EXPECT_FALSE(Fuzzy::Pattern("x").mayMatch(Fuzzy::letters(u"Zoë")));
}

// Random Latin titles with queries taken from them, and every match the matcher finds against
// random queries: none is rejected by the mask.
TEST(FuzzyLetters, AgreeWithTheMatcherOnRandomLatinText)
{
    std::mt19937 random(11);
    QString pool;
    for (char16_t c = 0x20; c < 0x300; ++c) {
        if (c != 0x7F && !(c >= 0x80 && c < 0xA0))
            pool += QChar(c);
    }
    pool += QString::fromUtf8("ẞﬁﬂ\u212A\u212BΩ東😀");
    int matched = 0;
    for (int round = 0; round < 4000; ++round) {
        QString title;
        const int length = 1 + int(random() % 12);
        for (int i = 0; i < length; ++i)
            title += pool.at(int(random() % pool.size()));
        QString query;
        if (round % 2 == 0) {
            for (int i = 0; i < title.size(); ++i) {
                if (random() % 3 == 0)
                    query += title.at(i);
            }
        } else {
            for (int i = 0; i < 1 + int(random() % 3); ++i)
                query += QChar(char16_t(u'a' + random() % 26));
        }
        if (!Fuzzy::match(query, title))
            continue;
        ++matched;
        EXPECT_TRUE(Fuzzy::Pattern(query).mayMatch(Fuzzy::letters(title)))
            << query.toStdString() << " in " << title.toStdString();
    }
    EXPECT_GT(matched, 1000);
}

// The cache answers for the title it is given now, not for the one it saw at that index before:
// a replaced title, one edited in place, raw data changed under the same pointer, and titles
// taken again after a list became shorter. Its copy of the text is the title's.
TEST(FuzzyLetters, CacheFollowsChangedTitles)
{
    const Fuzzy::Pattern pattern("x");
    Fuzzy::TitleCache cache;
    const auto check = [&](std::size_t index, const QString& title) {
        const Fuzzy::TitleCache::Title cached = cache.at(index, title);
        EXPECT_EQ(cached.text, title);
        return pattern.mayMatch(cached.letters);
    };

    QString title = QStringLiteral("abc");
    title.detach();
    EXPECT_FALSE(check(0, title));
    EXPECT_FALSE(check(0, title));
    title[1] = u'x';
    EXPECT_TRUE(check(0, title));
    title = QStringLiteral("abc");
    EXPECT_FALSE(check(0, title));

    char16_t buffer[] = u"abc";
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 3);
    EXPECT_FALSE(check(1, raw));
    buffer[0] = u'x';
    EXPECT_TRUE(check(1, raw));

    cache.resize(1);
    EXPECT_TRUE(check(1, QStringLiteral("xyz")));
    EXPECT_TRUE(check(0, title + QLatin1Char('x')));
    EXPECT_FALSE(check(2, QString()));

    // Many changes of the same titles: the store is compacted, and every title stays its own.
    std::vector<QString> titles;
    for (int round = 0; round < 50; ++round) {
        titles.clear();
        for (int i = 0; i < 200; ++i)
            titles.push_back(QStringLiteral("title %1 of round %2").arg(i).arg(round));
        for (std::size_t i = 0; i < titles.size(); ++i)
            EXPECT_FALSE(check(i, titles[i]));
    }
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(cache.at(i, titles[i]).text, titles[i]);
}

// One- and two-character queries and the score-only calls take shortcuts past the table: they must give
// what the table gives. Appending "ñ" sends a title through the table (one character longer,
// so 0.05 less, and never exact) with the same positions.
TEST(FuzzyLetters, ShortcutsScoreAsTheTableDoes)
{
    std::mt19937 random(5);
    const QString pool = QStringLiteral("abcdeABCDE -_./x1");
    int compared = 0;
    for (int round = 0; round < 8000; ++round) {
        QString title;
        const int length = 1 + int(random() % (round % 10 == 0 ? 80 : 10));
        for (int i = 0; i < length; ++i)
            title += pool.at(int(random() % pool.size()));
        QString query = QString(pool.at(int(random() % pool.size()))).toLower();
        if (round % 2 == 0)
            query += QChar(char16_t(u'a' + random() % 5));
        const Fuzzy::Pattern pattern(query);
        const auto plain = pattern.match(QStringView(title));
        const auto table = pattern.match(QStringView(title + QStringLiteral("ñ")));
        ASSERT_EQ(plain.has_value(), table.has_value()) << query.toStdString() << " in " << title.toStdString();
        EXPECT_EQ(pattern.score(title), plain ? std::optional(plain->score) : std::nullopt);
        const auto tight = pattern.tightMatch(QStringView(title));
        EXPECT_EQ(pattern.tightScore(title), tight ? std::optional(tight->score) : std::nullopt);
        EXPECT_EQ(tight.has_value(), plain && plain->isTight(query, title)) << query.toStdString() << " in " << title.toStdString();
        if (!plain)
            continue;
        ++compared;
        EXPECT_EQ(plain->positions, table->positions) << query.toStdString() << " in " << title.toStdString();
        const bool exact = Fuzzy::fold(query) == Fuzzy::fold(title);
        EXPECT_NEAR(plain->score - table->score, exact ? 20.05 : 0.05, 1e-9) << query.toStdString() << " in " << title.toStdString();
    }
    EXPECT_GT(compared, 2000);

    // Longer queries: the score-only calls agree with the full ones, tight or not.
    for (const QString& query : {QStringLiteral("ab"), QStringLiteral("a.b"), QStringLiteral("ecd")}) {
        const Fuzzy::Pattern pattern(query);
        for (const QString& title : {QStringLiteral("a-------xb"), QStringLiteral("Alpha Beta"), QStringLiteral("e c d"),
                                     QStringLiteral("ecd"), QStringLiteral("Straße a.b"), QStringLiteral("x")}) {
            const auto full = pattern.match(QStringView(title));
            const auto tight = pattern.tightMatch(QStringView(title));
            EXPECT_EQ(pattern.score(title), full ? std::optional(full->score) : std::nullopt) << title.toStdString();
            EXPECT_EQ(pattern.tightScore(title), tight ? std::optional(tight->score) : std::nullopt) << title.toStdString();
        }
    }
}
