#include "AccessibilityDesktop.h"

#include "support/EventWait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

namespace pelko::test {

namespace {
const char* const kLauncher = "/usr/libexec/at-spi-bus-launcher";
} // namespace

AccessibilityDesktop::AccessibilityDesktop()
{
    if (!m_x.isRunning()) {
        m_problem = m_x.problem();
        return;
    }
    if (m_bus.address.isEmpty()) {
        m_problem = "dbus-daemon is not installed or did not start";
        return;
    }
    if (!QFileInfo(QString::fromLatin1(kLauncher)).isExecutable()) {
        m_problem = "at-spi2-core is not installed";
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The memory backend keeps GSettings values inside the launcher process, so the user's stored
    // settings are neither read nor changed.
    env.insert("GSETTINGS_BACKEND", "memory");
    // The launcher reads the desktop's accessibility settings from the system's schemas.
    env.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    m_launcher.setProcessEnvironment(env);
    m_launcher.start(QString::fromLatin1(kLauncher), {"--launch-immediately", "--a11y=1"});
    // Waits up to 20 seconds for org.a11y.Bus to appear on the session bus, or for the launcher to
    // exit. Checking for exit reports a launcher that died at once, instead of after the full
    // wait.
    const bool registered = processEventsUntil(
        [this] {
            return m_launcher.state() == QProcess::NotRunning
                   || QDBusConnection::sessionBus().interface()->isServiceRegistered("org.a11y.Bus").value();
        },
        20000);
    // Both a timeout and an exit count as failure, and the launcher's standard error goes into the
    // message.
    if (!registered || m_launcher.state() == QProcess::NotRunning)
        m_problem = "the accessibility bus launcher did not start: " + QString::fromLocal8Bit(m_launcher.readAllStandardError());
}

AccessibilityDesktop::~AccessibilityDesktop()
{
    if (m_launcher.state() != QProcess::NotRunning) {
        m_launcher.terminate();
        // The launcher is asked to terminate and given 5 seconds, then killed. The second wait
        // collects it after a kill.
        if (!m_launcher.waitForFinished(5000))
            m_launcher.kill();
        m_launcher.waitForFinished(5000);
    }
}

} // namespace pelko::test
