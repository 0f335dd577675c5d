#pragma once

#include <QString>

#include <memory>

namespace pelko {

class Clock;
class ClipboardStore;
class Customizations;
class Database;
class Preferences;
class QueryLearning;
class RunMarker;
class ScreenUsageStore;
class UsageStore;

// The app's stores, opened together on one database connection: the whole set or an error.
// Copies share the same stores.
struct AppStores {
    // This process's run marker beside the database file (none for ":memory:"). It goes when the
    // last copy of the set does (first declared, so after the stores), which tells the next start
    // that this run ended cleanly.
    std::shared_ptr<RunMarker> runMarker;
    std::shared_ptr<Database> database;
    std::shared_ptr<UsageStore> usage;
    std::shared_ptr<QueryLearning> learning;
    std::shared_ptr<Customizations> customizations;
    std::shared_ptr<ScreenUsageStore> screenUsage;
    // The clipboard history on the same connection, opened with `clipboardLimit`.
    std::shared_ptr<ClipboardStore> clipboard;
    int clipboardLimit = 1000;

    // Opens the database at `path` (or ":memory:") and every store on it, then applies the
    // recording switch to the usage and learning stores. After a run that did not shut down
    // cleanly an existing file is checked before anything is written to it, so that a damaged
    // file is refused untouched. Throws Database::Error; what was opened before the error is
    // released.
    static AppStores open(const QString& path, bool recording, const Preferences& preferences, const Clock& clock);

    // The usage-ranking setting ("usageRanking", on when never written).
    static bool usageRankingSetting(const Preferences& preferences);
    // The clipboard history limit ("clipboardLimit", clamped to 50...10000, 1000 when no integer
    // is stored).
    static int clipboardLimitSetting(const Preferences& preferences);

    // Recording on or off for the usage and learning stores.
    void setRecording(bool recording) const;
};

} // namespace pelko
