/*
 * Checks how DashboardChips turns dashboard values into the short chips of the home strip:
 * clock-style remaining times, symbols per timer label, which timers fit, privacy-mode wording,
 * and the order the cards set. The fixture wires a fixed-value source, a fake clock and a manual
 * scheduler into DashboardData. It refreshes that data and then asks DashboardChips for the chips
 * at one fixed instant in UK English. The texts helper flattens each chip into symbol|text|accent,
 * so a whole strip compares as one string list.
 */
#include "app/Panel/DashboardChips.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/DashboardSettings.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Chip = DashboardChips::Chip;
// A fixed UTC instant shared by the clock and the chip builder, so every offset below is an exact
// number of seconds from it.
const QDateTime kNow = QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc());

// Answers from plain public vectors that each test fills. Reminders, usage and ringing always
// answer empty or off, so only events, tasks and timers reach the chips unless a ringing label is
// passed in.
class ValuesSource final : public DashboardSource {
public:
    std::vector<CalendarEvent> events;
    std::vector<Task> open;
    std::vector<Timer> timerList;
    bool calendarAccess() override { return true; }
    bool remindersAccess() override { return false; }
    // Ignores the day count and returns whatever the test stored.
    std::vector<CalendarEvent> upcomingEvents(int) override { return events; }
    std::vector<Reminder> incompleteReminders(const CancellationToken&) override { return {}; }
    std::vector<Task> openTasks() override { return open; }
    bool usageTracking() override { return false; }
    std::vector<UsageEntry> screenUsage(const QDateTime&) override { return {}; }
    std::vector<Timer> timers() override { return timerList; }
    std::optional<QString> ringingLabel() override { return std::nullopt; }
};

// Appends "|accent" only when the chip has an accent, so a meeting chip reads "calendar|Standup ·
// in 12m|Join" and a plain one has two fields.
QStringList texts(const std::vector<Chip>& chips)
{
    QStringList out;
    for (const Chip& c : chips)
        out << c.symbol + u'|' + c.text + (c.accent ? u'|' + *c.accent : QString());
    return out;
}

