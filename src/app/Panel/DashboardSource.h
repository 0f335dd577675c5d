#pragma once

#include "core/storage/UsageEntry.h"
#include "core/util/CancellationToken.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace pelko {

// Where the home dashboard reads its values: calendars and reminders, the task list, screen
// usage and the timers. The running app's source answers every question itself, saying "no
// access" or giving no rows for a part this build does not have, so that nothing is left empty
// by accident. Everything is called on the main thread except incompleteReminders(), which runs on a worker
// thread and may block.
class DashboardSource {
public:
    struct CalendarEvent {
        std::optional<QString> title;
        QDateTime start;
        QDateTime end;
        bool allDay = false;
        std::optional<QString> location;
        std::optional<QUrl> meetingUrl; // a video-meeting link found in the event
    };
    struct Reminder {
        QString id;
        QString title;
        std::optional<QDateTime> due; // none when the due-date components give no date
        bool operator==(const Reminder&) const = default;
    };
    struct Task {
        QString id;
        QString title;
        bool flagged = false;
        std::optional<QDateTime> due;
        bool operator==(const Task&) const = default;
    };
    struct Timer {
        QString id;
        QString label;
        QDateTime fires;
        bool isAlarm = false;
        bool operator==(const Timer&) const = default;
    };

    virtual ~DashboardSource() = default;

    // Full read access; the dashboard never asks for it.
    virtual bool calendarAccess() = 0;
    virtual bool remindersAccess() = 0;
    // Events of all calendars overlapping the next `days` days, earliest start first.
    virtual std::vector<CalendarEvent> upcomingEvents(int days) = 0;
    // All incomplete reminders of all lists (worker thread).
    virtual std::vector<Reminder> incompleteReminders(const CancellationToken& token) = 0;
    // Tasks neither done nor archived, in the task list's order.
    virtual std::vector<Task> openTasks() = 0;
    // Whether screen time is recorded ("usageTracking").
    virtual bool usageTracking() = 0;
    // The screen-usage rows of the day of `now`, most seconds first.
    virtual std::vector<UsageEntry> screenUsage(const QDateTime& now) = 0;
    // All timers and alarms.
    virtual std::vector<Timer> timers() = 0;
    // The label of the timer that is ringing now, if one is.
    virtual std::optional<QString> ringingLabel() = 0;
};

} // namespace pelko
