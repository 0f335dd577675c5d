#include "core/extensions/NativeCommandTitle.h"

#include "core/text/Graphemes.h"

#include <QStringList>

#include <unicode/uchar.h>

namespace pelko::NativeCommands {

namespace {

// Whether one user-perceived character counts as a capital. A single code point counts when it
// has the Unicode Uppercase property (letters, but also circled letters and Roman numerals), or
// when it has a case and upper-casing leaves it as it is (a lower-case letter without a capital,
// such as "ĸ"). A character of several code points counts when upper-casing leaves it as it is
// and lower-casing does not. The properties come from ICU because Qt only knows the general
// categories, which leave out the other upper- and lower-case letters.
bool isCapitalCharacter(QStringView character)
{
    const bool single = character.size() == 1
        || (character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate());
    const QString text = character.toString();
    if (single) {
        const char32_t c = character.size() == 1 ? char32_t(character[0].unicode())
                                                 : QChar::surrogateToUcs4(character[0], character[1]);
        if (u_hasBinaryProperty(UChar32(c), UCHAR_UPPERCASE))
            return true;
        return u_hasBinaryProperty(UChar32(c), UCHAR_CASED) && text.toUpper() == text;
    }
    return text.toUpper() == text && text.toLower() != text;
}

QString titledWord(const QString& word)
{
    if (word.isEmpty() || word == QLatin1StringView("npm") || word.contains(u'.'))
        return word;
    const std::vector<int> bounds = Graphemes::boundaries(word);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (isCapitalCharacter(QStringView(word).sliced(bounds[i], bounds[i + 1] - bounds[i])))
            return word;
    }
    // The full upper-case mapping, which may be longer than the character: "ß" becomes "SS".
    return word.first(bounds[1]).toUpper() + word.sliced(bounds[1]);
}

} // namespace

QString title(const QString& section)
{
    QStringList words = section.split(u' ');
    for (QString& word : words)
        word = titledWord(word);
    return words.join(u' ');
}

} // namespace pelko::NativeCommands
