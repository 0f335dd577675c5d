/*
 * Builds the emoji catalogue from the generated Unicode records and ranks name searches over it.
 * all() walks the ranges() list and pulls each range's records by binary search, so entries follow
 * the range list's order, not code-point order. searchable() then keeps each entry with its
 * lower-case name and its sorted, de-duplicated words, which search() uses to filter by substring
 * and to score. Both lists are function-local statics: they are built once and then shared,
 * read-only, by every later call.
 */
#include "core/calc/EmojiIndex.h"

#include "core/calc/EmojiData.h"

#include <QRegularExpression>

#include <algorithm>

namespace pelko::EmojiIndex {

namespace {

struct Searchable {
    EmojiEntry entry;
    QString name;               // lower case
    std::vector<QString> words; // sorted, for binary search
};

bool isScalar(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::vector<EmojiEntry> buildAll()
{
    const EmojiData::Record* begin = EmojiData::kRecords;
    const EmojiData::Record* end = EmojiData::kRecords + EmojiData::kRecordCount;
    std::vector<EmojiEntry> out;
    for (const auto& [first, last] : ranges()) {
        // kRecords is in code-point order, so lower_bound finds the first record at or after the
        // range start, and the loop stops past the range end.
        auto it = std::lower_bound(begin, end, first, [](const EmojiData::Record& r, char32_t c) { return r.code < c; });
        for (; it != end && it->code <= last; ++it) {
            if (!isScalar(it->code))
                continue;
            // Modifiers, flag letters and selectors combine with other emoji rather than standing
            // alone, so they are dropped here by their names.
            const QLatin1StringView lower(it->lower);
            if (lower.startsWith(QLatin1String("emoji modifier")) || lower.startsWith(QLatin1String("regional indicator")) ||
                lower.startsWith(QLatin1String("variation selector")))
                continue;
            QString character = QString::fromUcs4(&it->code, 1);
            // Code points that are text by default get U+FE0F, the emoji presentation selector, so
            // they are inserted as emoji.
            if (!it->presentation)
                character += QChar(0xFE0F);
            out.push_back({character, QString::fromLatin1(it->name)});
        }
    }
    return out;
}

const std::vector<Searchable>& searchable()
{
    // Function-local statics are built once even when first uses race.
    static const std::vector<Searchable> records = [] {
        std::vector<Searchable> out;
        out.reserve(all().size());
        for (const EmojiEntry& e : all()) {
            Searchable s{e, e.name.toLower(), {}};
            for (const QString& w : s.name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                s.words.push_back(w);
            std::sort(s.words.begin(), s.words.end());
            // Sorting is what the binary_search in search() relies on, and removing duplicates
            // makes a repeated name word count once.
            s.words.erase(std::unique(s.words.begin(), s.words.end()), s.words.end());
            out.push_back(std::move(s));
        }
        return out;
    }();
    return records;
}

} // namespace

const std::vector<std::pair<char32_t, char32_t>>& ranges()
{
    static const std::vector<std::pair<char32_t, char32_t>> list{
        {0x1F300, 0x1F5FF}, {0x1F600, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF},
        {0x1FA70, 0x1FAFF}, {0x2600, 0x27BF},   {0x2B00, 0x2BFF},   {0x2300, 0x23FF},
        {0x1F000, 0x1F02F}, {0x1F0A0, 0x1F0FF}, {0x1F100, 0x1F1E5}, {0x1F200, 0x1F2FF},
    };
    return list;
}

const std::vector<EmojiEntry>& all()
{
    static const std::vector<EmojiEntry> entries = buildAll();
    return entries;
}

void warmUp()
{
    searchable();
}

std::vector<EmojiEntry> search(const QString& query, int limit)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    // Hyphens become spaces, so "x-ray" is searched as "x" and "ray", and both are substrings of a
    // name that holds "x-ray".
    const QStringList words = query.toLower().replace(QLatin1Char('-'), QLatin1Char(' ')).split(whitespace, Qt::SkipEmptyParts);
    if (words.isEmpty() || limit <= 0)
        return {};

    struct Hit {
        int score;
        const Searchable* record;
    };
    std::vector<Hit> hits;
    for (const Searchable& r : searchable()) {
        bool all = true;
        for (const QString& w : words) {
            if (!r.name.contains(w)) {
                all = false;
                break;
            }
        }
        if (!all)
            continue;
        // Lower scores rank first. For the query "cat", a name "cat face" scores 8 − 20 (it starts
        // with "cat") − 10 ("cat" is a whole word) = −22, "grinning cat" scores 12 − 10 = 2, and
        // "scatter" scores 7 with no bonus. The whole-word bonus is given once, however many query
        // words hit.
        int score = int(r.name.size());
        if (r.name.startsWith(words.front()))
            score -= 20;
        for (const QString& w : words) {
            if (std::binary_search(r.words.begin(), r.words.end(), w)) {
                score -= 10;
                break;
            }
        }
        hits.push_back({score, &r});
    }
    // stable_sort keeps catalogue order among equal scores, so the same query always gives the
    // same order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.score < b.score; });
    std::vector<EmojiEntry> out;
    for (size_t i = 0; i < hits.size() && int(i) < limit; ++i)
        out.push_back(hits[i].record->entry);
    return out;
}

} // namespace pelko::EmojiIndex
