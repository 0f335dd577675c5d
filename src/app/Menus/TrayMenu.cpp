/*
 * Builds the tray item's menu afresh from the hooks in Sources each time it opens. build() clears
 * the menu and adds its groups from top to bottom, with addAgenda() and addRecent() filling two of
 * them. The constructor checks the required hooks once through missingHooks() and stops the
 * process if any is empty, so later code calls them untested, while each optional hook is tested
 * before its entry is added. Triggered actions capture this and call into m_sources when clicked,
 * so the TrayMenu must outlive the menu's actions.
 */
#include "app/Menus/TrayMenu.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"

#include <QAction>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace pelko {

// An empty std::function converts to false, so each empty hook adds its name to the list, in the
// order checked here. For example, a Sources with only quit empty yields just "quit".
QStringList TrayMenu::missingHooks(const Sources& s)
{
    QStringList missing;
    const auto need = [&missing](bool filled, const char* name) {
        if (!filled)
            missing << QString::fromLatin1(name);
    };
    need(bool(s.showPalette), "showPalette");
    need(bool(s.hidePalette), "hidePalette");
    need(bool(s.recentKeys), "recentKeys");
    need(bool(s.titleForKey), "titleForKey");
    need(bool(s.runKey), "runKey");
    need(bool(s.openUrl), "openUrl");
    need(bool(s.guideUrl), "guideUrl");
    need(bool(s.openCommandsFolder), "openCommandsFolder");
    need(bool(s.reloadCommands), "reloadCommands");
    need(bool(s.quit), "quit");
    return missing;
}

TrayMenu::TrayMenu(Preferences& preferences, const Clock& clock, Sources sources)
    : m_preferences(preferences), m_clock(clock), m_sources(std::move(sources))
{
    // This single check is what lets build() and its lambdas call showPalette, openUrl, recentKeys
    // and the other required hooks without testing them. qFatal ends the process.
    if (const QStringList missing = missingHooks(m_sources); !missing.isEmpty())
        qFatal("The tray menu was built without its hooks: %s", qPrintable(missing.join(QStringLiteral(", "))));
}

