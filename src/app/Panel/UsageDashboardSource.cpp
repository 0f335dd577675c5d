#include "app/Panel/UsageDashboardSource.h"

#include "core/prefs/Preferences.h"
#include "core/storage/ScreenUsageStore.h"

namespace pelko {

UsageDashboardSource::UsageDashboardSource(Preferences& prefs, std::function<ScreenUsageStore*()> store)
    : m_prefs(prefs), m_store(std::move(store))
{
}

bool UsageDashboardSource::usageTracking()
{
    return m_prefs.boolValue(QStringLiteral("usageTracking")).value_or(false);
}

std::vector<UsageEntry> UsageDashboardSource::screenUsage(const QDateTime& now)
{
    ScreenUsageStore* store = m_store ? m_store() : nullptr;
    return store ? store->entries(now) : std::vector<UsageEntry>{};
}

} // namespace pelko
