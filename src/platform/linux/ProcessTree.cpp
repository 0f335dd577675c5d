/*
 * Finds all descendants of a process under a /proc-style root, then signals them only while their
 * start time is unchanged. descendants() builds one Walk, which recurses depth-first and appends
 * each child after its own subtree, so the list runs leaves first. Children come from
 * task/<tid>/children files. The first time a process has no readable such file, the Walk scans
 * every <root>/<pid>/stat once and answers all later lookups from that parent map and its start
 * times. signalUnchanged() rereads each start time just before sending through the replaceable
 * m_send.
 */
#include "platform/linux/ProcessTree.h"

#include "core/process/ProcStat.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace pelko {
namespace {

// Reads a small /proc file in one go; /proc files have no useful size, so read until the end.
std::optional<QByteArray> readProcFile(const QByteArray& path)
{
    // O_CLOEXEC keeps the descriptor out of programs executed meanwhile. The loop reads until read
    // returns 0, retries on EINTR, and stops on any other error with what was read so far; only a
    // failed open gives nullopt.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray data;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(fd);
    return data;
}

// Accepts only a whole number string: "." , "..", "self", "12a" and "" give nullopt, so non-pid
// directory entries are dropped.
std::optional<pid_t> parsePid(const char* text)
{
    pid_t pid = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, pid);
    if (ec != std::errc() || ptr != end || ptr == text)
        return std::nullopt;
    return pid;
}

std::vector<pid_t> numericEntries(const QByteArray& folder)
{
    std::vector<pid_t> ids;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return ids;
    while (const dirent* entry = ::readdir(dir)) {
        if (const auto pid = parsePid(entry->d_name))
            ids.push_back(*pid);
    }
    ::closedir(dir);
    // Sorted ascending, so threads and the stat scan are visited in pid order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// One walk of the tree. The ppid scan, when needed, is done once per walk and shared by all
// nodes, so a wide tree costs one pass over /proc rather than one per process.
class ProcessTree::Walk {
public:
    explicit Walk(const ProcessTree& tree) : m_tree(tree), m_root(QFile::encodeName(tree.m_root)) {}

    void collect(pid_t pid, int depth, std::vector<Descendant>& out)
    {
        // The recursion stops after kMaxDepth generations below the start (children of `pid` are
        // depth 1), even if parent links form a loop.
        if (depth >= kMaxDepth)
            return;
        std::vector<pid_t> children = childrenOf(pid);
        // Only the first kMaxChildren children are kept; the rest and their subtrees are left out.
        if (children.size() > size_t(kMaxChildren))
            children.resize(kMaxChildren);
        for (const pid_t child : children) {
            // Pids 0 and 1 are never listed, so they are never signalled.
            if (child < 2)
                continue;
            // A child without a readable start time has ended or cannot be read, so it and its
            // subtree are skipped.
            const auto birth = startTime(child);
            if (!birth)
                continue;
            // Recursing before the push puts every descendant ahead of its parent: for 10 → 11 →
            // 12 the list is 12, 11.
            collect(child, depth + 1, out);
            out.push_back({child, *birth});
        }
    }

private:
    std::vector<pid_t> childrenOf(pid_t pid)
    {
        // Before any scan, a nullopt from the children files triggers the scan, which answers this
        // and every later call of the walk.
        if (!m_scanned) {
            if (auto listed = fromChildrenFiles(pid))
                return *listed;
            scan();
        }
        const auto it = m_childrenByParent.find(pid);
        return it == m_childrenByParent.end() ? std::vector<pid_t>() : it->second;
    }

    // The children files of every thread of `pid`; nullopt when the kernel has none (built
    // without them), an empty list when the process has no children or is gone.
    std::optional<std::vector<pid_t>> fromChildrenFiles(pid_t pid)
    {
        // Children are listed per thread, so every thread's file is read and the results are
        // concatenated.
        const QByteArray task = m_root + '/' + QByteArray::number(pid) + "/task";
        const std::vector<pid_t> threads = numericEntries(task);
        // No task entries means the process is gone; an empty list rather than nullopt keeps this
        // from forcing a scan.
        if (threads.empty())
            return std::vector<pid_t>();
        std::vector<pid_t> children;
        bool anyFile = false;
        for (const pid_t tid : threads) {
            const auto text = readProcFile(task + '/' + QByteArray::number(tid) + "/children");
            if (!text)
                continue;
            anyFile = true;
            for (const QByteArray& word : text->split(' ')) {
                const QByteArray trimmed = word.trimmed();
                if (const auto child = parsePid(trimmed.constData()))
                    children.push_back(*child);
            }
        }
        // No thread had a readable children file, so nullopt tells childrenOf to fall back to the
        // scan.
        if (!anyFile)
            return std::nullopt;
        return children;
    }

    void scan()
    {
        m_scanned = true;
        for (const pid_t pid : numericEntries(m_root)) {
            const auto text = readProcFile(m_root + '/' + QByteArray::number(pid) + "/stat");
            if (!text)
                continue;
            const auto stat = parseProcStat(*text);
            if (!stat)
                continue;
            // Each pid is filed under its parent, building the whole child map in one pass;
            // ascending pids keep each child list sorted.
            m_childrenByParent[stat->ppid].push_back(pid);
            m_startTimes[pid] = stat->startTime;
        }
    }

    std::optional<std::uint64_t> startTime(pid_t pid)
    {
        // Start times from the scan save rereading stat; pids the scan did not see are read
        // directly.
        if (m_scanned) {
            const auto it = m_startTimes.find(pid);
            if (it != m_startTimes.end())
                return it->second;
        }
        return m_tree.startTime(pid);
    }

    const ProcessTree& m_tree;
    const QByteArray m_root;
    bool m_scanned = false;
    std::map<pid_t, std::vector<pid_t>> m_childrenByParent;
    std::map<pid_t, std::uint64_t> m_startTimes;
};

ProcessTree::ProcessTree(QString procRoot)
    : m_root(std::move(procRoot)), m_send([](pid_t pid, int signal) { return ::kill(pid, signal); })
{
}

std::optional<std::uint64_t> ProcessTree::startTime(pid_t pid) const
{
    const auto text = readProcFile(QFile::encodeName(m_root) + '/' + QByteArray::number(pid) + "/stat");
    if (!text)
        return std::nullopt;
    const auto stat = parseProcStat(*text);
    // A stat whose own pid differs from the requested one counts as absent.
    if (!stat || stat->pid != pid)
        return std::nullopt;
    return stat->startTime;
}

std::vector<Descendant> ProcessTree::descendants(pid_t pid) const
{
    std::vector<Descendant> out;
    Walk(*this).collect(pid, 0, out);
    return out;
}

void ProcessTree::signalUnchanged(const std::vector<Descendant>& processes, int signal) const
{
    for (const Descendant& process : processes) {
        // The start time is reread right before sending, so a pid that has ended (nullopt never
        // equals a value) or now belongs to another process is skipped; m_send's return value is
        // ignored.
        if (startTime(process.pid) == process.birth)
            m_send(process.pid, signal);
    }
}

} // namespace pelko
