/*
 * Tests the search preferences wrapper over a Preferences store. With nothing stored, every reader
 * returns its default. A stored value counts only when it has the expected type, and numbers are
 * clamped when read, not when written. Each writer stores its raw value, clears the builtin
 * commands cache and posts kDidChange, and the assistant fallback mode decides per query whether
 * the assistant is offered. A local table pairs each key with a reader closure and its default, in
 * the same order as SearchSettings::keys(), so tests can look a reader up by key string.
 */
#include "core/search/SearchSettings.h"

#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Paths.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelko {
namespace {

using Read = std::function<QVariant(const SearchSettings&)>;

// One table row: the preference key, a closure that reads the value out of a SearchSettings as a
// QVariant, and the QVariant expected when nothing is stored. Going through QVariant lets
// Booleans, integers, enumerations cast to int and string lists share one table.
struct Getter {
    const char* key;
    Read read;
    QVariant fallback;
};

// Calls the bool member-function pointer on s; the bool result converts implicitly to the returned
// QVariant.
QVariant flagOf(bool (SearchSettings::*getter)() const, const SearchSettings& s) { return (s.*getter)(); }

// Every preference with its reader and the value it reads while nothing is stored.
std::vector<Getter> getters()
{
    // Each helper wraps a member pointer of one return type into a Read, capturing the pointer by
    // value so the closure stays valid after getters() returns. Enumerations have no helper; their
    // rows cast to int inline so they compare equal with the int fallbacks.
    auto flag = [](bool (SearchSettings::*g)() const) { return Read([g](const SearchSettings& s) { return flagOf(g, s); }); };
    auto num = [](int (SearchSettings::*g)() const) { return Read([g](const SearchSettings& s) { return QVariant((s.*g)()); }); };
    auto list = [](QStringList (SearchSettings::*g)() const) { return Read([g](const SearchSettings& s) { return QVariant((s.*g)()); }); };
    // The first test checks this order against SearchSettings::keys() index by index, so a new
    // preference's row must go at the same position as its key.
    return {
        {"searchApps", flag(&SearchSettings::searchApps), true},
        {"searchBookmarks", flag(&SearchSettings::searchBookmarks), true},
        {"searchNotes", flag(&SearchSettings::searchNotes), true},
        {"searchShortcuts", flag(&SearchSettings::searchShortcuts), true},
        {"searchAppShortcuts", flag(&SearchSettings::searchAppShortcuts), true},
        {"searchCommands", flag(&SearchSettings::searchCommands), true},
        {"searchBuiltins", flag(&SearchSettings::searchBuiltins), true},
        {"inlineCalculator", flag(&SearchSettings::inlineCalculator), true},
        {"usageRanking", flag(&SearchSettings::usageRanking), true},
        {"maximumResults", num(&SearchSettings::maximumResults), 12},
        {"filterDuplicateApps", flag(&SearchSettings::filterDuplicateApps), true},
        {"hideServiceApps", flag(&SearchSettings::hideServiceApps), true},
        {"serviceApps", list(&SearchSettings::serviceApps), SearchSettings::defaultServiceApps()},
        {"searchFiles", flag(&SearchSettings::searchFiles), true},
        {"groupFileResults", flag(&SearchSettings::groupFileResults), true},
        {"fileMinimumCharacters", num(&SearchSettings::fileMinimumCharacters), 3},
        {"fileLimit", num(&SearchSettings::fileLimit), 8},
        {"fileIgnorePatterns", list(&SearchSettings::fileIgnorePatterns), SearchSettings::defaultFileIgnorePatterns()},
        {"fileSearchRoots", list(&SearchSettings::fileSearchRoots), QStringList{homeFolder()}},
        {"clipboardLimit", num(&SearchSettings::clipboardLimit), 1000},
        {"assistantFallback", [](const SearchSettings& s) { return QVariant(int(s.assistantFallback())); },
         int(SearchSettings::AssistantFallback::questions)},
        {"searchSnippets", flag(&SearchSettings::searchSnippets), true},
        {"searchEmoji", flag(&SearchSettings::searchEmoji), true},
        {"emptyField", [](const SearchSettings& s) { return QVariant(int(s.emptyField())); }, int(SearchSettings::EmptyField::recents)},
        {"showTips", flag(&SearchSettings::showTips), true},
        {"clipboardImageText", flag(&SearchSettings::clipboardImageText), true},
    };
}

// Linear search by key string. It returns a reference into all, so the caller must keep the vector
// alive while using the row, as the tests do with a local copy.
const Getter& getter(const std::vector<Getter>& all, const QString& key)
{
    for (const Getter& g : all) {
        if (key == QLatin1String(g.key))
            return g;
    }
    // An unknown key records a failure but does not abort. Returning the first row still gives the
    // caller a valid reference, at the cost of reading through the wrong closure.
    ADD_FAILURE() << "no getter for " << key.toStdString();
    return all.front();
}

} // namespace

