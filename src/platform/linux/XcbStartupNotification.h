#pragma once

#include "platform/StartupNotification.h"

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace pelko {

class XcbConnection;

// Startup notification through X messages on Pelko's own connection: a "new:" message to the
// root window when a launch begins, "remove:" when it is withdrawn. The id carries the X server
// time of the user's latest input in the form "<unique>_TIME<time>".
class XcbStartupNotification final : public StartupNotification {
public:
    // `connection` may be null (no X11 session). `userTime` gives the X server time of the
    // user's latest key or button press, 0 when none is known.
    XcbStartupNotification(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability,
                           std::function<xcb_timestamp_t()> userTime);

    Availability availability() const override;
    std::optional<QString> begin(const Launch& launch) override;
    void cancel(const QString& id) override;

    // The "new:" message of a launch, without its terminating NUL.
    static QByteArray newMessage(const QString& id, const Launch& launch, int screen, xcb_timestamp_t time);
    // A message in 20-byte client-message pieces: NUL-terminated, the last piece padded with NULs.
    static std::vector<std::array<char, 20>> pieces(const QByteArray& message);

private:
    void send(const QByteArray& message);

    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
    std::function<xcb_timestamp_t()> m_userTime;
    int m_launches = 0;
};

} // namespace pelko
