/*
 * Turns an app's desktop entry into detached process starts and runs them. launch opens a
 * startup-notification sequence, builds the requests with its token and spawns each one. The
 * launch counts as started if any spawn succeeds. Otherwise it cancels the token, logs the last
 * reason and reports the palette message.
 */
#include "app/Apps/AppLauncher.h"

#include "core/desktop/DesktopExec.h"
#include "core/i18n/Localization.h"
#include "core/process/ScriptRunner.h"
#include "core/util/Log.h"
#include "platform/StartupNotification.h"
#include "platform/Terminals.h"


namespace pelko {

AppLauncher::AppLauncher(ProcessRunner& runner, StartupNotification& startup,
                         std::function<void(const QString&)> reportFailure)
    : m_runner(runner), m_startup(startup), m_reportFailure(std::move(reportFailure))
{
}

QString AppLauncher::failureMessage()
{
    return Localization::string(QStringLiteral("The app could not open. Check that it is still installed, then try again."));
}

ChildEnvironment AppLauncher::launchEnvironment(const std::optional<QString>& token)
{
    // Starts from the environment given to scripts, with an empty query, then drops PELKO_QUERY so
    // the app sees no palette query variable.
    ChildEnvironment environment = ScriptRunner::environment(QString());
    environment.remove(QStringLiteral("PELKO_QUERY"));
    // An id the desktop was never told of would only confuse the app, and Pelko's own must not
    // be handed on.
    for (const QString& name : {QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("XDG_ACTIVATION_TOKEN")}) {
        if (token)
            environment.set(name, *token);
        else
            environment.remove(name);
    }
    return environment;
}

std::optional<std::vector<DetachedRequest>> AppLauncher::requests(const AppEntry& app, const AppDetails& details,
                                                                  const QList<QUrl>& targets,
                                                                  const std::optional<QString>& token)
{
    // An unreadable Exec line yields no requests, which launch logs as its reason.
    const DesktopParse<DesktopExec> exec = DesktopExec::parse(details.exec);
    if (!exec)
        return std::nullopt;
    ExecContext context{.targets = targets, .icon = details.icon, .name = app.name, .location = app.path};
    ChildEnvironment environment = launchEnvironment(token);
    environment.set(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), app.path);
    std::optional<QString> directory;
    // An empty working directory means none is set, leaving the spawn's default.
    if (!details.workingDirectory.isEmpty())
        directory = details.workingDirectory;

    std::vector<DetachedRequest> requests;
    // The expanded Exec line can give several commands. Each non-empty one becomes its own
    // request, and all share one environment and directory.
    for (QStringList command : exec.value->commands(context)) {
        if (command.isEmpty())
            continue;
        if (details.terminal) {
            // When no terminal is chosen the fallback emulator is used, so a Terminal=true entry
            // is always wrapped.
            const std::optional<TerminalEmulator> terminal = Terminals::choose(QString());
            command = Terminals::launchArguments(terminal.value_or(Terminals::fallback()), command);
        }
        requests.push_back(DetachedRequest{.program = command.first(), .arguments = command.mid(1),
                                           .environment = environment, .directory = directory});
    }
    // All commands being empty counts the same as an unreadable Exec line.
    if (requests.empty())
        return std::nullopt;
    return requests;
}

bool AppLauncher::launch(const AppEntry& app, const AppDetails& details, const QList<QUrl>& targets)
{
    QString why;
    bool started = false;
    const std::optional<QString> token = m_startup.begin(StartupNotification::Launch{.name = app.name,
                                                                                       .icon = details.icon,
                                                                                       .binary = details.execName,
                                                                                       .desktopEntry = app.path,
                                                                                       .wmClass = details.startupWMClass});
    if (const auto starts = requests(app, details, targets, token)) {
        for (const DetachedRequest& request : *starts) {
            const DetachedLaunch launch = m_runner.spawnDetached(request);
            // One success is enough; `why` keeps only the last failure's description, for the log.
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
    // The announced startup is cancelled because no program came up.
    if (token)
        m_startup.cancel(*token);
    qCWarning(pelkoLog, "Launch failed for %s: %s", qPrintable(app.path), qPrintable(why));
    if (m_reportFailure)
        m_reportFailure(failureMessage());
    return false;
}

} // namespace pelko
