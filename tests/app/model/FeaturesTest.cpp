/*
 * Tests that feature areas are derived from builtin ids, palette modes and item keys, and that the
 * switched-off set and hidden items round-trip through Preferences. The static classifiers
 * `featureForBuiltin`, `featureForMode` and `allows` are checked against tables of cases. The
 * stateful `Features` and `HiddenItems` objects are checked against a real `Preferences`, a
 * `NotificationCenter` that counts change posts, and a `BuiltinCommandsCache` whose built flag
 * must drop after every write. Malformed stored values are shown to read back as empty sets.
 */
#include "app/Model/Features.h"

#include "app/Model/ResultItem.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Builds the smallest row that `allows` can judge: the id doubles as the title, the usage key may
// be absent, and the default action runs an empty closure, so only the key or the id decides
// unless a test passes an entering action.
ResultItem row(const QString& id, std::optional<QString> usageKey, ResultItem::Action action = ResultItem::Action::run([] {}))
{
    return ResultItem{.id = id, .title = id, .icon = ItemIcon::symbol("star"), .usageKey = usageKey, .action = action};
}

} // namespace

// The cases pin near-misses next to matches, so prefix and exact rules stay apart: "ask" is
// assistant but "asking" is not, "screentime" matches but "screenTime" does not, and "emoji"
// matches but "Emoji" does not, so the comparison is case-sensitive.
TEST(Features, BuiltinIdsFollowTheRulesInOrder)
{
    struct Case {
        const char* id;
        std::optional<Feature> feature;
    };
    const Case cases[] = {
        {"project-workspace", Feature::developer},
        {"shell-jobs", Feature::developer},
        {"command-diagnostics", Feature::developer},
        {"translate", Feature::translation},
        {"ai.translate", Feature::translation}, // the translation rule comes before "ai."
        {"ai.summarize", Feature::assistant},
        {"ai.action.simplify", Feature::assistant},
        {"ask", Feature::assistant},
        {"asking", std::nullopt},
        {"layout.next", Feature::windows},
        {"layouts", Feature::windows},
        {"windows", Feature::windows},
        {"window.leftHalf", std::nullopt}, // snapping stays
        {"ssh.myhost", Feature::developer},
        {"xcode.deriveddata", Feature::developer},
        {"connection.media", Feature::media},
        {"connection.mediaPlayer", Feature::media},
        {"sys.play-pause", Feature::media},
        {"sys.speak", Feature::media},
        {"sys.keep-awake", std::nullopt},
        {"timers", Feature::timers},
        {"tasks", Feature::tasks},
        {"screentime", Feature::screenTime},
        {"screenTime", std::nullopt},
        {"create-event", Feature::personal},
        {"message", Feature::personal},
        {"create-note", Feature::notes},
        {"tabs.reading-list", Feature::browserTabs},
        {"history", Feature::browserTabs},
        {"connection.fileSearch", Feature::files},
        {"inbox", Feature::files},
        {"shelf-visibility", Feature::shelf},
        {"camera", Feature::camera},
        {"dictate", Feature::dictation},
        {"places", Feature::places},
        {"1password", Feature::passwords},
        {"snippets-file", Feature::snippets},
        {"emoji", Feature::emoji},
        {"clipboard", std::nullopt},
        {"Emoji", std::nullopt},
    };
    // Streaming the id names the failing row, because the loop runs many cases under one test.
    for (const Case& c : cases)
        EXPECT_EQ(Features::featureForBuiltin(c.id), c.feature) << c.id;
}

