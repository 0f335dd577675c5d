#pragma once

#include "app/App/StaleSources.h"
#include "app/Model/PaletteMode.h"
#include "core/storage/AppStores.h"
#include "core/util/Paths.h"

#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class ActiveWindows;
class Clock;
class CommandDiagnostics;
class CommandDirectory;
class CommandRegistry;
class DeveloperActivity;
class ExtensionCatalog;
class ExtensionMenuStatus;
class TimerScheduler;
class FirstHabitReporter;
class FrontmostTracker;
class NotificationCenter;
class Preferences;
class ShellJobs;
class StorageHealth;
class Updater;
class UtilityWindows;
class WorkflowOutcomes;
class WorkflowTimings;

// The one shared environment: paths, the stores on the database, the front-app tracker and the
// sources that later parts of the app plug in (the app index, script commands, snippets,
// quicklinks, the user's shortcuts, the clipboard monitor, the text expander, the palette
// model). Built once at launch; bootstrap() opens the stores with the in-memory fallback and
// brings the sources up in a fixed order; refreshIfStale() runs each time the palette shows.
class AppEnvironment final {
public:
    // Each source is a hook its part of the app fills; an empty hook is a source that does not
    // exist yet and is skipped. Hooks run on the main thread, in the order documented at each
    // operation.
    struct Sources {
        // Bootstrap, after the stores are open.
        std::function<void(AppEnvironment&)> createTextExpander;
        std::function<void(AppEnvironment&)> createScreenUsageTracker;
        std::function<void(AppEnvironment&)> attachClipboardStore;
        std::function<void(AppEnvironment&)> createClipboardMonitor;
        std::function<void(AppEnvironment&)> createCommandRegistry;
        std::function<void(AppEnvironment&)> createSnippetStore;
        std::function<void(AppEnvironment&)> createQuicklinkStore;
        std::function<void()> installExampleCommands;
        std::function<void()> createDefaultSnippets;
        // The built-in quicklinks as JSON, written when no quicklinks file exists.
        std::function<QByteArray()> defaultQuicklinksJson;
        std::function<void()> reloadCommands;
        std::function<void()> reloadSnippets;
        std::function<void()> reloadQuicklinks;
        std::function<void(AppEnvironment&)> attachAppScanHandler;
        // The app scan's options (duplicates filter, hidden names) as one comparable value.
        std::function<QVariant()> appScanOptions;
        std::function<void()> scanApps;
        std::function<bool()> appScanRunning;
        std::function<void()> loadShortcuts;
        // Search settings changed.
        std::function<void(int limit)> setClipboardLimit;
        // Storage retry, in the order of retryStorage().
        std::function<void()> settleClipboardDeletions; // may throw
        std::function<void()> stopClipboardMonitor;
        std::function<void()> stopScreenUsageTracker;
        std::function<void(AppEnvironment&)> startClipboardMonitor;
        std::function<void(AppEnvironment&)> installItemHotkeys;
        std::function<void()> refreshPalette;
        // Neither the file nor memory could hold the stores: the alert, then the app quits.
        std::function<void(const QString& message, const QString& informative, const QString& button)> fatalAlert;
    };

    // The palette, created on first use by its own part of the app; until then showing it only
    // logs that nothing answers.
    struct PaletteHooks {
        std::function<void(const PaletteMode& mode, const QString& query)> show;
        std::function<void()> hide;
        std::function<bool()> isVisible;
        std::function<PaletteMode()> mode;
        std::function<void(const QString& status)> setStatus;
        // The short message near the top of the screen; filled once the panel is attached.
        std::function<void(const QString& message)> toast;
    };

    static constexpr auto kAppScanMaxAge = std::chrono::seconds(60);
    static constexpr auto kShortcutsMaxAge = std::chrono::seconds(300);
    static constexpr const char* kSearchSettingsDidChange = "pelko.searchSettingsDidChange";

    AppEnvironment(Paths paths, Preferences& preferences, Clock& clock, NotificationCenter& notifications,
                   ActiveWindows& windows, qint64 ownPid, Sources sources = {});
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    // Opens the stores and brings the sources up; false when the app cannot run (after the alert).
    bool bootstrap();
    // While storage runs in memory: saves the temporary stores as a recovery backup and moves to
    // stores on the database file. Nothing while healthy. Throws Database::Error or
    // PackageWriter::Failure, changing nothing the app runs on.
    void retryStorage();
    // Reloads what changed since the last look: apps after 60 s, commands when their folder
    // changed, snippets and quicklinks when their files changed, shortcuts after 300 s.
    void refreshIfStale();

    // "dev" for a build without a version.
    static QString version();

