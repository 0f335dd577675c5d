/*
 * Answers the palette's utility questions. `results` trims the text, strips any chain of leading
 * "hash " words, then tries its steps in a fixed order; the first that answers wins. The steps are
 * fixed words, timestamps, Base64, URL coding, formulas, statistics, Roman numerals, digests, the
 * DevTools chain, passwords, base conversion, chance, lorem and text tools. Randomness arrives as
 * a RandomWords callable; `secureRandom` wraps the system generator, and `drawBelow` turns its
 * 64-bit words into uniform draws. `argument` is the shared prefix matcher, and `localTime` and
 * `isoTime` write instants in the user's zone with the C locale.
 */
#include "core/calc/DevUtilities.h"

#include "core/calc/DevTools.h"
#include "core/calc/Encodings.h"
#include "core/text/SpaceTrim.h"
#include "core/text/Graphemes.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>

namespace pelko::DevUtilities {

RandomWords secureRandom()
{
    return [] { return QRandomGenerator::system()->generate64(); };
}

std::uint64_t drawBelow(std::uint64_t k, const RandomWords& random)
{
    // k of 0 or 1 gives 0 without drawing a word.
    if (k <= 1)
        return 0;
    // Unsigned wraparound makes 0 - k equal 2^64 - k. For k = 3 the threshold is 1, so only
    // products whose low half is 0 are redrawn.
    const std::uint64_t threshold = (0 - k) % k; // (2^64 - k) mod k
    for (;;) {
        // The high 64 bits of random() × k always fall in [0, k). Rejecting the low halves below
        // the threshold leaves each result equally likely.
        const unsigned __int128 product = static_cast<unsigned __int128>(random()) * k;
        if (static_cast<std::uint64_t>(product) >= threshold)
            return static_cast<std::uint64_t>(product >> 64);
    }
}

std::optional<QString> argument(const QStringList& prefixes, const QString& text)
{
    const QString lower = text.toLower();
    for (const QString& prefix : prefixes) {
        // Prefixes are compared with the lower-cased text, so they must be lower-case.
        if (!lower.startsWith(prefix))
            continue;
        // The prefix length is counted in graphemes and mapped back to an offset in the original
        // text, so the argument keeps its case. The first prefix that matches decides; an empty
        // argument declines without trying the others.
        const QString rest = text.mid(Graphemes::offsetOf(text, Graphemes::count(prefix)));
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    return std::nullopt;
}

QString localTime(const QDateTime& instant, const QTimeZone& zone)
{
    // The C locale gives English day and month names whatever the system locale is.
    return QLocale::c().toString(instant.toTimeZone(zone), QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
}

QString isoTime(const QDateTime& instant, const QTimeZone& zone)
{
    const QDateTime there = instant.toTimeZone(zone);
    QString text = QLocale::c().toString(there, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // The offset is in seconds: -19800 gives 330 minutes, written "-05:30". Any seconds left in an
    // offset are dropped.
    const int offset = there.offsetFromUtc();
    if (offset == 0)
        return text + QLatin1Char('Z');
    const int minutes = std::abs(offset) / 60;
    return text + QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

namespace {

QStringList words(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* w : list)
        out << QLatin1String(w);
    return out;
}

Results newIdentifier()
{
    // Lower-case without braces; the second row copies the upper-case form.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    return {{id, QStringLiteral("UUID v4"), id}, {id.toUpper(), QStringLiteral("UUID v4, uppercase"), id.toUpper()}};
}

Results currentTime(const QDateTime& now, const QTimeZone& zone)
{
    const qint64 ms = now.toMSecsSinceEpoch();
    // Integer division truncates toward zero for instants before 1970.
    const QString seconds = QString::number(ms / 1000);
    const QString millis = QString::number(ms);
    const QString iso = isoTime(now, zone);
    return {{seconds, QStringLiteral("Unix seconds"), seconds},
            {millis, QStringLiteral("Unix milliseconds"), millis},
            {iso, QStringLiteral("ISO 8601"), iso}};
}

std::optional<Results> epoch(const QString& lower, const QTimeZone& zone)
{
    static const QStringList prefixes = words({"epoch ", "unix ", "timestamp ", "unixtime "});
    const auto arg = argument(prefixes, lower);
    // With a prefix, the argument is read; without one, the whole lower-cased text must be the
    // number.
    const QString candidate = arg ? SpaceTrim::trimmed(*arg) : lower;
    // Only 9 to 13 digits are taken. 12 or more digits are read as milliseconds, fewer as seconds,
    // so "100000000" is seconds.
    if (candidate.size() < 9 || candidate.size() > 13)
        return std::nullopt;
    // Only ASCII digits are allowed; a sign is refused, so instants before 1970 are never read.
    for (QChar c : candidate) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint64 number = candidate.toLongLong();
    const bool millis = candidate.size() >= 12;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(millis ? number : number * 1000, Qt::UTC);
    const QString local = localTime(at, zone);
    const QString iso = isoTime(at, zone);
    return Results{{local, millis ? QStringLiteral("Unix milliseconds as local time") : QStringLiteral("Unix seconds as local time"), local},
                   {iso, QStringLiteral("ISO 8601"), iso}};
}

DevResult base64Decoded(const QString& argument)
{
    const QString typed = SpaceTrim::trimmed(argument);
    const auto bytes = Encodings::decodeBase64(typed);
    // A failed decode copies what was typed.
    if (!bytes)
        return {QStringLiteral("Not valid Base64"), QStringLiteral("Base64 uses A–Z, a–z, 0–9, + and / (or - and _)"), typed};
    if (const auto text = Encodings::utf8(*bytes))
        return {*text, QStringLiteral("Base64 decoded"), *text};
    // Bytes that are not UTF-8 text are only counted, and the row copies the typed Base64.
    return {QStringLiteral("%1 bytes of binary data").arg(bytes->size()), QStringLiteral("Base64 decoded, but not text"), typed};
}

DevResult digestOf(const QString& argument, QCryptographicHash::Algorithm algorithm, const char* name)
{
    const QString hex = Encodings::digest(argument, algorithm);
    return {hex, QLatin1String(name), hex};
}

} // namespace

Results results(const QString& text, const QDateTime& now, const QTimeZone& zone, const RandomWords& random)
{
    QString trimmed = SpaceTrim::trimmed(text);
    // "hash X" answers as "X" would (no earlier step claims a text that begins with "hash ").
    // The chain is unwound here in one pass rather than by recursion, so a long one can neither
    // exhaust the stack nor cost more than its length.
    qsizetype from = 0;
    // "HASH hash md5 x" becomes "md5 x". The match ignores case, and the spaces after each "hash "
    // are skipped.
    while (QStringView(trimmed).mid(from).startsWith(u"hash ", Qt::CaseInsensitive)) {
        from += 5;
        while (from < trimmed.size() && SpaceTrim::isSpace(trimmed.at(from).unicode()))
            ++from;
    }
    if (from > 0)
        trimmed = trimmed.mid(from);
    if (trimmed.isEmpty())
        return {};
    const QString lower = trimmed.toLower();

    // Whole-text matches only.
    if (lower == QLatin1String("uuid") || lower == QLatin1String("guid"))
        return newIdentifier();
    static const QStringList nowWords = words({"now", "timestamp", "epoch", "unix", "time now"});
    static const QStringList base64DecodePrefixes =
        words({"base64d ", "b64d ", "unbase64 ", "base64 decode ", "b64 decode ", "decode base64 "});
    static const QStringList base64Prefixes = words({"base64 ", "b64 "});
    static const QStringList urlEncodePrefixes = words({"urlencode ", "encode "});
    static const QStringList urlDecodePrefixes = words({"urldecode ", "decode "});
    static const QStringList sha256Prefixes = words({"sha256 "});
    static const QStringList sha1Prefixes = words({"sha1 "});
    static const QStringList md5Prefixes = words({"md5 "});

    // Also whole-text: "epoch 123456789" is not in this list and goes to epoch.
    if (nowWords.contains(lower))
        return currentTime(now, zone);
    if (auto r = epoch(lower, zone))
        return *r;
    // Decode prefixes are tried before "base64 ", because "base64 decode x" also begins with
    // "base64 ".
    if (auto arg = argument(base64DecodePrefixes, trimmed))
        return {base64Decoded(*arg)};
    if (auto arg = argument(base64Prefixes, trimmed)) {
        const QString encoded = Encodings::encodeBase64(arg->toUtf8());
        return {{encoded, QStringLiteral("Base64 of %1 characters").arg(Graphemes::count(*arg)), encoded}};
    }
    if (auto arg = argument(urlEncodePrefixes, trimmed)) {
        const QString encoded = Encodings::encodeUrl(*arg);
        return {{encoded, QStringLiteral("URL encoded"), encoded}};
    }
    // When URL decoding fails, the text falls through to the later steps instead of returning.
    if (auto arg = argument(urlDecodePrefixes, trimmed)) {
        if (auto decoded = Encodings::decodeUrl(*arg))
            return {{*decoded, QStringLiteral("URL decoded"), *decoded}};
    }
    // These three read the lower-cased text. The digests below take the trimmed text, so the
    // hashed input keeps its case.
    if (auto r = formulas(lower))
        return {*r};
    if (auto r = statistics(lower))
        return {*r};
    if (auto r = roman(lower))
        return {*r};
    if (auto arg = argument(sha256Prefixes, trimmed))
        return {digestOf(*arg, QCryptographicHash::Sha256, "SHA-256")};
    if (auto arg = argument(sha1Prefixes, trimmed))
        return {digestOf(*arg, QCryptographicHash::Sha1, "SHA-1")};
    if (auto arg = argument(md5Prefixes, trimmed))
        return {digestOf(*arg, QCryptographicHash::Md5, "MD5")};
    // The original case goes to DevTools, so JSON contents and regex patterns keep it.
    if (auto r = DevTools::results(trimmed, now, zone); !r.empty())
        return r;
    // Password and chance draw from the caller's random source.
    if (auto r = password(lower, random))
        return *r;
    if (auto r = baseConversion(lower))
        return *r;
    if (auto r = chance(lower, random))
        return {*r};
    if (auto r = loremRequest(lower))
        return {*r};
    // The text tools come last and receive the text with its case kept.
    if (auto r = textCase(trimmed))
        return {*r};
    if (auto r = wordCount(trimmed))
        return {*r};
    return {};
}

} // namespace pelko::DevUtilities
