#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace pelko {

// One process found below a child: its id and its start time (ticks since boot) at the time
// of the walk. A pid is only signalled while its start time still equals `birth`, so a pid that
// the system gave to another process meanwhile is left alone.
struct Descendant {
    pid_t pid = 0;
    std::uint64_t birth = 0;

    bool operator==(const Descendant&) const = default;
};

// The process tree as /proc shows it. The root is injectable so that tests can build a small
// tree of their own.
class ProcessTree {
public:
    // How deep and how wide a walk goes: 16 generations below the start, 1,024 children a node.
    static constexpr int kMaxDepth = 16;
    static constexpr int kMaxChildren = 1024;

    using SendSignal = std::function<int(pid_t, int)>;

    explicit ProcessTree(QString procRoot = QStringLiteral("/proc"));

    // Field 22 of <root>/<pid>/stat, when the process exists.
    std::optional<std::uint64_t> startTime(pid_t pid) const;

    // Every process below `pid`, each listed after all of its own descendants (leaves first).
    // Children come from task/*/children where the kernel offers it, else from a scan of the
    // parent ids in <root>/*/stat.
    std::vector<Descendant> descendants(pid_t pid) const;

    // Sends `signal` to each recorded process whose start time is unchanged, in list order.
    void signalUnchanged(const std::vector<Descendant>& processes, int signal) const;

    // Replaces kill(2), for tests.
    void setSendSignal(SendSignal send) { m_send = std::move(send); }

private:
    class Walk;

    QString m_root;
    SendSignal m_send;
};

} // namespace pelko
