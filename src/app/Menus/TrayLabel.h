#pragma once

#include <QIcon>
#include <QString>

#include <optional>

namespace pelko {

// What the tray item shows: the app's icon, or a short live status in its place. Four sources
// compete, in this order: a ringing timer, a running countdown, the next calendar event (only
// while "menuBarAgenda" is on) and the music extension's now-playing text.
//
// Tray items on Linux (StatusNotifierItem) show an icon, not text: the status goes into the
// item's tooltip (its title), and the icon stays the app's.
struct TrayLabel {
    struct Sources {
        std::optional<QString> ringingLabel;
        std::optional<QString> countdownText;
        bool agendaEnabled = false;
        std::optional<QString> nextEventTitle;
        std::optional<QString> musicLabel;
    };

    QString text;       // empty: the icon alone
    QString spoken;     // what accessibility reads
    bool fixedDigits = false; // a countdown: drawn with digits of equal width where text shows

    static TrayLabel choose(const Sources& sources);
    // The tooltip of the tray item: the status text, or "Pelko".
    QString tooltip() const { return text.isEmpty() ? QStringLiteral("Pelko") : text; }

    bool operator==(const TrayLabel&) const = default;
};

// The app's tray icon; when the icon resource is missing, the bold lower-case initial and a
// full stop drawn in its place.
QIcon trayIcon(const QString& resource = QStringLiteral(":/icons/com.tovrin.Pelko.svg"));

} // namespace pelko
