// Grouping processes under their top-most ancestor, and the memory figure's text.
#include "core/process/ProcessGroups.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A row whose name is its id as text.
ProcessInfoRow process(std::int32_t id, std::int32_t parent)
{
    return ProcessInfoRow{.id = id, .parent = parent, .name = QString::number(id)};
}

// A plain row marked as a group boundary.
ProcessInfoRow boundary(std::int32_t id, std::int32_t parent)
{
    ProcessInfoRow row = process(id, parent);
    row.groupBoundary = true;
    return row;
}

// Renders groups as space-separated "root[member,...]", members in list order and brackets left
// out for a lone root; for example "10[11,12] 20".
QString shape(const std::vector<ProcessGroup>& groups)
{
    QStringList out;
    for (const ProcessGroup& group : groups) {
        QStringList members;
        for (const ProcessInfoRow& member : group.members)
            members.append(QString::number(member.id));
        out.append(QString::number(group.root.id) + (members.isEmpty() ? QString() : "[" + members.join(',') + "]"));
    }
    return out.join(' ');
}

TEST(ProcessGroups, JoinTheirTopMostAncestorInTheList)
{
    struct Case {
        const char* what;
        std::vector<ProcessInfoRow> processes;
        int limit;
        const char* expected;
    };
    std::vector<ProcessInfoRow> deep;
    for (int i = 0; i < 40; ++i)
        deep.push_back(process(100 + i, i == 0 ? 1 : 100 + i - 1));
    // Parent ids of 1 or less end the walk, so 2 and 3 are roots, and a parent missing from the
    // list makes 30 a root. In a cycle each process stays alone. Boundary rows collect no members:
    // 60 under 5 and 71 under 70 each head their own group, while 61 still joins 60. A limit of 2
    // keeps only the first two groups.
    const Case cases[] = {
        {"tree", {process(10, 1), process(11, 10), process(12, 11), process(20, 1)}, 100, "10[11,12] 20"},
        {"child listed first", {process(12, 11), process(11, 10), process(10, 1)}, 100, "10[12,11]"},
        {"parent not listed", {process(30, 29), process(31, 30)}, 100, "30[31]"},
        {"parent ids of 1 or less", {process(2, 0), process(3, 1), process(4, 2)}, 100, "2[4] 3"},
        {"cycle", {process(50, 51), process(51, 50)}, 100, "50 51"},
        // The user's systemd and a session leader: the apps below them are apps of their own.
        {"boundaries", {boundary(5, 1), process(60, 5), process(61, 60), boundary(70, 60), process(71, 70)}, 100,
         "5 60[61] 70 71"},
        {"limit", {process(10, 1), process(20, 1), process(30, 1)}, 2, "10 20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape(groupProcesses(c.processes, c.limit)), c.expected) << c.what;

    // At most 32 steps up: the chain of 40 splits where the walk gives up.
    const std::vector<ProcessGroup> chain = groupProcesses(deep);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain[0].root.id, 100);
    EXPECT_EQ(chain[0].members.size(), 32u);
}

TEST(ProcessGroups, MemoryText)
{
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // Units step by 1024 and keep one decimal only where needed: 1536 is 1.5 KB, 1.25 GB shows as
    // "1.3 GB", and 160 MB shows no decimal.
    const Case cases[] = {
        {0, "0 bytes"},        {512, "512 bytes"},           {1024, "1 KB"},
        {1536, "1.5 KB"},      {160ll << 20, "160 MB"},      {(1ll << 30) + (1ll << 28), "1.3 GB"},
        {5ll << 40, "5 TB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(memoryText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

} // namespace
} // namespace pelko
