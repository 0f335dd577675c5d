/*
 * Remembers the last active application that is not this process. It is seeded from the current
 * front app and updated from each activation signal, and a repeat of the same app emits nothing.
 */
#include "app/App/FrontmostTracker.h"

namespace pelko {

FrontmostTracker::FrontmostTracker(ActiveWindows& windows, qint64 ownPid, QObject* parent)
    : QObject(parent), m_ownPid(ownPid)
{
    if (const std::optional<FrontApp> front = windows.frontApp())
        consider(*front);
    connect(&windows, &ActiveWindows::activated, this, [this](const FrontApp& app) { consider(app); });
}

void FrontmostTracker::consider(const FrontApp& app)
{
    if (app.pid == m_ownPid || app == m_lastOtherApp)
        return;
    m_lastOtherApp = app;
    emit lastOtherAppChanged();
}

} // namespace pelko
