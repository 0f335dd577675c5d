#pragma once

#include "core/ranking/FuzzyMatch.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Fuzzy matching of a typed query against a title: the query must be a subsequence of the title
// after folding (case and diacritics ignored); the score prefers characters that start words
// and runs of consecutive characters, and penalises gaps, a late first character and long
// titles. Pure and safe from any thread.
namespace pelko::Fuzzy {

// The best-scoring match, or nothing when the folded query is not a subsequence of the folded
// target (also for an empty query or target, or a query longer than the target).
std::optional<FuzzyMatch> match(const QString& query, const QString& target);
// match(), then nothing unless the result is tight for the same two strings.
std::optional<FuzzyMatch> tightMatch(const QString& query, const QString& target);

// The steps of matching, for callers that show or test them: a text's folded characters, and
// the word-start bonus of every folded position of a target.
std::vector<QString> fold(const QString& text);
std::vector<double> boundaryBonuses(const QString& target, int foldedCount);

// A query folded once and matched against many targets: what the result lists use on every
// keystroke. Same results as the functions above.
class Pattern {
public:
    explicit Pattern(const QString& query);

    std::optional<FuzzyMatch> match(QStringView target) const;
    std::optional<FuzzyMatch> tightMatch(QStringView target) const;
    // The same for a target given as UTF-8 bytes (lines read from a file or a pipe).
    std::optional<FuzzyMatch> match(QByteArrayView utf8Target) const;
    std::optional<FuzzyMatch> tightMatch(QByteArrayView utf8Target) const;

    const QString& query() const { return m_query; }

private:
    template <typename Unit>
    std::optional<FuzzyMatch> matchUnits(const Unit* units, qsizetype size, bool tight) const;
    std::optional<FuzzyMatch> matchLatin(const char16_t* units, qsizetype size, bool tight) const;
    std::optional<FuzzyMatch> matchFolding(const QString& target, bool tight) const;

    QString m_query;
    int m_queryLength = 0;              // user-perceived characters of the raw query
    std::vector<char32_t> m_keys;       // folded query, one key per character
    std::vector<QString> m_clusters;    // text of the query's multi-scalar characters
    bool m_asciiKeys = true;            // every key below 0x80
};

} // namespace pelko::Fuzzy
