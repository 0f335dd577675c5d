#include "core/ranking/Fuzzy.h"

#include "core/ranking/FuzzyCharacters.h"
#include "core/text/Folding.h"
#include "core/text/Graphemes.h"

#include <algorithm>
#include <array>

namespace pelko::Fuzzy {

namespace {

// A folded character is one key: its code point when it is a single scalar, else this flag with
// the index of its text in the owner's cluster list (emoji sequences, marks that survive folding).
constexpr char32_t kCluster = 0x80000000u;

constexpr double kWordStart = 12;

// The bit of a folded ASCII character in a Letters mask: a-z and 0-9 have one each, the space
// one, and the rest share the remaining bits (sharing only lets more titles through).
constexpr Letters letterBit(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        c |= 0x20;
    if (c >= 'a' && c <= 'z')
        return Letters(1) << (c - 'a');
    if (c >= '0' && c <= '9')
        return Letters(1) << (26 + c - '0');
    if (c == ' ')
        return Letters(1) << 36;
    return Letters(1) << (37 + c % 27);
}

// Working memory of one thread, reused from match to match so that a keystroke over thousands
// of titles allocates almost nothing.
struct Scratch {
    std::vector<char32_t> keys;
    std::vector<QString> clusters;
    std::vector<std::uint8_t> classes;
    std::vector<double> bonus;
    std::vector<int> first, last;
    std::vector<double> score[2], run[2];
    std::vector<char> reached[2];
    std::vector<int> predecessor;     // each row's window of columns, one row after the other
    std::vector<qsizetype> rowStart;  // index in predecessor of column 0 of each row
    std::vector<int> path;            // the best match's positions, one per query character
};

Scratch& scratch()
{
    thread_local Scratch s;
    return s;
}

// Scratch vectors only grow: resizing down and up again would re-initialise their tails on
// every call.
template <typename T>
T* room(std::vector<T>& v, size_t size)
{
    if (v.size() < size)
        v.resize(size);
    return v.data();
}

void splitFolded(const QString& folded, std::vector<char32_t>& keys, std::vector<QString>& clusters)
{
    keys.clear();
    clusters.clear();
    bool oneUnitEach = true;
    for (QChar c : folded) {
        if (c.unicode() >= 0x300 || c.unicode() == 0x0D) {
            oneUnitEach = false;
            break;
        }
    }
    if (oneUnitEach) {
        keys.reserve(size_t(folded.size()));
        for (QChar c : folded)
            keys.push_back(c.unicode());
        return;
    }
    const std::vector<int> bounds = Graphemes::boundaries(folded);
    keys.reserve(bounds.size());
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        const QStringView character = QStringView(folded).mid(bounds[i], bounds[i + 1] - bounds[i]);
        if (character.size() == 1) {
            keys.push_back(character.at(0).unicode());
        } else if (character.size() == 2 && character.at(0).isHighSurrogate() && character.at(1).isLowSurrogate()) {
            keys.push_back(QChar::surrogateToUcs4(character.at(0), character.at(1)));
        } else {
            keys.push_back(kCluster | char32_t(clusters.size()));
            clusters.push_back(character.toString());
        }
    }
}

struct Keys {
    const char32_t* keys;
    const QString* clusters;
    int size;
};

inline bool same(const Keys& a, int i, const Keys& b, int j)
{
    const char32_t x = a.keys[i];
    const char32_t y = b.keys[j];
    if (!(x & kCluster) || !(y & kCluster))
        return x == y;
    return a.clusters[x & ~kCluster] == b.clusters[y & ~kCluster];
}

// The earliest and the latest target column at which each query character can be matched in a
// complete match; false when the query is not a subsequence. Cells outside these windows can
// never lie on a complete path, so the table skips them without changing any result.
bool locate(const Keys& q, const Keys& t, Scratch& s, bool firstKnown = false)
{
    const int m = q.size;
    const int n = t.size;
    room(s.first, size_t(m));
    room(s.last, size_t(m));
    int l = 0;
    if (!firstKnown) {
        for (int j = 0; j < n && l < m; ++j) {
            if (same(q, l, t, j))
                s.first[size_t(l++)] = j;
        }
        if (l < m)
            return false;
    }
    l = m - 1;
    for (int j = n - 1; j >= 0 && l >= 0; --j) {
        if (same(q, l, t, j))
            s.last[size_t(l--)] = j;
    }
    return true;
}

// The dynamic programme over (query character, target column); needs locate() first, and the
// bonus of every column from the first row's first to the last row's last. Each cell keeps its
// predecessor column instead of a copy of its path; the path is read back into s.path at the end.
double bestMatch(const Keys& q, const Keys& t, const double* bonus, Scratch& s)
{
    const int m = q.size;
    const int n = t.size;
    for (int r = 0; r < 2; ++r) {
        room(s.score[r], size_t(n));
        room(s.run[r], size_t(n));
        room(s.reached[r], size_t(n));
    }
    qsizetype cells = 0;
    qsizetype* rowStart = room(s.rowStart, size_t(m));
    for (int l = 0; l < m; ++l) {
        rowStart[l] = cells - s.first[size_t(l)];
        cells += s.last[size_t(l)] - s.first[size_t(l)] + 1;
    }
    room(s.predecessor, size_t(cells));

    int cur = 0;
    for (int j = s.first[0]; j <= s.last[0]; ++j) {
        const bool hit = same(q, 0, t, j);
        s.reached[cur][size_t(j)] = hit;
        if (!hit)
            continue;
        s.score[cur][size_t(j)] = bonus[j] + 10 - 0.5 * j;
        s.run[cur][size_t(j)] = bonus[j] > 0 ? 8 : 5;
        s.predecessor[size_t(rowStart[0] + j)] = -1;
    }

    for (int l = 1; l < m; ++l) {
        const int prev = cur;
        cur = 1 - cur;
        const int prevFirst = s.first[size_t(l - 1)];
        const int prevLast = s.last[size_t(l - 1)];
        const double* prevScore = s.score[prev].data();
        const double* prevRun = s.run[prev].data();
        const char* prevReached = s.reached[prev].data();
        int* pred = s.predecessor.data();
        const qsizetype base = rowStart[l];

        bool haveGap = false;
        int gapColumn = 0;
        double gapValue = 0;
        int offered = prevFirst;
        for (int j = s.first[size_t(l)]; j <= s.last[size_t(l)]; ++j) {
            // The gap candidate is the best previous-row column k <= j - 2, offered in column
            // order; equal values keep the earlier column.
            for (; offered <= j - 2 && offered <= prevLast; ++offered) {
                if (!prevReached[offered])
                    continue;
                const double value = prevScore[offered] + 0.5 * offered;
                if (!haveGap || value > gapValue) {
                    haveGap = true;
                    gapColumn = offered;
                    gapValue = value;
                }
            }
            s.reached[cur][size_t(j)] = 0;
            if (!same(q, l, t, j))
                continue;
            const bool canRun = j >= 1 && j - 1 >= prevFirst && j - 1 <= prevLast && prevReached[j - 1];
            double consecutive = 0;
            if (canRun)
                consecutive = prevScore[j - 1] + 10 + prevRun[j - 1] + bonus[j];
            double gap = 0;
            if (haveGap)
                gap = prevScore[gapColumn] + 10 + bonus[j] - 5 - 0.5 * (j - gapColumn - 1);
            if (!canRun && !haveGap)
                continue;
            s.reached[cur][size_t(j)] = 1;
            if (!canRun || (haveGap && consecutive < gap)) {
                s.score[cur][size_t(j)] = gap;
                s.run[cur][size_t(j)] = bonus[j] > 0 ? 8 : 5;
                pred[base + j] = gapColumn;
            } else {
                s.score[cur][size_t(j)] = consecutive;
                s.run[cur][size_t(j)] = prevRun[j - 1];
                pred[base + j] = j - 1;
            }
        }
    }

    // The last row always holds a cell: the greedy first positions form a complete path.
    int bestColumn = -1;
    double best = 0;
    for (int j = s.first[size_t(m - 1)]; j <= s.last[size_t(m - 1)]; ++j) {
        if (s.reached[cur][size_t(j)] && (bestColumn < 0 || s.score[cur][size_t(j)] > best)) {
            best = s.score[cur][size_t(j)];
            bestColumn = j;
        }
    }

    double score = best - 0.05 * n;
    if (m == n) {
        bool exact = true;
        for (int i = 0; i < m && exact; ++i)
            exact = same(q, i, t, i);
        if (exact)
            score += 20;
    }
    int* path = room(s.path, size_t(m));
    int column = bestColumn;
    for (int l = m - 1; l >= 0; --l) {
        path[l] = column;
        column = s.predecessor[size_t(rowStart[l] + column)];
    }
    // A huge title leaves no huge buffers behind in the thread.
    if (s.predecessor.size() > (size_t(1) << 20)) {
        s.predecessor = {};
        for (int r = 0; r < 2; ++r) {
            s.score[r] = {};
            s.run[r] = {};
            s.reached[r] = {};
        }
    }
    return score;
}

// bestMatch() for a query of two characters, in one pass over the columns with no table: the
// same cells, offered in the same order and compared in the same way, so the same result. Row 0
// is kept for the two columns before the current one, which is all that row 1 reads besides the
// best gap candidate so far. Needs locate() first.
template <typename BonusAt>
double bestPair(const Keys& t, char32_t key0, char32_t key1, const BonusAt& bonusAt, Scratch& s)
{
    struct Cell {
        bool reached = false;
        double score = 0;
        double run = 0;
    };
    const int n = t.size;
    const int first0 = s.first[0], first1 = s.first[1];
    const int last0 = s.last[0], last1 = s.last[1];
    Cell twoBefore, oneBefore; // row 0 at columns j - 2 and j - 1
    bool haveGap = false;
    int gapColumn = 0;
    double gapValue = 0;
    double gapScore = 0;
    int bestColumn = -1;
    int bestFrom = -1;
    double best = 0;
    for (int j = first0; j <= last1; ++j) {
        // Column j - 2 of row 0 becomes a gap candidate; equal values keep the earlier column.
        if (j - 2 >= first0 && j - 2 <= last0 && twoBefore.reached) {
            const double value = twoBefore.score + 0.5 * (j - 2);
            if (!haveGap || value > gapValue) {
                haveGap = true;
                gapColumn = j - 2;
                gapValue = value;
                gapScore = twoBefore.score;
            }
        }
        const char32_t key = t.keys[j];
        const bool hit0 = j <= last0 && key == key0;
        const bool hit1 = j >= first1 && key == key1;
        const double bonus = hit0 || hit1 ? bonusAt(j) : 0.0;
        if (hit1) {
            const bool canRun = j - 1 >= first0 && j - 1 <= last0 && oneBefore.reached;
            double consecutive = 0;
            if (canRun)
                consecutive = oneBefore.score + 10 + oneBefore.run + bonus;
            double gap = 0;
            if (haveGap)
                gap = gapScore + 10 + bonus - 5 - 0.5 * (j - gapColumn - 1);
            if (canRun || haveGap) {
                const bool byGap = !canRun || (haveGap && consecutive < gap);
                const double value = byGap ? gap : consecutive;
                if (bestColumn < 0 || value > best) {
                    best = value;
                    bestColumn = j;
                    bestFrom = byGap ? gapColumn : j - 1;
                }
            }
        }
        twoBefore = oneBefore;
        oneBefore = hit0 ? Cell{true, bonus + 10 - 0.5 * j, bonus > 0 ? 8.0 : 5.0} : Cell{};
    }
    double score = best - 0.05 * n;
    if (n == 2 && t.keys[0] == key0 && t.keys[1] == key1)
        score += 20;
    int* path = room(s.path, 2);
    path[0] = bestFrom;
    path[1] = bestColumn;
    return score;
}

// Whether the path of the last match, m positions, spans little enough to be tight.
bool compact(const Scratch& s, int m, int queryLength)
{
    return s.path[size_t(m - 1)] - s.path[0] + 1 <= 2 * queryLength + 2;
}

bool tightAgainst(const Scratch& s, int m, int queryLength, const std::vector<std::uint8_t>& classes)
{
    if (compact(s, m, queryLength))
        return true;
    for (int k = 0; k < m; ++k) {
        const int i = s.path[size_t(k)];
        if (size_t(i) >= classes.size())
            return false;
        if (i > 0 && !FuzzyCharacters::startsWord(classes[size_t(i) - 1], classes[size_t(i)]))
            return false;
    }
    return true;
}

// Bonus of an ASCII character after another, for every pair: one lookup per target position.
struct AsciiBonusTable {
    std::uint8_t bonus[128][128];
    AsciiBonusTable()
    {
        for (char16_t p = 0; p < 128; ++p)
            for (char16_t c = 0; c < 128; ++c)
                bonus[p][c] = std::uint8_t(FuzzyCharacters::boundaryBonus(FuzzyCharacters::ofAscii(p), FuzzyCharacters::ofAscii(c)));
    }
};

const AsciiBonusTable& asciiBonus()
{
    static const AsciiBonusTable table;
    return table;
}

void fillBonuses(const std::vector<std::uint8_t>& rawClasses, int foldedCount, std::vector<double>& bonus)
{
    bonus.assign(size_t(foldedCount), 0.0);
    if (foldedCount == 0)
        return;
    bonus[0] = kWordStart;
    if (size_t(foldedCount) != rawClasses.size())
        return;
    for (size_t i = 1; i < rawClasses.size(); ++i)
        bonus[i] = FuzzyCharacters::boundaryBonus(rawClasses[i - 1], rawClasses[i]);
}

struct LatinTables {
    std::uint8_t length[0x300];
    std::array<char16_t, 3> folded[0x300];
    std::uint8_t classes[0x300];
};

const LatinTables& latinTables()
{
    static const LatinTables tables = [] {
        LatinTables t{};
        for (char16_t c = 0; c < 0x300; ++c) {
            const QString folded = Folding::fold(QString(QChar(c)));
            t.length[c] = std::uint8_t(std::min<qsizetype>(folded.size(), 3));
            for (int k = 0; k < t.length[c]; ++k)
                t.folded[c][size_t(k)] = folded.at(k).unicode();
            t.classes[c] = FuzzyCharacters::of(QStringView(&c, 1));
        }
        return t;
    }();
    return tables;
}

} // namespace

