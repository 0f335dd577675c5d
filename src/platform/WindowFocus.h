#pragma once

#include "platform/ActiveWindows.h"
#include "platform/Availability.h"

#include <QObject>
#include <QMargins>
#include <QRect>

#include <optional>

namespace pelko {

// How the palette's window takes the keyboard focus from the app in front and gives it back. On
// Linux this is the window manager's EWMH protocol: window states on the palette, and
// _NET_ACTIVE_WINDOW requests that carry the time of the user's own key press, so that focus
// stealing prevention lets them through. Without an X11 session every call does nothing and the
// palette relies on the toolkit's own activation. Windows are native window ids (QWidget::winId()).
class WindowFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~WindowFocus() override = default;

    virtual Availability availability() const = 0;

    // Marks a window as the palette before it is shown: above other windows, on every desktop, out
    // of the taskbar and the pager. Called before every show, because the window manager forgets
    // the states of a window that was hidden.
    virtual void preparePanel(quintptr window) = 0;
    // Asks the window manager to give the window the focus, with the time of the latest key
    // press this process saw (the hotkey's), as soon as the window is mapped.
    virtual void activatePanel(quintptr window) = 0;
    // Asks the window manager to activate the app's top-most window; false when it has none.
    virtual bool activate(const FrontApp& app) = 0;
    // Whether a window of the app holds the keyboard focus at this moment: it is the active
    // window and it (or a child of it) has the input focus. Asks the server, never a cache.
    virtual bool isFocused(const FrontApp& app) const = 0;
    // Whether a compositing manager runs, so that translucent pixels show what lies behind.
    virtual bool compositing() const = 0;

    // The area of the app's top-most window, without the window manager's frame, in the X
    // server's pixels on the whole desktop; none when the app has no window.
    virtual std::optional<QRect> windowGeometry(const FrontApp& app) const = 0;
    // The frame the window manager draws around the app's top-most window (its title bar and
    // borders, _NET_FRAME_EXTENTS); zero where it draws none, tells none or the app has no window.
    virtual QMargins frameExtents(const FrontApp& app) const = 0;
    // Asks the window manager to give the app's top-most window this area (as windowGeometry
    // gives it), taking it out of the maximised states first; false when the app has no window.
    virtual bool setWindowGeometry(const FrontApp& app, const QRect& geometry) = 0;
};

} // namespace pelko
