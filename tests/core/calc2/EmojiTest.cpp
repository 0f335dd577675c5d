/*
 * Checks the emoji catalogue and its search against the system's Unicode data files, read here
 * without the build-time generator, and checks skin-tone application. The catalogue test rebuilds
 * the expected list over `EmojiIndex::ranges()` from emoji-data.txt and UnicodeData.txt. It turns
 * each character name into title case, appends 0xFE0F where Emoji_Presentation is absent, and
 * compares the result with `EmojiIndex::all()` entry by entry, in order. Search tests fix ranking,
 * limits and the rule that equal scores keep catalogue order. A threaded test races first use of
 * the index, and the `EmojiTones` cases cover inserting, replacing and refusing a modifier.
 */
#include "core/calc/EmojiIndex.h"
#include "core/calc/EmojiTones.h"

#include "QStringPrinting.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

using namespace pelko;

namespace {

// Builds a QString from UTF-32 scalars, so cases can name characters above the basic plane by
// value; `fromUcs4` produces the surrogate pairs.
QString text(std::initializer_list<char32_t> scalars)
{
    return QString::fromUcs4(std::data(scalars), qsizetype(scalars.size()));
}

// Reduces results to their names, so a whole ranking compares as one QStringList and prints
// readably on failure.
QStringList names(const std::vector<EmojiEntry>& entries)
{
    QStringList out;
    for (const EmojiEntry& e : entries)
        out << e.name;
    return out;
}

// The system's Unicode files read independently of the build-time generator.
std::map<QByteArray, std::set<char32_t>> readProperties(const QString& path)
{
    // Maps each property name to every scalar listed for it, so a range line adds each scalar from
    // its first bound to its last.
    std::map<QByteArray, std::set<char32_t>> out;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        // Cuts the trailing '#' comment and the surrounding white space, so comment-only and blank
        // lines become empty and are skipped.
        line = line.left(line.indexOf('#')).trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(';');
        // A range such as "1F600..1F64F" splits on '.' into three parts with an empty middle;
        // front and back are the bounds, and a single scalar gives the same value for both.
        const QList<QByteArray> range = fields[0].trimmed().split('.');
        const char32_t first = range.front().toUInt(nullptr, 16);
        const char32_t last = range.back().toUInt(nullptr, 16);
        for (char32_t c = first; c <= last; ++c)
            out[fields[1].trimmed()].insert(c);
    }
    return out;
}

// Maps each scalar to the second field of UnicodeData.txt, skipping names in angle brackets, so
// those scalars count as nameless and never enter the expected catalogue.
std::map<char32_t, QByteArray> readNames(const QString& path)
{
    std::map<char32_t, QByteArray> out;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    while (!f.atEnd()) {
        const QList<QByteArray> fields = f.readLine().split(';');
        if (fields.size() > 1 && !fields[1].startsWith('<'))
            out[fields[0].toUInt(nullptr, 16)] = fields[1];
    }
    return out;
}

} // namespace

TEST(EmojiIndex, CatalogueMatchesTheUnicodeFiles)
{
    // Left non-const because `operator[]` is used below, and it inserts an empty set for a
    // property the file lacks.
    auto props = readProperties(QStringLiteral("/usr/share/unicode/emoji/emoji-data.txt"));
    const auto unicodeNames = readNames(QStringLiteral("/usr/share/unicode/UnicodeData.txt"));
    std::vector<EmojiEntry> expected;
    // Only scalars inside the index's own ranges are expected; the file data then decides which of
    // them count.
    for (const auto& [first, last] : EmojiIndex::ranges()) {
        for (char32_t c = first; c <= last; ++c) {
            const auto name = unicodeNames.find(c);
            if (!props["Emoji"].count(c) || name == unicodeNames.end())
                continue;
            // These name prefixes are left out of the catalogue even though the Emoji property
            // lists them.
            if (name->second.startsWith("EMOJI MODIFIER") || name->second.startsWith("REGIONAL INDICATOR") ||
                name->second.startsWith("VARIATION SELECTOR"))
                continue;
            QStringList words;
            // Lowers the name, turns hyphens into spaces and capitalises each word, so "THUMBS UP
            // SIGN" becomes "Thumbs Up Sign".
            for (const QString& w : QString::fromLatin1(name->second).toLower().replace('-', ' ').split(' ', Qt::SkipEmptyParts))
                words << w.left(1).toUpper() + w.mid(1);
            QString character = QString::fromUcs4(&c, 1);
            // A character without default emoji presentation is stored with 0xFE0F appended.
            if (!props["Emoji_Presentation"].count(c))
                character += QChar(0xFE0F);
            expected.push_back({character, words.join(' ')});
        }
    }
    const auto& all = EmojiIndex::all();
    // A floor, so a missing or truncated data file that leaves both sides nearly empty cannot pass
    // the equality checks.
    ASSERT_GT(expected.size(), 1000u);
    ASSERT_EQ(all.size(), expected.size());
    // Compares one element at a time and streams the index, so a failure names its position.
    for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(all[i], expected[i]) << i;

    const auto find = [&](const QString& character) {
        return std::find_if(all.begin(), all.end(), [&](const EmojiEntry& e) { return e.character == character; });
    };
    EXPECT_NE(find(text({0x2600, 0xFE0F})), all.end());
    EXPECT_EQ(find(text({0x1F600}))->name, QStringLiteral("Grinning Face"));
    // None of these scalars may appear as an entry on its own.
    for (char32_t excluded : {0x1F3FB, 0x1F3FF, 0x1F1E6, 0xFE0F})
        EXPECT_EQ(find(QString::fromUcs4(&excluded, 1)), all.end());
}

