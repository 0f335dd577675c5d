#include "core/ranking/FuzzyMatch.h"

#include "core/ranking/FuzzyCharacters.h"
#include "core/text/Folding.h"
#include "core/text/Graphemes.h"

namespace pelko {

bool FuzzyMatch::isTight(const QString& query, const QString& target) const
{
    if (positions.empty())
        return false;
    // Positions index the folded title; a match that points outside it was not made for this
    // title, however compact it looks.
    if (positions.front() < 0 || positions.back() >= Graphemes::count(Folding::fold(target)))
        return false;
    const int span = positions.back() - positions.front() + 1;
    if (span <= 2 * Graphemes::count(query) + 2)
        return true;
    const std::vector<std::uint8_t> classes = FuzzyCharacters::ofText(target);
    for (int i : positions) {
        if (i < 0 || size_t(i) >= classes.size())
            return false;
        if (i > 0 && !FuzzyCharacters::startsWord(classes[size_t(i) - 1], classes[size_t(i)]))
            return false;
    }
    return true;
}

} // namespace pelko
