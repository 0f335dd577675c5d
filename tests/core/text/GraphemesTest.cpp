/*
 * Checks every Graphemes function against one table of texts, each paired with its user-perceived
 * characters. count and split must match that list. boundaries and offsetOf must match the running
 * sums of the characters' UTF-16 lengths. left and mid must return whole characters only, and
 * out-of-range indexes clamp instead of cutting.
 */
#include "core/text/Graphemes.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one emoji of three joined
const QString kFlags = QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7");    // two flags
const QString kAcute = QStringLiteral("e\u0301");                                      // e and a combining acute
const QString kHangul = QStringLiteral("\u1100\u1161\u11A8");                          // one syllable in three jamo

struct Case {
    const char* name;
    QString text;
    std::vector<QString> characters;
};

std::vector<Case> cases()
{
    // UTF-16 lengths differ from character counts. The joined family is three surrogate pairs and
    // two joiners, eight units for one character. Each flag is four units, and the Hangul syllable
    // is three. A lone surrogate stands as its own character.
    return {
        {"empty", QString(), {}},
        {"ASCII", QStringLiteral("abc"), {"a", "b", "c"}},
        {"Latin-1 takes the quick count", QStringLiteral("Straße"), {"S", "t", "r", "a", "ß", "e"}},
        {"carriage return and line feed are one", QStringLiteral("a\r\nb"), {"a", "\r\n", "b"}},
        {"a lone line feed and carriage return", QStringLiteral("\n\r"), {"\n", "\r"}},
        {"combining mark", kAcute + QStringLiteral("x"), {kAcute, "x"}},
        {"combining mark first", QStringLiteral("\u0301a"), {"\u0301", "a"}},
        {"astral plane", QStringLiteral("a\U0001F600b"), {"a", "\U0001F600", "b"}},
        {"skin tone", QStringLiteral("\U0001F44D\U0001F3FD!"), {"\U0001F44D\U0001F3FD", "!"}},
        {"joined emoji", kFamily + QStringLiteral("z"), {kFamily, "z"}},
        {"flags pair their indicators", kFlags, {"\U0001F1E9\U0001F1EA", "\U0001F1EB\U0001F1F7"}},
        {"Hangul jamo", kHangul + QStringLiteral("."), {kHangul, "."}},
        {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("a"), {QString(QChar(0xD800)), "a"}},
    };
}

TEST(Graphemes, CountSplitAndBoundariesAgreeOnUserPerceivedCharacters)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const int n = int(c.characters.size());
        EXPECT_EQ(Graphemes::count(c.text), n);
        EXPECT_EQ(Graphemes::split(c.text), c.characters);

        // For a, CR LF, b the expected offsets are 0, 1, 3 and 4.
        std::vector<int> expected{0};
        for (const QString& ch : c.characters)
            expected.push_back(expected.back() + int(ch.size()));
        EXPECT_EQ(Graphemes::boundaries(c.text), expected);
        for (int i = 0; i <= n; ++i)
            EXPECT_EQ(Graphemes::offsetOf(c.text, i), expected[size_t(i)]) << i;
        // An index past the end gives the text's length, and a negative one gives 0.
        EXPECT_EQ(Graphemes::offsetOf(c.text, n + 3), c.text.size());
        EXPECT_EQ(Graphemes::offsetOf(c.text, -1), 0);
    }
}

TEST(Graphemes, LeftAndMidNeverCutACharacter)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const int n = int(c.characters.size());
        // join builds the expected text from the table, clamping its range to the characters
        // present.
        const auto join = [&](int from, int to) {
            QString s;
            for (int i = std::max(0, from); i < std::min(n, to); ++i)
                s += c.characters[size_t(i)];
            return s;
        };
        EXPECT_EQ(Graphemes::left(c.text, -1), QString());
        // k runs one past the end, so left and mid are also checked beyond the last character.
        for (int k = 0; k <= n + 1; ++k) {
            EXPECT_EQ(Graphemes::left(c.text, k), join(0, k)) << "left " << k;
            EXPECT_EQ(Graphemes::mid(c.text, k), join(k, n)) << "mid " << k;
            for (int len = 0; len <= 2; ++len)
                EXPECT_EQ(Graphemes::mid(c.text, k, len), join(k, k + len)) << "mid " << k << ", " << len;
        }
    }
}

} // namespace
} // namespace pelko