TEST(Features, ModesBelongToTheirAreas)
{
    // Only the script path differs between these two commands, and it alone decides whether
    // `commandFor` lands in developer or in no area.
    const ScriptCommand docker{.path = "/c/docker"};
    const ScriptCommand mine{.path = "/c/my-script"};
    struct Case {
        PaletteMode mode;
        std::optional<Feature> feature;
    };
    const Case cases[] = {
        {PaletteMode::ask, Feature::assistant},
        {PaletteMode::askWith(AskPreset{.id = "p"}), Feature::assistant},
        {PaletteMode::commandFor(docker), Feature::developer},
        {PaletteMode::commandFor(mine), std::nullopt},
        {PaletteMode::agenda, Feature::personal},
        {PaletteMode::contacts, Feature::personal},
        {PaletteMode::layouts, Feature::windows},
        {PaletteMode::browserHistory, Feature::browserTabs},
        {PaletteMode::recent, Feature::files},
        {PaletteMode::translate, Feature::translation},
        {PaletteMode::screenTime, Feature::screenTime},
        {PaletteMode::clipboard, std::nullopt},
        {PaletteMode::bookmarks, std::nullopt},
        {PaletteMode::processes, std::nullopt},
        {PaletteMode::nativeCommandsFor("github"), std::nullopt},
        {PaletteMode::openWithPath("/x"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Features::featureForMode(c.mode), c.feature) << c.mode.name().toStdString();
}

TEST(Features, DisabledSetReadsKnownAreasAndWritesSortedWithOneNotification)
{
    Preferences prefs;
    NotificationCenter centre;
    BuiltinCommandsCache cache;
    int posts = 0;
    // Counts every `kDidChange` post, so the later check proves `setDisabled` posts exactly once
    // for a two-item set.
    centre.observe(Features::kDidChange, [&](const QVariantMap&) { ++posts; });
    Features features(prefs, &centre, &cache);

    EXPECT_TRUE(features.disabled().isEmpty());
    // An unknown raw value such as "teleport" is dropped silently, while the known "developer" is
    // still read.
    prefs.setStringList("disabledFeatures", {"developer", "teleport"});
    EXPECT_EQ(features.disabled(), QSet<Feature>{Feature::developer});
    // The same key holding a string instead of a list reads as an empty set rather than as the
    // single area.
    prefs.setString("disabledFeatures", "developer");
    EXPECT_TRUE(features.disabled().isEmpty());

    // Marks the cache as built so the check after `setDisabled` can show that a write clears it.
    cache.markBuilt(&prefs, {});
    features.setDisabled({Feature::windows, Feature::assistant});
    // The stored list is sorted by raw value: {windows, assistant} is written as "assistant",
    // "windows", whatever order the set yields.
    EXPECT_EQ(prefs.stringListValue("disabledFeatures"), (QStringList{"assistant", "windows"}));
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(cache.isSet());

    // Every area has a raw value that reads back, a title and a detail.
    const auto infos = allFeatures();
    // Nineteen areas in a fixed order; index 16 is the one whose title needs its own
    // capitalisation, and the test pins it.
    ASSERT_EQ(infos.size(), 19u);
    for (const FeatureInfo& info : infos) {
        EXPECT_EQ(featureFromRawValue(info.rawValue), info.feature);
        EXPECT_FALSE(info.title.isEmpty());
        EXPECT_FALSE(info.detail.isEmpty());
    }
    EXPECT_EQ(infos[16].title, "1Password");
}

TEST(Features, KeysAndRowsOfSwitchedOffAreasAreRefused)
{
    struct Case {
        QSet<Feature> off;
        const char* key;
        bool allowed;
    };
    // Each case gives the switched-off set, an item key and whether `allows` should accept it;
    // keys with unknown prefixes are let through.
    const Case cases[] = {
        {{}, "builtin:ssh.myhost", true},
        {{Feature::developer}, "builtin:ssh.myhost", false},
        {{Feature::developer}, "builtin:xcode.deriveddata", false},
        {{Feature::developer}, "cmd:ports", false},
        {{Feature::developer}, "cmd:ports.sh", true}, // the file name is compared exactly
        {{Feature::developer}, "cmd:my-script", true},
        {{Feature::assistant}, "builtin:ai.translate", true},
        {{Feature::assistant}, "builtin:ai.summarize", false},
        {{Feature::personal}, "contact:42", false},
        {{Feature::personal}, "event:abc", false},
        {{Feature::personal}, "builtin:create-note", true},
        {{Feature::notes}, "note:7", false},
        {{Feature::browserTabs}, "history:https://x", false},
        {{Feature::screenTime}, "builtin:screenTime", true},
        {{Feature::files}, "file:/tmp/a", false},
        {{Feature::files}, "app:firefox", true},
        {{Feature::files, Feature::emoji}, "unknown:thing", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Features::allows(QString::fromUtf8(c.key), c.off), c.allowed) << c.key;

    // Rows: judged by the usage key, else the id, and by the mode Return would enter.
    const QSet<Feature> developerOff{Feature::developer};
    // With no usage key, the id "builtin:ssh.box" is judged instead and falls in developer.
    EXPECT_FALSE(Features::allows(row("builtin:ssh.box", std::nullopt), developerOff));
    // The usage key takes precedence over the id, so the desktop-file path in the id plays no
    // part.
    EXPECT_TRUE(Features::allows(row("app:/usr/share/applications/firefox.desktop", QString("app:firefox")), developerOff));
    const auto docker = ResultItem::Action::enter(PaletteMode::commandFor(ScriptCommand{.path = "/c/docker"}));
    // An allowed key is still refused when Return would enter a mode in a switched-off area, here
    // the docker command mode.
    EXPECT_FALSE(Features::allows(row("x", QString("app:firefox"), docker), developerOff));
    EXPECT_TRUE(Features::allows(row("x", QString("app:firefox"), docker), QSet<Feature>{Feature::tasks}));

    // The stored set is read afresh on every call.
    Preferences prefs;
    // Built from preferences alone; the instance overload of `allows` reads the stored set on each
    // call.
    Features features(prefs);
    EXPECT_TRUE(features.allows(QString("cmd:ports")));
    // The write is seen without rebuilding `features`, so no copy of the set is kept between
    // calls.
    prefs.setStringList("disabledFeatures", {"developer"});
    EXPECT_FALSE(features.allows(QString("cmd:ports")));
}

TEST(HiddenItems, HidingStoresSortedKeysWithoutANotification)
{
    Preferences prefs;
    BuiltinCommandsCache cache;
    // Shares the cache with hiding so that every `hide` can clear the built flag; no notification
    // centre is passed.
    HiddenItems hidden(prefs, &cache);
    EXPECT_TRUE(hidden.all().isEmpty());
    cache.markBuilt(&prefs, {});
    hidden.hide("cmd:zeta");
    hidden.hide("builtin:shelf");
    // Hiding the same key twice stores it once.
    hidden.hide("cmd:zeta");
    // Stored sorted, so "builtin:shelf" precedes "cmd:zeta" whatever the order of the `hide`
    // calls.
    EXPECT_EQ(prefs.stringListValue("hiddenItems"), (QStringList{"builtin:shelf", "cmd:zeta"}));
    EXPECT_FALSE(cache.isSet());
    // A boolean under the same key reads as nothing hidden rather than failing.
    prefs.setBool("hiddenItems", true);
    EXPECT_TRUE(hidden.all().isEmpty());
}

} // namespace pelko
