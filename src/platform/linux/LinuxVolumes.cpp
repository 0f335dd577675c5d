/*
 * Lists mounted volumes and ejects them through UDisks2 on D-Bus. mounted() runs scan() on a
 * detached thread that shares a Listing with the service, and waits at most listWaitMs for the
 * result; when the scan is late, or one is still running, it returns the previous listing. scan()
 * takes file systems from UDisks2's GetManagedObjects reply, or parses the mountinfo file when no
 * reply comes, then adds capacities by statvfs. eject() starts an Ejection that chains
 * asynchronous UDisks2 calls and reports through its callback.
 */
#include "platform/linux/LinuxVolumes.h"

#include "core/util/Log.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/MountInfo.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMetaObject>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace pelko {

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString kBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kEncrypted = QStringLiteral("org.freedesktop.UDisks2.Encrypted");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");
// UDisks2 uses the root path "/" as the object path that names no object.
const QString kNoObject = QStringLiteral("/");

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// A file system UDisks2 has mounted, with what the volume list and ejecting need of its block
// device and drive.
struct UDisksMount {
    QString block;   // object path of the block device
    QString mountPoint;
    QString label;
    bool ignore = false;
    bool system = false;
    QString backing; // the encrypted container it is unlocked from, or "/"
    QString drive;   // "/" when the device belongs to no drive (a loop device, say)
    bool ejectable = false;
    bool removable = false;
    bool canPowerOff = false;
};

QString objectPath(const QVariant& value)
{
    // A value that is not an object path also maps to "/", so callers test against kNoObject
    // alone.
    return value.canConvert<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path() : kNoObject;
}

// MountPoints is an array of NUL-terminated byte strings.
QStringList mountPointsOf(const QVariant& value)
{
    QByteArrayList raw;
    // A value still in wire form is a QDBusArgument; otherwise it is already a list of byte
    // arrays.
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> raw;
    else
        raw = value.value<QByteArrayList>();
    QStringList points;
    for (QByteArray point : raw) {
        if (point.endsWith('\0'))
            point.chop(1);
        if (!point.isEmpty())
            points << QFile::decodeName(point);
    }
    return points;
}

std::optional<ManagedObjects> managedObjectsOf(const QDBusMessage& reply)
{
    // An error reply, or one without the expected dictionary, gives nullopt, which callers treat
    // as no answer from UDisks2.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || !reply.arguments().first().canConvert<QDBusArgument>())
        return std::nullopt;
    ManagedObjects objects;
    reply.arguments().first().value<QDBusArgument>() >> objects;
    return objects;
}

