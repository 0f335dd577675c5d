/*
 * Runs one search at a time: a call polls the lock every 5 ms, leaves with an empty outcome once
 * cancelled, and searches while holding the lock.
 */
#include "core/files/FileSearchWorker.h"

#include <chrono>

namespace pelko {

FileSearch::Outcome FileSearchWorker::perform(const QString& text, const FileSearch::Options& options,
                                              const CancellationToken& token)
{
    std::unique_lock lock(m_serial, std::defer_lock);
    while (!lock.try_lock_for(std::chrono::milliseconds(5)))
        if (token.isCancelled())
            return {};
    if (token.isCancelled())
        return {};
    return m_perform(text, options, token);
}

} // namespace pelko
