/*
 * Presents AppServices as root search's AppSource by forwarding each call. Lookups go to the
 * index, launching and running state go to the services, and pins and hiding go to AppManagement
 * on the preferences. Hide, quit and uninstall run through AppVerbs::perform, so they act as the
 * typed verb rows do. The class holds only references, so the services and the shortcuts index
 * must outlive it.
 */
#include "app/Apps/IndexedAppSource.h"

#include "app/Apps/AppActions.h"
#include "app/Apps/AppIndex.h"
#include "app/Apps/AppManagement.h"
#include "app/Apps/AppServices.h"
#include "app/Apps/AppVerbs.h"

namespace pelko {

const std::vector<AppEntry>& IndexedAppSource::apps()
{
    return m_services.index().apps();
}

const AppEntry* IndexedAppSource::app(const QString& usageKey)
{
    return m_services.index().app(usageKey);
}

bool IndexedAppSource::hasActions(const AppEntry& app)
{
    return AppActions::hasActions(app, m_shortcuts, m_services.prefs());
}

void IndexedAppSource::launch(const AppEntry& app)
{
    m_services.launch(app);
}

std::vector<ScoredRow> IndexedAppSource::actionRows(const QString& query)
{
    // The verb rows are matched against every app in the index, not only the ones shown.
    return AppVerbs::rows(query, m_services.index().apps(), m_services);
}

std::vector<ResultItem> IndexedAppSource::appActions(const AppEntry& app)
{
    return AppActions::rows(app, m_shortcuts, m_services.prefs());
}

bool IndexedAppSource::isRunning(const AppEntry& app)
{
    return m_services.running(app).has_value();
}

const AppEntry* IndexedAppSource::appOfProcess(qint64 pid)
{
    return AppManagement::appOfProcess(m_services.index(), pid);
}

Availability IndexedAppSource::runningAppsAvailability()
{
    RunningApps* running = m_services.runningApps();
    // With no running-apps backend, this gives the same needs-X11 reason that the session setup
    // gives outside X11.
    return running ? running->availability() : Availability::no(needsX11SessionReason());
}

void IndexedAppSource::hideRunning(const AppEntry& app)
{
    AppVerbs::perform(AppVerbs::Verb::hide, app, m_services);
}

void IndexedAppSource::quitRunning(const AppEntry& app)
{
    AppVerbs::perform(AppVerbs::Verb::quit, app, m_services);
}

bool IndexedAppSource::isPinned(const AppEntry& app)
{
    // Pins and hiding are keyed by the entry's path, not by its usage key.
    return AppManagement::isPinned(m_services.prefs(), app.path);
}

void IndexedAppSource::togglePin(const AppEntry& app)
{
    AppManagement::togglePin(m_services.prefs(), app.path);
}

void IndexedAppSource::hideFromResults(const AppEntry& app)
{
    AppManagement::hide(m_services.prefs(), app.path);
}

void IndexedAppSource::uninstall(const AppEntry& app)
{
    AppVerbs::perform(AppVerbs::Verb::uninstall, app, m_services);
}

} // namespace pelko
