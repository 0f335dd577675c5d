// The tray item's label and its menu: which entries show, in which order, their states, and
// what choosing them does.
#include "app/Menus/TrayLabel.h"
#include "app/Menus/TrayMenu.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The menu as lines: "-" for a separator, "[x]" for a disabled entry, "> Title" for a submenu
// followed by its entries indented.
QStringList lines(const QMenu& menu, const QString& indent = {})
{
    // Walks the menu depth-first, so the lines read in the order a user sees them.
    QStringList out;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            out << indent + QStringLiteral("-");
        } else if (action->menu()) {
            out << indent + QStringLiteral("> ") + action->text();
            // A submenu's entries follow its title, indented two more spaces per level.
            out << lines(*action->menu(), indent + QStringLiteral("  "));
        } else {
            // A disabled entry is wrapped in brackets, e.g. "[Nothing run yet]".
            out << indent + (action->isEnabled() ? action->text() : QStringLiteral("[%1]").arg(action->text()));
        }
    }
    return out;
}

// Depth-first search through submenus for the first entry with exactly this text; nullptr when
// none matches.
QAction* entry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = entry(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

// The menu reads the clock's zone, not the host's: one hour east of UTC, as the events.
const QTimeZone kZone(3600);
// Noon on the fixed date in the +1 h zone; the timers and events below are placed relative to it.
const QDateTime kNow(QDate(2026, 3, 2), QTime(12, 0), kZone);

TEST(TrayLabel, TheFirstActiveSourceWins)
{
    struct Case {
        const char* what;
        TrayLabel::Sources sources;
        TrayLabel expected;
    };
    // Ringing beats a countdown and gets a bell and a "… is up" tooltip; only a countdown sets the
    // third field; an event shows only when the agenda flag is on, else the song shows; with
    // nothing, the text is empty and the tooltip is "Pelko".
    const Case cases[] = {
        {"nothing active", {}, {QString(), QStringLiteral("Pelko"), false}},
        {"ringing over a countdown",
         {QStringLiteral("Tea"), QStringLiteral("4:59"), true, QStringLiteral("Standup in 5 min"), QStringLiteral("♪ Song")},
         {QStringLiteral("🔔 Tea"), QStringLiteral("Tea is up"), false}},
        {"a countdown", {std::nullopt, QStringLiteral("4:59"), false, std::nullopt, std::nullopt},
         {QStringLiteral("⏱ 4:59"), QStringLiteral("4:59"), true}},
        {"the agenda off hides the event",
         {std::nullopt, std::nullopt, false, QStringLiteral("Standup"), QStringLiteral("♪ Song")},
         {QStringLiteral("♪ Song"), QStringLiteral("♪ Song"), false}},
        {"the agenda on", {std::nullopt, std::nullopt, true, QStringLiteral("Standup"), QStringLiteral("♪ Song")},
         {QStringLiteral("Standup"), QStringLiteral("Standup"), false}},
        {"the agenda on without an event", {std::nullopt, std::nullopt, true, std::nullopt, std::nullopt},
         {QString(), QStringLiteral("Pelko"), false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayLabel::choose(c.sources), c.expected) << c.what;
    EXPECT_EQ(TrayLabel::choose({}).tooltip(), QStringLiteral("Pelko"));
    // A missing icon resource still yields a non-null icon.
    EXPECT_FALSE(trayIcon(QStringLiteral(":/no/such/icon.svg")).isNull());
}

struct Tray {
    Preferences preferences;
    FakeClock clock{kNow, kZone};
    QStringList calls;
    std::vector<TrayMenu::Timer> timers;
    std::vector<TrayMenu::Event> events;
    std::optional<QString> ringing;
    QStringList recent;
    std::optional<TrayMenu::CrashReport> crash;
    bool updater = false;

    TrayMenu::Sources sources()
    {
        TrayMenu::Sources s;
        s.timers = [this] { return timers; };
        s.agendaToday = [this] { return events; };
        s.ringingLabel = [this] { return ringing; };
        s.stopRinging = [this] { calls << QStringLiteral("stopRinging"); };
        s.showPalette = [this](const PaletteMode& m) { calls << QStringLiteral("show ") + PaletteMode::name(m.kind()); };
        s.hidePalette = [this] { calls << QStringLiteral("hide"); };
        // Honours the limit the menu passes.
        s.recentKeys = [this](int limit) { return recent.mid(0, limit); };
        // A "gone:" key has no title and is left out of Recent; others are titled by the text
        // after the first colon, e.g. "app:Files" gives "Files".
        s.titleForKey = [](const QString& key) -> std::optional<QString> {
            if (key.startsWith(QStringLiteral("gone:")))
                return std::nullopt;
            return key.section(u':', 1);
        };
        s.runKey = [this](const QString& key) { calls << QStringLiteral("run ") + key; };
        s.openUrl = [this](const QUrl& url) { calls << QStringLiteral("open ") + url.toString(); };
        s.guideUrl = [] { return QUrl(QStringLiteral("https://example.org/guide")); };
        s.newestCrashReport = [this] { return crash; };
        s.reportCrash = [this](const TrayMenu::CrashReport& r) { calls << QStringLiteral("crash ") + r.fileName; };
        s.reloadCommands = [this] { calls << QStringLiteral("reloadCommands"); };
        s.openCommandsFolder = [this] { calls << QStringLiteral("commandsFolder"); };
        s.updaterEnabled = [this] { return updater; };
        s.openSettings = [this] { calls << QStringLiteral("settings"); };
        s.quit = [this] { calls << QStringLiteral("quit"); };
        return s;
    }
};

// The entries every menu ends with, unless an optional hook adds entries or an empty one removes
// them.
const QStringList kFixedTail = {"User Guide", "-", "Open Commands Folder", "Reload Commands", "-", "Settings…", "Quit Pelko"};

TEST(TrayMenu, AQuietMenuStartsWithTheCommandStore)
{
    Tray tray;
    TrayMenu menu(tray.preferences, tray.clock, tray.sources());
    QMenu qmenu;
    menu.build(qmenu);
    // No timers, agenda off and nothing recent: Recent holds only a disabled placeholder.
    EXPECT_EQ(lines(qmenu), QStringList({"Command Store…", "Open Pelko", "Clipboard History", "Snippets", "> Recent",
                                         "  [Nothing run yet]", "-"}) +
                                kFixedTail);
    EXPECT_EQ(entry(qmenu, QStringLiteral("Settings…"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_EQ(entry(qmenu, QStringLiteral("Quit Pelko"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TEST(TrayMenu, EveryConditionalSectionShowsInItsPlace)
{
    Tray tray;
    tray.preferences.setBool(QStringLiteral("menuBarAgenda"), true);
    // Pasta ends in 90 min and shows "1:30:00"; the unnamed timer is 5 s past and shows "Timer ·
    // 0:00"; the third, flagged timer shows "Alarm · " and its end time, 13:00 in the zone.
    tray.timers = {{QStringLiteral("t1"), QStringLiteral("Pasta"), false, kNow.addSecs(90 * 60)},
                   {QStringLiteral("t2"), QString(), false, kNow.addSecs(-5)},
                   {QStringLiteral("t3"), QString(), true, kNow.addSecs(3600)}};
    // 11:59, 12:00 and 17:00 land under Morning, Afternoon and Evening; the untitled one shows as
    // "Event"; the two events not after kNow carry "●".
    tray.events = {{QStringLiteral("e1"), QStringLiteral("Standup"), QDateTime(QDate(2026, 3, 2), QTime(11, 59), kZone), std::nullopt},
                   {QStringLiteral("e2"), QString(), QDateTime(QDate(2026, 3, 2), QTime(12, 0), kZone), std::nullopt},
                   {QStringLiteral("e3"), QStringLiteral("Call"), QDateTime(QDate(2026, 3, 2), QTime(17, 0), kZone),
                    QUrl(QStringLiteral("https://meet.example/abc"))}};
    tray.ringing = QStringLiteral("Tea");
    // The three "gone:" keys are skipped, leaving five titled entries in order.
    tray.recent = {"app:Files", "gone:a", "cmd:Hello", "gone:b", "gone:c", "app:Terminal", "builtin:Lock", "app:Mail"};
    // 13 days old, so the report is still offered; the next test shows that 15 days is too old.
    tray.crash = TrayMenu::CrashReport{QStringLiteral("pelko-1.crash"), kNow.addDays(-13)};
    tray.updater = true;
    TrayMenu::Sources sources = tray.sources();
    sources.showWhatsNew = [&tray] { tray.calls << QStringLiteral("whatsNew"); };
    sources.reportIssue = [&tray] { tray.calls << QStringLiteral("report"); };
    sources.checkForUpdates = [&tray] { tray.calls << QStringLiteral("update"); };
    TrayMenu menu(tray.preferences, tray.clock, std::move(sources));
    QMenu qmenu;
    menu.build(qmenu);

    const QLocale locale = QLocale::c();
    const QString alarmTime = locale.toString(QTime(13, 0), QLocale::ShortFormat);
    const auto at = [&](int h, int m) { return locale.toString(QTime(h, m), QLocale::ShortFormat); };
    EXPECT_EQ(lines(qmenu),
              QStringList({"Pasta · 1:30:00", "Timer · 0:00", QStringLiteral("Alarm · ") + alarmTime, "-",
                           "[Morning · 1]", at(11, 59) + QStringLiteral("  Standup  ●"), "[Afternoon · 1]",
                           at(12, 0) + QStringLiteral("  Event  ●"), "[Evening · 1]", at(17, 0) + QStringLiteral("  Call"),
                           "-", "Stop Tea", "-", "Command Store…", "Open Pelko", "Clipboard History", "Snippets",
                           "> Recent", "  Files", "  Hello", "  Terminal", "  Lock", "  Mail", "-", "User Guide",
                           "What's New…", "Report an Issue…", "Send Crash Report…", "-", "Open Commands Folder",
                           "Reload Commands", "-", "Check for Updates…", "Settings…", "Quit Pelko"}));

    const QStringList chosen = {"Pasta · 1:30:00", "Stop Tea", "Clipboard History", "Terminal", "User Guide",
                                "What's New…", "Send Crash Report…", "Reload Commands", "Check for Updates…", at(17, 0) + QStringLiteral("  Call"),
                                at(11, 59) + QStringLiteral("  Standup  ●"), "Quit Pelko"};
    for (const QString& text : chosen) {
        QAction* action = entry(qmenu, text);
        ASSERT_TRUE(action) << text.toStdString();
        action->trigger();
    }
    EXPECT_EQ(tray.calls, QStringList({"show timers", "stopRinging", "show clipboard", "run app:Terminal", "hide",
                                       "open https://example.org/guide", "whatsNew", "crash pelko-1.crash", "reloadCommands",
                                       "update", "open https://meet.example/abc", "open ical://",
                                       "quit"}));
    // Sending a crash report adds its file name to "crashReportsSeen".
    EXPECT_EQ(tray.preferences.stringListValue(QStringLiteral("crashReportsSeen")), QStringList{"pelko-1.crash"});
}

TEST(TrayMenu, AnOldCrashReportAndAnEmptyAgendaShowNothingMore)
{
    Tray tray;
    tray.preferences.setBool(QStringLiteral("menuBarAgenda"), true);
    tray.crash = TrayMenu::CrashReport{QStringLiteral("old.crash"), kNow.addDays(-15)};
    TrayMenu menu(tray.preferences, tray.clock, tray.sources());
    QMenu qmenu;
    menu.build(qmenu);
    // With the agenda on and no events, the menu starts with a disabled "Nothing more today" line.
    EXPECT_EQ(lines(qmenu).mid(0, 3), QStringList({"[Nothing more today]", "-", "Command Store…"}));
    EXPECT_EQ(entry(qmenu, QStringLiteral("Send Crash Report…")), nullptr);
    // updater is false here, so there is no update entry.
    EXPECT_EQ(entry(qmenu, QStringLiteral("Check for Updates…")), nullptr);
}

TEST(TrayMenu, EntriesOfFeaturesThatAreNotThereAreLeftOut)
{
    Tray tray;
    tray.preferences.setBool(QStringLiteral("menuBarAgenda"), true);
    tray.ringing = QStringLiteral("Tea");
    tray.crash = TrayMenu::CrashReport{QStringLiteral("new.crash"), kNow};
    tray.updater = true;
    TrayMenu::Sources sources = tray.sources();
    // Emptied optional hooks drop their entries: no agenda even with the flag on, no Stop entry,
    // no crash report entry and no Settings; What's New, Report an Issue and Check for Updates
    // have no hooks in tray.sources(), so they are absent too.
    sources.agendaToday = nullptr;
    sources.stopRinging = nullptr;
    sources.reportCrash = nullptr;
    sources.openSettings = nullptr;
    TrayMenu menu(tray.preferences, tray.clock, std::move(sources));
    QMenu qmenu;
    menu.build(qmenu);
    EXPECT_EQ(lines(qmenu), QStringList({"Command Store…", "Open Pelko", "Clipboard History", "Snippets", "> Recent",
                                         "  [Nothing run yet]", "-", "User Guide", "-", "Open Commands Folder",
                                         "Reload Commands", "-", "Quit Pelko"}));
}

TEST(TrayMenu, NamesTheRequiredHooksThatAreEmpty)
{
    Tray tray;
    TrayMenu::Sources sources = tray.sources();
    EXPECT_TRUE(TrayMenu::missingHooks(sources).isEmpty());
    sources.runKey = nullptr;
    sources.guideUrl = nullptr;
    // Only required hooks are named, in the order shown.
    EXPECT_EQ(TrayMenu::missingHooks(sources), QStringList({"runKey", "guideUrl"}));
}

TEST(TrayMenu, CountdownClockWritesMinutesBelowAnHourAndHoursFromOne)
{
    struct Case {
        qint64 seconds;
        const char* expected;
    };
    // Negative values clamp to "0:00"; below 3600 seconds it is m:ss, from 3600 on h:mm:ss, e.g.
    // 36061 gives "10:01:01".
    const Case cases[] = {{-3, "0:00"}, {0, "0:00"}, {59, "0:59"}, {61, "1:01"}, {3599, "59:59"}, {3600, "1:00:00"},
                          {5400, "1:30:00"}, {36061, "10:01:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(TrayMenu::countdownClock(c.seconds), QString::fromLatin1(c.expected)) << c.seconds;
}

} // namespace
} // namespace pelko
