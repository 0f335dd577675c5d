/*
 * Gives one test a private X server: Xvfb on a display it chooses itself, and optionally openbox
 * running from a generated configuration and an empty theme in a temporary folder. The constructor
 * starts Xvfb first and saves DISPLAY and XDG_SESSION_TYPE only once Xvfb is up. It then points
 * both at the new server before openbox starts, because openbox inherits this process's
 * environment to find the display. Any failure leaves a reason in m_problem and an empty
 * m_display. stop(), used by both the failing constructor and the destructor, undoes everything
 * and can run twice.
 */
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace pelko::test {
namespace {

// Starting limits each of three waits: Xvfb's launch, its display number, and openbox's readiness.
// Stopping limits each phase of stopProcess and each xprop probe.
constexpr int kStartTimeoutMs = 10000;
constexpr int kStopTimeoutMs = 3000;

// Openbox with no key bindings (so that it never takes a shortcut a test presses),
// click-to-focus, and a theme of its own (see startWindowManager).
const char* const kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Plain</name></theme>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Sends a terminate request first and kills only if the process is still alive after the limit, so
// the worst case is two limits, 6 s. A null or already finished process is left alone.
void stopProcess(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(kStopTimeoutMs)) {
        process->kill();
        process->waitForFinished(kStopTimeoutMs);
    }
}

// A variable that was set, even to an empty value, gets its saved value back; one that was unset
// is removed rather than left empty.
void restore(const char* name, bool had, const QByteArray& value)
{
    if (had)
        ::setenv(name, value.constData(), 1);
    else
        ::unsetenv(name);
}

} // namespace

XServer::XServer() : XServer(Options{}) {}

XServer::XServer(Options options)
{
    if (!startServer(options))
        return;
    // Saved only after Xvfb started, so a failed start leaves the environment untouched and stop()
    // skips restoring it.
    m_hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    m_savedDisplay = qgetenv("DISPLAY");
    m_hadSessionType = qEnvironmentVariableIsSet("XDG_SESSION_TYPE");
    m_savedSessionType = qgetenv("XDG_SESSION_TYPE");
    ::setenv("DISPLAY", m_display.toLocal8Bit().constData(), 1);
    ::setenv("XDG_SESSION_TYPE", "x11", 1);
    // By now m_display is set, so stop() restores the saved variables and clears the display,
    // making isRunning() false while m_problem keeps the reason.
    if (options.windowManager && !startWindowManager())
        stop();
}

XServer::~XServer()
{
    stop();
}

bool XServer::startServer(const Options& options)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_problem = QStringLiteral("Xvfb is not installed");
        return false;
    }
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    // Standard output stays open because the display number arrives there.
    m_server->setStandardErrorFile(QProcess::nullDevice());
    // -displayfd 1: Xvfb chooses a free display and writes its number to standard output once
    // it accepts connections.
    m_server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(options.width).arg(options.height),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server->waitForStarted(kStartTimeoutMs)) {
        m_problem = QStringLiteral("Xvfb did not start: ") + m_server->errorString();
        m_server.reset();
        return false;
    }
    QByteArray out;
    QDeadlineTimer deadline(kStartTimeoutMs);
    // Reads until a full line, the deadline, or Xvfb's exit. For example, output "99\n" trims to
    // 99 and gives ":99".
    while (!out.contains('\n') && !deadline.hasExpired() && m_server->state() == QProcess::Running) {
        // Clamped to at least 1 ms, so the wait never receives 0, or the -1 that means no timeout.
        m_server->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        out += m_server->readAllStandardOutput();
    }
    bool ok = false;
    // Empty output (timeout or Xvfb exited) or non-numeric text fails here, and the server is
    // stopped.
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        m_problem = QStringLiteral("Xvfb reported no display number");
        stopProcess(m_server.get());
        m_server.reset();
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);
    return true;
}

bool XServer::startWindowManager()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_problem = QStringLiteral("openbox is not installed");
        return false;
    }
    // Owned until stop(), which deletes the folder with rc.xml and the theme.
    m_configDir = std::make_unique<QTemporaryDir>();
    const QString rc = m_configDir->filePath(QStringLiteral("rc.xml"));
    QFile file(rc);
    if (!file.open(QIODevice::WriteOnly) || file.write(kOpenboxConfig) < 0) {
        m_problem = QStringLiteral("cannot write the openbox configuration");
        return false;
    }
    file.close();
    // Openbox ends at once when it finds no theme, and it looks for themes only in the data
    // folders, where the tests keep none of the system's. An empty theme file is a whole theme:
    // every setting has a default.
    const QString theme = m_configDir->filePath(QStringLiteral("themes/Plain/openbox-3"));
    // Opening for writing creates the empty themerc; the temporary QFile closes it when destroyed.
    if (!QDir().mkpath(theme) || !QFile(theme + QStringLiteral("/themerc")).open(QIODevice::WriteOnly)) {
        m_problem = QStringLiteral("cannot write the openbox theme");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces the data folders with only this one, so openbox finds the Plain theme named in
    // rc.xml.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_configDir->path());
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(environment);
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->setStandardErrorFile(QProcess::nullDevice());
    m_windowManager->start(openbox, {QStringLiteral("--config-file"), rc});
    // Partly started state is not cleaned here; the constructor's stop() does it.
    if (!m_windowManager->waitForStarted(kStartTimeoutMs)) {
        m_problem = QStringLiteral("openbox did not start");
        return false;
    }
    // Openbox is ready once it announces itself on the root window (EWMH supporting-WM check).
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    QDeadlineTimer deadline(kStartTimeoutMs);
    // Polls every 50 ms until the root window carries the supporting-WM property; the loop ends
    // early if openbox exits.
    while (!deadline.hasExpired() && m_windowManager->state() == QProcess::Running) {
        // With no xprop there is nothing to probe, so a fixed half-second pause stands in for
        // readiness.
        if (xprop.isEmpty()) {
            QThread::msleep(500);
            return true;
        }
        QProcess probe;
        probe.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (probe.waitForFinished(kStopTimeoutMs) && probe.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(50);
    }
    m_problem = QStringLiteral("openbox did not take over the display");
    return false;
}

// The window manager goes first, since it is a client of the server.
void XServer::stop()
{
    stopProcess(m_windowManager.get());
    m_windowManager.reset();
    stopProcess(m_server.get());
    m_server.reset();
    m_configDir.reset();
    // A non-empty display means the constructor saved and overwrote the variables, so only then
    // are they restored.
    if (!m_display.isEmpty()) {
        restore("DISPLAY", m_hadDisplay, m_savedDisplay);
        restore("XDG_SESSION_TYPE", m_hadSessionType, m_savedSessionType);
    }
    m_display.clear();
}

} // namespace pelko::test
