/*
 * Tests the mode-keyword table: its order for matching, how a typed query is split into a mode and
 * the remaining text, and how per-entry overrides are normalised, stored and read back. Defaults
 * come from the static `Keywords::entries()`, overrides live in Preferences under
 * "keywordOverrides", and an optional localiser adds words that overrides never remove. `set`
 * clears the `BuiltinCommandsCache` built flag. `conflict` checks a proposed word against other
 * entries, contact actions and the caller's quicklinks and script commands.
 */
#include "app/Model/Keywords.h"

#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Looks up a static entry by id and records a test failure naming the id if it is absent.
const Keywords::Entry& entry(const char* id)
{
    const Keywords::Entry* e = Keywords::entry(id);
    EXPECT_NE(e, nullptr) << id;
    return *e;
}

// Pulls out only the word column, keeping table order, so order can be compared as plain strings.
QStringList words(const std::vector<Keywords::Pair>& table)
{
    QStringList out;
    for (const auto& pair : table)
        out.append(pair.word);
    return out;
}

} // namespace

TEST(Keywords, TablePrefersLongerWordsAndKeepsEntryOrderAmongEqualLengths)
{
    Preferences prefs;
    const Keywords keywords(prefs);
    // There are 23 entries; the order checks below depend on that list.
    ASSERT_EQ(Keywords::entries().size(), 23u);
    const auto table = keywords.table();
    const QStringList w = words(table);
    ASSERT_FALSE(w.isEmpty());
    // Each table word ends in a space, so a keyword only matches when followed by a separator;
    // "screen time " is the longest at 12 characters and so comes first.
    EXPECT_EQ(w.first(), "screen time ");
    EXPECT_EQ(table.front().mode, PaletteMode(PaletteMode::screenTime));
    // "1password " and "translate " are both 10 characters; they keep the order of their entries
    // rather than being sorted alphabetically.
    EXPECT_EQ(w.mid(1, 2), (QStringList{"1password ", "translate "}));
    EXPECT_EQ(w.last(), "w ");
    QStringList threeLetters;
    for (const QString& word : w) {
        // A size of 4 means three letters plus the trailing space; the expected list shows that
        // ties keep entry order.
        if (word.size() == 4)
            threeLetters.append(word.trimmed());
    }
    EXPECT_EQ(threeLetters, (QStringList{"map", "loc", "ask", "cal", "rem", "top", "sys", "tab", "win"}));

    // The longest keyword wins; the rest of the query is kept as typed.
    const auto match = keywords.match("Screen Time Firefox");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->first, PaletteMode(PaletteMode::screenTime));
    EXPECT_EQ(match->second, "Firefox");
    // "ai" enters ask without a preset, which compares equal to plain ask.
    EXPECT_EQ(keywords.match("ai what is this")->first, PaletteMode::askWith(std::nullopt));
    // "timer" with no following space matches nothing, because every table word needs its trailing
    // space.
    EXPECT_FALSE(keywords.match("timer"));
}

TEST(Keywords, SetNormalisesWordsAndDropsOverridesEqualToTheDefaults)
{
    struct Case {
        QStringList typed;
        std::optional<QStringList> stored; // none: the override is removed
    };
    // Typed words are trimmed and lowercased, blanks and duplicates are dropped, and a result
    // equal to the defaults in the same order removes the override: {"timer", "alarm"} is removed,
    // but {"alarm", "timer"} is stored.
    const Case cases[] = {
        {{"Timer", "  ", "timer"}, QStringList{"timer"}},
        {{"timer", "alarm"}, std::nullopt},
        {{"alarm", "timer"}, QStringList{"alarm", "timer"}},
        {{}, std::nullopt},
        {{"\tClock\t", "clock", ""}, QStringList{"clock"}},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        BuiltinCommandsCache cache;
        Keywords keywords(prefs, &cache);
        // A stale override is set first so that removal cases can prove the stored entry
        // disappears, not merely that none was ever written.
        keywords.set({"stale"}, entry("timers"));
        cache.markBuilt(&prefs, {});
        keywords.set(c.typed, entry("timers"));
        EXPECT_FALSE(cache.isSet());
        const auto overrides = keywords.overrides();
        EXPECT_EQ(overrides.contains("timers") ? std::optional<QStringList>(overrides.value("timers")) : std::nullopt, c.stored)
            << c.typed.join('|').toStdString();
        // With the override removed, the defaults "timer", "alarm" come back.
        EXPECT_EQ(keywords.keywords(entry("timers")), c.stored.value_or(QStringList{"timer", "alarm"}));
    }
}

TEST(Keywords, OverridesReplaceDefaultsButNotLocalisedWords)
{
    Preferences prefs;
    // A fake localiser that answers only for "mode.tasks", standing in for translated keywords.
    Keywords keywords(prefs, nullptr, [](const QString& key) {
        return key == "mode.tasks" ? QStringList{"aufgabe"} : QStringList{};
    });
    keywords.set({"todo"}, entry("tasks"));
    // The override replaces the default "task", but the localised "aufgabe" is still appended
    // after it.
    EXPECT_EQ(keywords.keywords(entry("tasks")), (QStringList{"todo", "aufgabe"}));
    // Once overridden, the default "task" no longer enters tasks mode.
    EXPECT_FALSE(keywords.match("task buy milk"));
    EXPECT_EQ(keywords.match("aufgabe milch")->first, PaletteMode(PaletteMode::tasks));
    EXPECT_EQ(keywords.match("todo milk")->second, "milk");

    // One malformed override makes the whole dictionary read as empty.
    prefs.setMap("keywordOverrides", {{"tasks", QStringList{"todo"}}, {"timers", qint64(3)}});
    EXPECT_TRUE(keywords.overrides().isEmpty());
    EXPECT_EQ(keywords.keywords(entry("tasks")), (QStringList{"task", "todo", "aufgabe"}));
    // A value that is not a map at all also reads as no overrides.
    prefs.setString("keywordOverrides", "nonsense");
    EXPECT_TRUE(keywords.overrides().isEmpty());
}

TEST(Keywords, ConflictsNameTheFirstOtherOwner)
{
    Keywords::Neighbours neighbours;
    // Quicklink pairs give a keyword and a display name; "GH" is stored in upper case but found
    // when "gh" is checked.
    neighbours.quicklinks = std::vector<Keywords::Neighbours::Quicklink>{{"GH", "GitHub"}, {"yt", "YouTube"}};
    neighbours.commands = std::vector<ScriptCommand>{
        {.path = "/c/no-keyword", .manifest = {.name = "Silent"}},
        {.path = "/c/weather", .manifest = {.name = "Weather", .keyword = QString("Wx")}},
    };
    struct Case {
        const char* word;
        const char* editing;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {"cal", "reminders", QString("Agenda already uses “cal”")},
        {"cal", "agenda", std::nullopt},
        {"Email", "tasks", QString("“email” is a contact action (message, call, email)")},
        {"gh", "tasks", QString("The GitHub quicklink already uses “gh”")},
        {"wx", "tasks", QString("The Weather command already uses “wx”")},
        {"silent", "tasks", std::nullopt},
        {"fresh", "tasks", std::nullopt},
        {"tab", "history", QString("Browser tabs already uses “tab”")},
    };
    Preferences prefs;
    const Keywords keywords(prefs);
    for (const Case& c : cases)
        EXPECT_EQ(keywords.conflict(QString::fromUtf8(c.word), c.editing, neighbours), c.message) << c.word;

    // Without a store or registry only the mode words and contact words count.
    EXPECT_EQ(keywords.conflict("gh", "tasks", {}), std::nullopt);
}

} // namespace pelko
