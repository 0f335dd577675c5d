#pragma once

#include "platform/WindowFocus.h"

#include <xcb/xcb.h>

#include <memory>

namespace pelko {

class XcbConnection;

// The palette's focus through EWMH on Pelko's own X connection. It listens on that connection
// for the key presses of the global hotkeys and keeps the latest one's time, so it must be made
// before the hotkeys start listening on the same connection: the hotkey's handler then already
// finds the time of its own key press here.
class EwmhWindowFocus final : public WindowFocus {
    Q_OBJECT
public:
    // `connection` may be null (no X11 session).
    EwmhWindowFocus(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability);
    ~EwmhWindowFocus() override;

    Availability availability() const override;
    void preparePanel(quintptr window) override;
    void activatePanel(quintptr window) override;
    bool activate(const FrontApp& app) override;
    bool isFocused(const FrontApp& app) const override;
    bool compositing() const override;
    std::optional<QRect> windowGeometry(const FrontApp& app) const override;
    QMargins frameExtents(const FrontApp& app) const override;
    bool setWindowGeometry(const FrontApp& app, const QRect& geometry) override;

    // The time of the latest key press not yet used for an activation; 0 when there is none.
    xcb_timestamp_t pendingKeyTime() const { return m_keyTime; }
    // The X server time of the user's latest key or button press that this process saw: a
    // global hotkey on this connection, or input in one of Pelko's own windows on the toolkit's
    // connection. 0 when there was none yet (or the toolkit is not on X11).
    xcb_timestamp_t userTime() const { return m_userTime; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(const xcb_generic_event_t& event);
    void sendActivation(xcb_window_t window, uint32_t source, xcb_timestamp_t time);
    bool belongsTo(xcb_window_t window, const FrontApp& app) const;
    // The app's top-most window, 0 when it has none.
    xcb_window_t topWindowOf(const FrontApp& app) const;
    xcb_window_t activeWindow() const;

    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
    int m_listener = 0;
    xcb_timestamp_t m_keyTime = 0;
    xcb_timestamp_t m_userTime = 0;
    xcb_window_t m_waitingForMap = 0;
    xcb_timestamp_t m_waitingTime = 0;
};

} // namespace pelko