// Every mounted file system of the tree, in object path order, at the mount point that counts
// for the user: the first one in a user location, else the first one.
std::vector<UDisksMount> mountsOf(const ManagedObjects& objects, const QString& user)
{
    std::vector<UDisksMount> mounts;
    // QMap keeps its keys sorted, which gives the object path order.
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const Interfaces& interfaces = object.value();
        if (!interfaces.contains(kFilesystem) || !interfaces.contains(kBlock))
            continue;
        const QStringList points = mountPointsOf(interfaces[kFilesystem].value(QStringLiteral("MountPoints")));
        if (points.isEmpty())
            continue;
        const QVariantMap& block = interfaces[kBlock];
        UDisksMount mount{.block = object.key().path(),
                          .mountPoint = points.first(),
                          .label = block.value(QStringLiteral("IdLabel")).toString(),
                          .ignore = block.value(QStringLiteral("HintIgnore")).toBool(),
                          .system = block.value(QStringLiteral("HintSystem")).toBool(),
                          .backing = objectPath(block.value(QStringLiteral("CryptoBackingDevice"))),
                          .drive = objectPath(block.value(QStringLiteral("Drive")))};
        for (const QString& point : points) {
            // If the first point lies outside the user's locations and a later one inside, the
            // later one is kept.
            if (MountInfo::isUserLocation(point, user)) {
                mount.mountPoint = point;
                break;
            }
        }
        // An unlocked container's own device belongs to no drive; its backing device does.
        if (mount.drive == kNoObject && mount.backing != kNoObject)
            mount.drive = objectPath(objects.value(QDBusObjectPath(mount.backing)).value(kBlock).value(QStringLiteral("Drive")));
        // A drive of "/" or one missing from the tree gives an empty map, so all three drive flags
        // stay false.
        const QVariantMap drive = objects.value(QDBusObjectPath(mount.drive)).value(kDrive);
        mount.ejectable = drive.value(QStringLiteral("Ejectable")).toBool();
        mount.removable = drive.value(QStringLiteral("Removable")).toBool() || drive.value(QStringLiteral("MediaRemovable")).toBool();
        mount.canPowerOff = drive.value(QStringLiteral("CanPowerOff")).toBool();
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

QString lastComponent(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString last = clean.mid(clean.lastIndexOf(u'/') + 1);
    // "/media/u/Stick/" cleans to "/media/u/Stick" and gives "Stick"; "/" has nothing after its
    // slash and is returned whole.
    return last.isEmpty() ? clean : last;
}

void readCapacity(MountedVolume& volume)
{
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(volume.path).constData(), &fs) != 0)
        return;
    // Counts are in f_frsize units, or f_bsize when that is zero: 1000 available blocks of 4096
    // bytes give 4096000 bytes.
    const auto unit = static_cast<qint64>(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
    volume.available = static_cast<qint64>(fs.f_bavail) * unit;
    volume.total = static_cast<qint64>(fs.f_blocks) * unit;
}

// The errors that mean nothing on this bus can answer for UDisks2.
bool meansNoService(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::NoNetwork:
        return true;
    default:
        return false;
    }
}

QString messageOf(const QDBusError& error)
{
    return error.message().isEmpty() ? error.name() : error.message();
}

QString processUser()
{
    // USER wins; the password entry of the real user id is the fallback, and neither gives an
    // empty string.
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty())
        return user;
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

struct ScanInput {
    std::optional<QDBusConnection> bus;
    QString mountInfoFile;
    QString sysfs;
    QString user;
};

std::vector<MountedVolume> scan(ScanInput input)
{
    std::vector<MountedVolume> volumes;
    std::optional<ManagedObjects> objects;
    if (input.bus && input.bus->isConnected()) {
        const QDBusMessage call = QDBusMessage::createMethodCall(kService, kRoot, kObjectManager, QStringLiteral("GetManagedObjects"));
        // A blocking call bounded by kListCallTimeoutMs, made on the scanning thread, not the
        // caller's.
        const QDBusMessage reply = input.bus->call(call, QDBus::Block, LinuxVolumes::kListCallTimeoutMs);
        objects = managedObjectsOf(reply);
        // Errors meaning no UDisks2 on the bus go unlogged; any failure falls back to mountinfo. A
        // reply listing no file systems is no failure: it gives an empty list.
        if (!objects && !meansNoService(QDBusError(reply)))
            qCInfo(pelkoLog, "UDisks2 did not list the drives: %s", qUtf8Printable(QDBusError(reply).message()));
    }
    // No D-Bus work past this point: a statvfs that hangs must not hold the connection.
    input.bus.reset();
    if (objects) {
        for (const UDisksMount& mount : mountsOf(*objects, input.user)) {
            // Volumes UDisks2 hints to ignore are dropped, and system volumes are kept only at a
            // user location.
            if (mount.ignore || (mount.system && !MountInfo::isUserLocation(mount.mountPoint, input.user)))
                continue;
            volumes.push_back(MountedVolume{.path = mount.mountPoint,
                                            .name = mount.label.isEmpty() ? lastComponent(mount.mountPoint) : mount.label,
                                            .ejectable = mount.ejectable,
                                            .removable = mount.removable});
        }
    } else {
        QFile file(input.mountInfoFile);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        for (const MountInfoEntry& entry : MountInfo::userMounts(MountInfo::parse(text), input.user))
            volumes.push_back(MountedVolume{.path = entry.mountPoint,
                                            .name = lastComponent(entry.mountPoint),
                                            .removable = LinuxVolumes::isRemovableDevice(input.sysfs, entry.device)});
    }
    for (MountedVolume& volume : volumes)
        readCapacity(volume);
    return volumes;
}

} // namespace

