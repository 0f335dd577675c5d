/*
 * Checks the lossy UTF-8 decoder, which gives one replacement character for each maximal invalid
 * subpart and decodes valid sequences of up to four bytes. It also checks the tail decoder, which
 * decodes only the last bytes of a buffer. Expected text is built from UTF-16 code units, so a
 * character above U+FFFF appears as a surrogate pair.
 */
#include "core/process/Utf8.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Builds a QString from raw UTF-16 code units, letting cases list surrogate pairs and replacement
// characters directly.
QString expected(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(std::data(units)), qsizetype(units.size()));
}

// R is the Unicode replacement character.
constexpr char16_t R = 0xFFFD;

TEST(Utf8, EachMaximalInvalidSubpartBecomesOneReplacement)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"ascii", "plain text", QStringLiteral("plain text")},
        {"valid two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         expected({0xE9, 0x20AC, 0xD83D, 0xDE00})},
        // The example of the Unicode standard's table 3-8.
        {"mixed subparts", "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d",
         expected({'a', R, R, R, 'b', R, 'c', R, R, 'd'})},
        {"overlong two-byte form", "\xC0\xAF", expected({R, R})},
        {"overlong three-byte form", "\xE0\x80\xAF", expected({R, R, R})},
        {"surrogate", "\xED\xA0\x80", expected({R, R, R})},
        {"above U+10FFFF", "\xF4\x90\x80\x80", expected({R, R, R, R})},
        {"never a lead byte", "\xF5x\xFF", expected({R, 'x', R})},
        {"sequence cut short at the end", "ok\xE2\x82", expected({'o', 'k', R})},
        {"sequence broken by ascii", "\xF0\x9F" "A", expected({R, 'A'})},
        {"long ascii run after a replacement", "\x80" "abcdefghijklmnop", expected({R, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'})},
        {"empty", "", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8Lossy(c.bytes), c.text) << c.name;
}

TEST(Utf8, TailSkipsOnlyTheCutSequence)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype maxBytes;
        QString text;
    };
    const QByteArray emoji = "x\xF0\x9F\x98\x80";
    // emoji is five bytes, an ASCII "x" and a four-byte sequence. With maxBytes 3 the window
    // starts on a continuation byte, so those three bytes are skipped and nothing is left. With 4
    // it starts on the lead byte and keeps the whole character.
    const Case cases[] = {
        {"shorter than the tail", "abc", 10, QStringLiteral("abc")},
        {"cut on a boundary", "abcdef", 3, QStringLiteral("def")},
        {"cut inside a four-byte sequence", emoji, 3, QString()},
        {"cut before the sequence", emoji, 4, expected({0xD83D, 0xDE00})},
        {"cut inside a two-byte sequence", "\xC3\xA9z", 2, QStringLiteral("z")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8Tail(c.bytes, c.maxBytes), c.text) << c.name;
}

} // namespace
} // namespace pelko