    const Paths& paths() const { return m_paths; }
    Preferences& preferences() { return m_preferences; }
    Clock& clock() { return m_clock; }
    NotificationCenter& notifications() { return m_notifications; }
    StorageHealth& storageHealth() { return *m_health; }
    // Empty before bootstrap.
    const AppStores& stores() const { return m_stores; }
    FrontmostTracker& frontmost() { return *m_frontmost; }
    Updater& updater() { return *m_updater; }
    UtilityWindows& utilityWindows() { return *m_utilityWindows; }
    Sources& sources() { return m_sources; }
    // The script commands of the commands folder: created by the createCommandRegistry hook
    // during the bootstrap (null before), reloaded by reloadCommands, and reloaded by
    // refreshIfStale() when the folder's fingerprint differs from the last reload's.
    CommandRegistry* commandRegistry() const { return m_commandRegistry.get(); }
    void setCommandRegistry(std::unique_ptr<CommandRegistry> registry);
    // The one command directory: the shipped examples and the saved online list, made as the
    // construction's last step and kept for the app's life.
    CommandDirectory& commandDirectory() { return *m_commandDirectory; }
    // Which built-in extensions the user installed: one catalogue for the app's life.
    ExtensionCatalog& extensionCatalog() { return *m_extensionCatalog; }
    // The extensions' live status in the tray: one for the app's life, configured at launch.
    ExtensionMenuStatus& extensionMenuStatus() { return *m_extensionMenuStatus; }
    PaletteHooks& palette() { return m_palette; }
    // Shows the palette through its hook (root mode with an empty query by default).
    void showPalette(const PaletteMode& mode, const QString& query = {});
    void hidePalette();
    bool paletteVisible() const;
    // Shows the toast through its hook; until the panel is attached the message goes to the log.
    void showToast(const QString& message);

    // The background shell jobs of this run; null until the palette assembly hands them in.
    ShellJobs* shellJobs() const { return m_shellJobs.get(); }
    void useShellJobs(std::unique_ptr<ShellJobs> jobs);
    // Where first-run habits and workflow outcomes are reported: reporters that record nothing
    // (and say so in the log) until the onboarding and the usage totals exist.
    FirstHabitReporter& firstHabits() { return *m_firstHabits; }
    WorkflowOutcomes& workflowOutcomes() { return *m_workflowOutcomes; }
    // This session's script-command attempts; "Run" attempts count in workflowOutcomes().
    CommandDiagnostics& commandDiagnostics() { return *m_commandDiagnostics; }
    WorkflowTimings& workflowTimings() { return *m_workflowTimings; }
    // What the developer tools are running now (the script commands' processes).
    DeveloperActivity& developerActivity() { return *m_developerActivity; }
    bool isBootstrapped() const { return m_bootstrapped; }

private:
    void observeSettings();
    void reloadCommands();
    void scanApps();
    void loadShortcuts();

    Paths m_paths;
    Preferences& m_preferences;
    Clock& m_clock;
    NotificationCenter& m_notifications;
    Sources m_sources;
    PaletteHooks m_palette;
    std::unique_ptr<StorageHealth> m_health;
    AppStores m_stores;
    std::unique_ptr<FrontmostTracker> m_frontmost;
    std::unique_ptr<Updater> m_updater;
    std::unique_ptr<FirstHabitReporter> m_firstHabits;
    std::unique_ptr<WorkflowOutcomes> m_workflowOutcomes;
    std::unique_ptr<CommandDiagnostics> m_commandDiagnostics;
    std::unique_ptr<WorkflowTimings> m_workflowTimings;
    std::unique_ptr<DeveloperActivity> m_developerActivity;
    // Before the windows, so that the Shell Jobs window goes first.
    std::unique_ptr<ShellJobs> m_shellJobs;
    std::unique_ptr<UtilityWindows> m_utilityWindows;
    std::unique_ptr<CommandRegistry> m_commandRegistry;
    std::unique_ptr<CommandDirectory> m_commandDirectory;
    std::unique_ptr<ExtensionCatalog> m_extensionCatalog;
    std::unique_ptr<TimerScheduler> m_statusScheduler;
    std::unique_ptr<ExtensionMenuStatus> m_extensionMenuStatus;
    QVariant m_lastScanOptions;
    std::optional<std::chrono::steady_clock::time_point> m_lastAppScan;
    std::optional<std::chrono::steady_clock::time_point> m_lastShortcutsLoad;
    ReadStamp m_snippetsStamp;
    ReadStamp m_quicklinksStamp;
    int m_settingsObserver = 0;
    bool m_bootstrapped = false;
};

} // namespace pelko
