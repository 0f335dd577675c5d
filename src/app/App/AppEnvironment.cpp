/*
 * Owns the app's long-lived services and connects them to hooks that the platform layer supplies
 * through Sources and to the palette through m_palette's callbacks. The constructor only builds
 * objects. bootstrap then opens the stores and runs the creation hooks in a fixed order. It also
 * loads commands, snippets, quicklinks, apps and shortcuts, and starts watching the search
 * settings. After that, refreshIfStale reloads only what has changed or grown too old, and
 * retryStorage swaps in a reconnected store set and reattaches the parts that hold it. Several
 * calls check a hook before using it and do nothing when it is unset.
 */
#include "app/App/AppEnvironment.h"

#include "app/App/DeveloperActivity.h"
#include "app/App/FirstHabitReporter.h"
#include "app/App/FrontmostTracker.h"
#include "app/App/Hooks.h"
#include "app/App/Updater.h"
#include "app/App/UtilityWindows.h"
#include "app/Commands/CommandDiagnostics.h"
#include "app/Commands/CommandDirectory.h"
#include "app/Commands/ExampleCommands.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/ExtensionMenuStatus.h"
#include "core/commands/CommandRegistry.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Tools/ShellJobs.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/StorageRecovery.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/NotificationCenter.h"

#include <QFile>
#include <QSaveFile>

