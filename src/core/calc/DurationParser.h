#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Spans of time in typed text ("1h 30m", "90 sec", "1:30") as whole seconds, and seconds
// back as a clock ("1:30") or words ("1 minute 30 seconds").
namespace pelko::DurationParser {

// The duration anywhere in the text: the clock form when the text holds a colon (which may be 0
// or negative: "0:00", "-1:30"), else number-and-unit terms. A number followed by a word that is
// not a unit word makes the text no duration ("in 5 days", "5 months"); a unit word counts only
// when no letter follows it. None also when the total is not positive or does not fit.
// Callers that start a timer refuse a result of 0 or less.
std::optional<std::int64_t> seconds(const QString& text);

// Only when the whole text is a duration: a clock of one or two digits ("1:30", "1:30:00") or
// whole numbers each with its unit ("1h 30m", "5 min").
std::optional<std::int64_t> strictSeconds(const QString& text);

// "0:05", "59:59", "1:00:00", "25:00:05"; hours never wrap at a day.
QString format(std::int64_t seconds);

// "1 hour 1 minute", "59 minutes 59 seconds", "0 seconds"; seconds are left out from one hour up.
// English in every language: callers localise the sentence around it.
QString spoken(std::int64_t seconds);

} // namespace pelko::DurationParser
