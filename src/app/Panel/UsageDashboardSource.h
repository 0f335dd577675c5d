#pragma once

#include "app/Panel/DashboardSource.h"

#include <functional>

namespace pelko {

class Preferences;
class ScreenUsageStore;

// The dashboard's source in the running app as far as its stores exist: today's screen time
// from the screen-usage store while "usageTracking" is on (off when unset). Calendars,
// reminders, tasks and timers keep the defaults (nothing) until their parts plug in.
class UsageDashboardSource final : public DashboardSource {
public:
    // `store` is asked at each read: the stores move after bootstrap and after a storage retry.
    UsageDashboardSource(Preferences& prefs, std::function<ScreenUsageStore*()> store);

    bool usageTracking() override;
    std::vector<UsageEntry> screenUsage(const QDateTime& now) override;

private:
    Preferences& m_prefs;
    std::function<ScreenUsageStore*()> m_store;
};

} // namespace pelko
