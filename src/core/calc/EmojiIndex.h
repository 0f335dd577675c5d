#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace pelko {

// One emoji of the catalogue: the text that is inserted and its character name in capitalised
// words ("Grinning Face").
struct EmojiEntry {
    QString character;
    QString name;

    bool operator==(const EmojiEntry&) const = default;
};

// The emoji the system's Unicode data knows, searchable by the words of their names. The
// catalogue is generated from the Unicode Character Database at build time; the search index
// (lower-case names and word sets) is made once, on first use or by warmUp().
namespace EmojiIndex {

// The closed code-point ranges the catalogue covers, in catalogue order. Regional indicators
// (flags) are left out.
const std::vector<std::pair<char32_t, char32_t>>& ranges();

const std::vector<EmojiEntry>& all();

// At most `limit` entries whose names hold every query word, best first: short names win,
// a name beginning with the first word gains, and a whole-word hit gains.
std::vector<EmojiEntry> search(const QString& query, int limit);

// Builds the catalogue and its search index now; safe to call from any thread, and once done,
// searches never build anything.
void warmUp();

} // namespace EmojiIndex

} // namespace pelko
