#pragma once

#include <QString>

#include <utility>

namespace pelko {

// Whether a platform service can do its work here, and if not, the text that tells the user why
// ("This needs an X11 session."). A service that is unavailable does nothing else wrong: callers
// show the reason and carry on.
struct Availability {
    bool available = true;
    QString reason; // empty when available

    static Availability yes() { return {}; }
    static Availability no(QString why) { return {false, std::move(why)}; }

    explicit operator bool() const { return available; }
    bool operator==(const Availability&) const = default;
};

// The reasons several services share, written once so that they read the same everywhere.
// In the user's language.
QString needsX11SessionReason();
QString noSessionBusReason();

} // namespace pelko
