// The drives through UDisks2, against an object tree of our own served on a private bus from a
// thread of its own (as the real service answers from its own process), and the fallback to the
// kernel's mount table where no UDisks2 answers.
#include "platform/linux/LinuxVolumes.h"

#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace pelko {
namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// The UDisks2 names the fake serves: the bus service, the object manager's root path, and the
// three interfaces the tree uses.
const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");

// Builds object paths in UDisks2's layout, with block devices and drives in separate subtrees of
// the root.
QString blockPath(const char* name) { return kRoot + QStringLiteral("/block_devices/") + QLatin1String(name); }
QString drivePath(const char* name) { return kRoot + QStringLiteral("/drives/") + QLatin1String(name); }

// The service's side: answers GetManagedObjects with `tree`, records every other call and
// answers it, or refuses it with the error set for its method. Lives on the serving thread.
class FakeUDisks final : public QDBusVirtualObject {
public:
    // One recorded method call: the object path it went to and the method name. Listing calls are
    // never recorded.
    struct Call {
        QString path;
        QString member;
        bool operator==(const Call&) const = default;
    };
    // A D-Bus error name and message, sent for a method instead of an empty reply.
    struct Refusal {
        QString name;
        QString message;
    };

    // Every member takes m_mutex, because the test thread calls these while handleMessage runs on
    // the serving thread.
    void setTree(ManagedObjects tree)
    {
        const std::lock_guard lock(m_mutex);
        m_tree = std::move(tree);
    }
    void refuse(const QString& member, Refusal refusal)
    {
        const std::lock_guard lock(m_mutex);
        m_refusals.insert(member, refusal);
    }
    // Drops the refusals and recorded calls but keeps the tree, so each case starts from the same
    // listing.
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_refusals.clear();
        m_calls.clear();
    }
    // Returns a copy taken under the lock, so the caller can read it while the serving thread
    // keeps recording.
    std::vector<Call> calls()
    {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }
    // While held, the listing is not answered; release() answers it.
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    // Answers each held listing on the connection that handleMessage stored. A release with
    // nothing held sends nothing.
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        for (const QDBusMessage& message : m_held)
            m_connection->send(listing(message));
        m_held.clear();
    }

    // Offers no introspection data; the client calls methods by name.
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const std::lock_guard lock(m_mutex);
        // Keeps the connection so that release(), called from the test thread, can answer held
        // listings later.
        m_connection = connection;
        if (message.member() == QLatin1String("GetManagedObjects")) {
            // GetManagedObjects is answered only at the root path; returning false on any other
            // path leaves the message unhandled.
            if (message.path() != kRoot)
                return false;
            if (m_holding)
                m_held.push_back(message);
            else
                connection.send(listing(message));
            return true;
        }
        // Every other method on any path below the root is recorded, whatever its arguments. It is
        // answered with an empty reply, or with the refusal set for its name.
        m_calls.push_back(Call{message.path(), message.member()});
        const auto refusal = m_refusals.constFind(message.member());
        connection.send(refusal == m_refusals.cend() ? message.createReply()
                                                     : message.createErrorReply(refusal->name, refusal->message));
        return true;
    }

private:
    QDBusMessage listing(const QDBusMessage& message) const
    {
        // Sends the whole tree as one value of the registered ManagedObjects type, which QtDBus
        // marshals as a{oa{sa{sv}}}.
        return message.createReply(QVariant::fromValue(m_tree));
    }

    std::mutex m_mutex;
    ManagedObjects m_tree;
    QHash<QString, Refusal> m_refusals;
    std::vector<Call> m_calls;
    bool m_holding = false;
    std::vector<QDBusMessage> m_held;
    // Empty until the first message arrives.
    std::optional<QDBusConnection> m_connection;
};

