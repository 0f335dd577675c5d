#include "platform/linux/ProcessTree.h"

#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <signal.h>

namespace pelko {
namespace {

// A small /proc of our own: a stat file and a task folder per process and, when the kernel
// offers them, the children file of each process's main thread.
class FakeProc {
public:
    FakeProc(bool childrenFiles) : m_childrenFiles(childrenFiles) {}

    const QString& root() const { return m_dir.path(); }

    void add(int pid, int ppid, std::uint64_t start)
    {
        addQuietly(pid, ppid, start);
        writeChildren(pid);
        writeChildren(ppid);
    }

    // `count` children of `ppid` from `firstPid` on, with the parent's list written once.
    void addMany(int firstPid, int count, int ppid, std::uint64_t firstStart)
    {
        for (int i = 0; i < count; ++i)
            addQuietly(firstPid + i, ppid, firstStart + std::uint64_t(i));
        writeChildren(ppid);
    }

    // The pid now belongs to another process, started later.
    void reuse(int pid, std::uint64_t start) { write(pid, start); }
    void remove(int pid)
    {
        QDir(QStringLiteral("%1/%2").arg(root()).arg(pid)).removeRecursively();
        std::erase(m_children[m_parents[pid]], pid);
        writeChildren(m_parents[pid]);
        m_parents.erase(pid);
    }

private:
    void addQuietly(int pid, int ppid, std::uint64_t start)
    {
        m_parents[pid] = ppid;
        m_children[ppid].push_back(pid);
        write(pid, start);
        QDir().mkpath(QStringLiteral("%1/%2/task/%2").arg(root()).arg(pid));
    }

    void write(int pid, std::uint64_t start)
    {
        test::writeFile(QStringLiteral("%1/%2/stat").arg(root()).arg(pid),
                        QStringLiteral("%1 (some (odd) name) S %2 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 %3 0 0\n")
                            .arg(pid)
                            .arg(m_parents[pid])
                            .arg(start)
                            .toUtf8());
    }

    void writeChildren(int pid)
    {
        if (!m_childrenFiles || !m_parents.contains(pid))
            return;
        QByteArray list;
        for (const int child : m_children[pid])
            list += QByteArray::number(child) + ' ';
        test::writeFile(QStringLiteral("%1/%2/task/%2/children").arg(root()).arg(pid), list);
    }

    test::TempDir m_dir;
    bool m_childrenFiles;
    std::map<int, int> m_parents;
    std::map<int, std::vector<int>> m_children;
};

std::vector<pid_t> pidsOf(const std::vector<Descendant>& list)
{
    std::vector<pid_t> pids;
    for (const Descendant& d : list)
        pids.push_back(d.pid);
    return pids;
}

// 100 with children 200 and 300; 400 below 200.
void addSmallTree(FakeProc& proc)
{
    proc.add(100, 1, 500);
    proc.add(200, 100, 600);
    proc.add(300, 100, 700);
    proc.add(400, 200, 800);
}

TEST(ProcessTree, WalksLeavesFirstWithinDepthAndWidthLimits)
{
    for (const bool childrenFiles : {true, false}) {
        SCOPED_TRACE(childrenFiles ? "children files" : "parent scan");
        FakeProc proc(childrenFiles);
        addSmallTree(proc);
        proc.add(410, 400, 810);
        // A chain 20 generations deep below 1000; the walk stops 16 generations down.
        proc.add(1000, 1, 900);
        for (int g = 1; g <= 20; ++g)
            proc.add(1000 + g, 1000 + g - 1, 900 + g);
        // 1,030 children of one process; only 1,024 are considered.
        proc.add(5000, 1, 100);
        proc.addMany(10001, 1030, 5000, 101);

        const ProcessTree tree(proc.root());
        EXPECT_EQ(tree.startTime(400), 800u);
        EXPECT_EQ(tree.startTime(999), std::nullopt);
        EXPECT_EQ(tree.descendants(100), (std::vector<Descendant>{{410, 810}, {400, 800}, {200, 600}, {300, 700}}));
        EXPECT_EQ(tree.descendants(410), std::vector<Descendant>());

        std::vector<pid_t> chain;
        for (int g = 16; g >= 1; --g)
            chain.push_back(1000 + g);
        EXPECT_EQ(pidsOf(tree.descendants(1000)), chain);
        EXPECT_EQ(tree.descendants(5000).size(), 1024u);
    }
}

TEST(ProcessTree, ReusedOrVanishedPidsAreNeverSignalled)
{
    for (const bool childrenFiles : {true, false}) {
        SCOPED_TRACE(childrenFiles ? "children files" : "parent scan");
        FakeProc proc(childrenFiles);
        addSmallTree(proc);

        ProcessTree tree(proc.root());
        std::vector<std::pair<pid_t, int>> sent;
        tree.setSendSignal([&](pid_t pid, int signal) {
            sent.emplace_back(pid, signal);
            return 0;
        });
        const std::vector<Descendant> recorded = tree.descendants(100);
        tree.signalUnchanged(recorded, SIGTERM);
        // Between the SIGTERM and the delayed SIGKILL: 200 exits and its pid goes to a new
        // process, 300 is gone without a trace.
        proc.reuse(200, 9999);
        proc.remove(300);
        tree.signalUnchanged(recorded, SIGKILL);

        EXPECT_EQ(sent, (std::vector<std::pair<pid_t, int>>{
                            {400, SIGTERM}, {200, SIGTERM}, {300, SIGTERM}, {400, SIGKILL}}));
    }
}

} // namespace
} // namespace pelko
