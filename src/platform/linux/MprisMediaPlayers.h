#pragma once

#include "platform/MediaPlayers.h"

#include <QObject>
#include <QVariant>

namespace pelko {

class SessionBus;

// MPRIS players through Qt D-Bus on the session bus: NameHasOwner for running, one
// Properties.GetAll of org.mpris.MediaPlayer2.Player for the status (Metadata's xesam:title and
// xesam:artist, PlaybackStatus), and the Player's PlayPause, Next and Previous. Without a session
// bus nothing is sent: no player runs, and a command fails with the bus's reason.
class MprisMediaPlayers final : public QObject, public MediaPlayers {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 4000;

    explicit MprisMediaPlayers(SessionBus& bus, int timeoutMs = kCallTimeoutMs, QObject* parent = nullptr);

    void isRunning(const QString& player, std::function<void(bool running)> done) override;
    void readStatus(const QString& player, std::function<void(StatusReading reading)> done) override;
    void send(const QString& player, Command command, std::function<void(std::optional<QString> failure)> done) override;

    // The status in the properties of the Player interface, as GetAll hands them over.
    static Status statusOf(const QVariantMap& properties);

private:
    SessionBus& m_bus;
    int m_timeoutMs;
};

} // namespace pelko
