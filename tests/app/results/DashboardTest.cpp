/*
 * Exercises DashboardData's refresh, filtering, change signals and ticking, and DashboardSettings'
 * stored card list. A fake source returns values set by the test and holds each reminders fetch on
 * a condition variable until the test releases it. That lets tests keep several fetches in flight,
 * then check that an answer is dropped once a newer refresh has come, the data has stopped
 * ticking, or the data object is gone. The fixture builds DashboardData over that source, a fake
 * clock and a manual scheduler. settle releases every fetch, waits until they have all returned
 * and pumps the Qt event loop so queued answers get delivered.
 */
#include "app/Model/Features.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/DashboardSettings.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "core/util/NotificationCenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace pelko {
namespace {

using Card = DashboardSettings::Card;

// Same fixed UTC instant as the clock's start, so due dates and ranges below are exact second
// offsets.
const QDateTime kNow = QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc());

// Polls the condition, processing Qt events and sleeping 2 ms between checks, and gives up with
// false once more than ms milliseconds have passed, 30 s by default.
template <typename Condition>
bool waitUntil(Condition condition, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

// Values the test sets; each reminders fetch waits until the test releases it and answers one
// reminder named after its call number, due now.
class FakeDashboardSource final : public DashboardSource {
public:
    // The three access flags below decide what the data may read; tests flip them between
    // refreshes.
    bool calendar = true;
    bool remindersAllowed = true;
    bool tracking = true;
    std::vector<CalendarEvent> events;
    std::vector<Task> open;
    std::vector<UsageEntry> usage;
    std::vector<Timer> timerList;
    std::optional<QString> ringing;
    // This list replaces the per-call reminder only when it is not empty, so an empty list keeps
    // the numbered answers.
    std::vector<Reminder> reminderAnswer; // when set, every fetch answers these instead
    // Counts calendar reads. The tick test uses it as its count of refreshes, with calendar access
    // on.
    int refreshReads = 0;

    bool calendarAccess() override { return calendar; }
    bool remindersAccess() override { return remindersAllowed; }
    std::vector<CalendarEvent> upcomingEvents(int days) override
    {
        // A day count other than 1 fails the test, which pins the dashboard to one day of events.
        EXPECT_EQ(days, 1);
        ++refreshReads;
        return events;
    }
    std::vector<Task> openTasks() override { return open; }
    bool usageTracking() override { return tracking; }
    std::vector<UsageEntry> screenUsage(const QDateTime&) override { return usage; }
    std::vector<Timer> timers() override { return timerList; }
    std::optional<QString> ringingLabel() override { return ringing; }

    std::vector<Reminder> incompleteReminders(const CancellationToken&) override
    {
        // The call number is taken under the lock, so concurrent fetches get 1, 2, 3 in the order
        // they enter.
        std::unique_lock lock(m_mutex);
        const int call = ++m_started;
        // Wakes waitStarted before blocking, so the test learns this fetch is under way.
        m_cv.notify_all();
        // Ignores cancellation on purpose, so that the data's own checks are what drops the answer.
        m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return m_released >= call; });
        ++m_returned;
        // Wakes waitReturned once this fetch has handed back its answer.
        m_cv.notify_all();
        if (!reminderAnswer.empty())
            return reminderAnswer;
        // One reminder due now whose id is the call number, so the third fetch answers id "3" and
        // the test can tell which answer was kept.
        return {Reminder{QString::number(call), QStringLiteral("call %1").arg(call), kNow}};
    }

    void releaseAll()
    {
        std::lock_guard lock(m_mutex);
        // 1 << 20 = 1048576, above any call number these tests reach, so every current and later
        // fetch may return.
        m_released = 1 << 20;
        m_cv.notify_all();
    }
    bool waitStarted(int count)
    {
        std::unique_lock lock(m_mutex);
        // Returns false if fewer than count fetches have started within 10 s.
        return m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return m_started >= count; });
    }
    // Waits until every fetch that started has returned its answer to the data.
    bool waitReturned()
    {
        std::unique_lock lock(m_mutex);
        // Equality is enough because a fetch always bumps m_started before m_returned.
        return m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return m_returned == m_started; });
    }

private:
    // Guards the three counters; m_cv is notified on every change to them.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_started = 0;
    int m_returned = 0;
    // The highest call number allowed to return; releaseAll raises it once for all.
    int m_released = 0;
};

