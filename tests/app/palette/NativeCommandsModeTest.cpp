// The nativeCommands mode in the model: an extension that is not installed leads to the store,
// one with a single section opens in it, and Escape walks section → list → store.
#include "PaletteFixture.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each case enters a nativeCommands mode with the query "1h" and checks where the refresh lands:
// slack is not installed, so even a section of it falls back to the directory with the query
// cleared; coffee has one section and opens straight in it keeping "1h"; github keeps its list,
// and its Connection section is turned back into that list with an empty query.
TEST(NativeCommandsMode, RefreshLeadsToTheStoreTheOnlySectionOrTheList)
{
    struct Case {
        const char* label;
        PaletteMode entered;
        PaletteMode shown;
        const char* query;
    };
    const Case cases[] = {
        {"not installed", PaletteMode::nativeCommandsFor("slack"), PaletteMode::directory, ""},
        {"not installed, in a section", PaletteMode::nativeCommandsFor("slack", QStringLiteral("Open Slack")),
         PaletteMode::directory, ""},
        {"the only section, with the same query", PaletteMode::nativeCommandsFor("coffee"),
         PaletteMode::nativeCommandsFor("coffee", QStringLiteral("Keep awake")), "1h"},
        {"several sections", PaletteMode::nativeCommandsFor("github"), PaletteMode::nativeCommandsFor("github"), "1h"},
        {"the connection section", PaletteMode::nativeCommandsFor("github", QStringLiteral("Connection")),
         PaletteMode::nativeCommandsFor("github"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::PaletteFixture f;
        // coffee gets a single section, "Keep awake"; github is installed by the fixture's default
        // with no section of its own, and slack is absent.
        f.sources.extensions[QStringLiteral("coffee")] = {QStringLiteral("Coffee"), QStringLiteral("Keep awake")};
        PaletteModel& model = f.make();
        model.enter(c.entered, QStringLiteral("1h"));
        EXPECT_EQ(model.mode(), c.shown);
        EXPECT_EQ(model.query(), QString::fromUtf8(c.query));
    }
}

TEST(NativeCommandsMode, BackGoesFromASectionToTheListAndFromTheListOrAnOnlySectionToTheStore)
{
    test::PaletteFixture f;
    f.sources.extensions[QStringLiteral("coffee")] = {QStringLiteral("Coffee"), QStringLiteral("Keep awake")};
    PaletteModel& model = f.make();

    // From a section, back returns to the extension's list and drops the typed "bug"; a second
    // back leaves for the directory.
    model.enter(PaletteMode::nativeCommandsFor("github", QStringLiteral("Issues")), QStringLiteral("bug"));
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode(), PaletteMode::nativeCommandsFor("github"));
    EXPECT_EQ(model.query(), QString());
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode(), PaletteMode::directory);

    model.enter(PaletteMode::nativeCommandsFor("coffee"), QStringLiteral("2h"));
    // Asserted, because the back that follows only means something from inside the only section.
    ASSERT_EQ(model.mode(), PaletteMode::nativeCommandsFor("coffee", QStringLiteral("Keep awake")));
    // Entering coffee's list only opens its single section again, so back skips the list and goes
    // straight to the directory.
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode(), PaletteMode::directory);
    EXPECT_EQ(model.query(), QString());
}

} // namespace
} // namespace pelko
