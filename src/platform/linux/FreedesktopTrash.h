#pragma once

#include "platform/Trash.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

namespace pelko {

class Clock;

// The freedesktop trash: the home trash $XDG_DATA_HOME/Trash, and on every other mounted volume
// $topdir/.Trash/$uid (when $topdir/.Trash is a sticky folder and no symbolic link) or else
// $topdir/.Trash-$uid. Each trash holds files/ with the items and info/ with one
// <name>.trashinfo per item giving its percent-encoded original Path and its DeletionDate.
//
// An item goes to the trash of its own device by a rename, so a move never copies: a volume
// without a trash folder that can be used refuses the item. The record is created exclusively
// before the rename and the rename never replaces, so two moves of equal names both keep
// their items; the record is removed again when the rename fails.
class FreedesktopTrash final : public Trash {
public:
    struct Options {
        // The home trash; empty means $XDG_DATA_HOME/Trash of the environment at each call.
        QByteArray homeTrash;
        // Wall time and zone of the deletion dates; null means the system clock.
        const Clock* clock = nullptr;
        uid_t uid = ::getuid();
        // The top folder of the volume that holds `path` when that volume is not the home
        // trash's, else nothing. Null means: by the devices of the folders (lstat), walking up
        // to the mount point. Tests set it to stand a folder in for another volume.
        std::function<std::optional<QByteArray>(const QByteArray& path)> otherVolumeTop;
        // The top folders of the mounted volumes whose trash folders items() reads besides
        // the home trash. Null means the mount points of /proc/self/mountinfo.
        std::function<std::vector<QByteArray>()> volumeTops;
    };

    FreedesktopTrash();
    explicit FreedesktopTrash(Options options);
    ~FreedesktopTrash() override;

    using Trash::moveToTrash;
    TrashOutcome moveToTrash(const QByteArray& path) override;
    TrashOutcome restore(const TrashedItem& item) override;
    std::vector<TrashedItem> items() const override;

    // The .trashinfo text for an item and the original path it names, as stored; used by the
    // record reader and the tests of the percent encoding.
    static QByteArray infoText(const QByteArray& pathInRecord, const QDateTime& deletionDate);
    static std::optional<std::pair<QByteArray, QDateTime>> parseInfo(const QByteArray& text);

private:
    struct Place;
    std::optional<Place> placeFor(const QByteArray& path, QString& error) const;
    QByteArray homeTrash() const;
    QDateTime deletionNow() const;

    Options options_;
    std::unique_ptr<Clock> ownClock_;
};

} // namespace pelko
