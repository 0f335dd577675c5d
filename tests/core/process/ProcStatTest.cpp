/*
 * Checks parseProcStat on lines laid out like a Linux /proc stat file: a pid, a name in
 * parentheses, then state, parent and numeric fields up to the start time in field 22. The name
 * may hold spaces, parentheses and newlines. Any line that is too short, lacks a name or has a
 * non-numeric pid or start time gives no result.
 */
#include "core/process/ProcStat.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace pelko {

TEST(ProcStat, ReadsStateParentAndStartTimeAfterTheLastParenthesis)
{
    struct Case {
        const char* name;
        QByteArray line;
        std::optional<ProcStat> stat;
    };
    // Fields 7 to 21, then the start time (22) and two more.
    const QByteArray fifteen = QByteArray(" 0").repeated(15);
    const QByteArray tail = fifteen + " 987654321 1000 200\n";
    // In "77 (a) b (c)) Z 1", the last ')' closes the name, so the state is Z and the parent is 1.
    const Case cases[] = {
        {"plain", "1234 (sleep) S 99 1234 1234" + tail, ProcStat{1234, 'S', 99, 987654321}},
        {"name with spaces and parentheses", "77 (a) b (c)) Z 1 77 77" + tail, ProcStat{77, 'Z', 1, 987654321}},
        {"name with a newline", "8 (x\ny) R 2 8 8" + tail, ProcStat{8, 'R', 2, 987654321}},
        {"missing fields", "9 (short) S 1 2 3\n", std::nullopt},
        {"no name", "9 S 1 2 3" + tail, std::nullopt},
        {"pid not a number", "x9 (a) S 1 2 3" + tail, std::nullopt},
        {"start time not a number", "9 (a) S 1 2 3" + fifteen + " soon 1\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseProcStat(c.line), c.stat) << c.name;
}

} // namespace pelko