// The newest complete listing, shared with the listing thread, which may outlive the service.
struct LinuxVolumes::Listing {
    std::mutex mutex;
    std::condition_variable finished;
    bool running = false;
    // Counts finished scans; a waiter waits until the count leaves the value it saw, which a
    // spurious wake-up cannot fake.
    quint64 completed = 0;
    std::vector<MountedVolume> last;
};

LinuxVolumes::LinuxVolumes() : LinuxVolumes(Options{}) {}

LinuxVolumes::LinuxVolumes(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_listing(std::make_shared<Listing>())
{
    if (m_options.user.isEmpty())
        m_options.user = processUser();
}

LinuxVolumes::~LinuxVolumes() = default;

bool LinuxVolumes::isRemovableDevice(const QString& sysfs, const QString& device)
{
    // The sysfs entry is a link resolved to the device's folder; a missing entry gives an empty
    // path and counts as not removable.
    const QString node = QFileInfo(sysfs + QStringLiteral("/dev/block/") + device).canonicalFilePath();
    if (node.isEmpty())
        return false;
    // A partition's flag is its disk's, the folder above it.
    const QString disk = QFileInfo::exists(node + QStringLiteral("/partition")) ? QFileInfo(node).path() : node;
    QFile flag(disk + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1")
        return true;
    // Without a removable flag of 1, a disk under a usb folder in its sysfs path still counts.
    return disk.contains(QStringLiteral("/usb"));
}

std::vector<MountedVolume> LinuxVolumes::mounted()
{
    std::shared_ptr<Listing> listing = m_listing;
    std::unique_lock lock(listing->mutex);
    // A running scan, perhaps stuck in statvfs, gets no second one beside it: the last complete
    // listing returns at once.
    if (listing->running)
        return listing->last;
    listing->running = true;
    const quint64 before = listing->completed;
    ScanInput input{.bus = m_options.bus, .mountInfoFile = m_options.mountInfoFile, .sysfs = m_options.sysfs, .user = m_options.user};
    // Detached so a stuck scan never blocks the caller; it captures the listing, not this, so it
    // may finish after the service is gone.
    std::thread([listing, input = std::move(input)]() mutable {
        std::vector<MountedVolume> volumes = scan(std::move(input));
        {
            // This blocks until wait_for below releases the mutex, so the update cannot slip in
            // between the check and the wait.
            const std::lock_guard done(listing->mutex);
            listing->last = std::move(volumes);
            listing->running = false;
            ++listing->completed;
        }
        listing->finished.notify_all();
    }).detach();
    // On time-out the stale listing is returned, and the late scan's result serves the next call.
    if (!listing->finished.wait_for(lock, std::chrono::milliseconds(m_options.listWaitMs),
                                    [&] { return listing->completed != before; }))
        qCInfo(pelkoLog, "Listing the mounted drives takes longer than %d ms; showing the last list", m_options.listWaitMs);
    return listing->last;
}

// One eject: find the file system mounted at the path, unmount it, lock its container, eject or
// power off its drive. Each step is one asynchronous call; the first refusal ends it.
class LinuxVolumes::Ejection final : public QObject {
public:
    // Parented to the service, so a pending ejection is deleted with it; the path is cleaned so
    // "/media/u/Stick/" matches "/media/u/Stick".
    Ejection(LinuxVolumes& owner, QString path, Ejected done)
        : QObject(&owner), m_bus(owner.m_options.bus), m_user(owner.m_options.user), m_path(QDir::cleanPath(path)),
          m_done(std::move(done))
    {
    }

    void start()
    {
        if (!m_bus.isConnected()) {
            // Queued so the callback never runs inside eject() itself, even when the answer is
            // known at once.
            QMetaObject::invokeMethod(this, [this] { finish(ejectUnavailableReason()); }, Qt::QueuedConnection);
            return;
        }
        call(kRoot, kObjectManager, QStringLiteral("GetManagedObjects"), false, [this](const QDBusMessage& reply) {
            const std::optional<ManagedObjects> objects = managedObjectsOf(reply);
            // An unreadable reply yields no mounts and ends in the "nothing mounted" message;
            // error replies never get here, as call() finishes on them.
            for (const UDisksMount& mount : objects ? mountsOf(*objects, m_user) : std::vector<UDisksMount>{}) {
                // Only the mount point mountsOf chose is compared, so another mount point of the
                // same file system does not match.
                if (QDir::cleanPath(mount.mountPoint) == m_path) {
                    m_mount = mount;
                    unmount();
                    return;
                }
            }
            finish(QStringLiteral("Nothing the system can eject is mounted at %1.").arg(m_path));
        });
    }

private:
    void unmount()
    {
        // Reaching this callback means the unmount succeeded; an unlocked container is locked
        // before its drive is touched.
        call(m_mount.block, kFilesystem, QStringLiteral("Unmount"), true, [this](const QDBusMessage&) {
            if (m_mount.backing == kNoObject)
                ejectDrive();
            else
                call(m_mount.backing, kEncrypted, QStringLiteral("Lock"), true, [this](const QDBusMessage&) { ejectDrive(); });
        });
    }

    void ejectDrive()
    {
        const auto done = [this](const QDBusMessage&) { finish(std::nullopt); };
        // Eject is preferred to power off; a device without a drive, like a loop device, ends
        // after unmounting and locking.
        if (m_mount.drive == kNoObject)
            finish(std::nullopt);
        else if (m_mount.ejectable)
            call(m_mount.drive, kDrive, QStringLiteral("Eject"), true, done);
        else if (m_mount.canPowerOff)
            call(m_mount.drive, kDrive, QStringLiteral("PowerOff"), true, done);
        else
            finish(std::nullopt); // unmounted; the drive itself takes no command
    }

    // UDisks2's methods take an options dictionary; an empty one asks for the default behaviour.
    void call(const QString& object, const QString& interface, const QString& method, bool withOptions,
              std::function<void(const QDBusMessage&)> next)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, object, interface, method);
        if (withOptions)
            message << QVariantMap();
        // State-changing calls get kEjectCallTimeoutMs, the GetManagedObjects lookup
        // kListCallTimeoutMs.
        const int timeout = withOptions ? kEjectCallTimeoutMs : kListCallTimeoutMs;
        callAsync(m_bus, message, timeout, this, [this, method, next](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage) {
                const QDBusError error(reply);
                qCInfo(pelkoLog, "UDisks2 refused %s: %s", qUtf8Printable(method), qUtf8Printable(messageOf(error)));
                // An error meaning UDisks2 is absent reports the general unavailable reason; any
                // other passes on UDisks2's message, or its name when the message is empty.
                finish(meansNoService(error) ? ejectUnavailableReason() : messageOf(error));
                return;
            }
            next(reply);
        });
    }

    void finish(const std::optional<QString>& error)
    {
        if (m_done)
            m_done(error);
        // deleteLater frees the ejection only once control is back in the event loop, so the reply
        // handler that called finish() completes first.
        deleteLater();
    }

    QDBusConnection m_bus;
    QString m_user;
    QString m_path;
    Ejected m_done;
    UDisksMount m_mount;
};

// The ejection owns itself from here: finish() deletes it, and its parent is the service.
void LinuxVolumes::eject(const QString& path, Ejected done)
{
    (new Ejection(*this, path, std::move(done)))->start();
}

} // namespace pelko
