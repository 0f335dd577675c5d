#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace pelko::test {

// A private X server for one test: Xvfb on a free display (it picks the number itself and
// reports it), optionally with openbox on a configuration that binds no keys, for tests where
// focus or stacking matters. While it runs, DISPLAY and XDG_SESSION_TYPE=x11 are set for this
// process (and so for the programs it starts); the destructor stops both and restores them.
//
//     XServer x;
//     PELKO_REQUIRE(x.isRunning(), x.problem()); // skipped, or failed under CI=true
class XServer {
public:
    struct Options {
        bool windowManager = false;
        int width = 1280;
        int height = 800;
    };

    XServer();
    explicit XServer(Options options);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    // ":N" while running.
    const QString& display() const { return m_display; }
    // Why it is not running ("Xvfb is not installed", ...).
    const QString& problem() const { return m_problem; }

private:
    bool startServer(const Options& options);
    bool startWindowManager();
    void stop();

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QTemporaryDir> m_configDir;
    QString m_display;
    QString m_problem;
    QByteArray m_savedDisplay;
    QByteArray m_savedSessionType;
    bool m_hadDisplay = false;
    bool m_hadSessionType = false;
};

} // namespace pelko::test
