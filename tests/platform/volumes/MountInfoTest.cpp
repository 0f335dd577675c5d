// The user's drives read from the kernel's mount table, where no UDisks2 runs.
#include "platform/linux/LinuxVolumes.h"
#include "platform/linux/MountInfo.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each good line maps to an entry in this order: id, parent id, major:minor, root, mount point,
// filesystem type and source. The optional fields such as shared: and master:, and both option
// lists, are dropped, and the type is the field right after " - ". A line that does not parse is
// skipped on its own and does not reject the whole table.
TEST(MountInfo, ParsesFieldsAndUndoesTheKernelsEscapes)
{
    // The kernel's octal escapes are undone in both the mount point and the source. For example,
    // \011, \012 and \134 give a tab, a newline and a backslash. "\0401" gives a space followed by
    // "1", so an escape takes exactly three digits. The last three lines fail for a missing " - ",
    // a non-numeric id and a relative mount point.
    const QByteArray text =
        "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
        "97 22 8:17 / /media/ana/My\\040Stick rw,nosuid shared:60 master:2 - vfat /dev/sdb1 rw,uid=1000\n"
        "98 22 8:33 / /mnt/tab\\011new\\012line\\134back rw - ext4 /dev/sdc1 rw\n"
        "99 22 0:50 / /mnt/nas rw - cifs //server/share\\040one rw\n"
        "100 22 8:49 /sub /mnt/\\0401 rw - ext4 /dev/sdd1 rw\n"
        "garbage line\n"
        "101 22 8:1 / /mnt/x rw shared:1 ext4 /dev/sda1 rw\n" // no separator
        "x 22 8:1 / /mnt/x rw - ext4 /dev/sda1 rw\n"           // id not a number
        "102 22 8:1 / relative rw - ext4 /dev/sda1 rw\n"       // mount point not absolute
        "\n";
    // Only the five well-formed lines survive, in input order; the garbage line, the three broken
    // ones and the empty last line give nothing.
    const std::vector<MountInfoEntry> expected = {
        {22, 1, QStringLiteral("259:2"), QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/nvme0n1p2")},
        {97, 22, QStringLiteral("8:17"), QStringLiteral("/"), QStringLiteral("/media/ana/My Stick"), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1")},
        {98, 22, QStringLiteral("8:33"), QStringLiteral("/"), QStringLiteral("/mnt/tab\tnew\nline\\back"), QStringLiteral("ext4"), QStringLiteral("/dev/sdc1")},
        {99, 22, QStringLiteral("0:50"), QStringLiteral("/"), QStringLiteral("/mnt/nas"), QStringLiteral("cifs"), QStringLiteral("//server/share one")},
        {100, 22, QStringLiteral("8:49"), QStringLiteral("/sub"), QStringLiteral("/mnt/ 1"), QStringLiteral("ext4"), QStringLiteral("/dev/sdd1")},
    };
    EXPECT_EQ(MountInfo::parse(text), expected);
    // An empty table parses to no entries rather than an error.
    EXPECT_TRUE(MountInfo::parse(QByteArray()).empty());
}

// mountPoints skips full parsing into QString and returns the raw bytes, so a name that is not
// valid UTF-8 comes back byte for byte.
TEST(MountInfo, GivesMountPointsAsTheirOwnBytes)
{
    const QByteArray text =
        "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
        "97 22 8:17 / /media/ana/My\\040Stick rw - vfat /dev/sdb1 rw\n"
        "98 22 8:33 / /mnt/caf\xe9 rw - ext4 /dev/sdc1 rw\n" // Latin-1, not UTF-8
        "garbage line\n"
        "\n";
    // Escapes are still undone here, while the lone 0xE9 byte is passed through untouched and the
    // garbage and empty lines are dropped.
    const std::vector<QByteArray> expected = {"/", "/media/ana/My Stick", "/mnt/caf\xe9"};
    EXPECT_EQ(MountInfo::mountPoints(text), expected);
    EXPECT_TRUE(MountInfo::mountPoints(QByteArray()).empty());
}

// userMounts keeps entries whose mount point is /mnt, something under /mnt or /media, or something
// under /run/media/<user>. It leaves out the user folders themselves and paths that only share a
// prefix, such as /mnta.
TEST(MountInfo, KeepsTheDrivesMountedForTheUser)
{
    struct Case {
        const char* name;
        QByteArray table;
        QStringList expected; // mount points, in order
    };
    const QByteArray root = "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n";
    // Besides location, the cases show more rules. Entries of system filesystem types such as
    // tmpfs, autofs, proc, squashfs and gvfs fuse are dropped. Only the first entry per
    // major:minor counts, so a later bind of the same device or a second mount of it is dropped,
    // while a first mount with a non-"/" root (the btrfs subvolume) is kept. A mount hidden by a
    // later one on the same point is dropped as well.
    const std::vector<Case> cases = {
        {"user locations",
         root + "30 22 8:17 / /media/ana/STICK rw - vfat /dev/sdb1 rw\n"
                "31 22 8:33 / /run/media/ana/Disk rw - ext4 /dev/sdc1 rw\n"
                "32 22 8:49 / /mnt rw - ext4 /dev/sdd1 rw\n"
                "33 22 8:65 / /mnt/backup rw - btrfs /dev/sde1 rw\n"
                "34 22 0:60 / /mnt/nas rw - nfs4 server:/export rw\n",
         {QStringLiteral("/media/ana/STICK"), QStringLiteral("/run/media/ana/Disk"), QStringLiteral("/mnt"),
          QStringLiteral("/mnt/backup"), QStringLiteral("/mnt/nas")}},
        {"other places and other users",
         root + "30 22 259:3 / /boot/efi rw - vfat /dev/nvme0n1p1 rw\n"
                "31 22 8:17 / /run/media/bob/Disk rw - ext4 /dev/sdb1 rw\n"
                "32 22 8:33 / /srv/data rw - ext4 /dev/sdc1 rw\n"
                "33 22 8:49 / /media rw - ext4 /dev/sdd1 rw\n"
                "34 22 8:65 / /mnta rw - ext4 /dev/sde1 rw\n"
                "35 22 8:81 / /run/media/ana rw - ext4 /dev/sdf1 rw\n",
         {}},
        {"spaces escaped", root + "30 22 8:17 / /media/ana/My\\040Photos\\040(2) rw - exfat /dev/sdb1 rw\n",
         {QStringLiteral("/media/ana/My Photos (2)")}},
        {"system mounts",
         root + "30 22 0:40 / /mnt/ram rw - tmpfs tmpfs rw\n"
                "31 22 0:41 / /media/ana rw - tmpfs tmpfs rw\n"
                "32 22 0:42 / /mnt/auto rw - autofs systemd-1 rw\n"
                "33 22 0:43 / /mnt/proc rw - proc proc rw\n"
                "34 22 7:3 / /mnt/snap rw - squashfs /dev/loop3 rw\n"
                "35 22 0:44 / /mnt/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n",
         {}},
        {"bind mounts",
         root + "30 22 8:17 / /media/ana/STICK rw - vfat /dev/sdb1 rw\n"
                "31 22 8:17 /photos /mnt/photos rw - vfat /dev/sdb1 rw\n" // a folder of the stick
                "32 22 259:2 /home/ana /mnt/home rw - ext4 /dev/nvme0n1p2 rw\n" // a folder of the root file system
                "33 22 8:17 / /mnt/stick-again rw - vfat /dev/sdb1 rw\n",
         {QStringLiteral("/media/ana/STICK")}},
        {"a subvolume mounted first counts",
         root + "30 22 0:70 /@data /mnt/data rw - btrfs /dev/sdb1 rw\n", {QStringLiteral("/mnt/data")}},
        {"stacked on one mount point",
         root + "30 22 0:40 / /mnt rw - tmpfs tmpfs rw\n"
                "31 30 8:17 / /mnt rw - ext4 /dev/sdb1 rw\n"
                "32 22 8:33 / /media/ana/Disk rw - ext4 /dev/sdc1 rw\n"
                "33 32 0:41 / /media/ana/Disk rw - tmpfs tmpfs rw\n", // hides the disk
         {QStringLiteral("/mnt")}},
        {"the same drive twice",
         root + "30 22 8:17 / /media/ana/STICK rw - vfat /dev/sdb1 rw\n"
                "31 22 8:17 / /media/ana/STICK1 rw - vfat /dev/sdb1 rw\n",
         {QStringLiteral("/media/ana/STICK")}},
    };
    for (const Case& c : cases) {
        QStringList points;
        // The filter takes the already parsed entries and a user name, and it keeps the table's
        // order in what it returns.
        for (const MountInfoEntry& entry : MountInfo::userMounts(MountInfo::parse(c.table), QStringLiteral("ana")))
            points << entry.mountPoint;
        EXPECT_EQ(points, c.expected) << c.name;
    }
    // Without a user name only /mnt and /media count; a name with a slash names no folder.
    const QByteArray runMedia = root + "30 22 8:17 / /run/media/x/Disk rw - ext4 /dev/sdb1 rw\n";
    // With an empty user name, nothing under /run/media can match, even though /run/media/x/Disk
    // would match for user "x".
    EXPECT_TRUE(MountInfo::userMounts(MountInfo::parse(runMedia), QString()).empty());
    EXPECT_TRUE(MountInfo::userMounts(MountInfo::parse(runMedia), QStringLiteral("x/Disk")).empty());
}

// A sysfs tree the way the kernel lays it out: /sys/dev/block/<major:minor> links to the device's
// folder; a partition's folder sits inside its disk's.
TEST(MountInfo, ReadsWhetherADriveIsRemovableFromSysfs)
{
    // isRemovableDevice resolves <sys>/dev/block/<major:minor> and, for a partition (a folder with
    // a "partition" file), reads its disk's removable flag.
    test::TempDir sys;
    // This writes the disk's "removable" file and one subfolder per partition holding a
    // "partition" marker. A disk with no partitions, like the mmc one, is linked directly.
    const auto disk = [&](const QString& folder, const char* removable, const QStringList& partitions) {
        test::writeFile(sys.file(folder + QStringLiteral("/removable")), removable);
        for (const QString& partition : partitions)
            test::writeFile(sys.file(folder + u'/' + partition + QStringLiteral("/partition")), "1\n");
    };
    disk(QStringLiteral("devices/pci0000:00/0000:00:14.0/usb2/2-1/host4/block/sdb"), "0\n", {QStringLiteral("sdb1")});
    disk(QStringLiteral("devices/pci0000:00/ata1/host0/block/sdc"), "1\n", {QStringLiteral("sdc1")});
    disk(QStringLiteral("devices/pci0000:00/ata2/host1/block/sda"), "0\n", {QStringLiteral("sda1")});
    disk(QStringLiteral("devices/pci0000:00/mmc0/block/mmcblk0"), "1\n", {});
    ASSERT_TRUE(QDir().mkpath(sys.file(QStringLiteral("dev/block"))));
    const auto link = [&](const char* device, const QString& target) {
        // The target starts with "../../" because dev/block sits two levels under the sysfs root,
        // so each link resolves inside the temporary tree.
        ASSERT_TRUE(QFile::link(QStringLiteral("../../") + target, sys.file(QStringLiteral("dev/block/") + QLatin1String(device))));
    };
    link("8:17", QStringLiteral("devices/pci0000:00/0000:00:14.0/usb2/2-1/host4/block/sdb/sdb1"));
    link("8:33", QStringLiteral("devices/pci0000:00/ata1/host0/block/sdc/sdc1"));
    link("8:1", QStringLiteral("devices/pci0000:00/ata2/host1/block/sda/sda1"));
    link("179:0", QStringLiteral("devices/pci0000:00/mmc0/block/mmcblk0"));

    struct Case {
        const char* device;
        bool removable;
    };
    // 8:17 counts as removable although its disk says "0", because its path runs through a usb
    // folder. 8:33 and 179:0 count through their "1" flags, while the ATA disk with "0" and 0:50,
    // which has no link at all, do not.
    const Case cases[] = {{"8:17", true}, {"8:33", true}, {"8:1", false}, {"179:0", true}, {"0:50", false}};
    for (const Case& c : cases)
        EXPECT_EQ(LinuxVolumes::isRemovableDevice(sys.path(), QLatin1String(c.device)), c.removable) << c.device;
}

} // namespace
} // namespace pelko
