#pragma once

// Runs the built pelko program the way a user does, for tests of what it prints and writes.
#include "support/SourceTree.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>

namespace pelko::test {

inline QString pelkoBinary() { return binaryPath(QStringLiteral("src/pelko")); }

// This environment without a display, a desktop session or a session bus.
inline QProcessEnvironment withoutDesktop()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// The texts of the rows `pelko --search` or `--mode` printed ("  0. text" lines); none, with a
// test failure, when it did not finish in time.
inline QStringList printedRows(const QStringList& arguments, const QProcessEnvironment& env = withoutDesktop(),
                               int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(pelkoBinary(), arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pelko " << arguments.join(u' ').toStdString() << " did not finish";
        return {};
    }
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\. (.*)$"));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
            rows.append(m.captured(1));
    return rows;
}

// The line the app logs once its launch is done.
inline QByteArray startedLine() { return QByteArrayLiteral("Pelko " PELKO_VERSION " started"); }

// Starts the app with `env` in `pelko` and waits until it has started (or ended, or the time is
// up); what it wrote to its standard error so far, which holds startedLine() when it started.
inline QByteArray startUntilStarted(QProcess& pelko, const QProcessEnvironment& env, int timeoutMs = 30000)
{
    pelko.setProcessEnvironment(env);
    pelko.setStandardOutputFile(QProcess::nullDevice());
    pelko.start(pelkoBinary(), {});
    if (!pelko.waitForStarted(timeoutMs))
        return pelko.errorString().toUtf8();
    QByteArray log;
    QDeadlineTimer deadline(timeoutMs);
    while (!log.contains(startedLine()) && !deadline.hasExpired() && pelko.state() == QProcess::Running) {
        pelko.waitForReadyRead(50);
        log += pelko.readAllStandardError();
    }
    return log;
}

// Starts the app with `env`, waits until it has started (or ended, or the time is up) and stops it
// with SIGTERM; what it wrote to its standard error, which holds startedLine() when it started.
inline QByteArray launchUntilStarted(const QProcessEnvironment& env, int timeoutMs = 30000)
{
    QProcess pelko;
    const QByteArray log = startUntilStarted(pelko, env, timeoutMs);
    if (pelko.state() == QProcess::NotRunning && !log.contains(startedLine()))
        return log + pelko.readAllStandardError();
    ::kill(pid_t(pelko.processId()), SIGTERM);
    if (!pelko.waitForFinished(timeoutMs)) {
        pelko.kill();
        pelko.waitForFinished();
    }
    return log + pelko.readAllStandardError();
}

} // namespace pelko::test