namespace pelko {

// Member initialisers run in the order the class declares its members, so m_commandDiagnostics,
// which reads *m_workflowOutcomes, and m_extensionMenuStatus, which reads the catalogue and
// scheduler, need those members declared before themselves. The utility windows capture this so
// they can hide the palette.
AppEnvironment::AppEnvironment(Paths paths, Preferences& preferences, Clock& clock, NotificationCenter& notifications,
                               ActiveWindows& windows, qint64 ownPid, Sources sources)
    : m_paths(std::move(paths)), m_preferences(preferences), m_clock(clock), m_notifications(notifications),
      m_sources(std::move(sources)), m_health(std::make_unique<StorageHealth>()),
      m_frontmost(std::make_unique<FrontmostTracker>(windows, ownPid)), m_updater(std::make_unique<Updater>()),
      m_firstHabits(std::make_unique<UnrecordedFirstHabits>()),
      m_workflowOutcomes(std::make_unique<UnrecordedWorkflowOutcomes>()),
      m_commandDiagnostics(std::make_unique<CommandDiagnostics>(clock, *m_workflowOutcomes)),
      m_workflowTimings(std::make_unique<UnrecordedWorkflowTimings>()),
      m_developerActivity(std::make_unique<DeveloperActivity>()),
      m_utilityWindows(std::make_unique<UtilityWindows>([this] { hidePalette(); })),
      m_extensionCatalog(std::make_unique<ExtensionCatalog>(preferences)),
      m_statusScheduler(std::make_unique<TimerScheduler>()),
      m_extensionMenuStatus(std::make_unique<ExtensionMenuStatus>(preferences, *m_extensionCatalog, *m_statusScheduler))
{
    // Construction opens no database and writes no file; the directory only reads its examples
    // and its cache. (The extension catalogue writes its preference only to drop a retired
    // extension.)
    m_commandDirectory = std::make_unique<CommandDirectory>(
        ExampleCommands::sourceDirectory(), CommandDirectory::defaultCacheFile(m_paths), m_preferences, m_clock);
    // Switching an extension on or off in the catalogue applies to its tray status at once.
    m_extensionCatalog->observe([status = m_extensionMenuStatus.get()] { status->configure(); });
}

AppEnvironment::~AppEnvironment()
{
    // bootstrap is the only place that registers an observer, so an environment that never
    // bootstrapped has nothing to remove.
    if (m_settingsObserver)
        m_notifications.remove(m_settingsObserver);
}

QString AppEnvironment::version()
{
    // PELKO_VERSION comes from the build as a string macro; when it expands to an empty string,
    // "dev" is reported instead.
    const QString version = QStringLiteral(PELKO_VERSION);
    return version.isEmpty() ? QStringLiteral("dev") : version;
}

void AppEnvironment::showPalette(const PaletteMode& mode, const QString& query)
{
    // A request that arrives before the palette has set its show callback is dropped, with only
    // the mode's name logged.
    if (m_palette.show)
        m_palette.show(mode, query);
    else
        qCInfo(pelkoLog, "The palette was asked for (%s) before it exists", qPrintable(PaletteMode::name(mode.kind())));
}

void AppEnvironment::hidePalette()
{
    callHook(m_palette.hide);
}

void AppEnvironment::showToast(const QString& message)
{
    if (m_palette.toast)
        m_palette.toast(message);
    else
        qCInfo(pelkoLog, "No panel to show the message: %s", qPrintable(message));
}

void AppEnvironment::useShellJobs(std::unique_ptr<ShellJobs> jobs)
{
    m_shellJobs = std::move(jobs);
}

bool AppEnvironment::paletteVisible() const
{
    // Reports false when no isVisible callback has been set, as well as when the palette says it
    // is hidden.
    return m_palette.isVisible && m_palette.isVisible();
}

bool AppEnvironment::bootstrap()
{
    // The directories must exist before the stores are opened inside them.
    m_paths.createDirectories();
    try {
        m_stores = StorageRecovery::openAtLaunch(m_paths, m_preferences, m_clock, *m_health);
    } catch (const Database::Error& error) {
        // Reaching here ends bootstrap with false after the fatal alert, so none of the hooks
        // below run and m_bootstrapped stays false.
        qCCritical(pelkoLog, "Could not open the stores in memory either: %s", error.what());
        callHook(m_sources.fatalAlert, Localization::string(QStringLiteral("Pelko could not open its data")),
             Localization::string(QStringLiteral(
                 "Your existing files have been kept. Free some disk space or restore a backup, then reopen Pelko.")),
             Localization::string(QStringLiteral("Quit")));
        return false;
    }

    // The creation hooks run after the stores are open and before commands, snippets and
    // quicklinks are loaded further down, which rely on them.
    callHook(m_sources.createTextExpander, *this);
    callHook(m_sources.createScreenUsageTracker, *this);
    callHook(m_sources.attachClipboardStore, *this);
    callHook(m_sources.createClipboardMonitor, *this);
    callHook(m_sources.createCommandRegistry, *this);
    callHook(m_sources.createSnippetStore, *this);
    callHook(m_sources.createQuicklinkStore, *this);
    callHook(m_sources.installExampleCommands);
    callHook(m_sources.createDefaultSnippets);
    // An existing quicklinks file is never replaced, whatever it holds.
    if (m_sources.defaultQuicklinksJson && !QFile::exists(m_paths.quicklinks)) {
        QSaveFile file(m_paths.quicklinks);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(m_sources.defaultQuicklinksJson());
            file.commit();
        }
    }
    reloadCommands();
    // Each stamp is taken just before its reload, so refreshIfStale compares later stamps against
    // what was read at launch.
    m_snippetsStamp = ReadStamp::of(m_paths.snippets);
    callHook(m_sources.reloadSnippets);
    m_quicklinksStamp = ReadStamp::of(m_paths.quicklinks);
    callHook(m_sources.reloadQuicklinks);
    callHook(m_sources.attachAppScanHandler, *this);
    // The scan options are remembered so that the settings observer rescans apps only when they
    // actually differ.
    if (m_sources.appScanOptions)
        m_lastScanOptions = m_sources.appScanOptions();
    scanApps();
    loadShortcuts();
    observeSettings();
    m_bootstrapped = true;
    return true;
}

void AppEnvironment::setCommandRegistry(std::unique_ptr<CommandRegistry> registry)
{
    m_commandRegistry = std::move(registry);
}

void AppEnvironment::reloadCommands()
{
    callHook(m_sources.reloadCommands);
}

