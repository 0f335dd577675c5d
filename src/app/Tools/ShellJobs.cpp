/*
 * Keeps the app's shell jobs in a newest-first vector of shared ShellJob objects, each made with
 * the same Services, and reports additions and removals through listChanged so a view can rebuild
 * its rows. The two Hooks reach the UI: start always ends by opening the window, also after a
 * refusal, and a refusal is told by toast.
 */
#include "app/Tools/ShellJobs.h"

#include "core/i18n/Localization.h"
#include "platform/Terminals.h"

#include <algorithm>

namespace pelko {

ShellJobs::ShellJobs(ShellJob::Services services, Hooks hooks) : m_services(std::move(services)), m_hooks(std::move(hooks))
{
    // All three callbacks are later called without checks, so a missing one stops the process
    // here.
    if (!m_hooks.showWindow || !m_hooks.toast || !m_services.chosenFolder)
        qFatal("The shell jobs were made without their window, toast or project folder");
}

ShellJobs::~ShellJobs() = default;

int ShellJobs::runningCount() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(), [](const auto& job) { return job->running(); }));
}

void ShellJobs::start(const QString& title, const QString& executable, const QStringList& arguments,
                      const QString& directory, double timeout)
{
    if (runningCount() >= kMaxRunning) {
        m_hooks.toast(Localization::string(QStringLiteral("Four jobs are already running. Cancel one before starting another.")));
    } else {
        // With at most four running, a full list of twenty holds at least sixteen finished jobs,
        // so the search finds one; it starts from the back, where the oldest are, and
        // std::next(...).base() turns the reverse iterator into the forward one at that same job.
        if (m_jobs.size() >= kMaxListed) {
            const auto oldestFinished = std::find_if(m_jobs.rbegin(), m_jobs.rend(), [](const auto& job) { return !job->running(); });
            if (oldestFinished != m_jobs.rend())
                m_jobs.erase(std::next(oldestFinished).base());
        }
        m_jobs.insert(m_jobs.begin(), std::make_shared<ShellJob>(m_services, ShellJob::Launch{.title = title,
                                                                                              .executable = executable,
                                                                                              .arguments = arguments,
                                                                                              .directory = directory,
                                                                                              .timeout = timeout}));
        emit listChanged();
    }
    show();
}

void ShellJobs::clearFinished()
{
    const auto before = m_jobs.size();
    std::erase_if(m_jobs, [](const auto& job) { return !job->running(); });
    if (m_jobs.size() != before)
        emit listChanged();
}

void ShellJobs::cancelRunning()
{
    for (const auto& job : m_jobs)
        job->cancel();
}

void ShellJobs::show()
{
    m_hooks.showWindow();
}

QString ShellJobs::shell()
{
    return Terminals::loginShell();
}

} // namespace pelko
