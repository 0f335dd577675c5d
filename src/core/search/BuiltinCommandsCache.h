#pragma once

#include <chrono>
#include <mutex>

namespace pelko {

// The stamp of the built-in command table's short-lived cache: when the table was built and for
// which environment. The table itself is kept by its builder; this small object is shared with
// every writer of something the table shows (search preferences, feature switches, hidden items,
// keyword overrides, privacy mode, installed extensions, the interface language, ...), each of
// which calls invalidate() so that the next table is built with the new state at once.
class BuiltinCommandsCache {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::milliseconds kLifetime{1000};

    void invalidate()
    {
        std::lock_guard lock(m_mutex);
        m_set = false;
    }

    // Whether a table built for `environment` is still to be used at `now`: it was built for the
    // same environment less than a second ago and nobody invalidated it since.
    bool isFresh(const void* environment, TimePoint now) const
    {
        std::lock_guard lock(m_mutex);
        return m_set && m_environment == environment && now - m_built < kLifetime;
    }

    void markBuilt(const void* environment, TimePoint built)
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
        m_environment = environment;
        m_built = built;
    }

    bool isSet() const
    {
        std::lock_guard lock(m_mutex);
        return m_set;
    }

private:
    mutable std::mutex m_mutex;
    bool m_set = false;
    const void* m_environment = nullptr;
    TimePoint m_built{};
};

} // namespace pelko