// A private bus with the fake UDisks2 on it (when `withService`) and the client's connection.
class UDisksBus {
public:
    // The meta types must be registered before any tree is marshalled or any reply is read. If the
    // private bus did not start, nothing else is set up and running() reports false.
    explicit UDisksBus(bool withService = true)
    {
        qDBusRegisterMetaType<QByteArrayList>();
        qDBusRegisterMetaType<Interfaces>();
        qDBusRegisterMetaType<ManagedObjects>();
        if (m_bus.address.isEmpty())
            return;
        m_serving.start();
        if (withService) {
            // The service has its own named connection, separate from the client's, so calls
            // travel over the bus as they would between processes.
            QDBusConnection service = QDBusConnection::connectToBus(QString::fromLatin1(m_bus.address), QStringLiteral("fake-udisks"));
            EXPECT_TRUE(service.registerVirtualObject(kRoot, &fake, QDBusConnection::SubPath));
            EXPECT_TRUE(service.registerService(kService));
            // Registered first, so that what the connection attaches to it moves along.
            fake.moveToThread(&m_serving);
        }
        // The connection names are fixed, and the destructor disconnects by these same names.
        client = QDBusConnection::connectToBus(QString::fromLatin1(m_bus.address), QStringLiteral("volumes-client"));
    }
    // Both connections are closed first, and only then is the serving thread stopped and joined.
    ~UDisksBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("volumes-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-udisks"));
        m_serving.quit();
        m_serving.wait();
    }
    // Needs both a bus address and a connected client; the fixture skips its tests through
    // PELKO_REQUIRE when this is false.
    bool running() const { return !m_bus.address.isEmpty() && client.isConnected(); }

    FakeUDisks fake;
    // Until it is assigned, client refers to a connection name that is never opened, so
    // isConnected() is false.
    QDBusConnection client{QStringLiteral("volumes-client-none")};

private:
    test::PrivateBus m_bus;
    QThread m_serving;
};

// Block properties as UDisks2 lists them. A Drive or CryptoBackingDevice of "/" is the D-Bus
// object path for no object.
QVariantMap block(const QString& drive, const QString& label, bool system, bool ignore = false)
{
    return {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(drive))},
            {QStringLiteral("IdLabel"), label},
            {QStringLiteral("HintSystem"), system},
            {QStringLiteral("HintIgnore"), ignore},
            {QStringLiteral("CryptoBackingDevice"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))}};
}

// UDisks2 gives mount points as byte arrays ending in a NUL byte, so each point is encoded and
// terminated the same way here.
QVariantMap filesystem(const QStringList& mountPoints)
{
    QByteArrayList raw;
    for (const QString& point : mountPoints)
        raw << QFile::encodeName(point) + '\0';
    return {{QStringLiteral("MountPoints"), QVariant::fromValue(raw)}};
}

// The four drive flags. Removable and MediaRemovable are set separately, so each tree entry picks
// its own combination.
QVariantMap drive(bool ejectable, bool removable, bool mediaRemovable, bool canPowerOff)
{
    return {{QStringLiteral("Ejectable"), ejectable},
            {QStringLiteral("Removable"), removable},
            {QStringLiteral("MediaRemovable"), mediaRemovable},
            {QStringLiteral("CanPowerOff"), canPowerOff}};
}

// An internal disk with the system and a data partition, a USB stick, an optical disc, an
// unlocked encrypted USB disk, a snap's loop device, an unmounted partition and a disk mounted
// twice.
struct Tree {
    // These folders lie under a real temporary directory, so their free space can be measured.
    // data and backup are paths that do not exist, and no capacity is expected for them.
    test::TempDir media;
    QString stick = media.file(QStringLiteral("STICK"));
    QString disc = media.file(QStringLiteral("Disc 1"));
    QString secret = media.file(QStringLiteral("secret"));
    QString data = QStringLiteral("/mnt/pelko-test-absent/data");
    QString backup = QStringLiteral("/media/tester/backup");