Pattern::Pattern(const QString& query)
    : m_query(query)
    , m_queryLength(Graphemes::count(query))
{
    splitFolded(Folding::fold(query), m_keys, m_clusters);
    for (char32_t k : m_keys) {
        m_asciiKeys = m_asciiKeys && k < 0x80;
        if (k < 0x80)
            m_letters |= letterBit(k);
    }
}

template <typename Unit>
std::optional<double> Pattern::matchUnits(const Unit* units, qsizetype size, bool tight) const
{
    // No length check before folding: a character can fold into several ("ß" into "ss").
    const int m = int(m_keys.size());
    if (m == 0 || size == 0)
        return std::nullopt;
    Scratch& s = scratch();
    char32_t* keys = room(s.keys, size_t(size));
    int* first = room(s.first, size_t(m));
    // One pass folds a plain-ASCII target and finds the earliest subsequence at once. Any other
    // unit may fold into up to three characters, so it stands for up to three query characters:
    // a target that fails even so cannot match, and is rejected before any folding.
    int next = 0;
    bool plain = true;
    bool latin = true; // every unit below U+0300 and no carriage return
    for (qsizetype i = 0; i < size; ++i) {
        const auto u = char32_t(std::make_unsigned_t<Unit>(units[i]));
        if (u >= 0x80 || u == 0x0D) {
            plain = false;
            latin = latin && u < 0x300 && u != 0x0D;
            next = std::min(m, next + 3);
            continue;
        }
        const char32_t folded = (u >= 'A' && u <= 'Z') ? (u | 0x20) : u;
        keys[i] = folded;
        if (next < m && folded == m_keys[size_t(next)])
            first[next++] = int(i);
    }
    if (next < m)
        return std::nullopt;
    if (!plain) {
        if constexpr (sizeof(Unit) == 1) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(units), size);
            return matchUnits(QStringView(text).utf16(), text.size(), tight);
        } else {
            return latin ? matchLatin(units, size, tight) : matchFolding(QStringView(units, size).toString(), tight);
        }
    }
    if (!m_asciiKeys)
        return std::nullopt;

    const int n = int(size);
    const auto& table = asciiBonus().bonus;
    if (m == 1) {
        // One character: the table's single row, the first of its best cells. No later column
        // can beat the best so far once even a word start there would not, so the scan stops.
        // A one-character match is always compact, so always tight.
        const char32_t key = m_keys[0];
        int bestColumn = -1;
        double best = 0;
        for (int j = first[0]; j < n; ++j) {
            if (bestColumn >= 0 && kWordStart + 10 - 0.5 * j <= best)
                break;
            if (keys[j] != key)
                continue;
            const double bonus = j == 0 ? kWordStart : double(table[std::make_unsigned_t<Unit>(units[j - 1])][std::make_unsigned_t<Unit>(units[j])]);
            const double value = bonus + 10 - 0.5 * j;
            if (bestColumn < 0 || value > best) {
                best = value;
                bestColumn = j;
            }
        }
        room(s.path, 1)[0] = bestColumn;
        return best - 0.05 * n + (n == 1 ? 20 : 0);
    }
    const Keys q{m_keys.data(), m_clusters.data(), m};
    const Keys t{keys, nullptr, n};
    locate(q, t, s, true);
    const auto bonusAt = [&](int i) -> double {
        return i == 0 ? kWordStart : double(table[std::make_unsigned_t<Unit>(units[i - 1])][std::make_unsigned_t<Unit>(units[i])]);
    };
    double score;
    if (m == 2) {
        score = bestPair(t, m_keys[0], m_keys[1], bonusAt, s);
    } else {
        // The table reads bonuses only between the first possible and the last possible column.
        double* bonus = room(s.bonus, size_t(n));
        for (int i = first[0]; i <= s.last[size_t(m - 1)]; ++i)
            bonus[i] = bonusAt(i);
        score = bestMatch(q, t, bonus, s);
    }
    if (tight && !compact(s, m, m_queryLength)) {
        for (int k = 0; k < m; ++k) {
            const int i = s.path[size_t(k)];
            if (i > 0 && !FuzzyCharacters::startsWord(FuzzyCharacters::ofAscii(char16_t(units[i - 1])),
                                                      FuzzyCharacters::ofAscii(char16_t(units[i]))))
                return std::nullopt;
        }
    }
    return score;
}

