/*
 * Classifies user-perceived characters for the fuzzy matcher's word-start and tightness rules.
 * ASCII characters come from a 128-entry table built at compile time. Any other character is
 * classed from Qt's Unicode queries on its first scalar, plus three sorted range tables for
 * properties those queries do not report. Its case comes from both those properties and whether
 * case mapping changes its text. ofText takes the table path for a text of only ASCII without a
 * carriage return, and otherwise splits the text into grapheme clusters and classes each one
 * through of().
 */
#include "core/ranking/FuzzyCharacters.h"

#include "core/text/Graphemes.h"

#include <algorithm>
#include <array>

namespace pelko::FuzzyCharacters {

namespace {

// Inclusive at both ends: {0x2160, 0x216F} covers sixteen code points.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// Code points with the Lowercase or Uppercase property outside the Ll and Lu categories, and
// ideographs with a numeric type (outside the N categories), from the Unicode data files.
constexpr CodeRange kOtherLowercase[] = {
    {0x00AA, 0x00AA}, {0x00BA, 0x00BA}, {0x02B0, 0x02B8}, {0x02C0, 0x02C1}, {0x02E0, 0x02E4}, {0x0345, 0x0345},
    {0x037A, 0x037A}, {0x10FC, 0x10FC}, {0x1D2C, 0x1D6A}, {0x1D78, 0x1D78}, {0x1D9B, 0x1DBF}, {0x2071, 0x2071},
    {0x207F, 0x207F}, {0x2090, 0x209C}, {0x2170, 0x217F}, {0x24D0, 0x24E9}, {0x2C7C, 0x2C7D}, {0xA69C, 0xA69D},
    {0xA770, 0xA770}, {0xA7F2, 0xA7F4}, {0xA7F8, 0xA7F9}, {0xAB5C, 0xAB5F}, {0xAB69, 0xAB69}, {0x10780, 0x10780},
    {0x10783, 0x10785}, {0x10787, 0x107B0}, {0x107B2, 0x107BA}, {0x1E030, 0x1E06D},
};

constexpr CodeRange kOtherUppercase[] = {
    {0x2160, 0x216F}, {0x24B6, 0x24CF}, {0x1F130, 0x1F149}, {0x1F150, 0x1F169}, {0x1F170, 0x1F189},
};

constexpr CodeRange kIdeographicNumbers[] = {
    {0x3405, 0x3405}, {0x3483, 0x3483}, {0x382A, 0x382A}, {0x3B4D, 0x3B4D}, {0x4E00, 0x4E00}, {0x4E03, 0x4E03},
    {0x4E07, 0x4E07}, {0x4E09, 0x4E09}, {0x4E5D, 0x4E5D}, {0x4E8C, 0x4E8C}, {0x4E94, 0x4E94}, {0x4E96, 0x4E96},
    {0x4EBF, 0x4EC0}, {0x4EDF, 0x4EDF}, {0x4EE8, 0x4EE8}, {0x4F0D, 0x4F0D}, {0x4F70, 0x4F70}, {0x5104, 0x5104},
    {0x5146, 0x5146}, {0x5169, 0x5169}, {0x516B, 0x516B}, {0x516D, 0x516D}, {0x5341, 0x5341}, {0x5343, 0x5345},
    {0x534C, 0x534C}, {0x53C1, 0x53C4}, {0x56DB, 0x56DB}, {0x58F1, 0x58F1}, {0x58F9, 0x58F9}, {0x5E7A, 0x5E7A},
    {0x5EFE, 0x5EFF}, {0x5F0C, 0x5F0E}, {0x5F10, 0x5F10}, {0x62FE, 0x62FE}, {0x634C, 0x634C}, {0x67D2, 0x67D2},
    {0x6F06, 0x6F06}, {0x7396, 0x7396}, {0x767E, 0x767E}, {0x8086, 0x8086}, {0x842C, 0x842C}, {0x8CAE, 0x8CAE},
    {0x8CB3, 0x8CB3}, {0x8D30, 0x8D30}, {0x9621, 0x9621}, {0x9646, 0x9646}, {0x964C, 0x964C}, {0x9678, 0x9678},
    {0x96F6, 0x96F6}, {0xF96B, 0xF96B}, {0xF973, 0xF973}, {0xF978, 0xF978}, {0xF9B2, 0xF9B2}, {0xF9D1, 0xF9D1},
    {0xF9D3, 0xF9D3}, {0xF9FD, 0xF9FD}, {0x20001, 0x20001}, {0x20064, 0x20064}, {0x200E2, 0x200E2}, {0x20121, 0x20121},
    {0x2092A, 0x2092A}, {0x20983, 0x20983}, {0x2098C, 0x2098C}, {0x2099C, 0x2099C}, {0x20AEA, 0x20AEA}, {0x20AFD, 0x20AFD},
    {0x20B19, 0x20B19}, {0x22390, 0x22390}, {0x22998, 0x22998}, {0x23B1B, 0x23B1B}, {0x2626D, 0x2626D}, {0x2F890, 0x2F890},
};

// The tables must stay sorted by first and without overlap for this search to work.
template <size_t N>
bool inRanges(const CodeRange (&ranges)[N], char32_t c)
{
    // upper_bound finds the first range starting after c, so the range before it is the only one
    // that can hold c. For c = 0x1D30 in kOtherLowercase that range is {0x1D2C, 0x1D6A}, and
    // 0x1D30 <= 0x1D6A gives true. A c below the first range stops at begin and gives false.
    const auto* it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                      [](char32_t v, const CodeRange& r) { return v < r.first; });
    return it != std::begin(ranges) && c <= std::prev(it)->last;
}

// A code can carry several classes, so 'a' gets Letter | Lowercase. The seven separators carry no
// other class, and controls other than 0x09 to 0x0D get none.
constexpr std::array<std::uint8_t, 128> makeAsciiTable()
{
    std::array<std::uint8_t, 128> t{};
    for (int c = 0; c < 128; ++c) {
        std::uint8_t v = 0;
        if ((c >= 0x09 && c <= 0x0D) || c == 0x20)
            v |= Whitespace;
        if (c == '-' || c == '_' || c == '/' || c == '.' || c == ':' || c == '(' || c == '[')
            v |= Separator;
        if (c >= 'a' && c <= 'z')
            v |= Letter | Lowercase;
        if (c >= 'A' && c <= 'Z')
            v |= Letter | Uppercase;
        if (c >= '0' && c <= '9')
            v |= Number;
        t[size_t(c)] = v;
    }
    return t;
}

constexpr std::array<std::uint8_t, 128> kAscii = makeAsciiTable();

// Decodes the scalar that starts a non-empty character and sets *single when that scalar is the
// whole character. A surrogate pair counts as one scalar, while an unpaired high surrogate is
// returned as it stands.
char32_t firstScalar(QStringView s, bool* single)
{
    const char16_t u = s.at(0).unicode();
    if (QChar::isHighSurrogate(u) && s.size() >= 2 && QChar::isLowSurrogate(s.at(1).unicode())) {
        *single = s.size() == 2;
        return QChar::surrogateToUcs4(u, s.at(1).unicode());
    }
    *single = s.size() == 1;
    return u;
}

} // namespace

