#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace pelko {

// One answer about the clock in a place.
struct ZoneResult {
    QString identifier; // IANA zone identifier ("Asia/Tokyo")
    QString city;       // "Tokyo", "New York", "PST"
    QString time;       // row title: the clock there, after the asked clock time if one was given
    QString detail;     // row subtitle: date, zone, abbreviation and the difference from here
    QDateTime date;     // the instant the answer is about

    bool operator==(const ZoneResult&) const = default;
};

// Typed questions about the time elsewhere: "time in tokyo", "tokyo time", "9am pst in london",
// "15:30 to new york", "what time is it". Offsets and abbreviations come from the system's
// time-zone database through QTimeZone. The place list is built once (on first use or by
// warmUp()) and searched linearly.
namespace TimeZoneLookup {

std::vector<ZoneResult> lookup(const QString& query, const QDateTime& now, const QTimeZone& local, int limit);

// The zone's clock at `now`, described as the user's own.
ZoneResult localNow(const QDateTime& now, const QTimeZone& zone);

struct Place {
    QString name;       // lower case
    QString identifier; // IANA zone identifier
    bool operator==(const Place&) const = default;
};

// At most `limit` places matching the text, best first, each zone once. "city, country" and
// "city (country)" are read for the few countries that need telling apart.
std::vector<Place> findPlaces(const QString& place, int limit);

struct ClockTime {
    int hour;   // 0...23
    int minute; // 0...59
    QString rest;
    bool operator==(const ClockTime&) const = default;
};
// A clock time at the start of lower-case text ("9am", "15:30", "noon ..."), or none.
std::optional<ClockTime> leadingTime(const QString& text);

// Every zone's last name piece followed by the aliases and the localised city names.
const std::vector<Place>& places();

// Builds the place list now; safe from any thread.
void warmUp();

} // namespace TimeZoneLookup

} // namespace pelko