// Splits the seconds into hours, minutes and seconds. For example, 3725 gives 1, 2 and 5, shown as
// "1:02:05". 125 gives "2:05", with the minutes left unpadded below an hour. A value of -7 is
// clamped to 0 and gives "0:00".
QString TrayMenu::countdownClock(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

QString TrayMenu::timerTitle(const Timer& timer, const QDateTime& now, const QTimeZone& zone, const QLocale& locale)
{
    // An empty label falls back to the localized word for the timer's kind.
    const QString name = !timer.label.isEmpty() ? timer.label : timer.isAlarm ? Localization::string(QStringLiteral("Alarm")) : Localization::string(QStringLiteral("Timer"));
    QString time;
    if (timer.isAlarm) {
        // An alarm shows the wall-clock time it fires, converted to the given zone and in the
        // locale's short format, not the time left.
        time = locale.toString(timer.fires.toTimeZone(zone).time(), QLocale::ShortFormat);
    } else {
        // To the nearest whole second, halves away from zero.
        const double left = double(now.msecsTo(timer.fires)) / 1000.0;
        // A timer with 89.5 seconds left rounds to 90 and shows "1:30". One already past rounds to
        // a negative count, which countdownClock() turns into "0:00".
        time = countdownClock(qint64(std::round(left)));
    }
    return name + QStringLiteral(" · ") + time;
}

void TrayMenu::build(QMenu& menu)
{
    // Clearing first lets build() run on every opening without piling up duplicate entries from
    // earlier builds.
    menu.clear();
    // One reading of now serves every timer row and the crash report's age test, so they agree
    // within a build.
    const QDateTime now = m_clock.now();

    const std::vector<Timer> timers = m_sources.timers ? m_sources.timers() : std::vector<Timer>{};
    for (const Timer& timer : timers) {
        QAction* action = menu.addAction(timerTitle(timer, now, m_clock.timeZone(), m_clock.locale()));
        action->setData(timer.id);
        // Every timer row opens the palette's timers mode. The timer's id is only stored as the
        // action's data.
        QObject::connect(action, &QAction::triggered, [this] { m_sources.showPalette(PaletteMode::timers); });
    }
    if (!timers.empty())
        menu.addSeparator();

    // The agenda needs both its hook and the menuBarAgenda preference. A preference that was never
    // set counts as off.
    if (m_sources.agendaToday && m_preferences.boolValue(QStringLiteral("menuBarAgenda")).value_or(false)) {
        addAgenda(menu);
        menu.addSeparator();
    }

    // ringingLabel is only called when stopRinging also exists, so a Stop entry is never added
    // without the hook that acts on it.
    if (const std::optional<QString> ringing = m_sources.ringingLabel && m_sources.stopRinging ? m_sources.ringingLabel() : std::nullopt) {
        QAction* stop = menu.addAction(Localization::string(QStringLiteral("Stop %1")).arg(*ringing));
        QObject::connect(stop, &QAction::triggered, [this] { m_sources.stopRinging(); });
        menu.addSeparator();
    }

    if (m_sources.addExtensionSection)
        m_sources.addExtensionSection(menu);

    // The titles arrive as marked source strings and are translated here, as each entry is added.
    const auto paletteEntry = [&](const char* title, PaletteMode::Kind mode) {
        QAction* action = menu.addAction(Localization::string(QString::fromUtf8(title)));
        QObject::connect(action, &QAction::triggered, [this, mode] { m_sources.showPalette(PaletteMode(mode)); });
    };
    paletteEntry(Localization::translatable("Command Store…"), PaletteMode::directory);
    paletteEntry(Localization::translatable("Open Pelko"), PaletteMode::root);
    paletteEntry(Localization::translatable("Clipboard History"), PaletteMode::clipboard);
    paletteEntry(Localization::translatable("Snippets"), PaletteMode::snippets);
    // Recent closes the palette group, above the separator.
    addRecent(menu);
    menu.addSeparator();

    // guideUrl is called when the entry is clicked, not when the menu is built. The palette is
    // hidden before the URL opens.
    QObject::connect(menu.addAction(Localization::string(QStringLiteral("User Guide"))), &QAction::triggered, [this] {
        m_sources.hidePalette();
        m_sources.openUrl(m_sources.guideUrl());
    });
    if (m_sources.showWhatsNew)
        QObject::connect(menu.addAction(Localization::string(QStringLiteral("What's New…"))), &QAction::triggered,
                         [this] { m_sources.showWhatsNew(); });
    if (m_sources.reportIssue)
        QObject::connect(menu.addAction(Localization::string(QStringLiteral("Report an Issue…"))), &QAction::triggered,
                         [this] { m_sources.reportIssue(); });
    // The report is offered only when both crash hooks exist and it is younger than
    // kCrashReportMaxAgeSeconds (1209600). For example, a report dated 15 days before now has
    // secsTo of 1296000 and is left out.
    if (const std::optional<CrashReport> report = m_sources.newestCrashReport && m_sources.reportCrash ? m_sources.newestCrashReport() : std::nullopt;
        report && report->date.secsTo(now) < kCrashReportMaxAgeSeconds) {
        // The report is copied so that the click handler holds its own value after the optional
        // goes out of scope.
        const CrashReport chosen = *report;
        QObject::connect(menu.addAction(Localization::string(QStringLiteral("Send Crash Report…"))), &QAction::triggered, [this, chosen] {
            // Marked as seen, so that the launch does not offer it again.
            QStringList seen = m_preferences.stringListValue(QStringLiteral("crashReportsSeen")).value_or(QStringList());
            // The stored list stays free of duplicates and sorted, so sending the same report
            // twice writes the same value.
            if (!seen.contains(chosen.fileName))
                seen << chosen.fileName;
            seen.sort();
            m_preferences.setStringList(QStringLiteral("crashReportsSeen"), seen);
            m_sources.reportCrash(chosen);
        });
    }
    menu.addSeparator();

    QObject::connect(menu.addAction(Localization::string(QStringLiteral("Open Commands Folder"))), &QAction::triggered,
                     [this] { m_sources.openCommandsFolder(); });
    QObject::connect(menu.addAction(Localization::string(QStringLiteral("Reload Commands"))), &QAction::triggered,
                     [this] { m_sources.reloadCommands(); });
    menu.addSeparator();

    // The updater is asked twice: once here, so the entry is left out while updates are off, and
    // again on click, in case it was switched off while the menu was open.
    if (m_sources.updaterEnabled && m_sources.checkForUpdates && m_sources.updaterEnabled())
        QObject::connect(menu.addAction(Localization::string(QStringLiteral("Check for Updates…"))), &QAction::triggered, [this] {
            if (m_sources.updaterEnabled())
                m_sources.checkForUpdates();
        });
    if (m_sources.openSettings) {
        QAction* settings = menu.addAction(Localization::string(QStringLiteral("Settings…")));
        settings->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
        QObject::connect(settings, &QAction::triggered, [this] { m_sources.openSettings(); });
    }
    QAction* quit = menu.addAction(Localization::string(QStringLiteral("Quit Pelko")));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quit, &QAction::triggered, [this] { m_sources.quit(); });
}

