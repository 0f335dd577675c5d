#pragma once

#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <signal.h>

namespace pelko::test {

// Writes an executable sh script and returns its path.
inline QString writeScript(const QString& path, const QByteArray& body)
{
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    return path;
}

// Polls `condition` every 5 ms until it holds or `limit` passed; whether it held. The limit only
// ends a wait for something that never comes, so it is generous for a busy machine.
template<typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A process counts as gone when /proc no longer has it or it is a zombie that only its new
// parent has left to reap.
inline bool processGone(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return true;
    const qsizetype close = stat.lastIndexOf(')');
    return close > 0 && close + 2 < stat.size() && (stat[close + 2] == 'Z' || stat[close + 2] == 'X');
}

// The pids a fixture wrote to a file, one a line.
inline std::vector<qint64> pidsIn(const QString& path)
{
    std::vector<qint64> pids;
    for (const QByteArray& line : readFile(path).split('\n')) {
        bool ok = false;
        const qint64 pid = line.trimmed().toLongLong(&ok);
        if (ok && pid > 1)
            pids.push_back(pid);
    }
    return pids;
}

// Kills what a failed test left behind, so that no stray process outlives the test.
inline void killLeftovers(const std::vector<qint64>& pids)
{
    for (const qint64 pid : pids) {
        if (!processGone(pid))
            ::kill(pid_t(pid), SIGKILL);
    }
}

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace pelko::test
