/*
 * Answers the dashboard's task and screen-time queries from the task store, the preferences and a
 * screen-usage store fetched anew at each read.
 */
#include "app/Panel/UsageDashboardSource.h"

#include "core/prefs/Preferences.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/tasks/TaskStore.h"

namespace pelko {

UsageDashboardSource::UsageDashboardSource(Preferences& prefs, std::function<ScreenUsageStore*()> store,
                                           const TaskStore* tasks)
    : m_prefs(prefs), m_store(std::move(store)), m_tasks(tasks)
{
}

std::vector<DashboardSource::Task> UsageDashboardSource::openTasks()
{
    std::vector<Task> out;
    if (!m_tasks)
        return out;
    // Task ids are written without braces; the title, flag and due date pass through unchanged.
    for (const PelkoTask& task : m_tasks->open())
        out.push_back(Task{.id = task.id.toString(QUuid::WithoutBraces), .title = task.title, .flagged = task.flagged, .due = task.due});
    return out;
}

bool UsageDashboardSource::usageTracking()
{
    return m_prefs.boolValue(QStringLiteral("usageTracking")).value_or(false);
}

std::vector<UsageEntry> UsageDashboardSource::screenUsage(const QDateTime& now)
{
    // An empty function and a null store both give an empty list.
    ScreenUsageStore* store = m_store ? m_store() : nullptr;
    return store ? store->entries(now) : std::vector<UsageEntry>{};
}

} // namespace pelko