// Groups today's remaining events by start hour, read in the clock's zone. Each non-empty group
// gets a disabled header with its count, followed by one row per event.
void TrayMenu::addAgenda(QMenu& menu)
{
    const std::vector<Event> events = m_sources.agendaToday();
    // An empty agenda still shows a disabled line, so the section the caller adds is never blank.
    if (events.empty()) {
        menu.addAction(Localization::string(QStringLiteral("Nothing more today")))->setEnabled(false);
        return;
    }
    const QDateTime now = m_clock.now();
    const QTimeZone zone = m_clock.timeZone();
    struct Part {
        const char* name;
        int fromHour;
        int toHour;
    };
    // The three ranges cover hours 0 to 23 with no gap or overlap, so each event lands in exactly
    // one part. An event starting at 11:59 has hour 11 and goes under Morning, and one at 12:30
    // goes under Afternoon.
    const Part parts[] = {{"Morning", 0, 11}, {"Afternoon", 12, 16}, {"Evening", 17, 23}};
    for (const Part& part : parts) {
        // Pointers into events stay valid for the whole loop. Within a part, events keep the order
        // the hook returned them in.
        std::vector<const Event*> inPart;
        for (const Event& event : events) {
            const int hour = event.start.toTimeZone(zone).time().hour();
            if (hour >= part.fromHour && hour <= part.toHour)
                inPart.push_back(&event);
        }
        if (inPart.empty())
            continue;
        // The part names are added as they stand, without Localization. The count is that part's
        // event total, for example "Morning · 2".
        menu.addAction(QStringLiteral("%1 · %2").arg(QLatin1String(part.name)).arg(inPart.size()))->setEnabled(false);
        for (const Event* event : inPart) {
            QString title = m_clock.locale().toString(event->start.toTimeZone(zone).time(), QLocale::ShortFormat) +
                            QStringLiteral("  ") + (event->title.isEmpty() ? QStringLiteral("Event") : event->title);
            // An event whose start is not after now, one already under way, gets a trailing dot.
            if (event->start <= now)
                title += QStringLiteral("  ●");
            QAction* action = menu.addAction(title);
            action->setData(event->id);
            // Without a meeting link the row opens a fixed calendar URL instead, so every event
            // row does something when clicked.
            const QUrl target = event->meetingUrl.value_or(QUrl(QStringLiteral("ical://")));
            QObject::connect(action, &QAction::triggered, [this, target] { m_sources.openUrl(target); });
        }
    }
}

void TrayMenu::addRecent(QMenu& menu)
{
    // The submenu is always added, even when it ends up holding only the "Nothing run yet" line.
    QMenu* recent = menu.addMenu(Localization::string(QStringLiteral("Recent")));
    // Up to eight keys, of which the first five that still resolve are shown.
    const QStringList keys = m_sources.recentKeys(8);
    int shown = 0;
    for (const QString& key : keys) {
        // The limit counts rows that resolved, not keys read. If the second of eight keys has no
        // title, the sixth key can still appear.
        if (shown == kRecentLimit)
            break;
        const std::optional<QString> title = m_sources.titleForKey(key);
        // Keys with no live row are skipped and do not use up a place.
        if (!title)
            continue;
        QAction* action = recent->addAction(*title);
        action->setData(key);
        QObject::connect(action, &QAction::triggered, [this, key] { m_sources.runKey(key); });
        ++shown;
    }
    // Reached when recentKeys returns nothing or when no returned key resolves.
    if (shown == 0)
        recent->addAction(Localization::string(QStringLiteral("Nothing run yet")))->setEnabled(false);
}

} // namespace pelko