// Text below U+0300 without a carriage return has one character per unit and no combining
// marks, so each unit folds on its own: from a table, with no normalisation or boundary search.
std::optional<double> Pattern::matchLatin(const char16_t* units, qsizetype size, bool tight) const
{
    const int m = int(m_keys.size());
    const LatinTables& latin = latinTables();
    Scratch& s = scratch();
    s.keys.clear();
    s.clusters.clear();
    s.classes.resize(size_t(size));
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = units[i];
        s.classes[size_t(i)] = latin.classes[u];
        for (int k = 0; k < latin.length[u]; ++k)
            s.keys.push_back(latin.folded[u][size_t(k)]);
    }
    const int n = int(s.keys.size());
    if (n < m)
        return std::nullopt;
    const Keys q{m_keys.data(), m_clusters.data(), m};
    const Keys t{s.keys.data(), nullptr, n};
    if (!locate(q, t, s))
        return std::nullopt;
    fillBonuses(s.classes, n, s.bonus);
    const double score = bestMatch(q, t, s.bonus.data(), s);
    if (tight && !tightAgainst(s, m, m_queryLength, s.classes))
        return std::nullopt;
    return score;
}

std::optional<double> Pattern::matchFolding(const QString& target, bool tight) const
{
    const int m = int(m_keys.size());
    Scratch& s = scratch();
    splitFolded(Folding::fold(target), s.keys, s.clusters);
    const int n = int(s.keys.size());
    if (m == 0 || n == 0 || n < m)
        return std::nullopt;
    const Keys q{m_keys.data(), m_clusters.data(), m};
    const Keys t{s.keys.data(), s.clusters.data(), n};
    if (!locate(q, t, s))
        return std::nullopt;
    s.classes = FuzzyCharacters::ofText(target);
    fillBonuses(s.classes, n, s.bonus);
    const double score = bestMatch(q, t, s.bonus.data(), s);
    if (tight && !tightAgainst(s, m, m_queryLength, s.classes))
        return std::nullopt;
    return score;
}

