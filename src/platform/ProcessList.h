#pragma once

#include "core/process/ProcessGroups.h"
#include "platform/Availability.h"

#include <memory>
#include <vector>

namespace pelko {

// The running processes with their CPU and memory use. On Linux: /proc/<pid>/stat, statm and
// cmdline. CPU use is measured between two samples; a process seen for the first time gets its
// average since it started.
class ProcessList {
public:
    virtual ~ProcessList() = default;
    virtual Availability availability() const = 0;
    // Every process readable now, lowest id first; empty when unavailable.
    virtual std::vector<ProcessInfoRow> sample() = 0;
};

// The process list of this system.
std::unique_ptr<ProcessList> makeProcessList();

} // namespace pelko
