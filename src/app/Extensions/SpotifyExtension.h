#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Extensions/NativeCommands.h"
#include "app/Search/SearchRecords.h"
#include "core/media/NowPlaying.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class MediaPlayers;
class ProcessRunner;

// The Spotify desktop app driven over its MPRIS interface on the session bus
// (org.mpris.MediaPlayer2.spotify): what plays, play/pause, next and previous, a search opened in
// the app through its "spotify:" links, and starting the app. Installed means the app index has
// its desktop entry; running means its bus name has an owner. Main thread.
class SpotifyExtension final : public QObject {
    Q_OBJECT
public:
    enum class Control { playPause, next, previous };
    static constexpr std::array<Control, 3> kControls = {Control::playPause, Control::next, Control::previous};
    static constexpr const char* kPlayer = "spotify";
    // The desktop-file ids Spotify installs under (the package and the flatpak).
    static const QStringList& desktopIds();

    struct Services {
        MediaPlayers& players;
        ProcessRunner& runner;
        // Spotify's desktop entry in the app index; none when it is not installed.
        std::function<std::optional<AppEntry>()> app;
        // Starts an app from its desktop entry; false when it could not be started.
        std::function<bool(const AppEntry& app)> launch;
        // Told after every control that reached the app (the tray status reads again).
        std::function<void()> controlled{};
    };

    explicit SpotifyExtension(Services services, QObject* parent = nullptr);

    // The rows of the workspace's section and query.
    void rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply);

    // The link that opens a search in the app: "spotify:search:" and the trimmed text with
    // every byte outside A–Z, a–z, 0–9 and "-._~" percent-encoded. Throws ConnectionFailure
    // for a text that is empty once trimmed.
    static QUrl searchURL(const QString& query);

    // Sends a control; then tells `controlled`. The failure's text goes to `done`.
    void perform(Control control, ExtensionDone done);
    // What plays: none when Spotify is not running or plays nothing; the failure's text when it
    // did not answer.
    using StatusDone = std::function<void(std::optional<NowPlaying::Track> track, std::optional<QString> failure)>;
    void status(StatusDone done);
    // Starts the app or brings it forward; throws ConnectionFailure when it is not installed or
    // did not start.
    void openApp();

    // The row action of a control: perform, then refresh the workspace it ran in.
    ExtensionCommand control(Control control);
    static QString title(Control control);
    static QString rawValue(Control control);

    // Play / Pause, Next Track and Previous Track as commands of root search.
    std::vector<NativeCommands::QuickCommand> quickCommands();

private:
    ExtensionCommand openCommand();

    Services m_services;
};

} // namespace pelko
