#pragma once

#include "app/Apps/AppScanSource.h"
#include "app/Model/PaletteEnvironment.h"
#include "platform/RunningApps.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace pelko {

class AppEnvironment;
class AppIndex;
class AppLauncher;
class StartupNotification;
class AppServices;
class AppUninstaller;
class Clock;
class IconLookup;
class IndexedAppSource;
class LaunchpadWindow;
class NotificationCenter;
class Preferences;
class ProcessRunner;
class SearchDesktop;
class TimerScheduler;
class Trash;
class UsageStore;
class AppSource;
class AppShortcutsIndex;
class ShortcutsIndex;

// The apps part of the palette put together: the desktop-entry scan source, the running apps of
// the X11 session, the one index (its first scan starts here), the launcher, the uninstaller on the
// desktop's Trash, root search's app source, the app grid, the App Shortcuts index (the apps'
// desktop actions, rebuilt after every full scan) and the user's shortcuts (no tool for them on
// Linux). Plugged in by the palette assembly; fills the shared environment's app-scan and
// shortcut hooks where there is one.
class AppsSubsystem final {
public:
    struct Context {
        Preferences& prefs;
        const Clock& clock;
        NotificationCenter* notifications = nullptr;
        ProcessRunner& runner;
        SearchDesktop& desktop;
        // Announces each launch to the desktop, so that the app's window comes to the front.
        StartupNotification& startup;
        UsageStore* usage = nullptr;
        AppEnvironment* environment = nullptr;
        // The platform's icon lookup for the app grid; null: the grid shows no icons.
        IconLookup* icons = nullptr;
        // The desktop's trash for uninstall leftovers; null: the freedesktop trash of this user.
        Trash* trash = nullptr;
        // Null: the real ones (the X11 session's running apps, the desktop-entry folders).
        std::unique_ptr<RunningApps> running{};
        std::shared_ptr<AppScanSource> source{};
        // The shortcuts command-line tool; empty: the system has none.
        QString shortcutsTool{};
    };

    explicit AppsSubsystem(Context context);
    ~AppsSubsystem();
    AppsSubsystem(const AppsSubsystem&) = delete;
    AppsSubsystem& operator=(const AppsSubsystem&) = delete;

    AppIndex& index() { return *m_index; }
    AppSource& source();
    AppServices& services() { return *m_services; }
    LaunchpadWindow& grid();
    AppShortcutsIndex& appShortcuts() { return *m_appShortcuts; }
    ShortcutsIndex& shortcuts() { return *m_shortcuts; }
    // The shortcuts mode's list for the typed text, after reloading a listing older than five
    // minutes; without the tool, no rows and the status that says so.
    ModeListing shortcutModeRows(const QString& query);
    // True once the first scan has been applied and the App Shortcuts read from it.
    bool firstScanFinished() const;
    // The scan options as one comparable value, for the environment's settings check.
    QVariant scanOptions() const;

private:
    void attach(AppEnvironment& environment);

    Preferences& m_prefs;
    std::unique_ptr<TimerScheduler> m_scheduler;
    std::unique_ptr<RunningApps> m_running;
    std::unique_ptr<Trash> m_ownTrash;
    Trash* m_trash = nullptr;
    IconLookup* m_icons = nullptr;
    std::unique_ptr<AppIndex> m_index;
    std::unique_ptr<AppLauncher> m_launcher;
    std::unique_ptr<AppUninstaller> m_uninstaller;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppShortcutsIndex> m_appShortcuts;
    std::unique_ptr<ShortcutsIndex> m_shortcuts;
    std::unique_ptr<IndexedAppSource> m_source;
    std::unique_ptr<LaunchpadWindow> m_grid;
};

} // namespace pelko
