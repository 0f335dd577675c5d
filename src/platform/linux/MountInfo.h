#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pelko {

// One line of /proc/<pid>/mountinfo (see proc(5)), its escapes (\040 for a space, \011, \012,
// \134) undone.
struct MountInfoEntry {
    int id = 0;
    int parentId = 0;
    QString device;     // "major:minor" of the file system
    QString root;       // the folder of the file system that is mounted ("/" for all of it)
    QString mountPoint;
    QString fsType;
    QString source;     // "/dev/sdb1", a server share, or the file system's own name
    bool operator==(const MountInfoEntry&) const = default;
};

// Reading the kernel's mount table: for the drives the user sees where no UDisks2 runs, and for
// the volumes that may hold a trash of their own.
namespace MountInfo {

// Every well-formed line, in the kernel's order (the order of mounting); malformed lines are skipped.
std::vector<MountInfoEntry> parse(const QByteArray& text);

// The mount point of every well-formed line, its escapes undone but its bytes left as they are
// (a name that is not UTF-8 stays intact), in the kernel's order.
std::vector<QByteArray> mountPoints(const QByteArray& text);

// Whether a mount point lies where drives are mounted for the user: /mnt or below it, or below
// /media or /run/media/<user>.
bool isUserLocation(const QString& mountPoint, const QString& user);

// The mounts of `entries` the user sees as drives: in a user location, of a file system on a
// device or a network (not tmpfs, proc, autofs and their kind), and each file system once, where
// it was first mounted; a second mount of one that is mounted already (a bind mount, or the same
// file system again) is left out. Of mounts stacked on one mount point only the top one counts.
std::vector<MountInfoEntry> userMounts(const std::vector<MountInfoEntry>& entries, const QString& user);

} // namespace MountInfo

} // namespace pelko