    ManagedObjects objects() const
    {
        // Creates the real mount folders each time the tree is built.
        for (const QString& folder : {stick, disc, secret})
            EXPECT_TRUE(QDir().mkpath(folder));
        ManagedObjects tree;
        const auto add = [&tree](const QString& path, Interfaces interfaces) { tree.insert(QDBusObjectPath(path), interfaces); };
        const QString internal = drivePath("Samsung_SSD");
        add(internal, {{kDrive, drive(false, false, false, false)}});
        // The root file system, marked system; it is expected to be left out of the listing.
        add(blockPath("nvme0n1p2"), {{kBlock, block(internal, QString(), true)}, {kFilesystem, filesystem({QStringLiteral("/")})}});
        // Also marked system, yet expected in the listing, with no capacity because its path does
        // not exist.
        add(blockPath("nvme0n1p3"), {{kBlock, block(internal, QStringLiteral("Data"), true)}, {kFilesystem, filesystem({data})}});
        const QString usb = drivePath("SanDisk_Cruzer");
        add(usb, {{kDrive, drive(false, true, false, true)}});
        add(blockPath("sdb1"), {{kBlock, block(usb, QStringLiteral("STICK"), false)}, {kFilesystem, filesystem({stick})}});
        const QString optical = drivePath("HL_DT_ST_DVD");
        add(optical, {{kDrive, drive(true, false, true, false)}});
        add(blockPath("sr0"), {{kBlock, block(optical, QString(), false)}, {kFilesystem, filesystem({disc})}});
        const QString encrypted = drivePath("WD_Passport");
        add(encrypted, {{kDrive, drive(false, true, false, true)}});
        // The locked container has no file system. Its unlocked cleartext device points back to it
        // through CryptoBackingDevice and has no drive of its own, so eject must reach the drive
        // through the container.
        add(blockPath("sdd1"), {{kBlock, block(encrypted, QString(), false)}, {QStringLiteral("org.freedesktop.UDisks2.Encrypted"), {}}});
        QVariantMap cleartext = block(QStringLiteral("/"), QStringLiteral("Secret"), false);
        cleartext.insert(QStringLiteral("CryptoBackingDevice"), QVariant::fromValue(QDBusObjectPath(blockPath("sdd1"))));
        add(blockPath("dm_2d0"), {{kBlock, cleartext}, {kFilesystem, filesystem({secret})}});
        // A loop device with HintIgnore set, mounted under /snap.
        add(blockPath("loop3"), {{kBlock, block(QStringLiteral("/"), QString(), false, true)},
                                 {kFilesystem, filesystem({QStringLiteral("/snap/core/1")})}});
        // On the same drive as the stick, but with an empty list of mount points.
        add(blockPath("sdc1"), {{kBlock, block(usb, QStringLiteral("Unmounted"), false)}, {kFilesystem, filesystem({})}});
        // One device with no drive and two mount points. The point under /media/tester is the one
        // expected in the listing, named after its folder.
        add(blockPath("sde1"), {{kBlock, block(QStringLiteral("/"), QString(), false)},
                                {kFilesystem, filesystem({QStringLiteral("/srv/backup"), backup})}});
        return tree;
    }
};

// The mount table and sysfs point at paths that do not exist, so only UDisks2 supplies volumes
// unless a mount table is passed. The user name matches the /media/tester paths.
LinuxVolumes::Options optionsOn(const QDBusConnection& bus, const QString& mountInfo = QStringLiteral("/nonexistent"))
{
    return LinuxVolumes::Options{.bus = bus, .mountInfoFile = mountInfo, .sysfs = QStringLiteral("/nonexistent"),
                                 .user = QStringLiteral("tester"), .listWaitMs = 30000};
}

// Runs the event loop until the callback fires, for up to 60 s. The outer optional tells "no
// answer yet" apart from success, which is an empty inner optional.
std::optional<QString> ejectAndWait(LinuxVolumes& volumes, const QString& path)
{
    std::optional<std::optional<QString>> result;
    volumes.eject(path, [&](const std::optional<QString>& error) { result = error; });
    EXPECT_TRUE(test::processEventsUntil([&] { return result.has_value(); }, 60000)) << path.toStdString();
    // On a timeout this returns the text "no answer", which no case expects.
    return result.value_or(QStringLiteral("no answer"));
}

