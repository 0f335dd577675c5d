/*
 * Carries out app acts for the rows and verbs on the main thread. Launches look up the app's
 * details in the index and hand them to the launcher, and report a failure in the palette when the
 * details are missing. openWith falls back to reading a desktop file the index does not list.
 * restart asks the running process to close, then polls through the scheduler until the process is
 * gone, in which case it relaunches, or until the looks run out, in which case it reports.
 */
#include "app/Apps/AppServices.h"

#include "app/Apps/AppIndex.h"
#include "app/Apps/AppLauncher.h"
#include "app/Apps/AppManagement.h"
#include "app/Search/SearchSources.h"
#include "core/desktop/DesktopEntry.h"
#include "core/i18n/Localization.h"
#include "core/util/Scheduler.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace pelko {

AppServices::AppServices(Parts parts) : m_parts(parts) {}

RunningApps* AppServices::runningApps() const
{
    return m_parts.index.runningApps();
}

bool AppServices::launch(const AppEntry& app)
{
    // Launching needs the details kept beside the entry; an app the index has no details for is
    // reported instead of started.
    const AppDetails* details = m_parts.index.details(app.path);
    if (!details) {
        report(AppLauncher::failureMessage());
        return false;
    }
    return m_parts.launcher.launch(app, *details);
}

bool AppServices::launchAction(const AppEntry& app, const DesktopAction& action)
{
    const AppDetails* details = m_parts.index.details(app.path);
    if (!details || action.exec.isEmpty()) {
        report(AppLauncher::failureMessage());
        return false;
    }
    // A copy of the app's details with the action's Exec swapped in, so the working directory,
    // terminal flag and the rest come from the app; the icon changes only when the action names
    // one.
    AppDetails started = *details;
    started.exec = action.exec;
    if (!action.icon.isEmpty())
        started.icon = action.icon;
    return m_parts.launcher.launch(app, started);
}

bool AppServices::openWith(const QString& appPath, const QString& filePath)
{
    return openWith(appPath, QList<QUrl>{QUrl::fromLocalFile(filePath)});
}

bool AppServices::openWith(const QString& appPath, const QList<QUrl>& targets)
{
    const auto& apps = m_parts.index.apps();
    // A linear search of the index's list by path; a listed app whose details are missing falls
    // through to reading the file directly.
    const auto listed = std::find_if(apps.begin(), apps.end(), [&](const AppEntry& app) { return app.path == appPath; });
    if (listed != apps.end()) {
        if (const AppDetails* details = m_parts.index.details(appPath))
            return m_parts.launcher.launch(*listed, *details, targets);
    }
    if (const std::optional<ScannedApp> read = m_parts.index.entryForFile(appPath))
        return m_parts.launcher.launch(read->entry, read->details, targets);
    report(AppLauncher::failureMessage());
    return false;
}

std::optional<RunningApp> AppServices::running(const AppEntry& app) const
{
    return AppManagement::running(m_parts.index, app);
}

QString AppServices::didNotQuitMessage(const QString& name)
{
    return Localization::string(QStringLiteral("%1 did not quit, so it was not restarted. Its unsaved work stays open.")).arg(name);
}

void AppServices::report(const QString& message)
{
    // Without a palette the report is dropped.
    if (!m_parts.desktop)
        return;
    m_parts.desktop->showPalette(PaletteMode::root, QString());
    m_parts.desktop->setStatus(message);
}

void AppServices::restart(const AppEntry& app)
{
    RunningApps* apps = runningApps();
    const std::optional<RunningApp> process = running(app);
    // With no running-apps service or no running instance, restart is a plain launch.
    if (!apps || !process) {
        launch(app);
        return;
    }
    apps->requestClose(*process);
    poll(app, *process, kRestartPolls);
}

void AppServices::poll(const AppEntry& app, const RunningApp& process, int looksLeft)
{
    // The QPointer lets the delayed callback see that this object was destroyed before the timer
    // fired, and then do nothing.
    QPointer<AppServices> self(this);
    m_parts.scheduler.after(kRestartPollInterval, [self, app, process, looksLeft] {
        if (!self)
            return;
        RunningApps* apps = self->runningApps();
        // The process being gone, or the running-apps service no longer being there, ends the wait
        // with a launch.
        if (!apps || !apps->isRunning(process)) {
            self->launch(app);
            return;
        }
        // Example: restart starts with 40 looks at 250 ms intervals, so the app gets about 10 s to
        // quit before the report.
        if (looksLeft > 1) {
            self->poll(app, process, looksLeft - 1);
            return;
        }
        self->report(didNotQuitMessage(app.name));
    });
}

} // namespace pelko
