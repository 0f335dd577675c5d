/*
 * Checks that trimSpacesAndTabs strips only ASCII spaces and tabs from both ends. Inner blanks,
 * newlines, no-break spaces and other characters must stay as typed.
 */
#include "core/text/Trim.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(TrimSpacesAndTabs, RemovesOnlySpacesAndTabsAtTheEnds)
{
    struct Case {
        QString input;
        QString expected;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral(" \t "), QString()},
        {QStringLiteral("  timers "), QStringLiteral("timers")},
        {QStringLiteral("\tfind  me\t"), QStringLiteral("find  me")},
        // Inner blanks and other white space stay as typed.
        {QStringLiteral("a \t b"), QStringLiteral("a \t b")},
        {QStringLiteral("\nword\n"), QStringLiteral("\nword\n")},
        {QStringLiteral("\u00a0word "), QStringLiteral("\u00a0word")},
        {QStringLiteral(" 😀 "), QStringLiteral("😀")},
    };
    // Printing the input identifies which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(trimSpacesAndTabs(c.input), c.expected) << c.input.toStdString();
}

} // namespace
} // namespace pelko