void AppEnvironment::scanApps()
{
    if (!m_sources.scanApps)
        return;
    // The time is stamped before the scan runs, so the age check in refreshIfStale counts from the
    // start of the last scan.
    m_lastAppScan = m_clock.monotonic();
    m_sources.scanApps();
}

void AppEnvironment::loadShortcuts()
{
    if (!m_sources.loadShortcuts)
        return;
    // Stamped before loading, the same way as scanApps.
    m_lastShortcutsLoad = m_clock.monotonic();
    m_sources.loadShortcuts();
}

void AppEnvironment::observeSettings()
{
    // On every search-settings change, usage recording follows the ranking setting and the
    // clipboard limit is pushed again. Apps are rescanned only if the scan options differ from the
    // last ones seen.
    m_settingsObserver = m_notifications.observe(QString::fromLatin1(kSearchSettingsDidChange), [this](const QVariantMap&) {
        m_stores.setRecording(AppStores::usageRankingSetting(m_preferences));
        callHook(m_sources.setClipboardLimit, AppStores::clipboardLimitSetting(m_preferences));
        if (!m_sources.appScanOptions)
            return;
        const QVariant options = m_sources.appScanOptions();
        if (options == m_lastScanOptions)
            return;
        m_lastScanOptions = options;
        scanApps();
    });
}

void AppEnvironment::retryStorage()
{
    std::optional<StorageRecovery::Reconnection> reconnection =
        StorageRecovery::reconnect(m_stores, m_paths, m_preferences, m_clock, *m_health);
    // With no reconnection, the current stores and every attached part stay as they are.
    if (!reconnection)
        return;
    // Pending clipboard deletions are settled and the monitors stopped before the swap, so nothing
    // is using the old store set while it is replaced. The clipboard limit is carried from the old
    // set to the new one.
    callHook(m_sources.settleClipboardDeletions);
    callHook(m_sources.stopClipboardMonitor);
    callHook(m_sources.stopScreenUsageTracker);
    const int clipboardLimit = m_stores.clipboardLimit;
    m_stores = std::move(reconnection->stores);
    m_stores.clipboardLimit = clipboardLimit;
    callHook(m_sources.attachClipboardStore, *this);
    callHook(m_sources.startClipboardMonitor, *this);
    callHook(m_sources.createScreenUsageTracker, *this);
    // After the swap, storage health records the backup path; then item hotkeys are reinstalled
    // and the palette is refreshed against the new stores.
    m_health->markReconnected(reconnection->backupPath);
    callHook(m_sources.installItemHotkeys, *this);
    callHook(m_sources.refreshPalette);
}

void AppEnvironment::refreshIfStale()
{
    const auto now = m_clock.monotonic();
    const bool scanning = m_sources.appScanRunning && m_sources.appScanRunning();
    // No scan starts while one is running; otherwise apps are rescanned if they were never scanned
    // or the last scan began at least kAppScanMaxAge ago.
    if (!scanning && (!m_lastAppScan || now - *m_lastAppScan >= kAppScanMaxAge))
        scanApps();
    // Attributes only: an unchanged folder is never read again.
    if (m_commandRegistry && m_commandRegistry->directoryModificationDate() != m_commandRegistry->lastModified())
        reloadCommands();
    // Snippets and quicklinks reload only when their file's stamp differs from the one taken at
    // the last load.
    if (const ReadStamp stamp = ReadStamp::of(m_paths.snippets); stamp != m_snippetsStamp) {
        m_snippetsStamp = stamp;
        callHook(m_sources.reloadSnippets);
    }
    if (const ReadStamp stamp = ReadStamp::of(m_paths.quicklinks); stamp != m_quicklinksStamp) {
        m_quicklinksStamp = stamp;
        callHook(m_sources.reloadQuicklinks);
    }
    // Shortcuts are checked by age only, never by file stamp.
    if (!m_lastShortcutsLoad || now - *m_lastShortcutsLoad >= kShortcutsMaxAge)
        loadShortcuts();
}

} // namespace pelko
