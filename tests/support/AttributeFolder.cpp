/*
 * Gives tests a folder whose files keep user extended attributes, without mounting anything the
 * host can see. The constructor saves this thread's mount namespace, unshares into a new one and
 * marks every mount private. It then mounts a small tmpfs under a temporary folder and probes it
 * with a real attribute. If tmpfs keeps none, mountImage builds and loop-mounts an ext4 image
 * instead. Success sets `path`, and any failure leaves `path` unset and explains itself in
 * `problem`. The destructor detaches the mount and returns the thread to its saved namespace.
 */
#include "support/AttributeFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace pelko::test {
namespace {

QString systemError(const char* what)
{
    // errno must be read before anything else runs, so this is called right after the failing
    // call.
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Whether a file in `folder` takes and gives back a user attribute.
bool keepsUserAttributes(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.probe"));
    const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    char value[2] = {};
    // The probe must read back exactly one byte equal to '1'; the second zero byte keeps the
    // buffer terminated.
    const bool kept = ::setxattr(probe.constData(), "user.probe", "1", 1, 0) == 0
                      && ::getxattr(probe.constData(), "user.probe", value, 1) == 1 && value[0] == '1';
    ::unlink(probe.constData());
    return kept;
}

// A tool from the system's folders; tests run with a PATH of their own.
QString systemTool(const QString& name)
{
    // Only system folders are searched, because the tests' own PATH may not list them.
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                 QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

} // namespace

AttributeFolder::AttributeFolder()
{
    m_mountPoint = m_dir.file(QStringLiteral("mounted"));
    QDir().mkpath(m_mountPoint);
    const QByteArray point = QFile::encodeName(m_mountPoint);
    // This descriptor is kept open so that the destructor can return the thread to this namespace
    // with setns.
    m_formerNamespace = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (m_formerNamespace < 0) {
        problem = systemError("cannot open this thread's mount namespace");
        return;
    }
    // A namespace of this thread's own, in which no mount reaches the host's.
    if (::unshare(CLONE_NEWNS) != 0) {
        problem = systemError("a private mount namespace needs root");
        ::close(m_formerNamespace);
        m_formerNamespace = -1;
        return;
    }
    // Without MS_PRIVATE on every mount, the tmpfs mounted below could propagate to the host
    // through shared mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        problem = systemError("cannot make the mounts private");
        return;
    }
    if (::mount("pelko-test", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0700") != 0) {
        problem = systemError("cannot mount a tmpfs");
        return;
    }
    m_mounted = true;
    // This unmounts the tmpfs before the ext4 image is mounted on the same point.
    if (!keepsUserAttributes(m_mountPoint)) {
        ::umount2(point.constData(), MNT_DETACH);
        m_mounted = false;
        if (!mountImage())
            return;
    }
    path = m_mountPoint;
}

// An ext4 image in the temporary folder, mounted through a loop device by mount(8), which runs
// in this thread's namespace because this thread starts it.
bool AttributeFolder::mountImage()
{
    const QString mkfs = systemTool(QStringLiteral("mkfs.ext4"));
    const QString mount = systemTool(QStringLiteral("mount"));
    if (mkfs.isEmpty() || mount.isEmpty()) {
        problem = QStringLiteral("tmpfs keeps no user attributes here, and mkfs.ext4 or mount is not installed");
        return false;
    }
    const QString image = m_dir.file(QStringLiteral("attributes.ext4"));
    const auto run = [&](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        // The channels are merged, so the message carries the tool's stdout and stderr together.
        problem = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
        return false;
    };
    // -F lets mkfs.ext4 format a plain file; user_xattr asks the loop mount for user attributes.
    if (!run(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), image, QStringLiteral("8M")})
        || !run(mount, {QStringLiteral("-o"), QStringLiteral("loop,user_xattr"), image, m_mountPoint}))
        return false;
    // This is set before the probe, so the destructor unmounts the image even when the probe
    // fails.
    m_mounted = true;
    if (!keepsUserAttributes(m_mountPoint)) {
        problem = QStringLiteral("neither tmpfs nor an ext4 image keeps user attributes here");
        return false;
    }
    return true;
}

AttributeFolder::~AttributeFolder()
{
    // MNT_DETACH lets the unmount succeed even if files in the folder are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    if (m_formerNamespace >= 0) {
        ::setns(m_formerNamespace, CLONE_NEWNS);
        ::close(m_formerNamespace);
    }
}

} // namespace pelko::test
