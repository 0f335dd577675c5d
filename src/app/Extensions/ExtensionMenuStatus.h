#pragma once

#include "core/media/NowPlaying.h"
#include "core/util/Scheduler.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QMenu;

namespace pelko {

class ExtensionCatalog;
class Preferences;

// The Spotify extension's live status in the tray: while "extension.spotify.menuBar" is on and
// the extension is installed, the track is read at once and then every 30 seconds, one read at a
// time; the tray shows it in its tooltip and in a submenu. A read that configure() superseded
// changes nothing. Privacy mode reads nothing and hides the label, keeping the last track.
// Main thread; one instance, owned by the app's environment.
class ExtensionMenuStatus final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kInterval{30};
    static constexpr int kLabelCharacters = 24;
    static constexpr int kMenuTitleCharacters = 40;

    using TrackRead = std::function<void(std::optional<NowPlaying::Track> track, std::optional<QString> failure)>;
    // Reads what Spotify plays (none when it is not running).
    using Reader = std::function<void(TrackRead done)>;

    ExtensionMenuStatus(Preferences& prefs, const ExtensionCatalog& catalogue, Scheduler& scheduler);
    ~ExtensionMenuStatus() override;
    ExtensionMenuStatus(const ExtensionMenuStatus&) = delete;
    ExtensionMenuStatus& operator=(const ExtensionMenuStatus&) = delete;

    // Where the track comes from; without a reader the status is never on.
    void useReader(Reader reader);

    // On: the setting is true, Spotify is installed in the catalogue and a reader is there.
    bool spotifyEnabled() const;
    // Restarts from the current settings: stops the poll, forgets a read in flight, then reads
    // and polls again while on, else drops the track.
    void configure();
    // Reads now, unless a read is in flight or privacy mode is on.
    void refresh();
    bool reading() const { return m_reading; }

    const std::optional<NowPlaying::Track>& track() const { return m_track; }
    // "♪ " and the first 24 characters of the title; none while off, without a track or in
    // privacy mode.
    std::optional<QString> label() const;

    // The tray menu's Spotify submenu while on: its title ("Spotify", or "Spotify · " and 40
    // characters of the title), the artist, "Spotify Commands" and "Now Playing Controls".
    struct MenuActions {
        std::function<void()> openCommands;
        std::function<void()> openNowPlaying;
    };
    void addSection(QMenu& menu, const MenuActions& actions) const;

signals:
    // The track, the label or the switch changed.
    void changed();

private:
    void setTrack(std::optional<NowPlaying::Track> track);

    Preferences& m_prefs;
    const ExtensionCatalog& m_catalogue;
    Scheduler& m_scheduler;
    Reader m_reader;
    std::optional<NowPlaying::Track> m_track;
    Scheduler::Handle m_timer = 0;
    bool m_reading = false;
    quint64 m_generation = 0;
    int m_privacyObserver = 0;
};

} // namespace pelko
