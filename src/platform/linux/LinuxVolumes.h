#pragma once

#include "platform/Volumes.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

namespace pelko {

// The mounted drives through UDisks2 (org.freedesktop.UDisks2 on the system bus): every mounted
// file system whose block device is neither to be ignored nor a system device, with its label and
// its drive's eject and removal abilities. A system device (an internal disk) still counts when it
// is mounted where drives are mounted for the user (/mnt, /media, /run/media/<user>). Where
// UDisks2 does not answer, the user's mounts of /proc/self/mountinfo stand in (MountInfo), their
// removability read from /sys; those cannot be ejected. Capacities come from statvfs.
//
// Listing runs on a thread of its own (a file system that hangs, such as a lost network share,
// hangs only that thread); mounted() waits for it at most `listWaitMs` and otherwise answers
// with the last complete listing, and starts no second listing while one is still running.
// Ejecting is asynchronous: unmount (and lock an encrypted container), then eject the drive, or
// power it off where it takes no eject command.
class LinuxVolumes final : public QObject, public Volumes {
    Q_OBJECT
public:
    static constexpr int kListCallTimeoutMs = 2000;
    // Unmounting flushes the drive's buffers and may wait for the user's authorization.
    static constexpr int kEjectCallTimeoutMs = 120000;

    struct Options {
        QDBusConnection bus = QDBusConnection::systemBus(); // where UDisks2 is looked for
        QString mountInfoFile = QStringLiteral("/proc/self/mountinfo");
        QString sysfs = QStringLiteral("/sys");
        QString user{}; // whose /run/media folder counts; empty: the process's user
        int listWaitMs = 1000;
    };

    LinuxVolumes();
    explicit LinuxVolumes(Options options, QObject* parent = nullptr);
    ~LinuxVolumes() override;

    std::vector<MountedVolume> mounted() override;
    void eject(const QString& path, Ejected done) override;

    // Whether the drive of a block device ("major:minor") can be taken out: the kernel's
    // removable flag of the disk, or a disk on USB.
    static bool isRemovableDevice(const QString& sysfs, const QString& device);

private:
    struct Listing;
    class Ejection;

    Options m_options;
    std::shared_ptr<Listing> m_listing;
};

} // namespace pelko
