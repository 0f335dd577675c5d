#pragma once

#include <QString>

#include <vector>

namespace pelko {

// A successful fuzzy match of a query against a title: its score (higher is better, can be
// negative) and, for each character of the folded query, the index of the folded title's
// character it matched (ascending, in user-perceived characters), which rows highlight.
struct FuzzyMatch {
    double score = 0;
    std::vector<int> positions;

    // Whether the match is compact or word-aligned enough to be shown. Takes the raw query and
    // raw title this match was made for: a match spanning at most twice the query's length plus
    // two is tight; a wider one only when every matched character starts a word or a camel-case
    // hump of the title.
    bool isTight(const QString& query, const QString& target) const;

    bool operator==(const FuzzyMatch&) const = default;
};

} // namespace pelko
