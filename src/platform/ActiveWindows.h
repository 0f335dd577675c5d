#pragma once

#include "platform/Availability.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

namespace pelko {

// The application that owns the active window: its process, its WM_CLASS and, where the
// window-to-app matcher finds one, its desktop-file id without ".desktop" ("firefox").
struct FrontApp {
    qint64 pid = 0;
    QString desktopId;
    QString wmClass; // the class part of WM_CLASS ("firefox", "Org.gnome.Nautilus")
    bool operator==(const FrontApp&) const = default;
};

// Which window is active, and a signal each time another one becomes active. On Linux this is
// the window manager's _NET_ACTIVE_WINDOW; without an X11 session nothing is ever active here.
class ActiveWindows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ActiveWindows() override = default;

    virtual Availability availability() const = 0;
    // The app of the active window now; none when no window is active or it tells no process.
    virtual std::optional<FrontApp> frontApp() const = 0;
    // The area of the active window, without the window manager's frame, in the X server's
    // pixels on the whole desktop; none when no window is active.
    virtual std::optional<QRect> activeWindowGeometry() const = 0;

signals:
    void activated(const pelko::FrontApp& app);
};

} // namespace pelko
