#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// One mounted drive the user sees (the system's own file systems are left out).
struct MountedVolume {
    QString path;                       // where it is mounted
    QString name;                       // its label, else the last component of `path`
    std::optional<qint64> available{};  // bytes free for the user; none when unreadable
    std::optional<qint64> total{};      // the file system's size in bytes; none when unreadable
    bool ejectable = false;             // its drive takes an eject command (optical, card readers)
    bool removable = false;             // its drive or medium can be taken out (USB sticks, SD cards)
    bool operator==(const MountedVolume&) const = default;
};

// The mounted drives and ejecting them. On Linux UDisks2 over the system bus where it runs, else
// the user's mounts in /proc/self/mountinfo (LinuxVolumes); tests use FakeVolumes.
class Volumes {
public:
    // Called on the main thread once the eject is settled: none when the drive was unmounted and
    // ejected, else the system's reason.
    using Ejected = std::function<void(const std::optional<QString>& error)>;

    virtual ~Volumes() = default;

    // The mounted volumes, in the system's order. Answers within a bounded time: a listing that
    // takes longer gives the last complete one (empty at first).
    virtual std::vector<MountedVolume> mounted() = 0;
    // Unmounts the volume mounted at `path` and ejects (or powers off) its drive.
    virtual void eject(const QString& path, Ejected done) = 0;
};

// What ejecting says where no service on the system can eject drives.
inline QString ejectUnavailableReason()
{
    return QStringLiteral("Ejecting drives is not available on this system.");
}

} // namespace pelko