// The tree served by the fake UDisks2 on a private bus.
class LinuxVolumesOnUDisks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips the test when the private bus did not come up.
        PELKO_REQUIRE(bus.running(), QStringLiteral("dbus-daemon is not installed or did not start"));
        bus.fake.setTree(tree.objects());
    }

    UDisksBus bus;
    Tree tree;
};

TEST_F(LinuxVolumesOnUDisks, ListsTheDrivesUDisks2HasMounted)
{
    LinuxVolumes volumes(optionsOn(bus.client));

    struct Expected {
        QString path;
        QString name;
        bool capacity;
        bool ejectable;
        bool removable;
    };
    // In object path order; the system partition, the snap and the unmounted partition are left out.
    const std::vector<Expected> expected = {
        {tree.secret, QStringLiteral("Secret"), true, false, true},       // the drive of its container
        {tree.data, QStringLiteral("Data"), false, false, false},         // internal, but where drives go
        {tree.stick, QStringLiteral("STICK"), true, false, true},
        {tree.backup, QStringLiteral("backup"), false, false, false},     // its mount point in /media
        {tree.disc, QStringLiteral("Disc 1"), true, true, true},          // no label: the folder's name
    };
    // With the fake answering promptly, mounted() returns the listing within its 30000 ms wait.
    const std::vector<MountedVolume> listed = volumes.mounted();
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const MountedVolume& v = listed[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.path.toStdString());
        EXPECT_EQ(v.path, e.path);
        EXPECT_EQ(v.name, e.name);
        EXPECT_EQ(v.available.has_value(), e.capacity);
        EXPECT_EQ(v.total.has_value(), e.capacity);
        // Capacity is checked only where both values exist: the total is positive and available
        // space is no larger than it.
        if (v.available && v.total) {
            EXPECT_GT(*v.total, 0);
            EXPECT_LE(*v.available, *v.total);
        }
        EXPECT_EQ(v.ejectable, e.ejectable);
        EXPECT_EQ(v.removable, e.removable);
    }
}

TEST_F(LinuxVolumesOnUDisks, EjectsThroughUDisks2AndReportsItsRefusal)
{
    LinuxVolumes volumes(optionsOn(bus.client));
    using Call = FakeUDisks::Call;
    const QString busy = QStringLiteral("Error unmounting /dev/sdb1: target is busy");
    const QString noMedium = QStringLiteral("Error ejecting /dev/sr0: No medium found");

    // calls lists the method calls in the order the fake must receive them; a refused step ends
    // the sequence.
    struct Case {
        const char* name;
        QString path;
        QString refusedMember; // empty: nothing refused
        QString refusal;
        std::optional<QString> expected;
        std::vector<Call> calls;
    };
    const std::vector<Case> cases = {
        {"a stick is powered off", tree.stick, {}, {}, std::nullopt,
         {{blockPath("sdb1"), QStringLiteral("Unmount")}, {drivePath("SanDisk_Cruzer"), QStringLiteral("PowerOff")}}},
        {"a disc is ejected", tree.disc + QStringLiteral("/"), {}, {}, std::nullopt,
         {{blockPath("sr0"), QStringLiteral("Unmount")}, {drivePath("HL_DT_ST_DVD"), QStringLiteral("Eject")}}},
        {"an encrypted disk is locked first", tree.secret, {}, {}, std::nullopt,
         {{blockPath("dm_2d0"), QStringLiteral("Unmount")}, {blockPath("sdd1"), QStringLiteral("Lock")},
          {drivePath("WD_Passport"), QStringLiteral("PowerOff")}}},
        {"an internal disk is only unmounted", tree.data, {}, {}, std::nullopt, {{blockPath("nvme0n1p3"), QStringLiteral("Unmount")}}},
        {"a busy file system", tree.stick, QStringLiteral("Unmount"), busy, busy, {{blockPath("sdb1"), QStringLiteral("Unmount")}}},
        {"a drive that refuses", tree.disc, QStringLiteral("Eject"), noMedium, noMedium,
         {{blockPath("sr0"), QStringLiteral("Unmount")}, {drivePath("HL_DT_ST_DVD"), QStringLiteral("Eject")}}},
        {"nothing mounted there", QStringLiteral("/media/tester/gone"), {}, {},
         QStringLiteral("Nothing the system can eject is mounted at /media/tester/gone."), {}},
    };
    // Refusals and call records are reset for each case, so a refusal applies only to the case
    // that sets it.
    for (const Case& c : cases) {
        bus.fake.clear();
        if (!c.refusedMember.isEmpty())
            bus.fake.refuse(c.refusedMember, {QStringLiteral("org.freedesktop.UDisks2.Error.Failed"), c.refusal});
        // std::nullopt means success. Otherwise the error is the text shown; for a refusal it is
        // the UDisks2 message, passed through unchanged.
        EXPECT_EQ(ejectAndWait(volumes, c.path), c.expected) << c.name;
        EXPECT_EQ(bus.fake.calls(), c.calls) << c.name;
    }
}