TEST(DashboardChips, RemainingTimeReadsAsAClock)
{
    struct Case {
        qint64 seconds;
        const char* text;
    };
    // Negative time clamps to 0:00. Below 3600 s the format is minutes:seconds, and from 3600 s on
    // it is hours:minutes:seconds, e.g. 3725 s = 1 h 2 min 5 s reads "1:02:05".
    const Case cases[] = {{-5, "0:00"}, {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {3599, "59:59"}, {3600, "1:00:00"},
                          {3725, "1:02:05"}, {86399, "23:59:59"}};
    for (const Case& c : cases)
        EXPECT_EQ(DashboardChips::remaining(c.seconds), c.text) << c.seconds;
    // The label lookup is case-sensitive: "Sleep" gets its own symbol, while "sleep" falls back to
    // the plain timer one.
    EXPECT_EQ(DashboardChips::timerSymbol("Sleep"), "moon.zzz");
    EXPECT_EQ(DashboardChips::timerSymbol("sleep"), "timer");
    EXPECT_EQ(DashboardChips::timerSymbol("Pomodoro"), "timer.circle");
    EXPECT_EQ(DashboardChips::timerSymbol("Break"), "cup.and.saucer");
}

struct ChipsFixture : ::testing::Test {
    Preferences prefs;
    FakeClock clock{kNow};
    ManualScheduler scheduler{&clock};
    ValuesSource source;
    // Declared after the source, prefs, clock and scheduler because DashboardData is built from
    // them, and members initialise in declaration order.
    DashboardData data{source, prefs, clock, scheduler};

    std::vector<Chip> chips(std::optional<QString> ringing = {})
    {
        // Refreshing first makes the chips reflect whatever the test has just put into the source.
        data.refresh();
        return DashboardChips::chips(data, prefs, ringing, true, kNow, QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
};

TEST_F(ChipsFixture, FiveTimersShowThreeAndACountOfTheRest)
{
    // Timers are listed out of order on purpose. Sorted by fire time they run Done (-30 s), Sleep
    // (59 s), Wake (600 s), Tea (3725 s), Late (4000 s).
    source.timerList = {{"5", "Tea", kNow.addSecs(3725), false}, {"1", "Sleep", kNow.addSecs(59), false},
                        {"2", "Done", kNow.addSecs(-30), false}, {"4", "Late", kNow.addSecs(4000), false},
                        {"3", "Wake", kNow.addSecs(600), true}};
    // The first three show and "plus|2" counts Tea and Late. Done has already passed and reads
    // 0:00. Wake, whose flag is set, gets the alarm symbol and reads 10:10: the fixed instant's
    // 10:00 plus 600 s, a time of day rather than a countdown.
    EXPECT_EQ(texts(chips()), (QStringList{"timer|Done 0:00", "moon.zzz|Sleep 0:59", "alarm|Wake 10:10", "plus|2"}));
    // The menu does not list timers one by one: a single entry carries the count of all five and
    // opens the timers palette mode.
    const std::vector<DashboardChips::MenuEntry> menu = DashboardChips::menu(data, prefs);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0], (DashboardChips::MenuEntry{"5 running timers", PaletteMode::timers}));
}

TEST_F(ChipsFixture, PrivacyModeShowsGenericWordsButKeepsCountsAndTheJoinAccent)
{
    // The event starts 720 s ahead, which reads "in 12m", and its meeting link adds the Join
    // accent.
    source.events = {{QString("Standup"), kNow.addSecs(720), kNow.addSecs(1800), false, {}, QUrl("https://meet.example/x")}};
    source.open = {{"t", "Secret task", true, std::nullopt}};
    source.timerList = {{"1", "Tea", kNow.addSecs(59), false}};
    // A ringing timer's chip comes first, with a Stop accent, ahead of the event, task and timer
    // chips.
    EXPECT_EQ(texts(chips("Tea")), (QStringList{"bell.badge.fill|Tea is up|Stop", "calendar|Standup · in 12m|Join",
                                               "checklist|1 tasks today", "timer|Tea 0:59"}));
    // The chips read this preference each time they are built, so the next call already hides
    // titles.
    prefs.setBool("privacyMode", true);
    // Titles and labels give way to generic words, while the task count and both accents stay.
    EXPECT_EQ(texts(chips("Tea")), (QStringList{"bell.badge.fill|Timer is up|Stop", "calendar|Upcoming event|Join",
                                               "checklist|1 tasks today", "timer|Running timer"}));
}

TEST_F(ChipsFixture, CardsDecideWhichChipsShowAndInWhichOrder)
{
    source.events = {{QString("Standup"), kNow.addSecs(720), kNow.addSecs(1800), false, {}, {}}};
    source.open = {{"t", "Task", true, std::nullopt}};
    source.timerList = {{"1", "Tea", kNow.addSecs(59), false}};
    // The null argument passes no notification centre, so the card change posts nothing.
    DashboardSettings::setCards(prefs, nullptr, {DashboardSettings::Card::timer, DashboardSettings::Card::event});
    const std::vector<Chip> shown = chips();
    // Only the two cards that are on show, in the order they were stored, and the tasks chip is
    // gone even though a task exists.
    EXPECT_EQ(texts(shown), (QStringList{"timer|Tea 0:59", "calendar|Standup · in 12m"}));
    EXPECT_EQ(shown[1].url, std::nullopt); // without a meeting link the calendar opens
    // The accessible name prefixes the visible text with "Next event: ".
    EXPECT_EQ(shown[1].accessibleName(), "Next event: Standup · in 12m");
    // A card that is off also drops its entry from the menu.
    for (const auto& entry : DashboardChips::menu(data, prefs))
        EXPECT_NE(entry.mode, PaletteMode::tasks);
    // A ringing timer shows even with no card on.
    DashboardSettings::setCards(prefs, nullptr, {});
    // The ringing chip is the one chip that ignores the card list.
    EXPECT_EQ(texts(chips("Tea")), QStringList{"bell.badge.fill|Tea is up|Stop"});
}

} // namespace
} // namespace pelko