std::optional<FuzzyMatch> Pattern::withPositions(std::optional<double> score) const
{
    if (!score)
        return std::nullopt;
    const std::vector<int>& path = scratch().path;
    return FuzzyMatch{*score, std::vector<int>(path.begin(), path.begin() + std::ptrdiff_t(m_keys.size()))};
}

std::optional<FuzzyMatch> Pattern::match(QStringView target) const
{
    return withPositions(matchUnits(target.utf16(), target.size(), false));
}

std::optional<FuzzyMatch> Pattern::tightMatch(QStringView target) const
{
    return withPositions(matchUnits(target.utf16(), target.size(), true));
}

std::optional<FuzzyMatch> Pattern::match(QByteArrayView utf8Target) const
{
    return withPositions(matchUnits(utf8Target.data(), utf8Target.size(), false));
}

std::optional<FuzzyMatch> Pattern::tightMatch(QByteArrayView utf8Target) const
{
    return withPositions(matchUnits(utf8Target.data(), utf8Target.size(), true));
}

std::optional<double> Pattern::score(QStringView target) const
{
    return matchUnits(target.utf16(), target.size(), false);
}

std::optional<double> Pattern::tightScore(QStringView target) const
{
    return matchUnits(target.utf16(), target.size(), true);
}

Letters letters(QStringView target)
{
    const LatinTables& latin = latinTables();
    Letters out = 0;
    for (const QChar c : target) {
        const char16_t u = c.unicode();
        if (u < 0x80 && u != 0x0D) {
            out |= letterBit(u);
        } else if (u < 0x300 && u != 0x0D) {
            // Below U+0300 every unit folds on its own (as in matchLatin).
            for (int k = 0; k < latin.length[u]; ++k) {
                if (latin.folded[u][size_t(k)] < 0x80)
                    out |= letterBit(latin.folded[u][size_t(k)]);
            }
        } else {
            return ~Letters(0);
        }
    }
    return out;
}

