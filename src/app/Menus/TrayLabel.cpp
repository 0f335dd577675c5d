/*
 * Works out what the tray item shows and which icon it uses. choose() takes the first source that
 * is set, in priority order. trayIcon() loads the icon resource, or paints a fallback when the
 * resource is missing or does not load.
 */
#include "app/Menus/TrayLabel.h"

#include "core/i18n/Localization.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace pelko {

TrayLabel TrayLabel::choose(const Sources& sources)
{
    // A ringing timer outranks every other source. Its spoken text is a localized sentence built
    // around the label, not the label with the bell.
    if (sources.ringingLabel)
        return {QStringLiteral("🔔 ") + *sources.ringingLabel,
                Localization::string(QStringLiteral("%1 is up")).arg(*sources.ringingLabel), false};
    // Only the countdown sets fixedDigits, so the seconds keep an equal width as they tick.
    if (sources.countdownText)
        return {QStringLiteral("⏱ ") + *sources.countdownText, *sources.countdownText, true};
    if (sources.agendaEnabled && sources.nextEventTitle)
        return {*sources.nextEventTitle, *sources.nextEventTitle, false};
    if (sources.musicLabel)
        return {*sources.musicLabel, *sources.musicLabel, false};
    // With no source set the text is empty, so tooltip() falls back to the app name, and the
    // spoken text is that name too.
    return {QString(), QStringLiteral("Pelko"), false};
}

QIcon trayIcon(const QString& resource)
{
    if (QFile::exists(resource)) {
        const QIcon icon(resource);
        if (!icon.isNull())
            return icon;
    }
    // The fallback is drawn once on a 64 by 64 transparent pixmap, and the QIcon made from it
    // serves every size asked of it.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(48);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("p."));
    painter.end();
    return QIcon(pixmap);
}

} // namespace pelko