struct DashboardFixture : ::testing::Test {
    Preferences prefs;
    FakeClock clock{kNow};
    ManualScheduler scheduler{&clock};
    FakeDashboardSource source;
    // Held by pointer so a test can destroy the data while a fetch is still in flight.
    std::unique_ptr<DashboardData> data = std::make_unique<DashboardData>(source, prefs, clock, scheduler);

    ~DashboardFixture() override
    {
        // Releasing and waiting before the members go keeps fetch threads from staying blocked on
        // the source's condition variable while it is destroyed.
        source.releaseAll();
        source.waitReturned();
    }
    // Lets every fetch answer and delivers what is still wanted.
    void settle()
    {
        source.releaseAll();
        ASSERT_TRUE(source.waitReturned());
        // Twenty rounds of event processing with 1 ms sleeps give answers queued back to this
        // thread time to be delivered.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
};

TEST_F(DashboardFixture, OnlyTheNewestRemindersFetchApplies)
{
    int changes = 0;
    // Change count taken through the callback; UnchangedValuesDrawNothing uses the Qt signal
    // instead.
    data->onChange = [&] { ++changes; };
    // Each fetch is under way when the next refresh comes, so all three answer in the end.
    for (int i = 1; i <= 3; ++i) {
        data->refresh();
        // Waiting for each fetch to start before the next refresh puts all three in flight at
        // once.
        ASSERT_TRUE(source.waitStarted(i));
    }
    settle();
    ASSERT_EQ(data->reminders().size(), 1u);
    // Fetches 1 and 2 also answer, but their answers are dropped and fire no change.
    EXPECT_EQ(data->reminders().front().id, "3");
    EXPECT_EQ(changes, 4); // three refreshes and one applied answer
}

TEST_F(DashboardFixture, AnAnswerAfterStoppingIsDropped)
{
    data->refresh();
    ASSERT_TRUE(source.waitStarted(1));
    // Stopping comes after the fetch started but before its answer is released.
    data->stopTicking();
    settle();
    // The answer still arrives after settle, but the stopped data keeps no reminders from it.
    EXPECT_TRUE(data->reminders().empty());
}

TEST_F(DashboardFixture, AnAnswerOvertakenByANewerRefreshIsDroppedEvenWhenItArrivesLast)
{
    data->refresh();
    ASSERT_TRUE(source.waitStarted(1));
    source.remindersAllowed = false; // the second refresh starts no fetch of its own
    data->refresh();
    settle();
    // The only answer comes from the first refresh and arrives after the second, and it is still
    // dropped.
    EXPECT_TRUE(data->reminders().empty());
}

TEST_F(DashboardFixture, AnAnswerForAReleasedObjectIsDropped)
{
    data->refresh();
    ASSERT_TRUE(source.waitStarted(1));
    // The data is destroyed while its fetch is still blocked in the source.
    data.reset();
    settle(); // nothing to apply to, nothing crashes
}

TEST_F(DashboardFixture, RemindersWithoutADateOrDueAfterTodayAreLeftOut)
{
    const QDateTime endOfDay(kNow.date(), QTime(23, 59, 59), QTimeZone::utc());
    // Kept are reminders due at or before 23:59:59 of the current day, overdue ones included.
    // Dropped are those with no date and one due a single second later.
    source.reminderAnswer = {
        {"a", "due now", kNow},
        {"b", "no date", std::nullopt},
        {"c", "last second of today", endOfDay},
        {"d", "tomorrow", endOfDay.addSecs(1)},
        {"e", "overdue", kNow.addDays(-3)},
    };
    data->refresh();
    settle();
    std::vector<QString> ids;
    for (const auto& r : data->reminders())
        ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<QString>{"a", "c", "e"}));
}

