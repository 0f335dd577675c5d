#pragma once

#include <atomic>
#include <exception>

namespace pelko {

// Database errors a store discards (failed writes, so that ranking keeps working on its cache, and
// failed reads that answer empty). The first one of each store is logged; the rest would only
// repeat it while the disk stays unwritable.
class DiscardedWrites final {
public:
    explicit DiscardedWrites(const char* store) : m_store(store) {}

    // Runs `write`; a database error it throws is swallowed here.
    template <typename Write>
    bool attempt(Write&& write) noexcept
    {
        try {
            write();
            return true;
        } catch (const std::exception& error) {
            note(error);
            return false;
        }
    }

    void note(const std::exception& error) noexcept;

private:
    const char* m_store;
    std::atomic<bool> m_logged{false};
};

} // namespace pelko
