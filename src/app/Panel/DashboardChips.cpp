/*
 * Turns dashboard data and preferences into plain chip and menu-entry values. chips puts an
 * optional ringing chip first, then walks the enabled cards in their configured order, each card
 * adding zero or more chips; privacy mode swaps personal text for generic words but keeps the
 * chips and their actions. menu adds at most one entry per kind of item present whose card is on,
 * in a fixed order that ignores the cards' order. remaining and timerSymbol serve the timer chips.
 */
#include "app/Panel/DashboardChips.h"

#include "app/Model/PrivacyMode.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/DashboardSettings.h"
#include "core/i18n/Localization.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/util/Countdown.h"

#include <cmath>

namespace pelko::DashboardChips {

namespace {

// At most three timer chips are shown; any further timers collapse into one chip showing how many
// are left.
constexpr size_t kTimerChips = 3;

} // namespace

QString Chip::accessibleName() const
{
    // The accent ("Stop", "Join") is not part of the accessible name.
    return label + QStringLiteral(": ") + text;
}

QString remaining(qint64 s)
{
    // A timer already past its fire time has negative seconds and shows "0:00".
    s = std::max<qint64>(0, s);
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString timerSymbol(const QString& label)
{
    // Exact-case comparison against untranslated labels; any other label, including "pomodoro",
    // gets the plain timer symbol.
    if (label == QLatin1String("Pomodoro"))
        return QStringLiteral("timer.circle");
    if (label == QLatin1String("Break"))
        return QStringLiteral("cup.and.saucer");
    if (label == QLatin1String("Sleep"))
        return QStringLiteral("moon.zzz");
    return QStringLiteral("timer");
}

std::vector<Chip> chips(const DashboardData& data, const Preferences& prefs, const std::optional<QString>& ringingLabel,
                        bool usageTracking, const QDateTime& now, const QLocale& locale)
{
    using Card = DashboardSettings::Card;
    // Read once so every chip in this pass follows the same privacy state.
    const bool privacy = PrivacyMode::isOn(prefs);
    std::vector<Chip> out;
    if (ringingLabel) {
        // The ringing chip comes first whatever the cards; the "%@" placeholder is filled by
        // string replacement, and privacy shows "Timer" instead of the timer's label.
        out.push_back(Chip{.id = "ringing", .symbol = "bell.badge.fill", .tint = Tint::red,
                           .text = Localization::string(QStringLiteral("%@ is up")).replace(QStringLiteral("%@"), privacy ? Localization::string(QStringLiteral("Timer")) : *ringingLabel),
                           .accent = Localization::string(QStringLiteral("Stop")), .label = Localization::string(QStringLiteral("Ringing")), .click = Chip::Click::stopRinging});
    }
    // Only enabled cards are returned, in the user's order; a card with nothing to show adds no
    // chip.
    for (Card card : DashboardSettings::cards(prefs)) {
        switch (card) {
        case Card::event:
            if (const auto& event = data.event()) {
                // The "Join" accent appears only with a join URL; without one the chip's url is
                // empty.
                out.push_back(Chip{.id = "event", .symbol = "calendar", .tint = Tint::red,
                                   .text = privacy ? Localization::string(QStringLiteral("Upcoming event")) : event->title + QStringLiteral(" · ") + countdown(event->start, now),
                                   .accent = event->joinURL ? std::optional<QString>(Localization::string(QStringLiteral("Join"))) : std::nullopt,
                                   .label = Localization::string(QStringLiteral("Next event")), .click = Chip::Click::joinEvent,
                                   .url = event->joinURL});
            }
            break;
        case Card::tasks:
            // The tasks card produces two separate chips, one for today's tasks and one for due
            // reminders, each only when non-empty.
            if (!data.tasks().empty()) {
                out.push_back(Chip{.id = "tasks", .symbol = "checklist", .tint = Tint::blue,
                                   .text = QString::number(data.tasks().size()) + u' ' + Localization::string(QStringLiteral("tasks today")),
                                   .label = Localization::string(QStringLiteral("Today's tasks")), .mode = PaletteMode::tasks});
            }
            if (!data.reminders().empty()) {
                out.push_back(Chip{.id = "reminders", .symbol = "checklist", .tint = Tint::purple,
                                   .text = QString::number(data.reminders().size()) + u' ' + Localization::string(QStringLiteral("reminders due")),
                                   .label = Localization::string(QStringLiteral("Due reminders")), .mode = PaletteMode::reminders});
            }
            break;
        case Card::screenTime:
            // Needs tracking on and at least one second; the top app's name is appended after the
            // total.
            if (usageTracking && data.screenTimeSeconds() >= 1) {
                QString text = ScreenUsageStore::format(data.screenTimeSeconds());
                if (data.screenTimeTop())
                    text += QStringLiteral(" · ") + *data.screenTimeTop();
                out.push_back(Chip{.id = "screenTime", .symbol = "hourglass", .tint = Tint::orange,
                                   .text = privacy ? Localization::string(QStringLiteral("Screen time")) : text, .label = Localization::string(QStringLiteral("Screen time")),
                                   .mode = PaletteMode::screenTime});
            }
            break;
        case Card::timer: {
            const auto& timers = data.timers();
            // DashboardData sorts timers by fire time, so these are the three that fire soonest.
            for (size_t i = 0; i < timers.size() && i < kTimerChips; ++i) {
                const DashboardSource::Timer& timer = timers[i];
                // The id carries the timer's own id so each timer chip stays distinct.
                Chip chip{.id = QStringLiteral("timer:") + timer.id, .mode = PaletteMode::timers};
                if (timer.isAlarm) {
                    chip.symbol = QStringLiteral("alarm");
                    chip.tint = Tint::purple;
                    chip.label = Localization::string(QStringLiteral("Alarm"));
                    // An alarm shows its fire time converted to the zone of now, in the locale's
                    // short format.
                    chip.text = timer.label + u' ' + locale.toString(timer.fires.toTimeZone(now.timeZone()).time(), QLocale::ShortFormat);
                } else {
                    chip.symbol = timerSymbol(timer.label);
                    chip.tint = Tint::green;
                    chip.label = Localization::string(QStringLiteral("Timer"));
                    // Rounded to the nearest second: 1499 ms left gives 1 and "0:01", 1500 ms
                    // gives 2.
                    const double left = double(now.msecsTo(timer.fires)) / 1000.0;
                    chip.text = timer.label + u' ' + remaining(qint64(std::round(left)));
                }
                // Privacy overrides the text after it is built, for alarms and countdowns alike.
                if (privacy)
                    chip.text = Localization::string(QStringLiteral("Running timer"));
                out.push_back(std::move(chip));
            }
            // Five timers give three timer chips and one chip reading "2".
            if (timers.size() > kTimerChips) {
                out.push_back(Chip{.id = "moreTimers", .symbol = "plus", .tint = Tint::green,
                                   .text = QString::number(timers.size() - kTimerChips), .label = Localization::string(QStringLiteral("Timers")),
                                   .mode = PaletteMode::timers});
            }
            break;
        }
        }
    }
    return out;
}

// Entries follow a fixed order: event, tasks, reminders, timers, screen time.
std::vector<MenuEntry> menu(const DashboardData& data, const Preferences& prefs)
{
    using Card = DashboardSettings::Card;
    std::vector<MenuEntry> out;
    if (data.event() && DashboardSettings::isOn(prefs, Card::event))
        out.push_back({Localization::string(QStringLiteral("Upcoming event")), PaletteMode::agenda});
    if (!data.tasks().empty() && DashboardSettings::isOn(prefs, Card::tasks))
        out.push_back({Localization::string(QStringLiteral("%d tasks today")).replace(QStringLiteral("%d"), QString::number(data.tasks().size())), PaletteMode::tasks});
    // Reminders are governed by the tasks card, as in chips.
    if (!data.reminders().empty() && DashboardSettings::isOn(prefs, Card::tasks))
        out.push_back({Localization::string(QStringLiteral("%d reminders due")).replace(QStringLiteral("%d"), QString::number(data.reminders().size())),
                       PaletteMode::reminders});
    if (!data.timers().empty() && DashboardSettings::isOn(prefs, Card::timer))
        out.push_back({Localization::string(QStringLiteral("%d running timers")).replace(QStringLiteral("%d"), QString::number(data.timers().size())),
                       PaletteMode::timers});
    // Unlike chips, this checks only for more than zero seconds, not the usage-tracking flag.
    if (data.screenTimeSeconds() > 0 && DashboardSettings::isOn(prefs, Card::screenTime))
        out.push_back({Localization::string(QStringLiteral("Screen time")), PaletteMode::screenTime});
    return out;
}

} // namespace pelko::DashboardChips
