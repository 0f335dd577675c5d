#pragma once

#include "app/Model/PaletteMode.h"

#include <QDateTime>
#include <QTimeZone>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace pelko {

class Clock;
class Preferences;

// The tray item's menu: running timers, today's remaining events, stopping a ringing timer, the
// music extension's section, the palette's entry points, the five most recently run items, help
// and reports, the commands folder, updates, settings and quit. Rebuilt each time it opens;
// everything it shows is read then through its sources.
class TrayMenu final {
public:
    struct Timer {
        QString id;
        QString label;      // may be empty
        bool isAlarm = false;
        QDateTime fires;
    };
    struct Event {
        QString id;
        QString title;      // may be empty
        QDateTime start;
        std::optional<QUrl> meetingUrl;
    };
    struct CrashReport {
        QString fileName;
        QDateTime date;
    };

    // Each hook belongs to another part of the app. The palette's entry points, the recent
    // items, the guide, the commands folder, reloading and quitting are always there: the menu
    // refuses to be built without them (missingHooks()). The other entries belong to features
    // that may not exist in this build; an empty hook leaves its entry out, never offering an
    // entry that would do nothing.
    struct Sources {
        // Required.
        std::function<void(const PaletteMode& mode)> showPalette;
        std::function<void()> hidePalette;
        std::function<QStringList(int limit)> recentKeys;
        // The title of an item key's live row; none for a key that resolves to nothing or is
        // hidden from results.
        std::function<std::optional<QString>(const QString& key)> titleForKey;
        std::function<void(const QString& key)> runKey;
        std::function<void(const QUrl& url)> openUrl;
        std::function<QUrl()> guideUrl;
        std::function<void()> openCommandsFolder;
        std::function<void()> reloadCommands;
        std::function<void()> quit;
        // Optional: the entries of features that may not exist yet.
        std::function<std::vector<Timer>()> timers;
        std::function<std::vector<Event>()> agendaToday;
        std::function<std::optional<QString>()> ringingLabel;
        std::function<void()> stopRinging;
        std::function<void(QMenu& menu)> addExtensionSection;
        std::function<void()> showWhatsNew;
        std::function<void()> reportIssue;
        std::function<std::optional<CrashReport>()> newestCrashReport;
        std::function<void(const CrashReport& report)> reportCrash;
        std::function<bool()> updaterEnabled;
        std::function<void()> checkForUpdates;
        std::function<void()> openSettings;
    };

    // The names of the required hooks that are empty.
    static QStringList missingHooks(const Sources& sources);

    static constexpr int kRecentLimit = 5;
    static constexpr qint64 kCrashReportMaxAgeSeconds = 14 * 24 * 3600;

    // Timers, events and the crash report's age are read on `clock`, in its zone and locale.
    // Stops the app when a required hook is empty: a menu entry that would do nothing is a
    // fault of the assembly, not something to show.
    TrayMenu(Preferences& preferences, const Clock& clock, Sources sources);

    // Fills `menu` afresh (it is cleared first).
    void build(QMenu& menu);

    // "m:ss" below an hour, "h:mm:ss" from one hour; negative seconds are 0.
    static QString countdownClock(qint64 seconds);
    // "<name> · <time>" of a timer at `now`; an alarm's time is shown in `zone`.
    static QString timerTitle(const Timer& timer, const QDateTime& now, const QTimeZone& zone, const QLocale& locale);

private:
    void addAgenda(QMenu& menu);
    void addRecent(QMenu& menu);

    Preferences& m_preferences;
    const Clock& m_clock;
    Sources m_sources;
};

} // namespace pelko
