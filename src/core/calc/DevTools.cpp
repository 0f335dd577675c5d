/*
 * Recognises developer questions in palette text and answers them with rows. `results` trims the
 * text and offers it to json, jwt, cron, httpStatus and regex in turn, returning the first tool's
 * rows or an empty list. json and jwt share `pretty` and `oneLine`: each parsed document gives an
 * indented text to copy, and a one-line form of it for the row title. jwt decodes the first two
 * dot-separated segments through `decodeSegment` and adds one row per numeric time claim, written
 * in the caller's zone.
 */
#include "core/calc/DevTools.h"

#include "core/calc/Encodings.h"
#include "core/text/SpaceTrim.h"
#include "core/text/Graphemes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <limits>

namespace pelko::DevTools {

namespace {

// Cuts `prefix` off the front of `text` when the text, lower-cased, begins with it.
bool cutPrefix(QString& text, QLatin1StringView prefix)
{
    // Only the text is lower-cased, not the prefix, so callers pass lower-case prefixes. The
    // return value lets jwt retrim only after a cut.
    if (!text.toLower().startsWith(prefix))
        return false;
    text = text.mid(prefix.size());
    return true;
}

QString pretty(const QJsonDocument& doc)
{
    // Qt's writer sorts object keys and leaves forward slashes alone; the trailing line feed it
    // adds is not part of the text.
    QString text = QString::fromUtf8(doc.toJson(QJsonDocument::Indented));
    // Only one trailing line feed is dropped.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A pretty text shown on one line: line feeds become spaces, then pairs of spaces are removed in
// one left-to-right pass (a run of three leaves one).
QString oneLine(const QString& prettyText)
{
    QString text = prettyText;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Worked example: "{\n    \"a\": 1\n}" becomes "{     \"a\": 1 }". The five spaces lose two
    // pairs and keep one, which gives "{ \"a\": 1 }".
    return text.replace(QLatin1String("  "), QString());
}

QString plural(qsizetype n, const char* word)
{
    // Examples: "1 key", "0 keys", "3 items".
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(word) + (n == 1 ? QString() : QStringLiteral("s"));
}

// Gives an object only when the segment decodes as Base64 and the bytes parse as a JSON object;
// arrays and scalars decline.
std::optional<QJsonObject> decodeSegment(const QString& segment)
{
    const auto decoded = Encodings::decodeBase64(segment);
    if (!decoded)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

Results results(const QString& text, const QDateTime& now, const QTimeZone& zone)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Order matters: text that parses as JSON never reaches the later tools. Each tool returns
    // none to pass the text on.
    if (auto r = json(t))
        return *r;
    if (auto r = jwt(t, now, zone))
        return *r;
    if (auto r = cron(t))
        return *r;
    if (auto r = httpStatus(t))
        return *r;
    if (auto r = regex(t))
        return *r;
    // An empty list tells DevUtilities::results to go on to its remaining utilities.
    return {};
}

std::optional<Results> json(const QString& text)
{
    QString t = text;
    // The prefixes are cut in this fixed order, each at most once. "pretty json {…}" therefore
    // leaves "json {…}", which fails the bracket test.
    cutPrefix(t, QLatin1String("json "));
    cutPrefix(t, QLatin1String("pretty "));
    cutPrefix(t, QLatin1String("format "));
    t = t.trimmed();
    // Scalar JSON such as "42" is refused here, so plain numbers reach the other tools.
    if (!t.startsWith(QLatin1Char('{')) && !t.startsWith(QLatin1Char('[')))
        return std::nullopt;

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(t.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return std::nullopt;

    const QString prettyText = pretty(doc);
    const QString minified = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));

    QString summary;
    if (doc.isObject()) {
        // The count covers all keys, but only the first eight sorted keys are listed.
        const QStringList keys = doc.object().keys(); // sorted
        summary = QStringLiteral("Object with ") + plural(keys.size(), "key") + QStringLiteral(": ") +
                  QStringList(keys.mid(0, 8)).join(QStringLiteral(", "));
    } else {
        summary = QStringLiteral("Array of ") + plural(doc.array().size(), "item");
    }

    // The first row shows the one-line form but copies the indented text. The second row's length
    // is counted in graphemes, not UTF-16 units.
    return Results{
        {oneLine(prettyText), QStringLiteral("Pretty JSON · ") + summary + QStringLiteral(" · Return copies it indented"), prettyText},
        {minified, QStringLiteral("Minified · %1 characters").arg(Graphemes::count(minified)), minified},
    };
}

std::optional<Results> jwt(const QString& text, const QDateTime& now, const QTimeZone& zone)
{
    QString t = text;
    cutPrefix(t, QLatin1String("jwt "));
    t = t.trimmed();
    // A pasted header line "Authorization: Bearer eyJ…" is reduced to the bare token, retrimming
    // after each cut.
    if (cutPrefix(t, QLatin1String("authorization: ")))
        t = SpaceTrim::trimmed(t);
    if (cutPrefix(t, QLatin1String("bearer ")))
        t = SpaceTrim::trimmed(t);

    const QStringList pieces = t.split(QLatin1Char('.'));
    // A cheap shape test that turns away most dotted text before any decoding. Three pieces are
    // needed even though the signature is never checked.
    if (pieces.size() != 3 || !pieces[0].startsWith(QLatin1String("ey")) || !pieces[1].startsWith(QLatin1String("ey")))
        return std::nullopt;
    const auto header = decodeSegment(pieces[0]);
    const auto payload = decodeSegment(pieces[1]);
    if (!header || !payload)
        return std::nullopt;

    const QString prettyPayload = pretty(QJsonDocument(*payload));
    const QString prettyHeader = pretty(QJsonDocument(*header));
    // The header row shows "?" when alg is missing or not a string.
    const QJsonValue alg = header->value(QLatin1String("alg"));

    Results out{
        {oneLine(prettyPayload), QStringLiteral("JWT payload · %1 claims · signature not verified").arg(payload->size()), prettyPayload},
        {oneLine(prettyHeader), QStringLiteral("Header · ") + (alg.isString() ? alg.toString() : QStringLiteral("?")), prettyHeader},
    };

    // Claims are read in this fixed order. Each numeric one adds a row after the payload and
    // header rows.
    static const std::pair<const char*, const char*> claims[] = {{"exp", "Expires"}, {"iat", "Issued"}, {"nbf", "Not before"}};
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    for (const auto& [key, label] : claims) {
        const QJsonValue v = payload->value(QLatin1String(key));
        // Claims that are missing, strings or other non-numbers add no row.
        if (!v.isDouble())
            continue;
        const double seconds = v.toDouble();
        // Instants beyond what milliseconds since 1970 can hold are not written.
        if (!std::isfinite(seconds) || std::fabs(seconds) >= 9.0e15)
            continue;
        // floor rounds toward the earlier instant: 1.9999 s gives 1999 ms, and -0.5 s gives -500
        // ms.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(seconds * 1000.0)), Qt::UTC).toTimeZone(zone);
        if (!at.isValid())
            continue;
        // The C locale keeps English day and month names whatever the system locale is.
        const QString when = QLocale::c().toString(at, QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
        QString subtitle = QLatin1String(label);
        if (QLatin1String(key) == QLatin1String("exp"))
            subtitle += seconds < nowSeconds ? QStringLiteral(" · expired") : QStringLiteral(" · valid");
        // The raw value is truncated toward zero: 1700.9 is shown as 1700.
        subtitle += QStringLiteral(" · ") + QLatin1String(key) + QStringLiteral(" = ") + QString::number(qint64(std::trunc(seconds)));
        out.push_back({when, subtitle, when});
    }
    return out;
}

} // namespace pelko::DevTools
