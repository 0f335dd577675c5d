/*
 * Lower-cases text by Unicode's default rules, adding the one mapping that depends on context: a
 * capital sigma that ends a word becomes the final sigma. Text without a capital sigma goes
 * straight to QString::toLower. Otherwise the code points are split at each sigma, and Qt lowers
 * each run between sigmas. endsWord decides each sigma by scanning outward, stepping past
 * characters that isCaseIgnorable accepts and testing the first other one with isCased.
 */
#include "core/text/UnicodeCase.h"

#include <QChar>
#include <QList>

namespace pelko::UnicodeCase {

bool isCased(char32_t c)
{
    return QChar::isLower(c) || QChar::isUpper(c) || QChar::isTitleCase(c);
}

bool isCaseIgnorable(char32_t c)
{
    // The general category is checked first: every mark, format character and modifier is
    // ignorable, whatever the character is.
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        break;
    }
    // Then a fixed set of punctuation code points that may stand inside a word.
    switch (c) {
    case U'\'': case U'.': case U':': case U'\u00B7': case U'\u0387': case U'\u05F4': case U'\u2018':
    case U'\u2019': case U'\u2024': case U'\u2027': case U'\uFE13': case U'\uFE52': case U'\uFE55':
    case U'\uFF07': case U'\uFF0E': case U'\uFF1A':
        return true;
    default:
        return false;
    }
}

namespace {

// Whether the capital sigma at `at` ends a word: a cased letter before it and none after it,
// looking past case-ignorable characters on both sides.
bool endsWord(const QList<uint>& points, qsizetype at)
{
    bool casedBefore = false;
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (isCaseIgnorable(points[i]))
            continue;
        casedBefore = isCased(points[i]);
        break;
    }
    // With no cased letter before the sigma (start of text, or only ignorable characters), it is a
    // lone sigma and stays the plain small sigma.
    if (!casedBefore)
        return false;
    for (qsizetype i = at + 1; i < points.size(); ++i) {
        if (isCaseIgnorable(points[i]))
            continue;
        return !isCased(points[i]);
    }
    // Reaching the end of the text after only ignorable characters counts as the end of a word.
    return true;
}

} // namespace

QString lowerCased(const QString& text)
{
    constexpr char16_t kCapitalSigma = u'\u03A3';
    if (!text.contains(QChar(kCapitalSigma)))
        return text.toLower();
    const QList<uint> points = text.toUcs4();
    QString out;
    out.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (points[i] != kCapitalSigma)
            continue;
        // Each run stops just before the sigma at `i`. For "ΟΔΟΣ", "ΟΔΟ" is lowered by Qt, then
        // the sigma has a cased letter before it and nothing after, so it becomes ς.
        out += QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + runStart, i - runStart).toLower();
        out += endsWord(points, i) ? QChar(u'\u03C2') : QChar(u'\u03C3');
        runStart = i + 1;
    }
    // The tail after the last sigma, possibly empty, is lowered the same way.
    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + runStart, points.size() - runStart).toLower();
    return out;
}

} // namespace pelko::UnicodeCase
