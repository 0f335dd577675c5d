#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <sys/types.h>

namespace pelko::test {

// A copy of this test program started in a role instead of running the tests: a second process
// that writes to, locks or opens a database file. The role's lines on standard output are read
// by the test; the child is killed when the value goes away.
class ChildProcess {
public:
    ChildProcess(const QString& role, const QStringList& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the child wrote (without its line break); nothing when it closed its output
    // or wrote nothing for `timeout`.
    std::optional<QByteArray> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    void kill(int signal);
    // The exit status (the signal number + 128 when killed).
    int wait();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    QByteArray m_buffer;
};

} // namespace pelko::test
