/*
 * Checks the blank and line-break classes of SpaceTrim and NewlineTrim at every code point against
 * the space separators read from the system's UnicodeData.txt, then checks trimming and line
 * cutting on sample text. SpaceTrim's blanks are tab and the Zs characters. NewlineTrim's line
 * breaks are the seven listed code points, and its wider set is the union of both.
 */
#include "core/text/NewlineTrim.h"
#include "core/text/SpaceTrim.h"

#include "support/Requirements.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace pelko {
namespace {

// The space separators (general category Zs) as the Unicode Character Database lists them.
std::set<char32_t> spaceSeparatorsFromUnicodeData()
{
    std::set<char32_t> out;
    QFile file(QStringLiteral("/usr/share/unicode/UnicodeData.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    while (!file.atEnd()) {
        // Fields are separated by semicolons: the hex code point comes first and the general
        // category third.
        const QList<QByteArray> fields = file.readLine().split(';');
        if (fields.size() > 2 && fields.at(2) == "Zs")
            out.insert(char32_t(fields.at(0).toUInt(nullptr, 16)));
    }
    return out;
}

TEST(BlankSets, MatchTheUnicodeCharacterDatabase)
{
    const std::set<char32_t> zs = spaceSeparatorsFromUnicodeData();
    // The whole comparison rests on the list being found, and an empty set stops here with the
    // given message.
    PELKO_REQUIRE(!zs.empty(), QStringLiteral("unicode-data is not installed"));
    const std::set<char32_t> lineBreaks = {0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2028, 0x2029};
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const bool blank = c == U'\t' || zs.contains(c);
        ASSERT_EQ(SpaceTrim::isSpace(c), blank) << std::hex << unsigned(c);
        ASSERT_EQ(NewlineTrim::isLineBreak(c), lineBreaks.contains(c)) << std::hex << unsigned(c);
        ASSERT_EQ(NewlineTrim::isSpaceOrLineBreak(c), blank || lineBreaks.contains(c)) << std::hex << unsigned(c);
    }
}

TEST(BlankSets, TrimAndCutLines)
{
    struct Case {
        QString input;
        QString spaceTrimmed;
        QString newlineTrimmed;
    };
    // No-break space, tab and ideographic space trim in both classes, while line breaks trim only
    // in NewlineTrim.
    const Case cases[] = {
        {"\u00a0\t a \u3000", "a", "a"},
        {"\n\u2028 a b \r\n\u0085", "\n\u2028 a b \r\n\u0085", "a b"},
        {"\u200b a", "\u200b a", "\u200b a"}, // a zero-width space is not a space separator
        {"\ufeff", "\ufeff", "\ufeff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpaceTrim::trimmed(c.input), c.spaceTrimmed);
        EXPECT_EQ(NewlineTrim::trimmed(c.input), c.newlineTrimmed);
    }
    EXPECT_EQ(NewlineTrim::lines(""), QStringList{""});
    // CR LF counts as one break, CR followed by CR LF as two, and a trailing break leaves a final
    // empty line.
    EXPECT_EQ(NewlineTrim::lines("a\r\nb\rc\n\nd\u000be\u000cf\u0085g\u2028h\u2029"),
              (QStringList{"a", "b", "c", "", "d", "e", "f", "g", "h", ""}));
    EXPECT_EQ(NewlineTrim::lines("a\r\r\nb"), (QStringList{"a", "", "b"}));
    // A limit keeps only the first lines, and a limit above the line count changes nothing.
    EXPECT_EQ(NewlineTrim::lines("a\nb\nc\nd", 2), (QStringList{"a", "b"}));
    EXPECT_EQ(NewlineTrim::lines("a\nb", 5), (QStringList{"a", "b"}));
}

} // namespace
} // namespace pelko
