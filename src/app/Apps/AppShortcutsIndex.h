#pragma once

#include "app/Search/SearchSources.h"
#include "core/desktop/DesktopEntry.h"
#include "core/util/Async.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <vector>

namespace pelko {

class AppServices;

// The shortcuts other apps publish, on Linux the actions of their desktop entries (the Actions
// key and its [Desktop Action ...] groups, such as a browser's "New Private Window"), gathered
// from every indexed app into one index. A rebuild reads the desktop files on a background
// thread; only the newest rebuild's result is applied, whatever order they finish in. Main
// thread only.
class AppShortcutsIndex final : public QObject, public AppShortcutSource {
    Q_OBJECT
public:
    // The runnable actions of one app's desktop file, in the order of its Actions key. Called on
    // a background thread.
    using Reader = std::function<std::vector<DesktopAction>(const AppEntry& app)>;

    // Without a reader the desktop files are read in the locale of the environment.
    explicit AppShortcutsIndex(AppServices& services, Reader reader = {});
    ~AppShortcutsIndex() override;

    // Starts reading the actions of `apps` (the index's list after a full scan); the entries are
    // replaced once the newest rebuild is done. Pelko's own entry never contributes.
    void rebuild(const std::vector<AppEntry>& apps);
    // True once a rebuild was applied; building() while a newer one is under way.
    bool hasApplied() const { return m_applied; }
    bool building() const { return m_building; }
    // The number of the latest rebuild started.
    quint64 generation() const { return m_generation.current(); }

    const std::vector<AppShortcutEntry>& entries() override { return m_entries; }
    const AppShortcutEntry* entry(const QString& key) override;
    ResultItem item(const AppShortcutEntry& entry, const std::vector<int>& highlights) override;

    // The entries of the app with that desktop file, in index order.
    std::vector<const AppShortcutEntry*> entriesOf(const QString& appPath) const;
    bool hasEntries(const QString& appPath) const { return m_appPaths.contains(appPath); }

    // The desktop file's actions that can be started: a name and an Exec line the Desktop Entry
    // rules accept. An action without Exec (only a D-Bus activated app could carry it out) or with
    // a line that does not parse is left out.
    static std::vector<DesktopAction> readDesktopActions(const AppEntry& app, const DesktopLocale& locale);
    // Whether an app is Pelko itself, whose own entry offers nothing to run from the palette.
    static bool isOwnApp(const AppEntry& app);

private:
    struct Found {
        AppEntry app;
        DesktopAction action;
    };
    void apply(std::vector<Found> found);

    AppServices& m_services;
    Reader m_reader;
    std::vector<AppShortcutEntry> m_entries;
    std::vector<Found> m_found; // beside m_entries, same order
    QHash<QString, qsizetype> m_byKey;
    QSet<QString> m_appPaths;
    Generation m_generation;
    bool m_building = false;
    bool m_applied = false;
    CancellationSource m_cancel;
};

} // namespace pelko