// Any unit from 0x80 up, each half of a surrogate pair included, gets no classes.
std::uint8_t ofAscii(char16_t c)
{
    return c < 0x80 ? kAscii[c] : 0;
}

std::uint8_t of(QStringView character)
{
    if (character.isEmpty())
        return 0;
    if (character.size() == 1 && character.at(0).unicode() < 0x80)
        return kAscii[character.at(0).unicode()];
    // CR LF is one cluster of two units, so the one-unit table lookup above misses it; it is
    // whitespace and nothing else.
    if (character == u"\r\n")
        return Whitespace;

    bool single = false;
    const char32_t c = firstScalar(character, &single);
    std::uint8_t v = 0;
    if (QChar::isSpace(c))
        v |= Whitespace;
    const QChar::Category category = QChar::category(c);
    if (QChar::isLetter(c) || category == QChar::Number_Letter)
        v |= Letter;
    // The range table adds ideographs with a numeric value that QChar::isNumber does not report as
    // numbers.
    if (QChar::isNumber(c) || inRanges(kIdeographicNumbers, c))
        v |= Number;

    // The case properties count only for a character of one scalar; a base letter with combining
    // marks is judged by case mapping instead. For E followed by a combining acute, lowering
    // changes the text and raising does not, so it gets Uppercase and not Lowercase.
    const bool lowerProperty = single && (category == QChar::Letter_Lowercase || inRanges(kOtherLowercase, c));
    const bool upperProperty = single && (category == QChar::Letter_Uppercase || inRanges(kOtherUppercase, c));
    const QString text = character.toString();
    const bool changedByLower = text.toLower() != text;
    const bool changedByUpper = text.toUpper() != text;
    const bool cased = (single && (lowerProperty || upperProperty || category == QChar::Letter_Titlecase))
                       || changedByLower || changedByUpper;
    if (lowerProperty || (!changedByLower && cased))
        v |= Lowercase;
    if (upperProperty || (!changedByUpper && cased))
        v |= Uppercase;
    return v;
}

std::vector<std::uint8_t> ofText(const QString& text)
{
    std::vector<std::uint8_t> out;
    bool simple = true;
    for (QChar c : text) {
        // A carriage return leaves the fast path because, followed by a line feed, it forms one
        // character from two units, and one entry per unit would then give an extra class.
        if (c.unicode() >= 0x80 || c.unicode() == 0x0D) {
            simple = false;
            break;
        }
    }
    if (simple) {
        out.reserve(size_t(text.size()));
        for (QChar c : text)
            out.push_back(kAscii[c.unicode()]);
        return out;
    }
    // Each pair of consecutive boundaries delimits one cluster, so n + 1 offsets yield n entries.
    const std::vector<int> bounds = Graphemes::boundaries(text);
    out.reserve(bounds.size());
    for (size_t i = 0; i + 1 < bounds.size(); ++i)
        out.push_back(of(QStringView(text).mid(bounds[i], bounds[i + 1] - bounds[i])));
    return out;
}

} // namespace pelko::FuzzyCharacters