TEST(LinuxVolumes, WithoutUDisks2ListsTheUserMountsAndCannotEject)
{
    test::TempDir dir;
    const QString mountInfo = dir.file(QStringLiteral("mountinfo"));
    // Four mounts in the kernel's mountinfo format, where \040 is an escaped space. Only the two
    // under /media/tester and /run/media/tester are expected in the listing.
    test::writeFile(mountInfo, "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
                               "30 22 8:17 / /media/tester/My\\040Stick rw - vfat /dev/sdb1 rw\n"
                               "31 22 0:40 / /mnt/ram rw - tmpfs tmpfs rw\n"
                               "32 22 0:50 / /run/media/tester/Disk rw - ext4 /dev/sdc1 rw\n");
    // Each expected entry sets only path and name and leaves capacity and flags at their defaults.
    const std::vector<MountedVolume> expected = {
        {.path = QStringLiteral("/media/tester/My Stick"), .name = QStringLiteral("My Stick")},
        {.path = QStringLiteral("/run/media/tester/Disk"), .name = QStringLiteral("Disk")},
    };
    {
        UDisksBus bus(false); // a bus on which nobody owns the name
        PELKO_REQUIRE(bus.running(), QStringLiteral("dbus-daemon is not installed or did not start"));
        LinuxVolumes volumes(optionsOn(bus.client, mountInfo));
        EXPECT_EQ(volumes.mounted(), expected);
        // With a bus but no owner of the UDisks2 name, eject fails with the reason that
        // ejectUnavailableReason() gives.
        EXPECT_EQ(ejectAndWait(volumes, expected.front().path), ejectUnavailableReason());
    }
    // No system bus at all.
    LinuxVolumes volumes(optionsOn(QDBusConnection(QStringLiteral("no-such-connection")), mountInfo));
    EXPECT_EQ(volumes.mounted(), expected);
    // With no bus at all, eject reports this fixed text.
    EXPECT_EQ(ejectAndWait(volumes, expected.front().path), QStringLiteral("Ejecting drives is not available on this system."));
}

// A listing that does not come back in time gives the last one and never a second listing at
// once; the late answer lands for the next call.
TEST_F(LinuxVolumesOnUDisks, ASlowListingDoesNotHoldTheCaller)
{
    // The fake holds every listing request, so the first mounted() call waits its 50 ms and
    // returns an empty list.
    bus.fake.hold();
    LinuxVolumes::Options options = optionsOn(bus.client);
    options.listWaitMs = 50;
    LinuxVolumes volumes(options);
    EXPECT_TRUE(volumes.mounted().empty());
    // The first request is still unanswered, so this call also returns empty at once.
    EXPECT_TRUE(volumes.mounted().empty());
    bus.fake.release();
    // After release the held answer arrives through the event loop, and a later call returns its
    // five volumes.
    EXPECT_TRUE(test::processEventsUntil([&] { return volumes.mounted().size() == 5; }, 30000));
}

} // namespace
} // namespace pelko
