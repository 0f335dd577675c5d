#pragma once

#include "app/Model/BuiltinServices.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace pelko {

// Gathers the built-in table's slow inputs (SSH configuration, calendar events, crash reports) on
// a worker thread and keeps the last result. refreshIfStale() never waits: the table is built on
// every keystroke from whatever was gathered last, and a new gathering starts when the copy is
// older than `maxAge` and none is running.
class SlowInputsCache {
public:
    using Loader = std::function<SlowInputs()>;
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit SlowInputsCache(Loader loader, std::chrono::seconds maxAge = std::chrono::seconds(30));
    ~SlowInputsCache();

    SlowInputs snapshot() const;
    // Starts a gathering when the copy is stale; returns at once.
    void refreshIfStale(TimePoint now);
    // Gathers on the calling thread (tests).
    void refreshNow(TimePoint now);
    // Blocks until a running gathering has finished (tests, shutdown).
    void wait();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::chrono::seconds m_maxAge;
};

} // namespace pelko