TEST_F(DashboardFixture, RefreshPicksTodaysValues)
{
    source.remindersAllowed = false;
    const QDateTime endOfDay(kNow.date(), QTime(23, 59, 59), QTimeZone::utc());
    // Of these, the one that ended a second ago and the flagged "Holiday" entry are passed over.
    // The untitled event in progress wins over "Later", which starts in an hour.
    source.events = {
        {QString("Ended a second ago"), kNow.addSecs(-3600), kNow.addSecs(-1), false, {}, {}},
        {QString("Holiday"), kNow.addSecs(-36000), kNow.addSecs(50000), true, {}, {}},
        {std::nullopt, kNow.addSecs(-600), kNow.addSecs(600), false, QString(""), QUrl("https://meet.example/x")},
        {QString("Later"), kNow.addSecs(3600), kNow.addSecs(7200), false, QString("Room 4"), {}},
    };
    // Only a flagged task or one due by 23:59:59 today counts; "plain" has neither and "tomorrow"
    // is one second late.
    source.open = {
        {"flagged", "flagged without date", true, std::nullopt},
        {"plain", "no date, not flagged", false, std::nullopt},
        {"tonight", "due 23:59:59", false, endOfDay},
        {"tomorrow", "due at midnight", false, endOfDay.addSecs(1)},
    };
    source.usage = {{"2026-03-10", "firefox", "Firefox", 3000}, {"2026-03-10", "code", "Code", 600}};
    // t1 fires at 60 s, before t2 and t3 at 300 s, which share a fire time and keep their source
    // order.
    source.timerList = {{"t2", "Tea", kNow.addSecs(300), false}, {"t1", "Wake", kNow.addSecs(60), true},
                        {"t3", "Later", kNow.addSecs(300), false}};

    data->refresh();
    ASSERT_TRUE(data->event().has_value());
    // The missing title becomes "Event" and the empty location becomes nullopt, while the times
    // and the link carry over.
    EXPECT_EQ(*data->event(), (DashboardData::Event{"Event", kNow.addSecs(-600), kNow.addSecs(600), std::nullopt,
                                                    QUrl("https://meet.example/x")}));
    std::vector<QString> tasks;
    for (const auto& t : data->tasks())
        tasks.push_back(t.id);
    EXPECT_EQ(tasks, (std::vector<QString>{"flagged", "tonight"}));
    // Screen time is the sum of the day's entries, 3000 + 600 = 3600 s, and the top name is that
    // of the largest entry.
    EXPECT_EQ(data->screenTimeSeconds(), 3600);
    EXPECT_EQ(data->screenTimeTop(), QString("Firefox"));
    std::vector<QString> timers;
    for (const auto& t : data->timers())
        timers.push_back(t.id);
    EXPECT_EQ(timers, (std::vector<QString>{"t1", "t2", "t3"})); // stable among equal fire times

    source.tracking = false;
    source.calendar = false;
    // Turning tracking and calendar access off clears screen time and the event on the next
    // refresh.
    data->refresh();
    EXPECT_EQ(data->screenTimeSeconds(), 0);
    EXPECT_EQ(data->screenTimeTop(), std::nullopt);
    EXPECT_EQ(data->event(), std::nullopt);

    // Features disabled in the preferences empty the task and timer lists on the next refresh,
    // even though the source still has both.
    Features(prefs).setDisabled({Feature::tasks, Feature::timers});
    data->refresh();
    EXPECT_TRUE(data->tasks().empty());
    EXPECT_TRUE(data->timers().empty());
}

TEST_F(DashboardFixture, UnchangedValuesDrawNothing)
{
    source.remindersAllowed = false;
    source.timerList = {{"t1", "Tea", kNow.addSecs(60), false}};
    int changed = 0;
    // The changed signal counts only refreshes whose values differ from the last ones.
    QObject::connect(data.get(), &DashboardData::changed, [&] { ++changed; });
    data->refresh();
    data->refresh();
    // The second refresh reads identical values and emits nothing.
    EXPECT_EQ(changed, 1);
    source.timerList.clear();
    data->refresh();
    EXPECT_EQ(changed, 2);
}

// With reminders off, each calendar read marks one refresh, so the counts track the ticks.
TEST_F(DashboardFixture, TicksEveryThirtySecondsUntilStopped)
{
    source.remindersAllowed = false;
    data->startTicking();
    data->startTicking(); // a second start changes nothing
    // At 29 s no tick has fired yet, so the first tick is due 30 s after starting.
    scheduler.advance(std::chrono::seconds(29));
    EXPECT_EQ(source.refreshReads, 0);
    // Had the second start scheduled its own ticks, this count would be 2.
    scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(source.refreshReads, 1);
    // 60 s more holds two further ticks, at 60 s and 90 s.
    scheduler.advance(std::chrono::seconds(60));
    EXPECT_EQ(source.refreshReads, 3);
    data->stopTicking();
    EXPECT_FALSE(data->isTicking());
    // After stopping, 120 s of scheduler time brings no further reads.
    scheduler.advance(std::chrono::seconds(120));
    EXPECT_EQ(source.refreshReads, 3);
}

