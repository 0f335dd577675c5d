/*
 * Checks summaryLine against a table of cases. It should take the first line before any kind of
 * line break, collapse runs of blanks into one space and trim the ends. It should then cut the
 * result to a limit counted in whole visible characters, so joined emoji, flags and accented
 * letters are never split.
 */
#include "core/text/SummaryLine.h"

#include <gtest/gtest.h>

namespace pelko {

TEST(SummaryLine, TakesTheFirstNonEmptyLineCollapsedAndCut)
{
    struct Case {
        const char* name;
        QString text;
        int limit;
        QString expected;
    };
    // A line made only of blanks still counts as the first line, so "   \nnext" gives an empty
    // summary rather than "next". A limit of zero always gives empty text.
    const Case cases[] = {
        {"blank lines and indentation", QStringLiteral("\n\n  Hello   World"), 80, QStringLiteral("Hello World")},
        {"cut to the limit", QStringLiteral("\n\n  Hello   World"), 5, QStringLiteral("Hello")},
        {"empty text", QString(), 10, QString()},
        {"only newlines", QStringLiteral("\n\r\n\x0b\x0c\r"), 10, QString()},
        {"every line break splits", QStringLiteral("\x0b" "a\x0c" "b"), 10, QStringLiteral("a")},
        {"next line", QStringLiteral("\u0085first\u0085second"), 10, QStringLiteral("first")},
        {"line and paragraph separators", QStringLiteral("\u2028\u2029one\u2028two"), 10, QStringLiteral("one")},
        {"tabs and no-break spaces collapse", QStringLiteral("\ta\t\t b\u00a0\u00a0c  "), 10, QStringLiteral("a b c")},
        {"a line of spaces is not empty", QStringLiteral("   \nnext"), 10, QString()},
        {"limit of zero", QStringLiteral("text"), 0, QString()},
        {"limit beyond the text", QStringLiteral("short"), 200, QStringLiteral("short")},
        {"emoji with skin tone is one character", QStringLiteral("\U0001F44D\U0001F3FDok"), 1, QStringLiteral("\U0001F44D\U0001F3FD")},
        {"combining marks stay with their letter", QStringLiteral("e\u0301e\u0301e\u0301"), 2, QStringLiteral("e\u0301e\u0301")},
        {"family sequence is one character", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467x"), 1,
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"flags are one character each", QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"), 1,
         QStringLiteral("\U0001F1E9\U0001F1EA")},
    };
    // Streaming the case name makes a failing row name itself in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(summaryLine(c.text, c.limit), c.expected) << c.name;
}

} // namespace pelko
