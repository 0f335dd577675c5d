#pragma once

// Helpers of the tests that drive real programs on a private X server the way a user does
// (xdotool keys, a zenity field): run a tool for its output, wait for a condition, end a program.
#include "core/prefs/Preferences.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <optional>

namespace pelko::test {

inline constexpr int kDesktopWaitMs = 30000;

// Runs a program and gives its standard output, trimmed; none when it failed.
inline std::optional<QString> toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kDesktopWaitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Polls `condition` every 100 ms (no event loop runs) until it holds or the time is up.
inline bool eventually(const std::function<bool()>& condition, int milliseconds = kDesktopWaitMs)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(100);
    }
    return condition();
}

// Asks a program to end, then kills it when it does not.
inline void endProgram(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// A first launch without a tray shows the palette with a hint on how to open it; a test that
// opens the palette with its hotkey marks the hint as seen in the profile of `env`, so that no
// palette is up (or hiding again) while it looks for the one its key brings.
inline bool markFirstLaunchHintSeen(const QProcessEnvironment& env)
{
    const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (config.isEmpty() || !QDir().mkpath(config))
        return false;
    Preferences preferences(config + QStringLiteral("/pelko-preferences.json"));
    preferences.setBool(QStringLiteral("reachHintShown"), true);
    preferences.flush();
    return true;
}

} // namespace pelko::test
