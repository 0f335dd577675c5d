#pragma once

#include "core/commands/DirectoryEntry.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class Preferences;
class WebFetch;
struct Paths;

// The catalogue of script commands a user can add: the shipped examples, then the commands of
// an online index, refreshed at most once per maximum age and kept in a cache file so that the
// last good online list survives going offline. It installs nothing itself. Main thread only.
class CommandDirectory final {
public:
    // What both callers pass to loadIfStale().
    static constexpr std::chrono::seconds kMaxAge{600};
    // The index address: an https URL whose path ends in kIndexPath. There is no default host,
    // so while the preference is empty nothing is fetched.
    static constexpr const char* kIndexURLPreference = "commandDirectoryIndexURL";
    static constexpr const char* kIndexPath = "/directory/index.json";
    // An index larger than this is not read (100,000 entries take about a quarter of it).
    static constexpr qint64 kMaxIndexBytes = 64 * 1024 * 1024;

    static constexpr const char* kCouldNotLoad = "The directory could not load. Check your connection and try again.";
    static constexpr const char* kOnlineUnavailable = "Showing bundled and saved commands. Online updates are unavailable.";

    // Reads the examples in `source` and the online list saved in `cacheFile` (a missing or
    // unreadable cache counts as empty; without a cache file nothing is saved).
    CommandDirectory(std::optional<QString> source, std::optional<QString> cacheFile, const Preferences& preferences,
                     Clock& clock);
    ~CommandDirectory();
    CommandDirectory(const CommandDirectory&) = delete;
    CommandDirectory& operator=(const CommandDirectory&) = delete;

    // "command-directory.json" in the caches folder; absent when there is no caches folder.
    static std::optional<QString> defaultCacheFile(const Paths& paths);

    // The examples first, then the online entries that DirectoryEntry::merge keeps.
    const std::vector<DirectoryEntry>& entries() const { return m_entries; }
    const std::vector<DirectoryEntry>& bundled() const { return m_bundled; }
    // Why the last refresh failed; absent before any refresh and after a successful one.
    const std::optional<QString>& lastError() const { return m_lastError; }
    // When the last refresh attempt ended, whether it worked or not.
    const std::optional<QDateTime>& lastLoad() const { return m_lastLoad; }
    // Lets the next loadIfStale() refresh whatever its age (a retry).
    void clearLastLoad() { m_lastLoad.reset(); }
    const std::optional<QString>& cacheFile() const { return m_cacheFile; }

    // The index address from the preference; absent while it is empty or not a usable https
    // address.
    std::optional<QUrl> indexURL() const;

    // Refreshes from the index unless the last attempt is less than `maxAge` old. Only a 200
    // answer whose body is a readable index counts; then the entries are replaced and the cache
    // holds the online list as read. Any failure keeps the entries and the cache as they were and
    // sets lastError(). `finished` runs once the attempt is over, at once when nothing was
    // fetched. Overlapping calls each fetch and each apply their own answer.
    void loadIfStale(std::chrono::seconds maxAge, WebFetch& fetch, std::function<void()> finished = {});

    // The example entries of a folder: its visible regular files in plain character order of
    // their names, each with a manifest in its head. No folder, or one that cannot be listed,
    // gives none.
    static std::vector<DirectoryEntry> bundledEntries(const std::optional<QString>& folder);

private:
    struct Refresh;
    void fail(const QString& why);
    void apply(Refresh refresh);

    const Preferences& m_preferences;
    Clock& m_clock;
    std::optional<QString> m_cacheFile;
    std::vector<DirectoryEntry> m_bundled;
    std::vector<DirectoryEntry> m_entries;
    std::optional<QString> m_lastError;
    std::optional<QDateTime> m_lastLoad;
    // Answers and background results arrive through this object; they are dropped once it is gone.
    QObject m_receiver;
};

} // namespace pelko
