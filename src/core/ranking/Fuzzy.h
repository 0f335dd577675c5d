#pragma once

#include "core/ranking/FuzzyMatch.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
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

// The plain ASCII characters a title can hold once folded, one bit per letter, digit or group
// of other characters: a title lacking a character of the query cannot match it. A title with a
// character whose folding the mask cannot tell sets every bit, so it is never rejected.
using Letters = std::uint64_t;
Letters letters(QStringView target);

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
    // Only the score of match() and tightMatch(): no positions are kept, so nothing is allocated.
    std::optional<double> score(QStringView target) const;
    std::optional<double> tightScore(QStringView target) const;

    // False when a title with these letters cannot match, whatever else it holds.
    bool mayMatch(Letters target) const { return (m_letters & ~target) == 0; }

    const QString& query() const { return m_query; }

private:
    // The score of the best match; its positions are left in the thread's working memory.
    template <typename Unit>
    std::optional<double> matchUnits(const Unit* units, qsizetype size, bool tight) const;
    std::optional<double> matchLatin(const char16_t* units, qsizetype size, bool tight) const;
    std::optional<double> matchFolding(const QString& target, bool tight) const;
    std::optional<FuzzyMatch> withPositions(std::optional<double> score) const;

    QString m_query;
    int m_queryLength = 0;              // user-perceived characters of the raw query
    std::vector<char32_t> m_keys;       // folded query, one key per character
    std::vector<QString> m_clusters;    // text of the query's multi-scalar characters
    bool m_asciiKeys = true;            // every key below 0x80
    Letters m_letters = 0;              // the query's ASCII keys
};

// The titles of a list as the matcher reads them on every keystroke, kept from one keystroke to
// the next: each title's letters, and a copy of its text in one contiguous store, so that a scan
// over thousands of titles reads memory in order instead of one scattered buffer per title.
// A title is taken again only when it is another string than the one last seen at its index:
// the cache holds a shared copy of every title, so an unchanged buffer means unchanged text (a
// title edited in place would have been detached from the copy first).
class TitleCache {
public:
    struct Title {
        Letters letters = 0;
        QStringView text; // the title's text; valid until the next call
    };
    // The title at `index` of its list.
    Title at(std::size_t index, const QString& title);
    // Forget titles past the end of a list that became shorter.
    void resize(std::size_t count);

private:
    struct Entry {
        QString title;
        Letters letters = 0;
        std::size_t offset = 0; // of its text in m_text
        qsizetype length = 0;   // 0 for a title not kept
    };
    void compact();

    std::vector<Entry> m_entries;
    std::vector<char16_t> m_text;
    std::size_t m_live = 0; // units of m_text that kept titles use
};

} // namespace pelko::Fuzzy