TEST_F(DashboardFixture, ContentFollowsTheCardsThatAreOn)
{
    source.remindersAllowed = false;
    source.timerList = {{"t1", "Tea", kNow.addSecs(60), false}};
    data->refresh();
    // The timer card is on by default, so one timer is enough content.
    EXPECT_TRUE(data->hasContent());
    DashboardSettings::setCards(prefs, nullptr, {Card::event, Card::tasks});
    // The card change alone switches hasContent off, with no refresh in between.
    EXPECT_FALSE(data->hasContent());
    source.ringing = QString("Tea");
    // The ringing label is read from the source as hasContent is asked, without a refresh.
    EXPECT_TRUE(data->hasContent()); // a ringing timer shows whatever the cards
    source.ringing.reset();
    DashboardSettings::setCards(prefs, nullptr, {});
    EXPECT_FALSE(data->hasContent());
    source.usage = {{"2026-03-10", "firefox", "Firefox", 1}};
    DashboardSettings::setCards(prefs, nullptr, {Card::screenTime});
    data->refresh();
    EXPECT_TRUE(data->hasContent());
    source.tracking = false;
    // Tracking is read live too: turning it off hides the screen-time card's content before any
    // refresh.
    EXPECT_FALSE(data->hasContent());
}

TEST(DashboardSettings, CardsReadWithTheirFallbacksAndOrder)
{
    struct Case {
        const char* name;
        std::function<void(Preferences&)> store;
        std::vector<Card> cards;
    };
    const std::vector<Card> all{Card::event, Card::tasks, Card::screenTime, Card::timer};
    // A stored list is read in the default order unless the ordered flag is set. Unknown names and
    // repeats are dropped. A non-string item or a non-list value falls back to all four cards,
    // while an empty list means no cards at all.
    const Case cases[] = {
        {"nothing stored", [](Preferences&) {}, all},
        {"unordered list", [](Preferences& p) { p.setStringList("dashboardCards", {"timer", "event"}); },
         {Card::event, Card::timer}},
        {"ordered list",
         [](Preferences& p) {
             p.setStringList("dashboardCards", {"timer", "event"});
             p.setBool("dashboardCardsOrdered", true);
         },
         {Card::timer, Card::event}},
        {"unknown names dropped", [](Preferences& p) { p.setStringList("dashboardCards", {"weather", "tasks"}); },
         {Card::tasks}},
        {"duplicates read once", [](Preferences& p) { p.setStringList("dashboardCards", {"tasks", "tasks"}); },
         {Card::tasks}},
        {"a number in the list", [](Preferences& p) { p.setList("dashboardCards", {QVariant("tasks"), QVariant(3)}); },
         all},
        {"not a list", [](Preferences& p) { p.setString("dashboardCards", "tasks"); }, all},
        {"empty list", [](Preferences& p) { p.setStringList("dashboardCards", {}); }, {}},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        c.store(prefs);
        EXPECT_EQ(DashboardSettings::cards(prefs), c.cards) << c.name;
    }
}

TEST(DashboardSettings, SwitchingACardWritesOrderedAndPosts)
{
    Preferences prefs;
    NotificationCenter notifications;
    int posts = 0;
    notifications.observe(DashboardSettings::kDidChange, [&](const QVariantMap&) { ++posts; });

    // Only a stored boolean false switches the dashboard off; a string such as "no" leaves it on.
    EXPECT_TRUE(DashboardSettings::enabled(prefs));
    prefs.setString("dashboard", "no");
    EXPECT_TRUE(DashboardSettings::enabled(prefs));
    prefs.setBool("dashboard", false);
    EXPECT_FALSE(DashboardSettings::enabled(prefs));

    // Even a switch that changes nothing writes the full list in order, sets the ordered flag and
    // posts once.
    DashboardSettings::set(prefs, &notifications, Card::screenTime, true); // already on
    EXPECT_EQ(DashboardSettings::cards(prefs), (std::vector<Card>{Card::event, Card::tasks, Card::screenTime, Card::timer}));
    EXPECT_EQ(prefs.boolValue("dashboardCardsOrdered"), true);
    EXPECT_EQ(posts, 1);

    DashboardSettings::set(prefs, &notifications, Card::event, false);
    DashboardSettings::set(prefs, &notifications, Card::event, true);
    // Switching a card off and back on moves it to the end of the stored order.
    EXPECT_EQ(DashboardSettings::cards(prefs), (std::vector<Card>{Card::tasks, Card::screenTime, Card::timer, Card::event}));
    // Checks that the event card reads as on after it was switched back on.
    EXPECT_FALSE(DashboardSettings::isOn(prefs, Card::event) == false);
    // Each of the three set calls posted once.
    EXPECT_EQ(posts, 3);
}

} // namespace
} // namespace pelko
