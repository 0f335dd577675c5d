#pragma once

#include "core/clipboard/ClipboardStore.h"
#include "core/util/Scheduler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace pelko {

class Clock;

// Clipboard deletions that can still be undone. A deleted row leaves the table at once; the entry
// (with its hash, pin and recognised text) stays in memory and its image file on disk for 30
// seconds, then the deletion becomes final and the file is released. Undo puts the newest pending
// deletion back under its old id. Deadlines are on the clock's monotonic time, so that a wall clock
// set back or forward neither keeps a deletion nor drops it early. Main thread only; store errors
// (Database::Error) reach the caller and leave the pending list as it was.
class ClipboardUndo final {
public:
    static constexpr std::chrono::seconds kWindow{30};
    // After a discard failed on the timer, the next attempt.
    static constexpr std::chrono::seconds kRetry{5};

    ClipboardUndo(const Clock& clock, Scheduler& scheduler);
    ~ClipboardUndo();
    ClipboardUndo(const ClipboardUndo&) = delete;
    ClipboardUndo& operator=(const ClipboardUndo&) = delete;

    // Expires what is due, then removes the entry from `store` with undo. An id no row has does
    // nothing.
    void deleteEntry(qint64 id, const std::shared_ptr<ClipboardStore>& store);
    // Expires what is due, then restores the newest pending deletion on the store it came from;
    // nothing when none is pending. Calls didChange after a restore.
    void undo();
    // Makes final every deletion whose time is up at `now`, oldest first; the first failure ends
    // the pass and leaves it and the later ones pending.
    void expire(std::chrono::steady_clock::time_point now);
    // Makes every pending deletion final (at termination, after Clear, before storage reopens);
    // on a failure nothing is taken off the list.
    void discardAll();
    // Whether a pending deletion is still within its 30 seconds, by the clock (not by the timer).
    bool canUndo() const;

    // Called after an undo and after each pass of the timer.
    void setDidChange(std::function<void()> didChange) { m_didChange = std::move(didChange); }

private:
    struct Pending {
        ClipboardStore::Deletion deletion;
        std::shared_ptr<ClipboardStore> store;
        std::chrono::steady_clock::time_point expiry;
    };

    void scheduleExpiry();
    void timerFired();
    void notify() const;

    const Clock& m_clock;
    Scheduler& m_scheduler;
    std::vector<Pending> m_pending; // oldest first, so also by expiry
    Scheduler::Handle m_timer = 0;
    std::function<void()> m_didChange;
};

} // namespace pelko
