#pragma once

#include "core/files/FileSearch.h"

#include <functional>
#include <mutex>

namespace pelko {

// Runs file searches one at a time, off the main thread: a call waits for the search before it
// (giving up with an empty outcome once its own token is cancelled), then runs `perform`.
class FileSearchWorker {
public:
    using Perform = std::function<FileSearch::Outcome(const QString& text, const FileSearch::Options& options,
                                                      const CancellationToken& token)>;

    explicit FileSearchWorker(Perform perform) : m_perform(std::move(perform)) {}

    FileSearch::Outcome perform(const QString& text, const FileSearch::Options& options,
                                const CancellationToken& token);

private:
    Perform m_perform;
    std::timed_mutex m_serial;
};

} // namespace pelko
