#pragma once

#include "app/Search/SearchSources.h"

namespace pelko {

class AppServices;

// The app index as root search's app source: the entries, lookups by usage key, launching and
// the verb rows.
class IndexedAppSource final : public AppSource {
public:
    explicit IndexedAppSource(AppServices& services) : m_services(services) {}

    const std::vector<AppEntry>& apps() override;
    const AppEntry* app(const QString& usageKey) override;
    void launch(const AppEntry& app) override;
    std::vector<ScoredRow> actionRows(const QString& query) override;

private:
    AppServices& m_services;
};

} // namespace pelko
