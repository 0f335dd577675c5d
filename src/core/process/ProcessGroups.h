#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

namespace pelko {

// One running process as the process list reports it.
struct ProcessInfoRow {
    std::int32_t id = 0;
    std::int32_t parent = 0;
    QString name{};
    double cpu = 0;               // percent of one core since the previous sample
    std::int64_t memoryBytes = 0; // resident
    QString command{};
    // A process of the system or of the desktop session itself (a kernel thread, systemd, the
    // session's leader) that the apps started below it do not fold under.
    bool groupBoundary = false;
    bool operator==(const ProcessInfoRow&) const = default;
};

// A process with the processes below it that belong to it.
struct ProcessGroup {
    ProcessInfoRow root;
    std::vector<ProcessInfoRow> members;
};

enum class ProcessSort { cpu, memory };

// Groups processes into apps: a process whose parent id is above 1 joins its top-most ancestor in
// the list (following parents at most 32 steps, stopping at a parent id of 1 or less or one not in
// the list, or at a group boundary: a boundary stands alone, and the processes right below it
// start their own groups). One group per process that is its own top-most ancestor, in list
// order, with its members in list order; at most `limit` groups.
std::vector<ProcessGroup> groupProcesses(const std::vector<ProcessInfoRow>& processes,
                                         int limit = std::numeric_limits<int>::max());

// "1.2 GB": units of 1,024 bytes with the unit names the memory figures use.
QString memoryText(std::int64_t bytes);

} // namespace pelko
