#pragma once

#include "app/Apps/AppScanSource.h"
#include "platform/ProcessRunner.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class StartupNotification;

// Starts apps from their desktop entries: the Exec line's field codes expanded into argument
// lists by the Desktop Entry rules (never through a shell), each started detached in a session of
// its own, announced to the desktop with a startup-notification id that carries the time of the
// user's input, and a failed start reported in the palette.
class AppLauncher {
public:
    // `reportFailure` shows the palette with the message in its status line.
    AppLauncher(ProcessRunner& runner, StartupNotification& startup,
                std::function<void(const QString& message)> reportFailure);

    // Starts the app, opening `targets` with it when given; false (after the report) when no
    // program could be started.
    bool launch(const AppEntry& app, const AppDetails& details, const QList<QUrl>& targets = {});

    // The detached starts for an app; none when its Exec line cannot be read. `token` becomes
    // DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN (without one neither is passed on);
    // GIO_LAUNCHED_DESKTOP_FILE names the entry so that the running app is recognised as this
    // one. A Terminal=true entry runs in a terminal.
    static std::optional<std::vector<DetachedRequest>> requests(const AppEntry& app, const AppDetails& details,
                                                                const QList<QUrl>& targets,
                                                                const std::optional<QString>& token);
    // The environment of every app Pelko starts: the standard one, with `token` as
    // DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN (without one neither is passed on).
    static ChildEnvironment launchEnvironment(const std::optional<QString>& token);
    // The failure text shown in the palette.
    static QString failureMessage();

private:
    ProcessRunner& m_runner;
    StartupNotification& m_startup;
    std::function<void(const QString&)> m_reportFailure;
};

} // namespace pelko