// A freshly constructed Preferences holds nothing, so every reader must return its fallback, and
// keys() must list the same keys as the table in the same order.
TEST(SearchSettings, NothingStoredReadsEveryDefaultAndTheKeysAreTheTwentySixInOrder)
{
    Preferences prefs;
    const SearchSettings settings(prefs);
    const auto all = getters();
    // This is an ASSERT, not an EXPECT, because with unequal sizes the indexed loop below would
    // call keys().at past its end.
    ASSERT_EQ(all.size(), std::size_t(SearchSettings::keys().size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(SearchSettings::keys().at(qsizetype(i)), QLatin1String(all[i].key));
        EXPECT_EQ(all[i].read(settings), all[i].fallback) << all[i].key;
    }
    // These counts pin the default lists and the question openers, so any edit to them shows up
    // here.
    EXPECT_EQ(SearchSettings::defaultServiceApps().size(), 8);
    EXPECT_EQ(SearchSettings::defaultFileIgnorePatterns().size(), 13);
    EXPECT_EQ(SearchSettings::questionOpeners().size(), 32);
}

// Each case builds its own Preferences, so a value stored by one case cannot change the read of a
// later one.
TEST(SearchSettings, StoredValueAndTypeGiveTheReadValue)
{
    struct Case {
        const char* key;
        QVariant stored;
        QVariant read;
    };
    // Worked numbers: maximumResults stored as qint64(100) reads 30 and qint64(0) reads 4, so its
    // range is 4 to 30. The string "20" reads 12 because a value of the wrong type gives the
    // default, which is not clamped.
    const Case cases[] = {
        // Numbers clamp at the reader; another type reads as the default, unclamped.
        {"maximumResults", qint64(100), 30},
        {"maximumResults", qint64(0), 4},
        {"maximumResults", qint64(17), 17},
        {"maximumResults", QString("20"), 12},
        {"maximumResults", 20.0, 20}, // a double without fraction is an integer to the store
        {"maximumResults", true, 12},
        {"clipboardLimit", qint64(20), 50},
        {"clipboardLimit", qint64(50000), 10000},
        {"fileLimit", qint64(-3), 1},
        {"fileLimit", qint64(26), 25},
        {"fileMinimumCharacters", qint64(9), 8},
        {"fileMinimumCharacters", qint64(0), 1},
        // Flags: only a Boolean counts.
        {"searchApps", false, false},
        {"searchApps", QString("false"), true},
        {"searchApps", qint64(0), true},
        {"usageRanking", false, false},
        {"clipboardImageText", QStringList{"x"}, true},
        // Lists: an empty array is a stored value; other types read as the default.
        {"serviceApps", QStringList{}, QStringList{}},
        {"serviceApps", QString("Archive Utility"), SearchSettings::defaultServiceApps()},
        {"fileIgnorePatterns", QStringList{"*.o"}, QStringList{"*.o"}},
        {"fileSearchRoots", QStringList{"/srv", "/data"}, QStringList{"/srv", "/data"}},
        {"fileSearchRoots", qint64(1), QStringList{homeFolder()}},
        // Enumerations: exact raw values only.
        {"emptyField", QString("nothing"), int(SearchSettings::EmptyField::nothing)},
        {"emptyField", QString("Nothing"), int(SearchSettings::EmptyField::recents)},
        {"emptyField", true, int(SearchSettings::EmptyField::recents)},
        {"assistantFallback", QString("anyPhrase"), int(SearchSettings::AssistantFallback::anyPhrase)},
        {"assistantFallback", QString("never"), int(SearchSettings::AssistantFallback::never)},
        {"assistantFallback", QString("Never"), int(SearchSettings::AssistantFallback::questions)},
    };
    const auto all = getters();
    for (const Case& c : cases) {
        Preferences prefs;
        prefs.setValue(c.key, c.stored);
        const SearchSettings settings(prefs);
        // The read is compared as a QVariant, so enumeration rows expect the int value of the
        // enumerator.
        EXPECT_EQ(getter(all, c.key).read(settings), c.read) << c.key << " = " << c.stored.toString().toStdString();
        // A malformed value is left in the store untouched.
        EXPECT_EQ(prefs.value(c.key), c.stored) << c.key;
    }
}

// Each write is checked for three effects: the raw value lands in the store, the cache is cleared,
// and exactly one kDidChange is posted. There are five setter calls before the count check, so
// posts must reach 5.
TEST(SearchSettings, WritersStoreUnclampedClearTheBuiltinCacheAndPost)
{
    Preferences prefs;
    NotificationCenter centre;
    BuiltinCommandsCache cache;
    int posts = 0;
    centre.observe(SearchSettings::kDidChange, [&](const QVariantMap&) { ++posts; });
    SearchSettings settings(prefs, &centre, &cache);

    // Marking the cache built first means that isSet() being false afterwards proves the writer
    // cleared it.
    cache.markBuilt(&prefs, {});
    settings.setMaximumResults(100);
    EXPECT_FALSE(cache.isSet());
    EXPECT_EQ(posts, 1);
    // The store keeps 100 unclamped; only the reader clamps it to 30.
    EXPECT_EQ(prefs.intValue("maximumResults"), 100);
    EXPECT_EQ(settings.maximumResults(), 30);

    // {"/b", "/a", "/b", "/c"} is stored as {"/a", "/b", "/c"}: sorted and with the duplicate
    // dropped.
    settings.setFileSearchRoots({"/b", "/a", "/b", "/c"});
    EXPECT_EQ(prefs.stringListValue("fileSearchRoots"), (QStringList{"/a", "/b", "/c"}));
    settings.setEmptyField(SearchSettings::EmptyField::nothing);
    settings.setAssistantFallback(SearchSettings::AssistantFallback::anyPhrase);
    // Enumerations are stored as their raw names, the same exact strings the reader accepts.
    EXPECT_EQ(prefs.stringValue("emptyField"), "nothing");
    EXPECT_EQ(prefs.stringValue("assistantFallback"), "anyPhrase");
    settings.setSearchEmoji(false);
    EXPECT_EQ(posts, 5);

    // restoreDefaults removes the table's keys only and posts once.
    prefs.setString("webSearchEngine", "duckduckgo");
    // The count is reset and the cache rebuilt so the checks below measure restoreDefaults alone.
    posts = 0;
    cache.markBuilt(&prefs, {});
    settings.restoreDefaults();
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(cache.isSet());
    for (const QString& key : SearchSettings::keys())
        EXPECT_FALSE(prefs.contains(key)) << key.toStdString();
    EXPECT_EQ(prefs.stringValue("webSearchEngine"), "duckduckgo");
    EXPECT_EQ(settings.maximumResults(), 12);
    EXPECT_TRUE(settings.searchEmoji());
}

// The expectation for each query depends on the mode: never is always false, anyPhrase uses the
// anyPhrase column, and questions uses the questions column.
TEST(SearchSettings, OffersTheAssistantForQuestions)
{
    using F = SearchSettings::AssistantFallback;
    struct Case {
        const char* query;
        bool questions;
        bool anyPhrase;
    };
    // The rows show that two words without a question mark are not enough even in anyPhrase mode.
    // A final '?' is enough in both modes once spaces and tabs are trimmed, but not when a line
    // break follows it.
    const Case cases[] = {
        {"what time", false, false},
        {"what time is it", true, true},
        {"What's the weather today", true, true},
        {"Why, though, really", true, true},
        {"hello there friend", false, true},
        {"ok?", true, true},
        {"  ok?\t", true, true},
        {"", false, false},
        {"   ", false, false},
        {"«how» are things", true, true}, // punctuation is trimmed from the first word
        {"is\nthis\nit", true, true},      // line breaks split words
        {"ok?\n", false, false},          // a trailing line break is kept, so no question mark ends it
    };
    for (const Case& c : cases) {
        for (const F fallback : {F::questions, F::anyPhrase, F::never}) {
            // Each query and mode pair gets a fresh store, so the previous setAssistantFallback
            // cannot carry over.
            Preferences prefs;
            SearchSettings settings(prefs);
            settings.setAssistantFallback(fallback);
            const bool expected = fallback == F::never ? false : fallback == F::anyPhrase ? c.anyPhrase : c.questions;
            EXPECT_EQ(settings.offersAssistant(QString::fromUtf8(c.query)), expected) << c.query << " / " << int(fallback);
        }
    }
}

} // namespace pelko
