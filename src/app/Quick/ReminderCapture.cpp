/*
 * Turns a typed "remind me …" phrase into a Request, and that Request into one palette row. parse
 * drops the leading trigger and lifts out an "in N units" phrase to set the due moment from the
 * given now. It then tidies the rest into a title. row shows the request and wires two actions:
 * saving a reminder through the services, or adding a task as the alternate. Times handed on are
 * written in a fixed English locale, while the row shows them in the clock's own locale and zone.
 */
#include "app/Quick/ReminderCapture.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"

#include <QLocale>
#include <QRegularExpression>

namespace pelko::ReminderCapture {

namespace {

// Fixed to English (United States), so month names and digits handed to the services do not follow
// the user's language.
const QLocale& posix()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

bool isEdge(QChar c)
{
    return c == u' ' || c == u'\t' || c.isPunct();
}

QString cleanTitle(QString title)
{
    title.replace(QStringLiteral("  "), QStringLiteral(" "));
    qsizetype start = 0;
    qsizetype end = title.size();
    while (start < end && isEdge(title.at(start)))
        ++start;
    while (end > start && isEdge(title.at(end - 1)))
        --end;
    title = title.mid(start, end - start);
    // Each check tests the already shortened title, so "to that pay rent" loses both fillers.
    for (const QLatin1String filler : {QLatin1String("to "), QLatin1String("that ")})
        if (title.toLower().startsWith(filler))
            title.remove(0, filler.size());
    // Drops a preposition left dangling where a time was cut out, so "Pay rent by" becomes "Pay
    // rent"; each listed word is three characters long with its space.
    for (const QLatin1String word : {QLatin1String(" at"), QLatin1String(" on"), QLatin1String(" by"),
                                     QLatin1String(" in"), QLatin1String(" to")})
        if (title.toLower().endsWith(word))
            title.chop(3);
    return trimSpacesAndTabs(title);
}

} // namespace

std::optional<Request> parse(const QString& text, const QDateTime& now)
{
    // Longer leads come before their prefixes, so "remind me to " wins over "remind me " and "to"
    // stays out of the title.
    static const QStringList leads{QStringLiteral("remind me to "), QStringLiteral("remind me "),
                                   QStringLiteral("reminder: "), QStringLiteral("reminder "),
                                   QStringLiteral("remind: ")};
    static const QRegularExpression relative(
        QStringLiteral("(?:^|\\s)in\\s+(\\d+)\\s*(minutes?|mins?|m|hours?|hrs?|h|days?|d)\\b"),
        QRegularExpression::CaseInsensitiveOption);

    const QString trimmed = trimSpacesAndTabs(text);
    const QString lower = trimmed.toLower();
    qsizetype leadLength = -1;
    for (const QString& lead : leads) {
        if (lower.startsWith(lead)) {
            leadLength = lead.size();
            break;
        }
    }
    if (leadLength < 0)
        return std::nullopt;
    QString rest = trimSpacesAndTabs(trimmed.mid(leadLength));
    if (rest.size() < 2)
        return std::nullopt;

    std::optional<QDateTime> due;
    if (const QRegularExpressionMatch match = relative.match(rest); match.hasMatch()) {
        bool ok = false;
        const qint64 count = match.captured(1).toLongLong(&ok);
        if (ok) {
            // Only the unit's first letter decides: "m", "min" and "minutes" mean minutes, "h" and
            // "hrs" mean hours, and the rest mean days.
            const QChar unit = match.captured(2).toLower().at(0);
            if (unit == u'm')
                due = now.addSecs(count * 60);
            else if (unit == u'h')
                due = now.addSecs(count * 3600);
            else
                due = now.addDays(count);
            // An out-of-range result leaves no due time, though the phrase is still cut from the
            // title.
            if (!due->isValid())
                due.reset();
            // Replacing the phrase with a space keeps the words around it apart: "call the bank in
            // 20 minutes" leaves "call the bank ", which gives the title "Call the bank", due at
            // now + 1200 s.
            rest.replace(match.capturedStart(), match.capturedLength(), QStringLiteral(" "));
        }
    }

    QString title = cleanTitle(rest);
    if (title.isEmpty())
        return std::nullopt;
    title[0] = title.at(0).toUpper();
    return Request{title, due, text};
}

QString detectorPhrase(const QDateTime& date, const QTimeZone& zone)
{
    return posix().toString(date.toTimeZone(zone), QStringLiteral("'at' HH:mm 'on' d MMMM yyyy"));
}

QString taskDate(const QDateTime& date, const QTimeZone& zone)
{
    return posix().toString(date.toTimeZone(zone), QStringLiteral("yyyy-MM-dd"));
}

ResultItem row(const Request& request, const QuickEnvironment& env)
{
    const Clock& clock = env.clock;
    QString when = Localization::string(QStringLiteral("no time"));
    if (request.due) {
        const QDateTime local = request.due->toTimeZone(clock.timeZone());
        const bool today = local.date() == clock.now().toTimeZone(clock.timeZone()).date();
        const QString time = clock.locale().toString(local.time(), QLocale::ShortFormat);
        // Reminders due today show only the time; others put the short date first.
        when = today ? time : clock.locale().toString(local.date(), QLocale::ShortFormat) + u' ' + time;
    }
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    const QTimeZone zone = clock.timeZone();
    ResultItem item{
        .id = QStringLiteral("reminder:capture"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Remind me: %@")), {request.title}),
        .subtitle = QuickText::fill(
            Localization::string(QStringLiteral("%@ · saved to your reminders · Ctrl+⏎ makes it a Pelko task")), {when}),
        .icon = ItemIcon::symbol(QStringLiteral("bell.badge")),
        .accessory = QStringLiteral("⏎"),
        .action = ResultItem::Action::run([services, search, request, zone] {
            // The services get the title followed by "at HH:mm on d MMMM yyyy" in English. The
            // palette hides only after saving succeeds; a failure is reported and the palette
            // stays open.
            const QString text = request.due ? request.title + u' ' + detectorPhrase(*request.due, zone) : request.title;
            services->addReminder(text, [services, search](std::optional<QString> failure) {
                if (failure)
                    services->report(*failure);
                else
                    search->ui().hidePalette();
            });
        }),
    };
    item.alternateAction = [services, search, request, zone] {
        // The task form appends just the date as yyyy-MM-dd and hides the palette without waiting
        // for any result.
        services->addTask(request.due ? request.title + u' ' + taskDate(*request.due, zone) : request.title);
        search->ui().hidePalette();
    };
    item.primaryLabel = Localization::string(QStringLiteral("Save Reminder"));
    item.alternateLabel = Localization::string(QStringLiteral("Add as Task"));
    return item;
}

} // namespace pelko::ReminderCapture
