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
// a replaced title, one edited in place and raw data changed under the same pointer.
TEST(FuzzyLetters, CacheFollowsChangedTitles)
{
    const Fuzzy::Pattern pattern("x");
    Fuzzy::LetterCache cache;

    QString title = QStringLiteral("abc");
    title.detach();
    EXPECT_FALSE(pattern.mayMatch(cache.at(0, title)));
    title[1] = u'x';
    EXPECT_TRUE(pattern.mayMatch(cache.at(0, title)));
    title = QStringLiteral("abc");
    EXPECT_FALSE(pattern.mayMatch(cache.at(0, title)));

    char16_t buffer[] = u"abc";
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 3);
    EXPECT_FALSE(pattern.mayMatch(cache.at(1, raw)));
    buffer[0] = u'x';
    EXPECT_TRUE(pattern.mayMatch(cache.at(1, raw)));

    cache.resize(1);
    EXPECT_TRUE(pattern.mayMatch(cache.at(1, QStringLiteral("xyz"))));
    EXPECT_TRUE(pattern.mayMatch(cache.at(0, title + QLatin1Char('x'))));
}
