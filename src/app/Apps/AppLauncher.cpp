#include "app/Apps/AppLauncher.h"

#include "core/desktop/DesktopExec.h"
#include "core/i18n/Localization.h"
#include "core/process/ScriptRunner.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "platform/Terminals.h"

#include <QCoreApplication>

namespace pelko {

AppLauncher::AppLauncher(ProcessRunner& runner, const Clock& clock, std::function<void(const QString&)> reportFailure)
    : m_runner(runner), m_clock(clock), m_reportFailure(std::move(reportFailure))
{
}

QString AppLauncher::failureMessage()
{
    return Localization::string(QStringLiteral("The app could not open. Check that it is still installed, then try again."));
}

QString AppLauncher::nextToken()
{
    // The startup-notification form "<unique>_TIME<timestamp>": the timestamp lets the window
    // manager give the new window focus as if the user had just asked for it.
    ++m_launches;
    return QStringLiteral("pelko-%1-%2_TIME%3")
        .arg(QCoreApplication::applicationPid())
        .arg(m_launches)
        .arg(quint32(m_clock.now().toMSecsSinceEpoch()));
}

std::optional<std::vector<DetachedRequest>> AppLauncher::requests(const AppEntry& app, const AppDetails& details,
                                                                  const QList<QUrl>& targets, const QString& token)
{
    const DesktopParse<DesktopExec> exec = DesktopExec::parse(details.exec);
    if (!exec)
        return std::nullopt;
    ExecContext context{.targets = targets, .icon = details.icon, .name = app.name, .location = app.path};
    ChildEnvironment environment = ScriptRunner::environment(QString());
    environment.remove(QStringLiteral("PELKO_QUERY"));
    environment.set(QStringLiteral("DESKTOP_STARTUP_ID"), token);
    environment.set(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    environment.set(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), app.path);
    std::optional<QString> directory;
    if (!details.workingDirectory.isEmpty())
        directory = details.workingDirectory;

    std::vector<DetachedRequest> requests;
    for (QStringList command : exec.value->commands(context)) {
        if (command.isEmpty())
            continue;
        if (details.terminal) {
            const std::optional<TerminalEmulator> terminal = Terminals::choose(QString());
            command = Terminals::launchArguments(terminal.value_or(Terminals::fallback()), command);
        }
        requests.push_back(DetachedRequest{.program = command.first(), .arguments = command.mid(1),
                                           .environment = environment, .directory = directory});
    }
    if (requests.empty())
        return std::nullopt;
    return requests;
}

bool AppLauncher::launch(const AppEntry& app, const AppDetails& details, const QList<QUrl>& targets)
{
    QString why;
    bool started = false;
    if (const auto starts = requests(app, details, targets, nextToken())) {
        for (const DetachedRequest& request : *starts) {
            const DetachedLaunch launch = m_runner.spawnDetached(request);
            if (launch.ok())
                started = true;
            else
                why = launch.failure->description();
        }
    } else {
        why = QStringLiteral("the Exec line cannot be read");
    }
    if (started)
        return true;
    qCWarning(pelkoLog, "Launch failed for %s: %s", qPrintable(app.path), qPrintable(why));
    if (m_reportFailure)
        m_reportFailure(failureMessage());
    return false;
}

} // namespace pelko
