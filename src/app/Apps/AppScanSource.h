#pragma once

#include "app/Search/SearchRecords.h"
#include "core/util/CancellationToken.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

class Preferences;

// What one full scan leaves out: later copies of an id already seen, and apps by display name.
// Compared field by field: a change of either rescans.
struct AppScanOptions {
    bool filterDuplicates = true;
    QSet<QString> hiddenNames; // lower-cased display names (the service apps)

    // The search preferences "filterDuplicateApps", "hideServiceApps" and "serviceApps", read now.
    static AppScanOptions current(Preferences& prefs);
    bool operator==(const AppScanOptions&) const = default;
};

// What an app's desktop entry says beyond its index entry: how it is started, its icon and the
// class of its windows. Kept beside the entry so that the entry stays the small record search reads.
struct AppDetails {
    QString exec{};            // the decoded Exec value
    QString icon{};            // Icon: a theme name or an absolute path
    QString startupWMClass{};
    QString workingDirectory{}; // Path
    QString execName{};         // the file name of Exec's program, for matching windows to apps
    QStringList categories{};
    bool terminal = false;
    bool operator==(const AppDetails&) const = default;
};

// One app as a scan found it.
struct ScannedApp {
    AppEntry entry{};
    AppDetails details{};
    bool operator==(const ScannedApp&) const = default;
};

// Where the app index's full scans come from. scan() runs on a background thread and must read
// nothing that the main thread changes; entryForFile() runs on the main thread.
class AppScanSource {
public:
    virtual ~AppScanSource() = default;
    // Every app, in walk order (the index sorts). Returns early, with what it has, once cancelled.
    virtual std::vector<ScannedApp> scan(const AppScanOptions& options, const CancellationToken& cancel) = 0;
    // The app of a desktop file that a running program was started from; none when that file is
    // not a launchable application entry.
    virtual std::optional<ScannedApp> entryForFile(const QString& path) = 0;
};

// Sorts by name, case-insensitively in the user's language; stable, so equal names keep their order.
void sortAppsByName(std::vector<ScannedApp>& apps);
// The same order for index entries.
bool appNameLess(const QString& a, const QString& b);

} // namespace pelko
