/*
 * Expands snippet bodies in two stages: fields() and fill() find and replace the "{field:…}"
 * placeholders, and expand() writes every other placeholder at paste time. expand() runs fixed
 * passes in order, each on the output of the one before: "{date:…}" patterns through one
 * DateWriter, then the three fixed date styles, then "{uuid}", and last the split at "{cursor}"
 * with "{clipboard}" replaced in each half. One DateWriter holds the moment, ICU locale and zone
 * shared by every date placeholder of an expansion, and keeps its pattern formatter for reuse
 * across patterns. Both regular expressions are built once, as function statics.
 */
#include "core/snippets/SnippetExpander.h"

#include "core/text/Graphemes.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"

#include <QRegularExpression>

#include <unicode/datefmt.h>
#include <unicode/fpositer.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>

namespace pelko::SnippetExpander {

namespace {

const QRegularExpression& fieldPattern()
{
    // The name is one or more characters other than "}" and "|"; the optional default after "|"
    // runs to the first "}", so it may hold "|" but never "}". Example: "{field:To|a|b}" gives
    // name "To" and default "a|b".
    static const QRegularExpression pattern(QStringLiteral("\\{field:([^}|]+)(?:\\|([^}]*))?\\}"));
    return pattern;
}

const QRegularExpression& datePattern()
{
    // Needs the colon, so a bare "{date}" is left to the style pass; the pattern runs to the first
    // "}", so it cannot contain one.
    static const QRegularExpression pattern(QStringLiteral("\\{date:[^}]+\\}"));
    return pattern;
}

icu::UnicodeString toIcu(const QString& text)
{
    // Both sides are UTF-16, so the code units pass over unchanged, with the length counted in
    // code units.
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale out = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    // A tag ICU cannot parse falls back to the root locale rather than failing the expansion.
    return U_SUCCESS(status) ? out : icu::Locale::getRoot();
}

// The zone by its IANA id; ICU answers its "unknown" zone (which writes as UTC) for ids it does
// not know.
icu::TimeZone* icuZone(const QTimeZone& zone)
{
    // An invalid QTimeZone writes as UTC.
    const QByteArray id = zone.isValid() ? zone.id() : QByteArrayLiteral("UTC");
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString()));
}

// ICU writes one moment in the placeholders' patterns and styles.
class DateWriter {
public:
    DateWriter(const QDateTime& now, const QLocale& locale, const QTimeZone& zone)
        : m_moment(UDate(now.toMSecsSinceEpoch())), m_locale(icuLocale(locale)), m_zone(icuZone(zone))
    {
    }

    // Empty when ICU refuses the pattern (a letter it has no field for).
    std::optional<QString> pattern(const QString& pattern)
    {
        // Built on the first pattern and reused, with applyPattern switching patterns; "y" only
        // gives the constructor a valid start. On failure the pointer is reset, so the next
        // pattern tries again.
        if (!m_formatter) {
            UErrorCode status = U_ZERO_ERROR;
            m_formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"y"), m_locale, status);
            if (U_FAILURE(status)) {
                m_formatter.reset();
                return std::nullopt;
            }
            m_formatter->setTimeZone(*m_zone);
        }
        m_formatter->applyPattern(toIcu(pattern));
        return write(*m_formatter);
    }

    QString style(icu::DateFormat::EStyle date, icu::DateFormat::EStyle time)
    {
        // A fresh formatter for each style; when ICU gives none, the placeholder becomes empty
        // text rather than staying as typed.
        std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createDateTimeInstance(date, time, m_locale));
        if (!formatter)
            return QString();
        formatter->setTimeZone(*m_zone);
        return write(*formatter).value_or(QString());
    }

private:
    std::optional<QString> write(const icu::DateFormat& formatter) const
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString out;
        // The overload with a field iterator is the one that reports pattern letters without a
        // field; the others leave them out silently.
        icu::FieldPositionIterator fields;
        formatter.format(icu::Formattable(m_moment, icu::Formattable::kIsDate), out, &fields, status);
        if (U_FAILURE(status))
            return std::nullopt;
        return fromIcu(out);
    }

    UDate m_moment;
    icu::Locale m_locale;
    std::unique_ptr<icu::TimeZone> m_zone;
    std::unique_ptr<icu::SimpleDateFormat> m_formatter;
};

