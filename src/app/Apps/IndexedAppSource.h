#pragma once

#include "app/Search/SearchSources.h"

namespace pelko {

class AppServices;
class AppShortcutsIndex;

// The app index as root search's app source: the entries, lookups by usage key, launching, the
// verb rows, and what the actions panel of an app row offers (its desktop actions and the
// management of the app).
class IndexedAppSource final : public AppSource {
public:
    IndexedAppSource(AppServices& services, AppShortcutsIndex& shortcuts) : m_services(services), m_shortcuts(shortcuts) {}

    const std::vector<AppEntry>& apps() override;
    const AppEntry* app(const QString& usageKey) override;
    bool hasActions(const AppEntry& app) override;
    void launch(const AppEntry& app) override;
    std::vector<ScoredRow> actionRows(const QString& query) override;

    std::vector<ResultItem> appActions(const AppEntry& app) override;
    bool isRunning(const AppEntry& app) override;
    const AppEntry* appOfProcess(qint64 pid) override;
    Availability runningAppsAvailability() override;
    void hideRunning(const AppEntry& app) override;
    void quitRunning(const AppEntry& app) override;
    bool isPinned(const AppEntry& app) override;
    void togglePin(const AppEntry& app) override;
    void hideFromResults(const AppEntry& app) override;
    void uninstall(const AppEntry& app) override;

private:
    AppServices& m_services;
    AppShortcutsIndex& m_shortcuts;
};

} // namespace pelko
