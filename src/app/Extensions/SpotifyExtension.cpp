/*
 * Drives the Spotify desktop app through MediaPlayers: it checks that the player is running, sends
 * play/pause, next or previous, and reads the track that is now playing. rows() answers by
 * section: an install hint when no app is found, a search row that opens a spotify: URL, the three
 * controls as rows, or one player row carrying every control plus Open Spotify. Every asynchronous
 * callback holds a QPointer to the extension and checks it before use, and listing callbacks also
 * check the cancellation token before replying. The same controls are offered as NativeCommands
 * quick commands, whose titles carry the "Spotify: " prefix that NativeCommands cuts off.
 */
#include "app/Extensions/SpotifyExtension.h"

#include "app/Extensions/LocalExtensions.h"
#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"
#include "platform/MediaPlayers.h"

#include <QPointer>

namespace pelko {

namespace {

const QString kNowPlaying = QStringLiteral("Now playing");
// The section names are matched exactly against workspace.section() in rows().
const QString kControlsSection = QStringLiteral("Playback controls");
const QString kSearchSection = QStringLiteral("Search in Spotify");

MediaPlayers::Command commandOf(SpotifyExtension::Control control)
{
    switch (control) {
    case SpotifyExtension::Control::playPause: return MediaPlayers::Command::playPause;
    case SpotifyExtension::Control::next: return MediaPlayers::Command::next;
    case SpotifyExtension::Control::previous: return MediaPlayers::Command::previous;
    }
    // Reached only by a value outside the three enumerators.
    return MediaPlayers::Command::playPause;
}

QString symbolOf(SpotifyExtension::Control control)
{
    switch (control) {
    case SpotifyExtension::Control::playPause: return QStringLiteral("playpause");
    case SpotifyExtension::Control::next: return QStringLiteral("forward.end");
    case SpotifyExtension::Control::previous: return QStringLiteral("backward.end");
    }
    return QStringLiteral("music.note");
}

ExtensionItem item(QString id, QString title, QString detail, std::vector<ExtensionCommand> actions = {})
{
    return ExtensionItem{.id = std::move(id), .title = std::move(title), .detail = std::move(detail), .actions = std::move(actions)};
}

} // namespace

const QStringList& SpotifyExtension::desktopIds()
{
    // Built once on the first call and shared by every later call.
    static const QStringList ids = {QStringLiteral("spotify"), QStringLiteral("com.spotify.Client")};
    return ids;
}

SpotifyExtension::SpotifyExtension(Services services, QObject* parent) : QObject(parent), m_services(std::move(services)) {}

QString SpotifyExtension::title(Control control)
{
    switch (control) {
    case Control::playPause: return QStringLiteral("Play / Pause");
    case Control::next: return QStringLiteral("Next Track");
    case Control::previous: return QStringLiteral("Previous Track");
    }
    return {};
}

QString SpotifyExtension::rawValue(Control control)
{
    switch (control) {
    case Control::playPause: return QStringLiteral("playPause");
    case Control::next: return QStringLiteral("next");
    case Control::previous: return QStringLiteral("previous");
    }
    return {};
}

QUrl SpotifyExtension::searchURL(const QString& query)
{
    const QString text = query.trimmed();
    // The query is percent-encoded as UTF-8: "daft punk" becomes "spotify:search:daft%20punk". An
    // empty or blank query leaves an invalid URL, which throws.
    const QUrl url = text.isEmpty() ? QUrl()
                                    : QUrl::fromEncoded(QByteArrayLiteral("spotify:search:") + text.toUtf8().toPercentEncoding(),
                                                        QUrl::StrictMode);
    if (!url.isValid())
        throw ConnectionFailure(Localization::string(QStringLiteral("Enter something to search for in Spotify.")));
    return url;
}

void SpotifyExtension::perform(Control control, ExtensionDone done)
{
    // perform() first asks whether the player is running and only then sends the command; both
    // answers come back through callbacks.
    const QString player = QString::fromLatin1(kPlayer);
    const QPointer<SpotifyExtension> self(this);
    m_services.players.isRunning(player, [self, player, control, done](bool running) {
        // The QPointer turns null once the extension is destroyed, and the reply is then dropped.
        if (!self)
            return;
        if (!running) {
            done(Localization::string(QStringLiteral("Open Spotify first, then try again.")));
            return;
        }
        self->m_services.players.send(player, commandOf(control), [self, done](std::optional<QString> failure) {
            if (failure) {
                // The app quit between the check and the call.
                const QString reason = *failure == QLatin1String(MediaPlayers::kNotRunning)
                                           ? Localization::string(QStringLiteral("Open Spotify first."))
                                           : *failure;
                done(Localization::string(QStringLiteral("Could not control Spotify. %1")).arg(reason));
                return;
            }
            // The controlled hook runs after a successful command and before done.
            if (self && self->m_services.controlled)
                self->m_services.controlled();
            done(std::nullopt);
        });
    });
}

void SpotifyExtension::status(StatusDone done)
{
    const QString player = QString::fromLatin1(kPlayer);
    const QPointer<SpotifyExtension> self(this);
    m_services.players.isRunning(player, [self, player, done](bool running) {
        if (!self)
            return;
        if (!running) {
            // A player that is not running counts as nothing playing, with no failure.
            done(std::nullopt, std::nullopt);
            return;
        }
        self->m_services.players.readStatus(player, [done](const MediaPlayers::StatusReading& reading) {
            if (reading.failure) {
                // A read failure is passed on so the caller can show it instead of a track.
                done(std::nullopt, reading.failure);
                return;
            }
            if (!reading.status) {
                done(std::nullopt, std::nullopt);
                return;
            }
            // The same text the player's status is read from everywhere: title, tab, artists,
            // tab, state; a title or artist with a tab in it reads as nothing playing.
            const MediaPlayers::Status& status = *reading.status;
            // For a track "Song" by ["A", "B"] that is playing, the text is "Song\tA, B\tplaying";
            // any playback status other than "Playing" is written as "paused".
            const QString text = status.title + QLatin1Char('\t') + status.artists.join(QStringLiteral(", ")) + QLatin1Char('\t')
                                 + (status.playbackStatus == QLatin1String("Playing") ? QStringLiteral("playing")
                                                                                      : QStringLiteral("paused"));
            done(NowPlaying::parseStatus(text), std::nullopt);
        });
    });
}

void SpotifyExtension::openApp()
{
    // A missing app lookup counts the same as an app that was not found.
    const std::optional<AppEntry> app = m_services.app ? m_services.app() : std::nullopt;
    if (!app)
        throw ConnectionFailure(Localization::string(QStringLiteral("Install the Spotify desktop app first.")));
    // A launch that is missing or returns false throws, so the caller gets the reason as a
    // ConnectionFailure.
    if (!m_services.launch || !m_services.launch(*app))
        throw ConnectionFailure(Localization::string(QStringLiteral("Could not open Spotify.")));
}

ExtensionCommand SpotifyExtension::openCommand()
{
    ExtensionCommand command;
    command.title = QStringLiteral("Open Spotify");
    command.run = [self = QPointer<SpotifyExtension>(this)](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        // openApp() may throw out of this run before done is called; when the extension is gone,
        // done is called without any launch.
        if (self)
            self->openApp();
        done(std::nullopt);
    };
    return command;
}

ExtensionCommand SpotifyExtension::control(Control control)
{
    ExtensionCommand command;
    command.title = title(control);
    command.run = [self = QPointer<SpotifyExtension>(this), control](ExtensionWorkspace& workspace, const CancellationToken&,
                                                                     ExtensionDone done) {
        // A destroyed extension reports success without doing anything.
        if (!self)
            return done(std::nullopt);
        // The workspace is guarded by a QPointer because the command may answer after the view has
        // closed.
        self->perform(control, [model = QPointer<ExtensionWorkspace>(&workspace), done](std::optional<QString> failure) {
            done(failure);
            // done is called first; only a successful command then refreshes the workspace, so the
            // player row shows the new track or state.
            if (!failure && model)
                model->refresh();
        });
    };
    return command;
}

std::vector<NativeCommands::QuickCommand> SpotifyExtension::quickCommands()
{
    std::vector<NativeCommands::QuickCommand> commands;
    // One quick command per control, with ids such as "extension.spotify.control.playPause" and
    // titles such as "Spotify: Next Track".
    for (const Control control : kControls)
        commands.push_back(NativeCommands::QuickCommand{
            .id = QStringLiteral("extension.spotify.control.") + rawValue(control),
            .title = QStringLiteral("Spotify: ") + title(control),
            .subtitle = Localization::string(QStringLiteral("Controls the Spotify app on this computer")),
            .symbol = symbolOf(control),
            .run = [self = QPointer<SpotifyExtension>(this), control](ExtensionDone done) {
                // Once the extension is gone the quick command fails with a message instead of
                // doing nothing.
                if (self)
                    self->perform(control, std::move(done));
                else
                    done(QStringLiteral("Spotify is not available."));
            }});
    return commands;
}

void SpotifyExtension::rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply)
{
    // Without an app lookup, or with no app found, every section shows only the install hint,
    // which has no actions.
    if (!m_services.app || !m_services.app()) {
        reply({.rows = {item(QStringLiteral("spotify.missing"), QStringLiteral("Install the Spotify desktop app"),
                             QStringLiteral("These commands control Spotify on this computer. No API token is needed."))},
               .failure = std::nullopt});
        return;
    }
    const QString section = workspace.section();
    // The search section never checks whether the player is running; opening the URL is left to
    // the desktop app.
    if (section == kSearchSection) {
        const QString query = workspace.query();
        // A blank query gets a help row without actions, and searchURL() is not called, so it
        // cannot throw here.
        if (query.trimmed().isEmpty()) {
            reply({.rows = {item(QStringLiteral("spotify.search-help"), QStringLiteral("Search in Spotify"),
                                 QStringLiteral("Type a song, artist or podcast. Return opens the search in the Spotify app."))},
                   .failure = std::nullopt});
            return;
        }
        const QUrl url = searchURL(query);
        // The title quotes the query as typed, untrimmed, while the URL uses the trimmed text.
        reply({.rows = {item(QStringLiteral("spotify.search"), QStringLiteral("Search Spotify for “") + query + QStringLiteral("”"),
                             QStringLiteral("Results open in the desktop app"),
                             {LocalExtensions::open(m_services.runner, QStringLiteral("Search in Spotify"), url)})},
               .failure = std::nullopt});
        return;
    }

    const QPointer<SpotifyExtension> self(this);
    m_services.players.isRunning(QString::fromLatin1(kPlayer), [self, section, token, reply](bool running) {
        // A cancelled or destroyed listing sends no reply at all.
        if (!self || token.isCancelled())
            return;
        const ExtensionCommand open = self->openCommand();
        // A stopped player shows one row whose only action is Open Spotify.
        if (!running) {
            reply({.rows = {item(QStringLiteral("spotify.closed"), QStringLiteral("Spotify is not running"),
                                 QStringLiteral("Open the desktop app to control playback."), {open})},
                   .failure = std::nullopt});
            return;
        }
        std::vector<ExtensionCommand> controls;
        // The control commands are built once and shared between the controls section and the
        // player row.
        for (const Control control : kControls)
            controls.push_back(self->control(control));
        if (section == kControlsSection) {
            std::vector<ExtensionItem> rows;
            // The control rows get ids by position, "spotify.control.0" to "spotify.control.2", in
            // kControls order, followed by the Open Spotify row.
            for (size_t n = 0; n < controls.size(); ++n)
                rows.push_back(item(QStringLiteral("spotify.control.") + QString::number(n), controls[n].title,
                                    QStringLiteral("Spotify on this computer"), {controls[n]}));
            rows.push_back(item(QStringLiteral("spotify.open"), QStringLiteral("Open Spotify"), QString(), {open}));
            reply({.rows = std::move(rows), .failure = std::nullopt});
            return;
        }
        // Any other section shows the current track; the status read is asynchronous, so the token
        // is checked again before replying.
        self->status([self, token, reply, controls, open](std::optional<NowPlaying::Track> track, std::optional<QString> failure) {
            if (!self || token.isCancelled())
                return;
            if (failure) {
                // A read failure becomes a row with Open Spotify as its action, not a listing
                // failure, so the view still offers something to do.
                reply({.rows = {item(QStringLiteral("spotify.permission"),
                                     Localization::string(QStringLiteral("Spotify did not answer")), *failure, {open})},
                       .failure = std::nullopt});
                return;
            }
            // The player row's actions are the three controls followed by Open Spotify.
            std::vector<ExtensionCommand> actions = controls;
            actions.push_back(open);
            if (track)
                reply({.rows = {item(QStringLiteral("spotify.player"), track->title,
                                     track->artist + QStringLiteral(" · ")
                                         + (track->playing ? QStringLiteral("Playing") : QStringLiteral("Paused")),
                                     std::move(actions))},
                       .failure = std::nullopt});
            else
                reply({.rows = {item(QStringLiteral("spotify.player"), QStringLiteral("Nothing is playing"),
                                     QStringLiteral("Choose something in Spotify to start listening."), std::move(actions))},
                       .failure = std::nullopt});
        });
    });
}

} // namespace pelko
