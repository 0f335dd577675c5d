#pragma once

#include "app/Model/PaletteEnvironment.h"

#include <chrono>
#include <functional>

namespace pelko {

// A list the palette waits for before it lists rows from it: the notes index or the directory of
// installable commands. loadIfStale() runs on a worker thread; the others may be asked on any
// thread.
class RemoteList {
public:
    virtual ~RemoteList() = default;
    // Loads the list when it never loaded or its last load is older than `maxAge`, blocking until
    // that is done (early once the token is cancelled); a failure is kept in lastError().
    virtual void loadIfStale(std::chrono::seconds maxAge, const CancellationToken& token) = 0;
    // Whether the list is there to list from (the notes index loaded once, the directory holds
    // entries).
    virtual bool loaded() const = 0;
    virtual std::optional<QString> lastError() const = 0;
    // Forgets when the list last loaded, so that the next load fetches it again.
    virtual void clearLastLoad() = 0;
    // The list's rows for the query.
    virtual std::vector<ResultItem> rows(const QString& query) const = 0;
};

// The provider of AsyncSource::remote: in the notes and the directory modes, waits for the list
// to load, then lists it, or says why it cannot.
class RemoteListProvider {
public:
    static constexpr std::chrono::seconds kNotesMaxAge{120};
    static constexpr std::chrono::seconds kDirectoryMaxAge{600};

    struct Context {
        // Absent: that mode's list does not exist in this build and the mode says so.
        RemoteList* notes = nullptr;
        RemoteList* directory = nullptr;
        // Refreshes the palette (main thread); without it the directory offers no "Retry".
        std::function<void()> refresh;
    };

    explicit RemoteListProvider(Context context);

    // Whether the mode still waits for its list (and so starts this provider on a refresh).
    bool pending(const PaletteMode& mode) const;
    // Worker thread.
    AsyncAnswer search(const PaletteMode& mode, const QString& query, const CancellationToken& token);

private:
    Context m_context;
};

} // namespace pelko
