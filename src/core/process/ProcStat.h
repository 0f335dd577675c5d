#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace pelko {

// The fields of a /proc/<pid>/stat line that the process runner uses.
struct ProcStat {
    int pid = 0;
    char state = '?';
    int ppid = 0;
    // Field 22: when the process started, in clock ticks since boot. Together with the pid it
    // names one process: a reused pid comes with a later start time.
    std::uint64_t startTime = 0;

    bool operator==(const ProcStat&) const = default;
};

// Parses the one line of /proc/<pid>/stat. The command name (field 2) sits in parentheses
// and may hold spaces and ')' itself, so the fields after it are found from the last ')'.
std::optional<ProcStat> parseProcStat(QByteArrayView line);

} // namespace pelko
