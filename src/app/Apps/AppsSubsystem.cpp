/*
 * Builds and owns the apps part of the palette in dependency order. It creates a timer scheduler,
 * the running-apps backend, the scan source, the index, the launcher and the uninstaller, then the
 * AppServices bundle that the App Shortcuts index, root search's source and the grid all read
 * through. The grid is made only when first asked for. The index's scan-complete callback feeds
 * each finished scan into the App Shortcuts index, and the constructor starts the first scan
 * before it fills the environment's hooks. The members are declared in the order they are built,
 * so each unique_ptr is destroyed before the parts built ahead of it.
 */
#include "app/Apps/AppsSubsystem.h"

#include "app/App/AppEnvironment.h"
#include "app/Apps/AppIndex.h"
#include "app/Apps/AppLauncher.h"
#include "app/Apps/AppManagement.h"
#include "app/Apps/AppServices.h"
#include "app/Apps/AppShortcutsIndex.h"
#include "app/Apps/DesktopAppScanSource.h"
#include "app/Apps/IndexedAppSource.h"
#include "app/Apps/LaunchpadWindow.h"
#include "app/Search/SearchSources.h"
#include "app/Shortcuts/ShortcutResults.h"
#include "app/Shortcuts/ShortcutsIndex.h"
#include "core/util/Scheduler.h"
#include "platform/SessionType.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/LinuxRunningApps.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko {

namespace {

// Picks the running-apps backend for this session. An X connection is opened only when the session
// variables say X11. Outside X11, or when the connection can't be opened, the connection stays
// null and the availability carries the needs-X11 reason. The palette's own pid is passed to the
// backend.
std::unique_ptr<RunningApps> sessionRunningApps()
{
    const SessionKind session = sessionKindOf(SessionVariables{qEnvironmentVariable("DISPLAY"),
                                                               qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                               qEnvironmentVariable("XDG_SESSION_TYPE")});
    std::shared_ptr<XcbConnection> connection;
    Availability x11 = Availability::no(needsX11SessionReason());
    if (session == SessionKind::X11) {
        connection = XcbConnection::open();
        if (connection)
            x11 = Availability::yes();
    }
    return std::make_unique<LinuxRunningApps>(connection, x11, QCoreApplication::applicationPid());
}

} // namespace

// Parts injected through the context win over the defaults. A null running, source or trash falls
// back to the session's running apps, the desktop-entry source and a freedesktop trash owned here
// in m_ownTrash; m_trash points at whichever trash is used.
AppsSubsystem::AppsSubsystem(Context context) : m_prefs(context.prefs)
{
    m_scheduler = std::make_unique<TimerScheduler>();
    m_running = context.running ? std::move(context.running) : sessionRunningApps();
    std::shared_ptr<AppScanSource> source = context.source ? context.source : std::make_shared<DesktopAppScanSource>();
    m_icons = context.icons;
    m_trash = context.trash;
    if (!m_trash) {
        m_ownTrash = std::make_unique<FreedesktopTrash>();
        m_trash = m_ownTrash.get();
    }
    m_index = std::make_unique<AppIndex>(source, m_running.get(), context.prefs, context.clock, context.notifications);
    SearchDesktop* desktop = &context.desktop;
    // Reopens the palette at its root and shows the launcher's message as its status. The desktop
    // is captured as a raw pointer, so the SearchDesktop in the context must outlive this
    // subsystem.
    m_launcher = std::make_unique<AppLauncher>(context.runner, context.startup, [desktop](const QString& message) {
        desktop->showPalette(PaletteMode::root, QString());
        desktop->setStatus(message);
    });
    m_uninstaller = std::make_unique<AppUninstaller>(*m_index, *m_trash, context.runner, context.desktop);
    m_services = std::make_unique<AppServices>(AppServices::Parts{.prefs = context.prefs,
                                                                  .clock = context.clock,
                                                                  .scheduler = *m_scheduler,
                                                                  .index = *m_index,
                                                                  .launcher = *m_launcher,
                                                                  .desktop = desktop,
                                                                  .uninstaller = m_uninstaller.get(),
                                                                  .usage = context.usage});
    m_appShortcuts = std::make_unique<AppShortcutsIndex>(*m_services);
    // Set before the first scan starts at the end of the constructor, so that scan rebuilds the
    // App Shortcuts as well.
    m_index->onScanComplete = [shortcuts = m_appShortcuts.get()](const std::vector<AppEntry>& apps) {
        shortcuts->rebuild(apps);
    };
    m_shortcuts = std::make_unique<ShortcutsIndex>(ShortcutsIndex::Parts{.runner = context.runner,
                                                                         .clock = context.clock,
                                                                         .desktop = desktop,
                                                                         .usage = context.usage,
                                                                         .tool = context.shortcutsTool});
    m_source = std::make_unique<IndexedAppSource>(*m_services, *m_appShortcuts);
    // The scanApps hook in attach relies on this first scan: it drops requests while this scan is
    // still running.
    m_index->scan();
    if (context.environment)
        attach(*context.environment);
}

AppsSubsystem::~AppsSubsystem() = default;

AppSource& AppsSubsystem::source()
{
    return *m_source;
}

LaunchpadWindow& AppsSubsystem::grid()
{
    // Built on first use only, so a palette that never opens the grid creates no window and no
    // icon cache.
    if (!m_grid) {
        m_grid = std::make_unique<LaunchpadWindow>(*m_services, m_icons);
    }
    return *m_grid;
}

bool AppsSubsystem::firstScanFinished() const
{
    // Both checks are needed, because the index can report a finished scan before the callback has
    // rebuilt the App Shortcuts.
    return m_index->hasScanned() && m_appShortcuts->hasApplied();
}

ModeListing AppsSubsystem::shortcutModeRows(const QString& query)
{
    if (!m_shortcuts->isAvailable())
        return ModeListing{.rows = {}, .status = ShortcutsIndex::unavailableMessage()};
    // 300 seconds is the five-minute limit; a younger listing is used as it is.
    m_shortcuts->loadIfStale(std::chrono::seconds(300));
    return ModeListing{.rows = ShortcutResults::results(query, *m_shortcuts), .status = std::nullopt};
}

QVariant AppsSubsystem::scanOptions() const
{
    const AppScanOptions options = AppScanOptions::current(m_prefs);
    QStringList hidden(options.hiddenNames.begin(), options.hiddenNames.end());
    // Sorting makes the same set of hidden names give an equal QVariant whatever its order. For
    // example, {"b","a"} and {"a","b"} both become [filterDuplicates, ["a","b"]].
    hidden.sort();
    return QVariantList{options.filterDuplicates, hidden};
}

void AppsSubsystem::attach(AppEnvironment& environment)
{
    AppEnvironment::Sources& hooks = environment.sources();
    hooks.appScanOptions = [this] { return scanOptions(); };
    // The first scan started with this subsystem; later calls (changed settings, a stale index
    // when the palette opens) scan afresh.
    hooks.scanApps = [this] {
        // While the first scan is still running, a request is dropped rather than starting a
        // second scan. Once any scan has finished, every call rescans.
        if (!m_index->hasScanned() && m_index->scanning())
            return;
        m_index->rescan();
    };
    hooks.appScanRunning = [this] { return m_index->scanning(); };
    // The environment keeps the shortcuts' age itself.
    hooks.loadShortcuts = [this] { m_shortcuts->load(); };
}

} // namespace pelko
