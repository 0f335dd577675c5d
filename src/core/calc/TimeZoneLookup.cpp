/*
 * Answers time-zone queries: the local time, the time now in a named place, or a typed clock time
 * in one zone shown in others. lookup() rewrites the query into one of a few shapes, leadingTime()
 * reads a leading clock time, and findPlaces() or the abbreviations table turns the place text
 * into IANA zone identifiers. row() then formats each identifier against one reference instant.
 * Place names come from the last piece of every zone identifier the system knows, plus built-in
 * alias and translated-city tables. They are gathered once into a static index, which warmUp() can
 * build ahead of use.
 */
#include "core/calc/TimeZoneLookup.h"

#include "core/calc/UnitConverter.h"
#include "core/text/SpaceTrim.h"
#include "core/text/Graphemes.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace pelko::TimeZoneLookup {

namespace {

using Table = std::map<QString, QString>;

// Flips zone-to-names groups into a name-to-zone map. emplace keeps the first zone for a name
// listed twice, so the order of the groups decides any clash. Names are read as UTF-8 because many
// are not ASCII.
Table invert(std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> groups)
{
    Table out;
    for (const auto& [zone, keys] : groups) {
        for (const char* key : keys)
            out.emplace(QString::fromUtf8(key), QLatin1String(zone));
    }
    return out;
}

// lookup() uses abbreviations in two ways: as the zone of a typed clock time ("3pm est in tokyo")
// and as a whole place ("time in jst"). Standard and daylight forms map to the same zone, so the
// offset shown is the one in force at the reference instant.
const Table& abbreviations()
{
    static const Table table = invert({
        {"America/New_York", {"est", "edt", "et"}},
        {"America/Chicago", {"cst", "cdt", "ct"}},
        {"America/Denver", {"mst", "mdt", "mt"}},
        {"America/Los_Angeles", {"pst", "pdt", "pt"}},
        {"Etc/GMT", {"gmt"}},
        {"UTC", {"utc"}},
        {"Europe/London", {"bst"}},
        {"Europe/Lisbon", {"wet"}},
        {"Europe/Berlin", {"cet", "cest"}},
        {"Europe/Athens", {"eet", "eest"}},
        {"Europe/Moscow", {"msk"}},
        {"Asia/Kolkata", {"ist"}},
        {"Asia/Karachi", {"pkt"}},
        {"Asia/Dubai", {"gst"}},
        {"Asia/Singapore", {"sgt"}},
        {"Asia/Hong_Kong", {"hkt"}},
        {"Asia/Tokyo", {"jst"}},
        {"Asia/Seoul", {"kst"}},
        {"Australia/Sydney", {"aest", "aedt"}},
        {"Australia/Perth", {"awst"}},
        {"Pacific/Auckland", {"nzst", "nzdt"}},
    });
    return table;
}

// These aliases and localizedCities() are never searched directly. They become extra names in
// indexedPlaces(), where they are scored alongside the names taken from zone identifiers.
const Table& aliases()
{
    static const Table table = invert({
        {"America/New_York", {"nyc", "new york", "est", "edt", "dc", "washington", "boston", "miami"}},
        {"America/Los_Angeles", {"sf", "san francisco", "la", "los angeles", "pst", "pdt", "seattle"}},
        {"America/Chicago", {"cst", "cdt", "austin", "dallas", "houston"}},
        {"America/Denver", {"mst", "mdt"}},
        {"UTC", {"utc", "gmt", "zulu"}},
        {"Europe/Berlin", {"cet", "cest"}},
        {"Europe/London", {"bst"}},
        {"Asia/Kolkata", {"ist", "new delhi", "india", "delhi", "mumbai", "bangalore", "bengaluru"}},
        {"Asia/Tokyo", {"jst"}},
        {"Asia/Karachi", {"lahore", "islamabad", "pakistan"}},
        {"Asia/Shanghai", {"beijing"}},
        {"Asia/Hong_Kong", {"hk", "hong kong"}},
        {"America/Sao_Paulo", {"sao paulo", "são paulo"}},
        {"America/Mexico_City", {"mexico city"}},
    });
    return table;
}

// Only the countries listed here can qualify a city, as in "lahore, pakistan"; any other qualifier
// makes findPlaces() return nothing.
const Table& countryZones()
{
    static const Table table = invert({{"Asia/Karachi", {"pakistan"}}, {"Asia/Kolkata", {"india"}}});
    return table;
}

const Table& localizedCities()
{
    static const Table table = invert({
        {"Asia/Tokyo", {"tokio", "токио"}},
        {"Europe/Moscow", {"moskau", "moscú", "moscou", "москва"}},
        {"Europe/London", {"londres", "лондон", "edimburgo", "édimbourg"}},
        {"Europe/Lisbon", {"lisboa", "lissabon", "лисабон"}},
        {"Europe/Vienna", {"wien", "viena", "vienne", "виена"}},
        {"Europe/Berlin", {"münchen", "munich", "múnich", "köln", "cologne", "colonia", "берлин", "берлін"}},
        {"Europe/Zurich", {"zürich", "zurich", "zúrich", "цирих", "genf", "ginebra", "genève", "женева"}},
        {"Europe/Rome", {"rom", "roma", "рим", "mailand", "milán", "milan", "milano", "милано"}},
        {"Europe/Paris", {"parís", "париз"}},
        {"Europe/Athens", {"athen", "atenas", "athènes", "атина"}},
        {"Europe/Copenhagen", {"kopenhagen", "copenhague", "копенхаген"}},
        {"Europe/Prague", {"prag", "praga", "прага"}},
        {"Europe/Warsaw", {"warschau", "varsovia", "varsovie", "варшава"}},
        {"Europe/Bucharest", {"bukarest", "bucarest", "букурешт"}},
        {"Europe/Belgrade", {"belgrad", "belgrado", "белград"}},
        {"Europe/Sofia", {"sofija", "софија"}},
        {"Europe/Skopje", {"skopje", "skopie", "скопје"}},
        {"Europe/Madrid", {"мадрид", "barcelona", "барселона"}},
        {"Europe/Brussels", {"brüssel", "bruselas", "bruxelles", "брисел"}},
        {"Europe/Amsterdam", {"ámsterdam", "амстердам"}},
        {"Europe/Dublin", {"dublín", "даблин"}},
        {"Europe/Istanbul", {"estambul", "истанбул"}},
        {"Asia/Kolkata", {"neu-delhi", "neu delhi", "nueva delhi", "њу делхи", "delhi"}},
        {"Asia/Shanghai", {"peking", "pekín", "pékin", "пекинг", "beijing", "schanghai", "shanghái", "шангај"}},
        {"Asia/Hong_Kong", {"hongkong", "хонг конг"}},
        {"Asia/Seoul", {"seúl", "séoul", "сеул"}},
        {"Asia/Singapore", {"singapur", "singapour", "сингапур"}},
        {"Asia/Bangkok", {"bangkok", "бангкок"}},
        {"Africa/Cairo", {"kairo", "el cairo", "le caire", "каиро"}},
        {"Africa/Johannesburg", {"kapstadt", "ciudad del cabo", "le cap", "кејптаун"}},
        {"America/Mexico_City", {"mexiko-stadt", "ciudad de méxico", "мексико сити"}},
        {"America/New_York", {"nueva york", "њујорк"}},
        {"America/Los_Angeles", {"los ángeles", "лос анџелес"}},
        {"America/Sao_Paulo", {"são paulo", "сао паоло"}},
        {"America/Argentina/Buenos_Aires", {"буенос аирес"}},
        {"Australia/Sydney", {"sídney", "сиднеј"}},
        {"Asia/Dubai", {"dubái", "dubaï", "дубаи"}},
        {"Asia/Jerusalem", {"jerusalén", "jérusalem", "ерусалим"}},
        {"Asia/Tehran", {"teherán", "téhéran", "техеран"}},
        {"America/Chicago", {"чикаго"}},
        {"America/Toronto", {"торонто"}},
        {"America/Vancouver", {"ванкувер"}},
    });
    return table;
}

// A place with the key it is sorted by: its name as Unicode scalars after canonical composition.
struct IndexedPlace {
    Place place;
    // Comparing char32_t strings orders them by code point. A UTF-16 comparison would put
    // characters above U+FFFF before some BMP characters.
    std::u32string nameKey;
    std::u32string identifierKey;
};

std::u32string scalars(const QString& text)
{
    // NFC makes a decomposed spelling and a precomposed spelling of the same name give the same
    // key.
    const QList<uint> ucs4 = text.normalized(QString::NormalizationForm_C).toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

const std::vector<IndexedPlace>& indexedPlaces()
{
    static const std::vector<IndexedPlace> list = [] {
        std::vector<IndexedPlace> out;
        auto add = [&](const QString& name, const QString& identifier) {
            out.push_back({{name, identifier}, scalars(name), scalars(identifier)});
        };
        // A zone's place name is the last piece of its identifier, with underscores as spaces and
        // lower-cased: "America/Argentina/Buenos_Aires" gives "buenos aires". Names repeat across
        // zones and tables, and findPlaces() keeps one entry per identifier.
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            const QStringList pieces = QString::fromUtf8(id).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (pieces.isEmpty())
                continue;
            add(QString(pieces.last()).replace(QLatin1Char('_'), QLatin1Char(' ')).toLower(), QString::fromUtf8(id));
        }
        for (const auto& [key, zone] : aliases())
            add(key, zone);
        for (const auto& [key, zone] : localizedCities())
            add(key, zone);
        return out;
    }();
    return list;
}

QString format(const QDateTime& instant, const QTimeZone& zone, const char* pattern)
{
    // The C locale keeps day and month names in English whatever the system locale is.
    return QLocale::c().toString(instant.toTimeZone(zone), QLatin1String(pattern));
}

QString capitalisedWords(const QString& name)
{
    QStringList words;
    for (const QString& w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Upper-cases the first scalar of each word, keeping a surrogate pair together, so "são
        // paulo" gives "São Paulo". Runs of spaces collapse to one.
        const int firstScalar = w.at(0).isHighSurrogate() && w.size() > 1 ? 2 : 1;
        words << w.left(firstScalar).toUpper() + w.mid(firstScalar);
    }
    return words.join(QLatin1Char(' '));
}

struct Asked {
    // hour and minute are the typed clock time after any am/pm conversion, 0..23 and 0..59.
    int hour;
    int minute;
    QString label; // empty: the local clock
};

std::optional<ZoneResult> row(const Place& candidate, const QDateTime& reference, const QTimeZone& local,
                              const std::optional<Asked>& asked)
{
    const QTimeZone zone(candidate.identifier.toUtf8());
    // A table entry can name a zone the system database does not have; such a candidate gives no
    // row.
    if (!zone.isValid())
        return std::nullopt;
    const QString clock = format(reference, zone, "HH:mm");
    const QString day = format(reference, zone, "ddd d MMM");
    // Offsets are taken at the reference instant, so daylight saving on either side counts. For
    // example, Kolkata at +19800 s against a UTC local zone gives 5.5, which is passed to
    // formatNumber() and followed by "h ahead".
    const int difference = zone.offsetFromUtc(reference) - local.offsetFromUtc(reference);
    const QString relation = difference == 0
                                 ? QStringLiteral("same time as here")
                                 : UnitConverter::formatNumber(std::abs(difference) / 3600.0) +
                                       (difference > 0 ? QStringLiteral("h ahead") : QStringLiteral("h behind"));
    const QString city = capitalisedWords(candidate.name);
    QString time;
    // With a typed time, the line reads "15:00 EST is 05:00 in Tokyo", or uses "here" in place of
    // an empty label. Without a typed time, it reads just "05:00 in Tokyo".
    if (asked)
        time = QString::asprintf("%02d:%02d ", asked->hour, asked->minute) +
               (asked->label.isEmpty() ? QStringLiteral("here") : asked->label) + QStringLiteral(" is ");
    time += clock + QStringLiteral(" in ") + city;
    const QString separator = QStringLiteral(" · ");
    // The detail line joins the day, the identifier, the zone's abbreviation at that instant and
    // the relation, separated by " · ".
    return ZoneResult{candidate.identifier, city, time,
                      day + separator + candidate.identifier + separator + zone.abbreviation(reference) + separator + relation,
                      reference};
}

} // namespace

