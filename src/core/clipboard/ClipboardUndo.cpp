/*
 * Keeps deletions that can still be undone, oldest first and so earliest deadline first, each with
 * its store and a monotonic deadline kWindow after the deletion. deleteEntry and undo expire
 * whatever is due before they act. One scheduler timer stays armed for the front deadline and is
 * rearmed after each change to the list.
 */
#include "core/clipboard/ClipboardUndo.h"

#include "core/storage/Database.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"

namespace pelko {

ClipboardUndo::ClipboardUndo(const Clock& clock, Scheduler& scheduler) : m_clock(clock), m_scheduler(scheduler) {}

ClipboardUndo::~ClipboardUndo()
{
    // Cancelling here keeps the callback, which captures this, from running after destruction.
    m_scheduler.cancel(m_timer);
}

void ClipboardUndo::deleteEntry(qint64 id, const std::shared_ptr<ClipboardStore>& store)
{
    expire(m_clock.monotonic());
    std::optional<ClipboardStore::Deletion> deletion = store->removeForUndo(id);
    if (!deletion)
        return;
    m_pending.push_back(Pending{std::move(*deletion), store, m_clock.monotonic() + kWindow});
    scheduleExpiry();
}

void ClipboardUndo::undo()
{
    expire(m_clock.monotonic());
    if (m_pending.empty())
        return;
    const Pending& last = m_pending.back();
    // Restore comes before pop_back, so a store error leaves the deletion pending.
    last.store->restore(last.deletion);
    m_pending.pop_back();
    scheduleExpiry();
    notify();
}

void ClipboardUndo::expire(std::chrono::steady_clock::time_point now)
{
    // Only the front needs checking: the list is in deadline order, so the first entry not yet due
    // ends the pass.
    while (!m_pending.empty() && m_pending.front().expiry <= now) {
        const Pending& first = m_pending.front();
        first.store->discard(first.deletion);
        m_pending.erase(m_pending.begin());
    }
}

void ClipboardUndo::discardAll()
{
    for (const Pending& pending : m_pending)
        pending.store->discard(pending.deletion);
    m_pending.clear();
    m_scheduler.cancel(m_timer);
    m_timer = 0;
}

bool ClipboardUndo::canUndo() const
{
    const auto now = m_clock.monotonic();
    // Checks deadlines rather than emptiness, because an entry past its deadline stays listed
    // until the timer or the next call expires it.
    for (const Pending& pending : m_pending) {
        if (pending.expiry > now)
            return true;
    }
    return false;
}

void ClipboardUndo::scheduleExpiry()
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
    if (m_pending.empty())
        return;
    const auto left = m_pending.front().expiry - m_clock.monotonic();
    // Rounding up keeps the timer from firing before the deadline: 1.2 ms left waits 2 ms, and a
    // deadline already past waits 0.
    const auto delay = std::max(std::chrono::ceil<std::chrono::milliseconds>(left), std::chrono::milliseconds(0));
    m_timer = m_scheduler.after(delay, [this] { timerFired(); });
}

void ClipboardUndo::timerFired()
{
    m_timer = 0;
    try {
        expire(m_clock.monotonic());
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not expire deleted clipboard image: %s", error.what());
    }
    notify();
    // A discard that just failed leaves the first deletion due: try again a little later instead
    // of at once.
    if (!m_pending.empty() && m_pending.front().expiry <= m_clock.monotonic()) {
        m_timer = m_scheduler.after(kRetry, [this] { timerFired(); });
        return;
    }
    scheduleExpiry();
}

void ClipboardUndo::notify() const
{
    if (m_didChange)
        m_didChange();
}

} // namespace pelko