TEST(EmojiIndex, SearchRanksShortWholeWordNamesFirst)
{
    struct Case {
        const char* query;
        int limit;
        // The leading results, in order; any further results are not checked.
        QStringList firstNames; // the expected first results, in order
    };
    const Case cases[] = {
        {"cat", 40, {"Cat", "Cat Face", "Cat Face With Wry Smile", "Cat Face With Tears Of Joy"}},
        {"thumbs-up", 2, {"Thumbs Up Sign"}},
        {"thumbs up", 2, {"Thumbs Up Sign"}},
        {"smil face", 2, {"Smiling Face With Halo", "Smiling Face With Tear"}},
        {"FACE SMIL", 1, {"White Smiling Face"}},
    };
    for (const Case& c : cases) {
        const auto found = names(EmojiIndex::search(QLatin1String(c.query), c.limit));
        ASSERT_LE(found.size(), c.limit);
        // Ensures `mid()` below has as many results as the expected list, so a short result fails
        // here with the query named.
        ASSERT_GE(found.size(), c.firstNames.size()) << c.query;
        EXPECT_EQ(found.mid(0, c.firstNames.size()), c.firstNames) << c.query << ": " << found.join(", ").toStdString();
    }
    const auto cats = names(EmojiIndex::search(QStringLiteral("cat"), 40));
    // Fixes the relative order of two cat names that lie beyond the four checked above.
    EXPECT_LT(cats.indexOf(QStringLiteral("Cat Face With Tears Of Joy")), cats.indexOf(QStringLiteral("Smiling Cat Face With Open Mouth")));
    // A query of only white space, a limit of zero and a query matching nothing all give an empty
    // result.
    EXPECT_TRUE(EmojiIndex::search(QStringLiteral("   "), 10).empty());
    EXPECT_TRUE(EmojiIndex::search(QStringLiteral("face"), 0).empty());
    EXPECT_EQ(EmojiIndex::search(QStringLiteral("face"), 2).size(), 2u);
    EXPECT_TRUE(EmojiIndex::search(QStringLiteral("zzzqqq"), 10).empty());

    // Equal scores keep catalogue order: every hit of equal score appears in catalogue order.
    const auto faces = EmojiIndex::search(QStringLiteral("face"), 10000);
    const auto& all = EmojiIndex::all();
    // Finds an entry's catalogue index by equality; a repeated entry would report its first
    // position.
    auto position = [&](const EmojiEntry& e) { return std::find(all.begin(), all.end(), e) - all.begin(); };
    for (size_t i = 1; i < faces.size(); ++i) {
        // Two neighbours count as equal in score here only when their names have the same length
        // and agree on starting with "Face"; just those pairs are checked for catalogue order.
        if (faces[i].name.size() == faces[i - 1].name.size() && faces[i].name.startsWith(QLatin1String("Face")) ==
                                                                    faces[i - 1].name.startsWith(QLatin1String("Face"))) {
            EXPECT_LT(position(faces[i - 1]), position(faces[i]));
        }
    }
}

TEST(EmojiIndex, FirstUsesFromManyThreadsBuildOneIndex)
{
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and every thread is joined before the counts are read.
    std::vector<size_t> counts(8);
    for (size_t i = 0; i < counts.size(); ++i)
        threads.emplace_back([&, i] {
            // Every thread calls `warmUp` and then searches, so first use of the index is
            // contended from all eight.
            EmojiIndex::warmUp();
            counts[i] = EmojiIndex::search(QStringLiteral("heart"), 1000).size();
        });
    for (auto& t : threads)
        t.join();
    for (size_t n : counts)
        EXPECT_EQ(n, counts.front());
    // A lower bound, so eight threads agreeing on an empty result cannot pass.
    EXPECT_GT(counts.front(), 10u);
}

TEST(EmojiTones, AppliesOneToneAfterTheFirstScalar)
{
    struct Case {
        QString emoji;
        char32_t modifier;
        QString expected;
    };
    // First case: the existing 0xFE0F is replaced by the modifier, not kept beside it. Then an
    // existing modifier is swapped for the new one. In a joined sequence the modifier goes right
    // after the first scalar, before 0x200D. A face that takes no tone, empty text and modifier
    // values that are not valid scalars all leave the text unchanged.
    const Case cases[] = {
        {text({0x270B, 0xFE0F}), 0x1F3FD, text({0x270B, 0x1F3FD})},
        {text({0x1F44D}), 0x1F3FB, text({0x1F44D, 0x1F3FB})},
        {text({0x1F44D, 0x1F3FB}), 0x1F3FF, text({0x1F44D, 0x1F3FF})},
        {text({0x1F469, 0x200D, 0x1F4BB}), 0x1F3FC, text({0x1F469, 0x1F3FC, 0x200D, 0x1F4BB})},
        {text({0x1F600}), 0x1F3FB, text({0x1F600})},
        {QString(), 0x1F3FB, QString()},
        {text({0x1F44D}), 0xD800, text({0x1F44D})},
        {text({0x1F44D}), 0x110000, text({0x1F44D})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmojiTones::apply(c.modifier, c.emoji), c.expected);
    EXPECT_TRUE(EmojiTones::supportsTone(text({0x1F44D})));
    EXPECT_FALSE(EmojiTones::supportsTone(text({0x1F600})));
    EXPECT_FALSE(EmojiTones::supportsTone(QString()));
    // Five named modifiers; the one at index 1 pairs its name with its scalar.
    ASSERT_EQ(EmojiTones::modifiers().size(), 5u);
    EXPECT_EQ(EmojiTones::modifiers()[1], (std::pair<QString, char32_t>{QStringLiteral("medium-light"), 0x1F3FC}));
}
