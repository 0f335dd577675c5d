// Text tools of the utility dispatcher: case changes and slugs, lorem ipsum, and counting.

#include "core/calc/DevUtilities.h"

#include "core/text/Folding.h"
#include "core/text/Graphemes.h"
#include "core/text/UnicodeCase.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace pelko::DevUtilities {

namespace {

using Transform = std::function<QString(const QString&)>;

QString upper(const QString& text) { return text.toUpper(); }
QString lower(const QString& text) { return text.toLower(); }

// A letter that follows a cased character is lowered; any other letter is title-cased.
// Case-ignorable characters keep the state, so "don't" stays "Don't" and not "Don'T". Characters
// that are neither cased nor ignorable, such as spaces, start a new word, so "hELLO wORLD" gives
// "Hello World".
QString titleCase(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool afterCased = false;
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (QChar::isLetter(c)) {
            if (afterCased) {
                out += one.toLower();
            } else {
                const char32_t t = QChar::toTitleCase(c);
                // When the one-character title mapping leaves a lowercase letter unchanged, string
                // upper-casing is used instead.
                out += t == c && QChar::isLower(c) ? one.toUpper() : QString::fromUcs4(&t, 1);
            }
        } else {
            out += one;
        }
        if (UnicodeCase::isCased(c))
            afterCased = true;
        else if (!UnicodeCase::isCaseIgnorable(c))
            afterCased = false;
    }
    return out;
}

// Reverses grapheme clusters rather than code units, so combining marks and surrogate pairs stay
// attached to their base character.
QString reversed(const QString& text)
{
    auto pieces = Graphemes::split(text);
    std::reverse(pieces.begin(), pieces.end());
    QString out;
    out.reserve(text.size());
    for (const QString& p : pieces)
        out += p;
    return out;
}

// A prefix tool: the display name, the lower-case prefixes (each ending in a space), and the
// change applied to the rest of the text.
struct CaseRow {
    const char* name;
    QStringList prefixes;
    Transform transform;
};

// A trailing-phrase tool such as "Hello in uppercase". The suffix is lower-case with a leading
// space.
struct SuffixRow {
    QString suffix;
    const char* name;
    Transform transform;
};

} // namespace

// After folding and lower-casing, each grapheme whose first code point is a letter or a number is
// kept whole, and every other grapheme becomes a hyphen. The final split and join collapse hyphen
// runs and drop hyphens at either end: "a--b-" becomes "a-b".
QString slug(const QString& text)
{
    const QString folded = Folding::fold(text).toLower();
    QString out;
    out.reserve(folded.size());
    for (const QString& ch : Graphemes::split(folded)) {
        // A surrogate pair is decoded so that letters beyond the 16-bit range are tested by their
        // code point.
        const char32_t first = ch.at(0).isHighSurrogate() && ch.size() > 1 ? QChar::surrogateToUcs4(ch.at(0), ch.at(1))
                                                                           : ch.at(0).unicode();
        out += QChar::isLetter(first) || QChar::isNumber(first) ? ch : QStringLiteral("-");
    }
    return out.split(QLatin1Char('-'), Qt::SkipEmptyParts).join(QLatin1Char('-'));
}

std::optional<DevResult> textCase(const QString& trimmed)
{
    static const std::vector<CaseRow> rows{
        {"Uppercase", {"uppercase ", "upper ", "caps "}, upper},
        {"Lowercase", {"lowercase ", "lower "}, lower},
        {"Title case", {"titlecase ", "title case ", "title ", "capitalize "}, titleCase},
        {"Reversed", {"reverse "}, reversed},
        {"Slug", {"slug ", "slugify "}, slug},
    };
    static const std::vector<SuffixRow> suffixes{
        {" in uppercase", "Uppercase", upper},
        {" in lowercase", "Lowercase", lower},
        {" in title case", "Title case", titleCase},
        {" reversed", "Reversed", reversed},
    };

    // Rows are tried in order, and argument takes the first prefix in each row's list. A prefix
    // with nothing after it gives no argument, so "upper" alone falls through.
    for (const CaseRow& row : rows) {
        if (auto arg = argument(row.prefixes, trimmed)) {
            const QString out = row.transform(*arg);
            return DevResult{out, QLatin1String(row.name), out};
        }
    }
    const QString lowered = trimmed.toLower();
    for (const SuffixRow& row : suffixes) {
        if (!lowered.endsWith(row.suffix))
            continue;
        // The kept part is counted in graphemes so that Graphemes::left cuts at the same place.
        // Nothing before the suffix gives none rather than an empty answer.
        const int keep = Graphemes::count(trimmed) - Graphemes::count(row.suffix);
        if (keep <= 0)
            return std::nullopt;
        const QString out = row.transform(Graphemes::left(trimmed, keep));
        return DevResult{out, QLatin1String(row.name), out};
    }
    return std::nullopt;
}

// Cycles through the passage when more words are asked for than it holds, raises the first letter,
// and ends with a full stop. Zero words give just ".".
QString lorem(int words)
{
    static const QStringList list = QStringLiteral(
        "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et "
        "dolore magna aliqua ut enim ad minim veniam quis nostrud exercitation ullamco laboris nisi ut aliquip ex "
        "ea commodo consequat duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu "
        "fugiat nulla pariatur excepteur sint occaecat cupidatat non proident sunt in culpa qui officia deserunt "
        "mollit anim id est laborum").split(QLatin1Char(' '));
    QStringList taken;
    for (int i = 0; i < words; ++i)
        taken << list.at(i % list.size());
    QString text = taken.join(QLatin1Char(' '));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

std::optional<DevResult> loremRequest(const QString& lower)
{
    static const QRegularExpression counted(QStringLiteral("^lorem \\d+$"));
    if (lower != QLatin1String("lorem ipsum") && lower != QLatin1String("lorem") &&
        !lower.startsWith(QLatin1String("lorem ipsum ")) && !counted.match(lower).hasMatch())
        return std::nullopt;
    const QStringList pieces = lower.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    // The last token is taken as the count. "lorem" and "lorem ipsum dolor" have no number there
    // and get 40; "lorem ipsum 3" is raised to 5 by the clamp.
    qint64 n = pieces.isEmpty() ? 0 : pieces.last().toLongLong(&ok);
    if (!ok)
        n = 40;
    n = std::clamp<qint64>(n, 5, 200);
    const QString text = lorem(int(n));
    return DevResult{text, QStringLiteral("Lorem ipsum, %1 words. Add a number for more.").arg(n), text};
}

// Words are runs of code points that are not spaces, and characters are counted as graphemes.
// "word count " and "count words " come before "count " in the prefix list, so their words are not
// counted as part of the text.
std::optional<DevResult> wordCount(const QString& trimmed)
{
    static const QStringList prefixes{"word count ", "count words ", "count ", "wc "};
    const auto arg = argument(prefixes, trimmed);
    if (!arg)
        return std::nullopt;
    int words = 0;
    bool inWord = false;
    for (char32_t c : arg->toUcs4()) {
        const bool space = QChar::isSpace(c);
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    const QString title = QStringLiteral("%1 characters, %2 words").arg(Graphemes::count(*arg)).arg(words);
    return DevResult{title, QStringLiteral("Length of the text after “count”"), title};
}

} // namespace pelko::DevUtilities
