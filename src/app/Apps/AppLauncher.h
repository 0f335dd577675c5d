#pragma once

#include "app/Apps/AppScanSource.h"
#include "platform/ProcessRunner.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;

// Starts apps from their desktop entries: the Exec line's field codes expanded into argument
// lists by the Desktop Entry rules (never through a shell), each started detached in a session of
// its own with a startup-notification id, and a failed start reported in the palette.
class AppLauncher {
public:
    // `reportFailure` shows the palette with the message in its status line.
    AppLauncher(ProcessRunner& runner, const Clock& clock, std::function<void(const QString& message)> reportFailure);

    // Starts the app, opening `targets` with it when given; false (after the report) when no
    // program could be started.
    bool launch(const AppEntry& app, const AppDetails& details, const QList<QUrl>& targets = {});

    // The detached starts for an app; none when its Exec line cannot be read. `token` becomes
    // DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN; GIO_LAUNCHED_DESKTOP_FILE names the entry so
    // that the running app is recognised as this one. A Terminal=true entry runs in a terminal.
    static std::optional<std::vector<DetachedRequest>> requests(const AppEntry& app, const AppDetails& details,
                                                                const QList<QUrl>& targets, const QString& token);
    // The failure text shown in the palette.
    static QString failureMessage();

private:
    QString nextToken();

    ProcessRunner& m_runner;
    const Clock& m_clock;
    std::function<void(const QString&)> m_reportFailure;
    int m_launches = 0;
};

} // namespace pelko
