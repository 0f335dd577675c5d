#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

// Music players that publish the MPRIS interface on the session bus, each known by the last
// part of its bus name ("spotify" for org.mpris.MediaPlayer2.spotify). Every call is
// asynchronous and answers once on the main thread; a player that gives no answer within the
// time-out fails with the bus's message.
class MediaPlayers {
public:
    enum class Command { playPause, next, previous };

    // What the player reports. A field the player sends with the wrong type reads as empty.
    struct Status {
        QString title;
        QStringList artists;
        QString playbackStatus; // "Playing", "Paused" or "Stopped"

        bool operator==(const Status&) const = default;
    };
    // The status, none when the player is not (or no longer) on the bus, or the failure's text.
    struct StatusReading {
        std::optional<Status> status;
        std::optional<QString> failure;
    };

    virtual ~MediaPlayers() = default;

    // Whether the player's bus name has an owner; false without a session bus.
    virtual void isRunning(const QString& player, std::function<void(bool running)> done) = 0;
    virtual void readStatus(const QString& player, std::function<void(StatusReading reading)> done) = 0;
    // Sends PlayPause, Next or Previous; the failure's text, none when the player took it. A
    // player that left the bus fails with notRunningMessage().
    virtual void send(const QString& player, Command command, std::function<void(std::optional<QString> failure)> done) = 0;

    // "org.mpris.MediaPlayer2." and the player.
    static QString busName(const QString& player) { return QStringLiteral("org.mpris.MediaPlayer2.") + player; }
    static constexpr const char* kNotRunning = "The player is not running.";
};

} // namespace pelko