// A version-4 identifier, lower-case hexadecimal in the 8-4-4-4-12 form.
QString newIdentifier(Clock& random)
{
    unsigned char bytes[16];
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random.randomBelow(256));
    // Sets the version nibble to 4 and the top two bits of byte 8 to 10. Example: 0xA7 becomes
    // 0x47, and 0x5C becomes 0x9C.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static const char kHex[] = "0123456789abcdef";
    QString out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 group the 16 bytes as 4-2-2-2-6, which is 8-4-4-4-12
        // hex digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += QLatin1Char('-');
        out += QLatin1Char(kHex[bytes[i] >> 4]);
        out += QLatin1Char(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

QString expandDatePatterns(const QString& text, DateWriter& dates)
{
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = datePattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString placeholder = match.captured(0);
        // Matches are taken on the original text, so the date text written in is never scanned
        // again for placeholders.
        out += QStringView(text).mid(copied, match.capturedStart(0) - copied);
        // Strips "{date:" (6 characters) and the closing "}". Example: "{date:yyyy}" (11) gives
        // mid(6, 4) = "yyyy". A refused pattern puts back the placeholder as typed.
        out += dates.pattern(placeholder.mid(6, placeholder.size() - 7)).value_or(placeholder);
        copied = match.capturedEnd(0);
    }
    out += QStringView(text).mid(copied);
    return out;
}

// Each "{uuid}" gets its own identifier. An identifier holds no braces, so no new placeholder
// can form across one and a single pass is the same as replacing the first one until none is left.
QString expandIdentifiers(const QString& text, Clock& random)
{
    static const QString placeholder = QStringLiteral("{uuid}");
    QString out;
    qsizetype copied = 0;
    qsizetype at = 0;
    // Searching from just past the last replacement keeps occurrences from overlapping.
    while ((at = text.indexOf(placeholder, copied)) >= 0) {
        out += QStringView(text).mid(copied, at - copied);
        out += newIdentifier(random);
        copied = at + placeholder.size();
    }
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace

std::vector<SnippetField> fields(const QString& text)
{
    std::vector<SnippetField> out;
    QRegularExpressionMatchIterator matches = fieldPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Spaces and tabs around the name are trimmed, so "{field: To }" and "{field:To}" are one
        // field.
        const QString name = trimSpacesAndTabs(match.captured(1));
        const bool seen = std::any_of(out.begin(), out.end(), [&name](const SnippetField& field) { return field.name == name; });
        if (!seen)
            out.push_back(SnippetField{.name = name, .defaultValue = match.captured(2)});
    }
    return out;
}

QString fill(const QString& text, const QHash<QString, QString>& values)
{
    QHash<QString, QString> defaults;
    for (const SnippetField& field : fields(text))
        defaults.insert(field.name, field.defaultValue);
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = fieldPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = trimSpacesAndTabs(match.captured(1));
        out += QStringView(text).mid(copied, match.capturedStart(0) - copied);
        const auto value = values.constFind(name);
        // A value in `values` wins even when empty. Every name found here is also in `defaults`,
        // since both scans use the same pattern on the same text.
        out += value != values.constEnd() ? *value : defaults.value(name);
        copied = match.capturedEnd(0);
    }
    out += QStringView(text).mid(copied);
    return out;
}

Expansion expand(const QString& text, const std::optional<QString>& clipboard, const QDateTime& now, const QLocale& locale,
                 const QTimeZone& timeZone, Clock& random)
{
    DateWriter dates(now, locale, timeZone);
    QString body = expandDatePatterns(text, dates);

    using Style = icu::DateFormat::EStyle;
    // Checked first so that no formatter is built for a style that is absent; all occurrences get
    // the same text.
    if (body.contains(QStringLiteral("{date}")))
        body.replace(QStringLiteral("{date}"), dates.style(Style::kMedium, Style::kNone));
    if (body.contains(QStringLiteral("{time}")))
        body.replace(QStringLiteral("{time}"), dates.style(Style::kNone, Style::kShort));
    if (body.contains(QStringLiteral("{datetime}")))
        body.replace(QStringLiteral("{datetime}"), dates.style(Style::kMedium, Style::kShort));

    // Runs before the clipboard step, so a "{uuid}" inside the clipboard's text is pasted as it
    // is.
    body = expandIdentifiers(body, random);

    static const QString caret = QStringLiteral("{cursor}");
    static const QString pasted = QStringLiteral("{clipboard}");
    // Only the first "{cursor}" places the caret; any later one stays in the text as typed. The
    // split comes before the clipboard is inserted, so clipboard text never moves the caret.
    const qsizetype at = body.indexOf(caret);
    QString before = at < 0 ? body : body.left(at);
    QString after = at < 0 ? QString() : body.mid(at + caret.size());
    const QString clip = clipboard.value_or(QString());
    before.replace(pasted, clip);
    after.replace(pasted, clip);
    // Counted after the clipboard is inserted into the part after the caret. Example: "Hi
    // {cursor}!" gives text "Hi !" and offset 1.
    return Expansion{.text = before + after, .cursorOffsetFromEnd = Graphemes::count(after)};
}

Expansion expand(const QString& text, const std::optional<QString>& clipboard, Clock& clock)
{
    // The clock supplies both the moment and the randomness for identifiers.
    return expand(text, clipboard, clock.now(), clock.locale(), clock.timeZone(), clock);
}

} // namespace pelko::SnippetExpander
