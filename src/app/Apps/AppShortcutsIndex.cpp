/*
 * Gathers the desktop actions of indexed apps into searchable shortcut rows. rebuild copies the
 * app list and reader into a background task that reads each app's actions and skips the
 * launcher's own entry. runAsync, given the generation number, hands the result to apply only for
 * the newest request. apply replaces the entries, the parallel m_found list, the key-to-position
 * map and the set of app paths together, so a position from m_byKey indexes both vectors. item
 * turns an entry back into a row whose primary act runs the action and whose alternate act opens
 * the app.
 */
#include "app/Apps/AppShortcutsIndex.h"

#include "app/Apps/AppServices.h"
#include "core/desktop/DesktopExec.h"
#include "core/i18n/Localization.h"
#include "core/search/ItemKey.h"
#include "core/util/Log.h"

#include <QGuiApplication>

namespace pelko {

namespace {

const QString kOwnId = QStringLiteral("com.tovrin.Pelko");

} // namespace

AppShortcutsIndex::AppShortcutsIndex(AppServices& services, Reader reader)
    : m_services(services), m_reader(std::move(reader))
{
    // An empty Reader falls back to parsing the desktop file itself in the environment's locale.
    if (!m_reader)
        m_reader = [](const AppEntry& app) { return readDesktopActions(app, DesktopLocale::fromEnvironment()); };
}

AppShortcutsIndex::~AppShortcutsIndex()
{
    // Cancelling on destruction makes a background read still under way stop at its next per-app
    // token check.
    m_cancel.cancel();
}

bool AppShortcutsIndex::isOwnApp(const AppEntry& app)
{
    if (app.desktopId.isEmpty())
        return false;
    // The running program's desktop file name may carry the .desktop suffix; chop(8) drops those 8
    // characters so it compares with a desktop id.
    QString running = QGuiApplication::desktopFileName();
    if (running.endsWith(QLatin1String(".desktop")))
        running.chop(8);
    // Matches the fixed id exactly or in any case, or the running program's own id; an empty
    // running name is never compared.
    return app.desktopId == kOwnId || app.desktopId.compare(kOwnId, Qt::CaseInsensitive) == 0
           || (!running.isEmpty() && app.desktopId == running);
}

std::vector<DesktopAction> AppShortcutsIndex::readDesktopActions(const AppEntry& app, const DesktopLocale& locale)
{
    const DesktopParse<DesktopEntry> entry = loadDesktopEntry(app.path, locale);
    // A desktop file that does not load yields no actions rather than an error.
    if (!entry)
        return {};
    std::vector<DesktopAction> actions;
    for (const DesktopAction& action : entry.value->actions) {
        if (action.exec.isEmpty())
            continue;
        // Only actions whose Exec line parses are kept; each one left out is logged with its parse
        // error, so a missing shortcut can be traced.
        if (const DesktopParse<DesktopExec> exec = DesktopExec::parse(action.exec); !exec) {
            qCInfo(pelkoLog, "Skipped the action %s of %s: %s", qPrintable(action.id), qPrintable(app.path),
                   qPrintable(exec.error));
            continue;
        }
        actions.push_back(action);
    }
    return actions;
}

void AppShortcutsIndex::rebuild(const std::vector<AppEntry>& apps)
{
    // Each rebuild takes a new generation number; m_building stays true until a result is applied.
    const quint64 request = m_generation.advance();
    m_building = true;
    runAsync(
        this, m_cancel.token(), m_generation, request,
        [apps, reader = m_reader](const CancellationToken& token) {
            std::vector<Found> found;
            for (const AppEntry& app : apps) {
                if (token.isCancelled())
                    break;
                if (isOwnApp(app))
                    continue;
                for (DesktopAction& action : reader(app))
                    found.push_back(Found{app, std::move(action)});
            }
            return found;
        },
        [this](std::vector<Found> found) { apply(std::move(found)); });
}

void AppShortcutsIndex::apply(std::vector<Found> found)
{
    m_found = std::move(found);
    m_entries.clear();
    m_entries.reserve(m_found.size());
    m_byKey.clear();
    m_appPaths.clear();
    for (const Found& item : m_found) {
        const QString key = ItemKey::appShortcut(item.app.desktopId, item.app.path, item.action.id);
        // An entry that lists one action id twice keeps the first under its key.
        if (!m_byKey.contains(key))
            m_byKey.insert(key, qsizetype(m_entries.size()));
        m_entries.push_back(AppShortcutEntry{.key = key, .title = item.action.name, .appName = item.app.name,
                                             .appPath = item.app.path});
        m_appPaths.insert(item.app.path);
    }
    m_building = false;
    m_applied = true;
    qCInfo(pelkoLog, "Indexed %ld App Shortcuts", long(m_entries.size()));
}

const AppShortcutEntry* AppShortcutsIndex::entry(const QString& key)
{
    const auto found = m_byKey.constFind(key);
    // The stored position indexes m_entries, which apply keeps in step with m_found.
    return found == m_byKey.constEnd() ? nullptr : &m_entries[std::size_t(*found)];
}

std::vector<const AppShortcutEntry*> AppShortcutsIndex::entriesOf(const QString& appPath) const
{
    std::vector<const AppShortcutEntry*> of;
    // The path set answers the common no-shortcuts case without walking every entry.
    if (!m_appPaths.contains(appPath))
        return of;
    for (const AppShortcutEntry& entry : m_entries) {
        if (entry.appPath == appPath)
            of.push_back(&entry);
    }
    return of;
}

ResultItem AppShortcutsIndex::item(const AppShortcutEntry& entry, const std::vector<int>& highlights)
{
    AppEntry app{.name = entry.appName, .path = entry.appPath};
    DesktopAction action;
    // The full app and action come from m_found at the key's position; without a match the row
    // keeps the entry's name and path and an empty action, which launchAction reports as a
    // failure.
    if (const auto found = m_byKey.constFind(entry.key); found != m_byKey.constEnd()) {
        app = m_found[std::size_t(*found)].app;
        action = m_found[std::size_t(*found)].action;
    }
    AppServices* services = &m_services;
    ResultItem row{
        .id = entry.key,
        .title = entry.title,
        .subtitle = QStringLiteral("App Shortcut · ") + entry.appName,
        .icon = ItemIcon::file(entry.appPath),
        .accessory = QStringLiteral("Run"),
        .usageKey = entry.key,
        .action = ResultItem::Action::run([services, app, action] {
            if (SearchDesktop* desktop = services->desktop())
                desktop->hidePalette();
            services->launchAction(app, action);
        }),
        .highlights = highlights,
    };
    // The alternate act ignores the action and opens the app itself.
    row.alternateAction = [services, app] {
        if (SearchDesktop* desktop = services->desktop())
            desktop->hidePalette();
        services->launch(app);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Run"));
    // The %@ placeholder takes the app name, so "Open %@" for an app named Editor becomes "Open
    // Editor".
    row.alternateLabel = Localization::string(QStringLiteral("Open %@")).replace(QStringLiteral("%@"), entry.appName);
    return row;
}

} // namespace pelko
