/*
 * Collects the dashboard's data from its source: the next event, today's tasks, the screen time
 * total and top app, and the timers are read synchronously in refresh, and reminders are fetched
 * asynchronously at its end. Every field goes through assign, which sets m_dirty only on a real
 * change, so changed is emitted only when something differs while onChange runs after every pass.
 * A revision counter and a cancellable fetch keep only the newest reminders result; startTicking
 * repeats refresh every kTickInterval until stopTicking.
 */
#include "app/Panel/DashboardData.h"

#include "app/Model/Features.h"
#include "app/Panel/DashboardSettings.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"


#include <algorithm>

namespace pelko {

DashboardData::DashboardData(DashboardSource& source, Preferences& prefs, Clock& clock, Scheduler& scheduler,
                             QObject* parent)
    : QObject(parent), m_source(source), m_prefs(prefs), m_clock(clock), m_scheduler(scheduler)
{
}

DashboardData::~DashboardData()
{
    // Cancels the ticker and any reminders fetch so neither calls back into a destroyed object.
    m_scheduler.cancel(m_ticker);
    cancelFetch();
}

template <typename T>
void DashboardData::assign(T& field, T value)
{
    // Equal values leave m_dirty alone, so an unchanged refresh emits no changed signal.
    if (field == value)
        return;
    field = std::move(value);
    m_dirty = true;
}

QDateTime DashboardData::endOfToday(const QDateTime& now) const
{
    const QTimeZone zone = m_clock.timeZone();
    // The end of today is 23:59:59 in the clock's zone; if that value is invalid, now is used
    // instead.
    const QDateTime end(now.toTimeZone(zone).date(), QTime(23, 59, 59), zone);
    return end.isValid() ? end : now;
}

void DashboardData::cancelFetch()
{
    if (m_fetch) {
        m_fetch->cancel();
        m_fetch.reset();
    }
}

void DashboardData::refresh()
{
    // Cancelling and advancing the revision makes the token captured by an earlier reminders fetch
    // stale.
    cancelFetch();
    m_revision.advance();
    const QDateTime now = m_clock.now();
    const QSet<Feature> off = Features(m_prefs).disabled();
    // Reset before the assigns so the flag reflects only this pass.
    m_dirty = false;

    std::optional<Event> next;
    if (!off.contains(Feature::personal) && m_source.calendarAccess()) {
        for (const DashboardSource::CalendarEvent& e : m_source.upcomingEvents(1)) {
            // All-day events and events already over are skipped; the first remaining event is the
            // one shown.
            if (e.allDay || !(e.end > now))
                continue;
            const bool untitled = !e.title || e.title->isEmpty();
            // A missing or empty title becomes "Event", and an empty location is dropped to none.
            next = Event{untitled ? QStringLiteral("Event") : *e.title, e.start, e.end,
                         e.location && !e.location->isEmpty() ? e.location : std::nullopt, e.meetingUrl};
            break;
        }
    }
    assign(m_event, next);

    const QDateTime endOfDay = endOfToday(now);

    std::vector<DashboardSource::Task> today;
    if (!off.contains(Feature::tasks)) {
        for (DashboardSource::Task& task : m_source.openTasks())
            if (task.flagged || (task.due && *task.due <= endOfDay))
                today.push_back(std::move(task));
    }
    assign(m_tasks, std::move(today));

    qint64 seconds = 0;
    std::optional<QString> top;
    if (!off.contains(Feature::screenTime) && m_source.usageTracking()) {
        const std::vector<UsageEntry> rows = m_source.screenUsage(now);
        for (const UsageEntry& row : rows)
            seconds += row.seconds;
        if (!rows.empty())
            top = rows.front().name;
    }
    assign(m_screenTimeSeconds, seconds);
    assign(m_screenTimeTop, top);

    std::vector<DashboardSource::Timer> timers;
    if (!off.contains(Feature::timers)) {
        timers = m_source.timers();
        // A stable sort keeps the source's order for timers that fire at the same moment.
        std::stable_sort(timers.begin(), timers.end(),
                         [](const DashboardSource::Timer& a, const DashboardSource::Timer& b) { return a.fires < b.fires; });
    }
    assign(m_timers, std::move(timers));

    // changed fires only on a difference, while onChange runs after every pass, even an unchanged
    // one.
    if (m_dirty)
        emit changed();
    if (onChange)
        onChange();

    // Reminders are fetched after the synchronous signals; if access is gone, stale reminders are
    // cleared and changed emitted.
    if (!off.contains(Feature::personal) && m_source.remindersAccess()) {
        fetchReminders();
    } else if (!m_reminders.empty()) {
        m_reminders.clear();
        emit changed();
    }
}

void DashboardData::fetchReminders()
{
    m_fetch.emplace();
    const quint64 token = m_revision.current();
    DashboardSource* source = &m_source;
    runAsync(this, m_fetch->token(), m_revision, token,
             [source](const CancellationToken& cancel) { return source->incompleteReminders(cancel); },
             [this](std::vector<DashboardSource::Reminder> all) {
                 // The end of day and the personal feature are checked again on completion, since
                 // time and preferences may have moved during the fetch.
                 const QDateTime endOfDay = endOfToday(m_clock.now());
                 std::vector<DashboardSource::Reminder> due;
                 if (!Features(m_prefs).isDisabled(Feature::personal)) {
                     for (DashboardSource::Reminder& r : all)
                         if (r.due && r.due->isValid() && *r.due <= endOfDay)
                             due.push_back(std::move(r));
                 }
                 // Reset so changed here reflects only the reminders.
                 m_dirty = false;
                 assign(m_reminders, std::move(due));
                 m_fetch.reset();
                 if (m_dirty)
                     emit changed();
                 if (onChange)
                     onChange();
             });
}

bool DashboardData::hasContent() const
{
    // A ringing timer counts as content even with every card off.
    if (m_source.ringingLabel())
        return true;
    const std::vector<DashboardSettings::Card> cards = DashboardSettings::cards(m_prefs);
    auto on = [&](DashboardSettings::Card card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); };
    if (on(DashboardSettings::Card::event) && m_event)
        return true;
    if (on(DashboardSettings::Card::tasks) && (!m_tasks.empty() || !m_reminders.empty()))
        return true;
    if (on(DashboardSettings::Card::screenTime) && m_source.usageTracking() && m_screenTimeSeconds >= 1)
        return true;
    // The timer card is checked last, so its answer decides the result.
    if (on(DashboardSettings::Card::timer))
        return !m_timers.empty();
    return false;
}

void DashboardData::startTicking()
{
    // Calling again while ticking does not add a second ticker.
    if (m_ticker)
        return;
    m_ticker = m_scheduler.every(kTickInterval, [this] {
        // A tick already queued when stopTicking zeroed the ticker does nothing.
        if (m_ticker)
            refresh();
    });
}

void DashboardData::stopTicking()
{
    m_scheduler.cancel(m_ticker);
    m_ticker = 0;
    cancelFetch();
    // Advancing the revision discards a reminders result still in flight.
    m_revision.advance();
}

} // namespace pelko
