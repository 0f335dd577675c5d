#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The character classes that the fuzzy matcher's word-start and tightness rules look at, taken
// from the Unicode properties of a user-perceived character (its first scalar for whitespace,
// letters and numbers; the whole character for case).
namespace pelko::FuzzyCharacters {

enum Class : std::uint8_t {
    Whitespace = 1,
    Separator = 2, // exactly one of - _ / . : ( [
    Letter = 4,
    Number = 8,
    Lowercase = 16,
    Uppercase = 32,
};

// Classes of an ASCII character (below 0x80), from a table.
std::uint8_t ofAscii(char16_t c);
// Classes of one character (one grapheme cluster).
std::uint8_t of(QStringView character);
// Classes of each character of a text, in order.
std::vector<std::uint8_t> ofText(const QString& text);

// Boundary bonus of a character given the classes of the one before it (position > 0).
inline double boundaryBonus(std::uint8_t previous, std::uint8_t current)
{
    if (previous & (Whitespace | Separator))
        return 12;
    if ((previous & Lowercase) && (current & Uppercase))
        return 10;
    const bool previousNumber = previous & Number;
    const bool currentNumber = current & Number;
    if (previousNumber != currentNumber && (previous & (Letter | Number)) && (current & (Letter | Number)))
        return 5;
    return 0;
}

// Whether a matched character passes the tightness test of a wide match: it starts the text,
// follows a character that is neither letter nor number, or is a camel-case hump.
inline bool startsWord(std::uint8_t previous, std::uint8_t current)
{
    return !(previous & (Letter | Number)) || ((previous & Lowercase) && (current & Uppercase));
}

} // namespace pelko::FuzzyCharacters