const std::vector<Place>& places()
{
    // The list has the same order as indexedPlaces(), with repeated zones kept.
    static const std::vector<Place> list = [] {
        std::vector<Place> out;
        for (const IndexedPlace& p : indexedPlaces())
            out.push_back(p.place);
        return out;
    }();
    return list;
}

void warmUp()
{
    indexedPlaces();
    abbreviations();
    countryZones();
}

std::optional<ClockTime> leadingTime(const QString& text)
{
    // A word counts only when a space follows it, so "noon in paris" matches, and the text after
    // the word is returned trimmed.
    static const std::pair<const char*, int> words[] = {{"noon", 12}, {"midday", 12}, {"midnight", 0}};
    for (const auto& [word, hour] : words) {
        if (text.startsWith(QLatin1String(word) + QLatin1Char(' ')))
            return ClockTime{hour, 0, SpaceTrim::trimmed(text.mid(qsizetype(qstrlen(word))))};
    }

    const std::vector<QString> chars = Graphemes::split(text);
    // The first scalar of each grapheme cluster is tested against any Unicode number category.
    // Non-ASCII numerals, and digits carrying combining marks, therefore count toward the hour's
    // length, but readInt then refuses them, so such text is no clock time.
    auto numeric = [](const QString& ch) {
        const char32_t c = ch.at(0).isHighSurrogate() && ch.size() > 1 ? QChar::surrogateToUcs4(ch.at(0), ch.at(1)) : ch.at(0).unicode();
        return QChar::isNumber(c);
    };
    auto readInt = [](const QString& digits) -> std::optional<int> {
        for (QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        return digits.toInt();
    };

    size_t i = 0;
    QString hourRun;
    while (i < chars.size() && numeric(chars[i]))
        hourRun += chars[i++];
    const size_t hourLength = i;
    // The hour is one or two characters, so "123pm" gives none.
    if (hourLength < 1 || hourLength > 2)
        return std::nullopt;
    const auto hourValue = readInt(hourRun);
    if (!hourValue)
        return std::nullopt;
    int hour = *hourValue;
    int minute = 0;
    bool minutesGiven = false;
    if (i < chars.size() && chars[i] == QLatin1String(":")) {
        size_t j = i + 1;
        QString minuteRun;
        while (j < chars.size() && numeric(chars[j]))
            minuteRun += chars[j++];
        // Minutes need exactly two digits: "9:5", "9:005" and "9:60" all give none.
        const auto minuteValue = j - (i + 1) == 2 ? readInt(minuteRun) : std::nullopt;
        if (!minuteValue || *minuteValue > 59)
            return std::nullopt;
        minute = *minuteValue;
        minutesGiven = true;
        i = j;
    }
    while (i < chars.size() && chars[i] == QLatin1String(" "))
        ++i;
    QString rest;
    for (size_t k = i; k < chars.size(); ++k)
        rest += chars[k];

    const bool pm = rest.startsWith(QLatin1String("pm"));
    // "12am" is 0, "12pm" is 12, "1pm" is 13, and "13pm" would be 25, so it gives none. Spaces
    // before the suffix are already skipped, so "5 pm" and "5pm" read alike.
    if (pm || rest.startsWith(QLatin1String("am"))) {
        if (hour == 12)
            hour = pm ? 12 : 0;
        else if (pm)
            hour += 12;
        if (hour > 23)
            return std::nullopt;
        return ClockTime{hour, minute, SpaceTrim::trimmed(rest.mid(2))};
    }
    // Without am/pm, a bare hour needs two digits: "9 in tokyo" gives none, while "09 in tokyo"
    // and "9:00 in tokyo" both give 9:00.
    if (hour > 23 || !(minutesGiven || hourLength == 2))
        return std::nullopt;
    return ClockTime{hour, minute, SpaceTrim::trimmed(rest)};
}

std::vector<Place> findPlaces(const QString& place, int limit)
{
    if (limit <= 0)
        return {};
    static const QRegularExpression whitespace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    // Runs of white space collapse to single spaces so that multi-word names can match the index.
    const QString q = place.split(whitespace, Qt::SkipEmptyParts).join(QLatin1Char(' '));

    std::optional<std::pair<QString, QString>> qualified; // city, country
    // A trailing "(country)" is tried before a comma, and the last "(" or "," is the split point,
    // so "lahore (pakistan)" and "lahore, pakistan" both give the city "lahore" and the country
    // "pakistan".
    if (q.endsWith(QLatin1Char(')')) && q.contains(QLatin1Char('('))) {
        const qsizetype open = q.lastIndexOf(QLatin1Char('('));
        qualified = {q.left(open).trimmed(), q.mid(open + 1, q.size() - open - 2).trimmed()};
    } else if (q.contains(QLatin1Char(','))) {
        const qsizetype comma = q.lastIndexOf(QLatin1Char(','));
        qualified = {q.left(comma).trimmed(), q.mid(comma + 1).trimmed()};
    }
    if (qualified) {
        const auto& [city, country] = *qualified;
        const auto zone = countryZones().find(country);
        if (zone == countryZones().end() || city.isEmpty())
            return {};
        for (const IndexedPlace& p : indexedPlaces()) {
            // Only an exact name on the country's zone counts, and the returned name carries the
            // qualifier: "lahore, pakistan" gives "lahore (pakistan)" on Asia/Karachi.
            if (p.place.name == city && p.place.identifier == zone->second)
                return {{city + QStringLiteral(" (") + country + QLatin1Char(')'), p.place.identifier}};
        }
        return {};
    }

    struct Scored {
        int score;
        const IndexedPlace* place;
    };
    std::vector<Scored> scored;
    // An exact match scores 0, a prefix 1 and an inner match 2; names not containing the query are
    // skipped. For "new", the name "new york" scores 1.
    for (const IndexedPlace& p : indexedPlaces()) {
        const QString& name = p.place.name;
        if (name == q)
            scored.push_back({0, &p});
        else if (name.startsWith(q))
            scored.push_back({1, &p});
        else if (name.contains(q))
            scored.push_back({2, &p});
    }
    // Ties break on the name key and then the identifier key, so the result does not depend on the
    // order of the system's zone list.
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score)
            return a.score < b.score;
        if (a.place->nameKey != b.place->nameKey)
            return a.place->nameKey < b.place->nameKey;
        return a.place->identifierKey < b.place->identifierKey;
    });
    std::vector<Place> out;
    std::set<QString> seen;
    for (const Scored& s : scored) {
        // Each identifier appears once, under its best-ranked name, so many names for one zone
        // fill only one slot of the limit.
        if (!seen.insert(s.place->place.identifier).second)
            continue;
        out.push_back(s.place->place);
        if (int(out.size()) == limit)
            break;
    }
    return out;
}

