#pragma once

#include "app/Model/ResultItem.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko {

class Clock;
struct QuickEnvironment;

// "remind me to call the bank in 20 minutes": a reminder with its due time, or (alternate
// action) a task of the app's own list.
namespace ReminderCapture {

struct Request {
    QString title;               // cleaned, first character upper-cased
    std::optional<QDateTime> due; // absent when the phrase names no time
    QString original;            // the text it was read from
    bool operator==(const Request&) const = default;
};

// None when the text is no reminder phrase. A relative time ("in 20 min", "in 2 hours",
// "in 3d") sets the due date; the system has no date detector for other date words, which then
// stay in the title.
std::optional<Request> parse(const QString& text, const QDateTime& now);
ResultItem row(const Request& request, const QuickEnvironment& env);

// "at 09:30 on 5 March 2026" and "2026-03-05", in the POSIX English locale.
QString detectorPhrase(const QDateTime& date, const QTimeZone& zone);
QString taskDate(const QDateTime& date, const QTimeZone& zone);

} // namespace ReminderCapture

} // namespace pelko