TitleCache::Title TitleCache::at(std::size_t index, const QString& title)
{
    if (index >= m_entries.size())
        m_entries.resize(index + 1);
    Entry& entry = m_entries[index];
    if (entry.length > 0 && entry.title.data_ptr().isSharedWith(title.data_ptr())
        && entry.title.constData() == title.constData() && entry.title.size() == title.size())
        return {entry.letters, QStringView(m_text.data() + entry.offset, entry.length)};

    m_live -= std::size_t(entry.length);
    entry.length = 0;
    entry.letters = letters(title);
    // A title without an allocation of its own (a literal, raw data) is not kept: it could
    // change under the same pointer. An empty one needs no copy.
    if (!title.data_ptr().isMutable() || title.isEmpty()) {
        entry.title = QString();
        return {entry.letters, title};
    }
    entry.title = title;
    if (m_text.size() + std::size_t(title.size()) > 2 * (m_live + std::size_t(title.size())) + 4096)
        compact();
    entry.offset = m_text.size();
    entry.length = title.size();
    m_text.insert(m_text.end(), title.utf16(), title.utf16() + title.size());
    m_live += std::size_t(entry.length);
    return {entry.letters, QStringView(m_text.data() + entry.offset, entry.length)};
}

void TitleCache::compact()
{
    std::vector<char16_t> text;
    text.reserve(2 * m_live + 4096);
    for (Entry& entry : m_entries) {
        if (entry.length == 0)
            continue;
        const std::size_t offset = text.size();
        text.insert(text.end(), m_text.begin() + std::ptrdiff_t(entry.offset),
                    m_text.begin() + std::ptrdiff_t(entry.offset) + entry.length);
        entry.offset = offset;
    }
    m_text = std::move(text);
}

void TitleCache::resize(std::size_t count)
{
    if (m_entries.size() <= count)
        return;
    for (std::size_t i = count; i < m_entries.size(); ++i)
        m_live -= std::size_t(m_entries[i].length);
    m_entries.resize(count);
}

std::optional<FuzzyMatch> match(const QString& query, const QString& target)
{
    return Pattern(query).match(QStringView(target));
}

std::optional<FuzzyMatch> tightMatch(const QString& query, const QString& target)
{
    return Pattern(query).tightMatch(QStringView(target));
}

std::vector<QString> fold(const QString& text)
{
    return Graphemes::split(Folding::fold(text));
}

std::vector<double> boundaryBonuses(const QString& target, int foldedCount)
{
    std::vector<double> bonus;
    fillBonuses(FuzzyCharacters::ofText(target), foldedCount, bonus);
    return bonus;
}

} // namespace pelko::Fuzzy