ZoneResult localNow(const QDateTime& now, const QTimeZone& zone)
{
    // Unlike the indexed names, this city keeps the identifier's case, so "Europe/Berlin" gives
    // "Berlin". An identifier with no "/" is its own city.
    const QString id = QString::fromUtf8(zone.id());
    const QStringList pieces = id.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString city = pieces.isEmpty() ? id : QString(pieces.last()).replace(QLatin1Char('_'), QLatin1Char(' '));
    const QString abbreviation = zone.abbreviation(now);
    return {id, city, format(now, zone, "HH:mm"),
            format(now, zone, "dddd, d MMMM yyyy") + QStringLiteral(" · ") + (abbreviation.isEmpty() ? id : abbreviation) +
                QStringLiteral(", here"),
            now};
}

std::vector<ZoneResult> lookup(const QString& query, const QDateTime& now, const QTimeZone& local, int limit)
{
    static const QStringList localPhrases{"what time is it", "what's the time", "whats the time", "what time",
                                          "current time",    "time now",        "the time",       "local time"};
    static const QStringList questions{"what time is it in ", "what time is it ", "what's the time in ", "whats the time in ",
                                       "what is the time in ", "current time in ", "local time in ",     "time now in ",
                                       "the time in ",         "what time in ",    "now in ",            "clock in "};
    static const QStringList connectors{"in ", "to ", "at ", "@ "};

    QString text = SpaceTrim::prepared(query);
    if (text.isEmpty())
        return {};
    // A local phrase must be the whole prepared text, and it answers with the local clock without
    // any place lookup.
    if (localPhrases.contains(text))
        return {localNow(now, local)};
    // Question prefixes are rewritten to "time in " so the branch below handles them. "what time
    // is it in " comes before "what time is it " so that "in" is not left in the place. Only the
    // first matching prefix applies.
    for (const QString& prefix : questions) {
        if (text.startsWith(prefix)) {
            text = QStringLiteral("time in ") + text.mid(prefix.size());
            break;
        }
    }
    // The question mark is removed after the rewrite, so it is trimmed off the place text in every
    // shape.
    if (text.endsWith(QLatin1Char('?'))) {
        text.chop(1);
        text = SpaceTrim::trimmed(text);
    }

    QString place;
    std::optional<Asked> asked;
    QTimeZone source = local;
    // Three shapes name only a place ("time in X", "time X", "X time"). Anything else must start
    // with a clock time, as in "3pm est in tokyo".
    if (text.startsWith(QLatin1String("time in "))) {
        place = text.mid(8);
    } else if (text.startsWith(QLatin1String("time "))) {
        place = text.mid(5);
    } else if (text.endsWith(QLatin1String(" time"))) {
        place = text.left(text.size() - 5);
    } else {
        const auto clock = leadingTime(text);
        if (!clock)
            return {};
        asked = Asked{clock->hour, clock->minute, QString()};
        QString rest = clock->rest;
        // A source abbreviation is taken only when more text follows it and its zone is valid. It
        // then sets the zone the typed time is read in, and the label, such as "EST" for "est".
        if (const qsizetype space = rest.indexOf(QLatin1Char(' ')); space >= 0) {
            const QString word = rest.left(space);
            if (auto it = abbreviations().find(word); it != abbreviations().end()) {
                const QTimeZone zone(it->second.toUtf8());
                if (zone.isValid()) {
                    source = zone;
                    asked->label = word.toUpper();
                    rest = SpaceTrim::trimmed(rest.mid(space + 1));
                }
            }
        }
        // A connector must follow the time, so "3pm tokyo" gives no result.
        bool connected = false;
        for (const QString& connector : connectors) {
            if (rest.startsWith(connector)) {
                place = rest.mid(connector.size());
                connected = true;
                break;
            }
        }
        if (!connected)
            return {};
    }

    place = SpaceTrim::trimmed(place);
    // The place needs at least two grapheme clusters; a single letter is a substring of a great
    // many names.
    if (Graphemes::count(place) < 2)
        return {};

    std::vector<Place> candidates;
    // When the whole place is an abbreviation, it yields one exact candidate, named in upper case
    // ("JST"), instead of a search.
    if (auto it = abbreviations().find(place); it != abbreviations().end())
        candidates.push_back({place.toUpper(), it->second});
    else
        candidates = findPlaces(place, limit);
    if (candidates.empty())
        return {};

    QDateTime reference = now;
    if (asked) {
        // The typed time is placed on today's date as seen in the source zone, then turned into an
        // instant.
        const QDate day = now.toTimeZone(source).date();
        const QTime clock(asked->hour, asked->minute);
        const QDateTime at(day, clock, source);
        if (at.isValid()) {
            reference = at.toUTC();
        } else {
            // The clock skips this time on that day (the start of daylight saving): read it with
            // the offset in force before the change, as a clock not yet put forward would show it.
            const QDateTime naive(day, clock, Qt::UTC);
            // For example, 02:30 in America/New_York on the day the clocks go forward: the offset
            // a day earlier is −18000 s, so 02:30 UTC plus five hours gives 07:30 UTC, which is
            // 03:30 local under the new offset.
            const QDateTime before = naive.addSecs(-source.offsetFromUtc(naive.addDays(-1)));
            if (before.isValid())
                reference = before;
        }
    }

    std::vector<ZoneResult> out;
    for (const Place& candidate : candidates) {
        // A candidate whose zone is not valid gives no row, so the result can be shorter than the
        // candidate list, or empty.
        if (auto r = row(candidate, reference, local, asked))
            out.push_back(std::move(*r));
    }
    return out;
}

} // namespace pelko::TimeZoneLookup
