// The typed-text buffer of the text expander: what typing, Backspace and resets leave in it, and
// which keyword it ends with.
#include "core/snippets/ExpansionMatcher.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// One step of typing: text, or "\b" for Backspace, or "\x1b" for a key that resets the buffer.
void play(ExpansionMatcher& matcher, const std::vector<QString>& steps)
{
    for (const QString& step : steps) {
        if (step == QStringLiteral("\b"))
            matcher.backspace();
        else if (step == QStringLiteral("\x1b"))
            matcher.reset();
        else
            matcher.typed(step);
    }
}

// Each case plays its steps into a fresh matcher, so no buffer carries over between cases. A
// case's keyword list is passed whole to match(), and an expected value of nullopt means that no
// keyword matches.
TEST(ExpansionMatcher, MatchesTheLongestKeywordTheTypedTextEndsWithAtACharacterBoundary)
{
    // These are two code points (a base emoji and a skin-tone modifier) and four UTF-16 units in
    // the QString, yet they form one character on screen.
    const QString thumbs = QStringLiteral("\U0001F44D\U0001F3FD"); // thumbs up, medium skin tone: one character
    // Three people joined by two zero-width joiners: eight UTF-16 units that form one character.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character
    const QString shalom = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    // A 45-character keyword never matches, while a 40-character one after three other letters
    // still does. This bounds the matcher's default length from 40 up to 44 characters.
    const QString fortyFive = QStringLiteral(";").repeated(45);
    const QString forty = QStringLiteral("k").repeated(40);
    // One table row: the steps to play, the keywords offered, and the keyword that should win.
    struct Case {
        const char* name;
        std::vector<QString> typed;
        std::vector<QString> keywords;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"the longer of two that both end the text", {QStringLiteral("x;sig")}, {QStringLiteral("sig"), QStringLiteral(";sig")}, QStringLiteral(";sig")},
        {"key by key", {QStringLiteral("x"), QStringLiteral(";"), QStringLiteral("s"), QStringLiteral("i"), QStringLiteral("g")},
         {QStringLiteral(";sig"), QStringLiteral("sig")}, QStringLiteral(";sig")},
        {"equally long: the first listed", {QStringLiteral("abc")}, {QStringLiteral("bc"), QStringLiteral("bc")}, QStringLiteral("bc")},
        {"Backspace mends a typo", {QStringLiteral(";shx"), QStringLiteral("\b"), QStringLiteral("rug")}, {QStringLiteral(";shrug")}, QStringLiteral(";shrug")},
        {"Backspace on an empty buffer does nothing", {QStringLiteral("\b"), QStringLiteral("\b"), QStringLiteral(";ok")}, {QStringLiteral(";ok")}, QStringLiteral(";ok")},
        {"an arrow between empties the buffer", {QStringLiteral(";shr"), QStringLiteral("\x1b"), QStringLiteral("ug")}, {QStringLiteral(";shrug")}, std::nullopt},
        {"case-sensitive", {QStringLiteral(";SIG")}, {QStringLiteral(";sig")}, std::nullopt},
        {"an empty keyword never matches", {QStringLiteral("abc")}, {QString()}, std::nullopt},
        {"no keywords", {QStringLiteral("abc")}, {}, std::nullopt},
        {"45 characters never match", {fortyFive}, {fortyFive}, std::nullopt},
        {"40 characters still do", {QStringLiteral("xyz") + forty}, {forty}, forty},
        {"an emoji with a skin tone is one character", {QStringLiteral(";"), thumbs}, {QStringLiteral(";") + thumbs}, QStringLiteral(";") + thumbs},
        {"a skin tone alone is no keyword of a toned emoji", {QStringLiteral(";"), thumbs}, {QStringLiteral("\U0001F3FD")}, std::nullopt},
        {"Backspace takes a whole family away", {QStringLiteral(";a"), family, QStringLiteral("\b")}, {QStringLiteral(";a")}, QStringLiteral(";a")},
        {"right-to-left text", {QStringLiteral(";"), shalom}, {QStringLiteral(";") + shalom}, QStringLiteral(";") + shalom},
        {"a combining accent joins the letter before it",
         {QStringLiteral("cafe"), QStringLiteral("\u0301")}, {QStringLiteral("\u0301"), QStringLiteral("e\u0301")}, QStringLiteral("e\u0301")},
        {"the keyword fires on its last character, accent or not", {QStringLiteral("cafe")}, {QStringLiteral("cafe")}, QStringLiteral("cafe")},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure reported in this iteration.
        SCOPED_TRACE(c.name);
        ExpansionMatcher matcher;
        play(matcher, c.typed);
        // On failure the buffer is printed too, to show what typing left behind.
        EXPECT_EQ(matcher.match(c.keywords), c.expected) << matcher.buffer().toStdString();
    }
}

// The constructor's argument is a length in characters, not in UTF-16 units. After "ab", a toned
// thumbs-up and "c", a length of 3 keeps "b", the emoji and "c", which is six units in all.
TEST(ExpansionMatcher, KeepsTheLastCharactersUpToItsLength)
{
    ExpansionMatcher matcher(3);
    // A fresh matcher equals another fresh matcher of the same length.
    EXPECT_EQ(matcher, ExpansionMatcher(3));
    matcher.typed(QStringLiteral("ab"));
    matcher.typed(QStringLiteral("\U0001F44D\U0001F3FD"));
    matcher.typed(QStringLiteral("c"));
    EXPECT_EQ(matcher.buffer(), QStringLiteral("b\U0001F44D\U0001F3FDc"));
    matcher.backspace();
    // The first Backspace removes "c" and the second removes the whole emoji with its skin tone,
    // leaving "b".
    matcher.backspace();
    EXPECT_EQ(matcher.buffer(), QStringLiteral("b"));
    // One typed() call longer than the length keeps only its last three characters, so "b" is
    // pushed out.
    matcher.typed(QStringLiteral("x").repeated(10));
    EXPECT_EQ(matcher.buffer(), QStringLiteral("xxx"));
    matcher.reset();
    // reset() empties the buffer but keeps the length. A matcher of length 4 differs from one of
    // length 3 even when both are empty, so equality compares the length as well.
    EXPECT_EQ(matcher, ExpansionMatcher(3));
    EXPECT_NE(matcher, ExpansionMatcher(4));
}

} // namespace
} // namespace pelko
