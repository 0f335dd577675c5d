/*
 * Keeps the tray's Spotify track current by polling a reader while the feature is on, and turns
 * the track into a short label and a tray submenu. configure() is the restart point. refresh()
 * starts one read at a time and tags it with m_generation, so only the newest read may set the
 * track. Each change that affects what the tray shows is reported through changed().
 */
#include "app/Extensions/ExtensionMenuStatus.h"

#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/NativeCommands.h"
#include "app/Model/PrivacyMode.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/text/Graphemes.h"

#include <QAction>
#include <QMenu>

namespace pelko {

ExtensionMenuStatus::ExtensionMenuStatus(Preferences& prefs, const ExtensionCatalog& catalogue, Scheduler& scheduler)
    : m_prefs(prefs), m_catalogue(catalogue), m_scheduler(scheduler)
{
    // Privacy mode changes the label without any read, so switching it emits changed(); the
    // observer is removed in the destructor, because the lambda holds `this`.
    m_privacyObserver = m_prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) { emit changed(); });
}

ExtensionMenuStatus::~ExtensionMenuStatus()
{
    // Cancelling the poll keeps a scheduled refresh from running on a destroyed object.
    m_scheduler.cancel(m_timer);
    m_prefs.removeObserver(m_privacyObserver);
}

void ExtensionMenuStatus::useReader(Reader reader)
{
    m_reader = std::move(reader);
}

bool ExtensionMenuStatus::spotifyEnabled() const
{
    return m_reader && m_prefs.boolValue(NativeCommands::trayStatusKey(PelkoExtension::spotify)).value_or(false)
           && m_catalogue.isInstalled(PelkoExtension::spotify);
}

void ExtensionMenuStatus::configure()
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
    // Bumping the generation orphans any read in flight, and clearing m_reading lets the refresh
    // below start at once instead of waiting for that read.
    ++m_generation;
    m_reading = false;
    if (!spotifyEnabled()) {
        setTrack(std::nullopt);
        // Emitted even when the track did not change, since the switch itself may have flipped.
        emit changed();
        return;
    }
    refresh();
    m_timer = m_scheduler.every(kInterval, [this] { refresh(); });
    emit changed();
}

void ExtensionMenuStatus::refresh()
{
    if (m_reading || PrivacyMode::isOn(m_prefs))
        return;
    // Each read gets a new generation; once a later configure() moves past it, this read's answer
    // is dropped.
    const quint64 generation = ++m_generation;
    m_reading = true;
    if (!spotifyEnabled()) {
        m_reading = false;
        return;
    }
    m_reader([this, generation](std::optional<NowPlaying::Track> track, std::optional<QString> failure) {
        // configure() started over meanwhile: this read no longer counts.
        if (generation != m_generation)
            return;
        m_reading = false;
        // A failed read clears the track, the same as nothing playing.
        setTrack(failure ? std::nullopt : std::move(track));
    });
}

void ExtensionMenuStatus::setTrack(std::optional<NowPlaying::Track> track)
{
    // Equal tracks emit nothing, so a steady poll does not signal a change every 30 seconds.
    if (track == m_track)
        return;
    m_track = std::move(track);
    emit changed();
}

std::optional<QString> ExtensionMenuStatus::label() const
{
    if (PrivacyMode::isOn(m_prefs) || !spotifyEnabled() || !m_track)
        return std::nullopt;
    return QStringLiteral("♪ ") + Graphemes::left(m_track->title, kLabelCharacters);
}

void ExtensionMenuStatus::addSection(QMenu& menu, const MenuActions& actions) const
{
    if (!spotifyEnabled())
        return;
    const QString title = m_track ? QStringLiteral("Spotify · ") + Graphemes::left(m_track->title, kMenuTitleCharacters)
                                  : QStringLiteral("Spotify");
    QMenu* section = menu.addMenu(title);
    section->setObjectName(QStringLiteral("spotifySection"));
    // The artist line is disabled so it shows as information rather than as a command.
    if (m_track)
        section->addAction(m_track->artist)->setEnabled(false);
    QObject::connect(section->addAction(Localization::string(QStringLiteral("Spotify Commands"))), &QAction::triggered,
                     section, [open = actions.openCommands] {
                         if (open)
                             open();
                     });
    QObject::connect(section->addAction(Localization::string(QStringLiteral("Now Playing Controls"))), &QAction::triggered,
                     section, [open = actions.openNowPlaying] {
                         if (open)
                             open();
                     });
}

} // namespace pelko
