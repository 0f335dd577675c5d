/*
 * Percent-encodes query text for web addresses. Each code point is kept when it is a letter, mark
 * or digit of any script (and, in the path form, when it is "-", "_" or "~"); otherwise it is
 * written as the %XX escapes of its UTF-8 bytes. encode walks the UTF-16 units and joins a
 * surrogate pair into one code point before it classifies it. The two public forms differ only in
 * the keepUnreserved flag.
 */
#include "core/websearch/WebEncoding.h"

#include <QChar>

namespace pelko::WebEncoding {

namespace {

bool isLetterMarkOrDigit(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Writes one byte as "%" and two upper-case hex digits, high nibble first: 0x2F becomes %2F.
void appendByte(QString& out, unsigned value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += u'%';
    out += QLatin1Char(kHex[(value >> 4) & 0x0F]);
    out += QLatin1Char(kHex[value & 0x0F]);
}

// The UTF-8 bytes of one code point, each as "%XX".
void appendEscaped(QString& out, char32_t code)
{
    // For example, U+20AC takes the three-byte branch and gives E2, 82 and AC, written as
    // %E2%82%AC.
    if (code < 0x80) {
        appendByte(out, code);
    } else if (code < 0x800) {
        appendByte(out, 0xC0 | (code >> 6));
        appendByte(out, 0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        appendByte(out, 0xE0 | (code >> 12));
        appendByte(out, 0x80 | ((code >> 6) & 0x3F));
        appendByte(out, 0x80 | (code & 0x3F));
    } else {
        appendByte(out, 0xF0 | (code >> 18));
        appendByte(out, 0x80 | ((code >> 12) & 0x3F));
        appendByte(out, 0x80 | ((code >> 6) & 0x3F));
        appendByte(out, 0x80 | (code & 0x3F));
    }
}

QString encode(QStringView text, bool keepUnreserved)
{
    QString out;
    out.reserve(text.size() * 3);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        char32_t code = unit.unicode();
        // A lone surrogate becomes U+FFFD, which is not a letter, so it is written as %EF%BF%BD.
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(unit, text[i + 1]);
            ++i;
        } else if (unit.isSurrogate()) {
            code = QChar::ReplacementCharacter;
        }
        if (isLetterMarkOrDigit(code)) {
            // A kept supplementary letter is written back as its surrogate pair.
            if (QChar::requiresSurrogates(code)) {
                out += QChar(QChar::highSurrogate(code));
                out += QChar(QChar::lowSurrogate(code));
            } else {
                out += QChar(char16_t(code));
            }
        } else if (keepUnreserved && (code == u'-' || code == u'_' || code == u'~')) {
            out += QChar(char16_t(code));
        } else {
            appendEscaped(out, code);
        }
    }
    return out;
}

} // namespace

QString searchTerm(QStringView text)
{
    return encode(text, false);
}

QString pathSegment(QStringView text)
{
    return encode(text, true);
}

} // namespace pelko::WebEncoding
