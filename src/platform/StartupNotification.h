#pragma once

#include "platform/Availability.h"

#include <QString>

#include <optional>

namespace pelko {

// Tells the desktop that Pelko starts an app on the user's behalf (freedesktop startup
// notification): the window manager shows that the app is on its way, and the time of the
// user's input carried in the launch's id lets the app's first window take the focus despite
// focus stealing prevention. On Linux this is the X11 "new:" message; without an X11 session it
// is unavailable and launches carry no id.
class StartupNotification {
public:
    struct Launch {
        QString name;
        QString icon;         // an icon name or path; may be empty
        QString binary;       // the program started
        QString desktopEntry; // the app's .desktop file; may be empty
        QString wmClass;      // the entry's StartupWMClass; may be empty
    };

    virtual ~StartupNotification() = default;

    virtual Availability availability() const = 0;
    // Announces a launch and returns its id for the app's DESKTOP_STARTUP_ID
    // ("<unique>_TIME<X server time>"); none when unavailable.
    virtual std::optional<QString> begin(const Launch& launch) = 0;
    // Withdraws an announced launch whose program did not start.
    virtual void cancel(const QString& id) = 0;
};

} // namespace pelko
