/*
 * Starts a private dbus-daemon from a configuration written into its own temporary folder, reads
 * the address the daemon prints, and exports it as the session bus address; the destructor stops
 * the daemon. When the daemon is missing, fails to start or prints no line in time, the
 * constructor returns early with address empty and leaves the environment as it was.
 */
#include "support/PrivateBus.h"

#include "support/EventWait.h"

#include <QFile>
#include <QStandardPaths>

#include <cstdlib>

namespace pelko::test {

namespace {

// @FOLDER@ is replaced with the bus folder's path before the file is written, and the policy lets
// any client own any name and send to any destination.
const char* const kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@FOLDER@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return;
    const QString config = m_dir.file(QStringLiteral("bus.conf"));
    // The socket goes into the bus's own folder, which is removed with it: dbus-daemon leaves
    // the socket file behind when it is stopped.
    writeFile(config, QByteArray(kBusConfig).replace("@FOLDER@", QFile::encodeName(m_dir.path())));
    // --nofork keeps the daemon as this QProcess's own child, so the destructor's terminate()
    // reaches it; --print-address=1 writes the address to standard output.
    m_bus.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(10000))
        return;
    QByteArray said;
    // Reads until a whole line has arrived or 20 seconds pass, because the address is one line and
    // a partial read would give a cut-off address.
    processEventsUntil([&] {
        m_bus.waitForReadyRead(50);
        said += m_bus.readAllStandardOutput();
        return said.contains('\n');
    }, 20000);
    // Trimming drops the newline that ended the line.
    address = said.trimmed();
    if (!address.isEmpty())
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
}

PrivateBus::~PrivateBus()
{
    // Nothing to stop when the daemon never started or has already ended.
    if (m_bus.state() == QProcess::NotRunning)
        return;
    m_bus.terminate();
    // SIGTERM first; only if the daemon has not ended after 10 seconds is it killed.
    if (!m_bus.waitForFinished(10000)) {
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }
}

} // namespace pelko::test
