#pragma once

#include "app/Panel/DashboardSource.h"
#include "core/util/Async.h"
#include "core/util/CancellationToken.h"
#include "core/util/Scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class Preferences;

// What the home dashboard shows right now: the next calendar event, today's tasks and due
// reminders, today's screen time and the timers. The palette refreshes it while the strip can
// show, ticks every 30 seconds while it shows and stops when it hides; reminders are fetched in
// the background, and a fetch that a newer refresh, a stop or the object's end overtook is
// dropped. `changed` is emitted only when a value really changed, so an idle tick draws nothing.
// Main thread only.
class DashboardData final : public QObject {
    Q_OBJECT
public:
    struct Event {
        QString title; // "Event" when the calendar has none
        QDateTime start;
        QDateTime end;
        std::optional<QString> location; // none when missing or empty
        std::optional<QUrl> joinURL;
        bool operator==(const Event&) const = default;
    };

    static constexpr std::chrono::seconds kTickInterval{30};

    DashboardData(DashboardSource& source, Preferences& prefs, Clock& clock, Scheduler& scheduler,
                  QObject* parent = nullptr);
    ~DashboardData() override;

    const std::optional<Event>& event() const { return m_event; }
    const std::vector<DashboardSource::Task>& tasks() const { return m_tasks; }
    const std::vector<DashboardSource::Reminder>& reminders() const { return m_reminders; }
    qint64 screenTimeSeconds() const { return m_screenTimeSeconds; }
    const std::optional<QString>& screenTimeTop() const { return m_screenTimeTop; }
    // Earliest `fires` first.
    const std::vector<DashboardSource::Timer>& timers() const { return m_timers; }
    bool isTicking() const { return m_ticker != 0; }
    // Advances with every refresh and every stop; a reminders fetch applies only while it is unchanged.
    quint64 revision() const { return m_revision.current(); }

    // Reloads every card's values; switched-off feature areas give empty values.
    void refresh();
    // Whether the strip has anything to show for the cards that are on.
    bool hasContent() const;
    void startTicking();
    void stopTicking();

    // Run after every refresh and every applied reminders answer (the palette lays itself out).
    std::function<void()> onChange;

signals:
    void changed();

private:
    QDateTime endOfToday(const QDateTime& now) const;
    void fetchReminders();
    void cancelFetch();
    template <typename T>
    void assign(T& field, T value);

    DashboardSource& m_source;
    Preferences& m_prefs;
    Clock& m_clock;
    Scheduler& m_scheduler;

    std::optional<Event> m_event;
    std::vector<DashboardSource::Task> m_tasks;
    std::vector<DashboardSource::Reminder> m_reminders;
    qint64 m_screenTimeSeconds = 0;
    std::optional<QString> m_screenTimeTop;
    std::vector<DashboardSource::Timer> m_timers;
    Scheduler::Handle m_ticker = 0;
    std::optional<CancellationSource> m_fetch;
    Generation m_revision;
    bool m_dirty = false;
};

} // namespace pelko
