#pragma once

#include "app/Panel/DashboardSource.h"

#include <functional>

namespace pelko {

class Preferences;
class ScreenUsageStore;
class TaskStore;

// The dashboard's source in the running app: today's screen time from the screen-usage store
// while "usageTracking" is on (off when unset), and the open tasks of the task list. This build
// reads no calendars or reminders and keeps no timers: those answer "no access" and nothing.
class UsageDashboardSource final : public DashboardSource {
public:
    // `store` is asked at each read: the stores move after bootstrap and after a storage retry.
    // `tasks` may be null (no task list): no open tasks.
    UsageDashboardSource(Preferences& prefs, std::function<ScreenUsageStore*()> store, const TaskStore* tasks);

    bool calendarAccess() override { return false; }
    bool remindersAccess() override { return false; }
    std::vector<CalendarEvent> upcomingEvents(int) override { return {}; }
    std::vector<Reminder> incompleteReminders(const CancellationToken&) override { return {}; }
    std::vector<Task> openTasks() override;
    bool usageTracking() override;
    std::vector<UsageEntry> screenUsage(const QDateTime& now) override;
    std::vector<Timer> timers() override { return {}; }
    std::optional<QString> ringingLabel() override { return std::nullopt; }

private:
    Preferences& m_prefs;
    std::function<ScreenUsageStore*()> m_store;
    const TaskStore* m_tasks;
};

} // namespace pelko
