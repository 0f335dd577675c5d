#pragma once

#include "core/util/CancellationToken.h"
#include "platform/Availability.h"

#include <QString>

#include <optional>

namespace pelko {

// The desktop's picture, set through the desktop's own setting so that it lasts and shows on
// every display. On Linux: GNOME, Cinnamon and MATE through gsettings, XFCE through
// xfconf-query (every monitor and workspace it lists); on other desktops unavailable.
class Wallpaper {
public:
    virtual ~Wallpaper() = default;

    virtual Availability availability() const = 0;
    // Sets `imagePath` (absolute) as the picture of every display. None on success, else the
    // message to show; displays set before a failure keep the new picture. Blocks while the
    // desktop's tool runs, so call it off the main thread.
    virtual std::optional<QString> set(const QString& imagePath, const CancellationToken& cancel) = 0;
};

} // namespace pelko
