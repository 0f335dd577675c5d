/*
 * Tests the row and mode value types that the palette passes around: the defaults of a minimal
 * `ResultItem`, its run and enter actions, the key strings made by `ItemKey` and which of them are
 * resolvable, and `PaletteMode` equality and payloads. Equality compares the mode kind plus an
 * identity taken from the payload (preset id, script path, row id, text or extension and section),
 * not the whole payload. A mode built from a row keeps that row's action callable.
 */
#include "app/Model/PaletteMode.h"
#include "app/Model/ResultItem.h"
#include "core/search/ItemKey.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A row whose title can differ from its id, used to show that mode equality follows the row id
// alone.
ResultItem row(const QString& id, const QString& title)
{
    return ResultItem{.id = id, .title = title, .icon = ItemIcon::symbol("bookmark"), .action = ResultItem::Action::run([] {})};
}

// A script command with only a path and a manifest name; paths and names vary independently in the
// equality cases.
ScriptCommand script(const QString& path, const QString& name)
{
    return ScriptCommand{.path = path, .manifest = CommandManifest{.name = name}};
}

} // namespace

// Only id, title, icon and action are given; every optional field must come out empty and
// `afterRun` must be `nothing`.
TEST(ResultItem, MinimalRowTakesTheDefaults)
{
    int runs = 0;
    const ResultItem item{.id = "x", .title = "X", .icon = ItemIcon::emoji("🙂"), .action = ResultItem::Action::run([&] { ++runs; })};
    EXPECT_FALSE(item.subtitle);
    EXPECT_FALSE(item.accessory);
    EXPECT_FALSE(item.usageKey);
    EXPECT_FALSE(item.onDelete);
    EXPECT_TRUE(item.highlights.empty());
    EXPECT_FALSE(item.alternateAction);
    EXPECT_FALSE(item.primaryLabel || item.alternateLabel || item.filePath || item.section);
    EXPECT_TRUE(item.extraActions.empty());
    EXPECT_FALSE(item.processCPU || item.processMemory);
    EXPECT_EQ(item.afterRun, ResultItem::AfterRun::nothing);
    EXPECT_EQ(item.action.kind(), ResultItem::Action::Kind::run);
    // A run action carries no mode, so `mode()` is null.
    EXPECT_EQ(item.action.mode(), nullptr);
    item.action();
    EXPECT_EQ(runs, 1);

    // An entering action carries its mode and no closure; a default action runs nothing.
    const auto enter = ResultItem::Action::enter(PaletteMode::clipboard);
    EXPECT_EQ(enter.kind(), ResultItem::Action::Kind::enter);
    ASSERT_NE(enter.mode(), nullptr);
    EXPECT_EQ(*enter.mode(), PaletteMode(PaletteMode::clipboard));
    // Calling an entering action runs nothing, and neither does a default-constructed action; the
    // test only needs them not to throw or crash.
    enter();
    ResultItem::Action().operator()();
}

TEST(ResultItem, ItemKeysPutTheFallbackPathInPlaceOfAMissingId)
{
    struct Case {
        QString key;
        QString expected;
        bool resolvable;
    };
    // When the id is empty, the desktop-file path takes its place in the key, for example
    // "app:/opt/tool/tool.desktop".
    const Case cases[] = {
        {ItemKey::app("firefox", "/usr/share/applications/firefox.desktop"), "app:firefox", true},
        {ItemKey::app("", "/opt/tool/tool.desktop"), "app:/opt/tool/tool.desktop", true},
        {ItemKey::appShortcut("org.gnome.Nautilus", "/x.desktop", "new-window"), "appshortcut:org.gnome.Nautilus:new-window", true},
        {ItemKey::appShortcut("", "/opt/t.desktop", "run"), "appshortcut:/opt/t.desktop:run", true},
        {ItemKey::builtin("sys.empty-trash"), "builtin:sys.empty-trash", true},
        {script("/home/u/.config/pelko/commands/ports.sh", "Ports").usageKey(), "cmd:ports.sh", true},
        {ItemKey::make(ItemKey::kBookmark, "42"), "bookmark:42", false},
        {"pane:Sound", "pane:Sound", false},
        {"task:1", "task:1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, c.expected);
        EXPECT_EQ(ItemKey::isResolvable(c.key), c.resolvable) << c.key.toStdString();
    }
}

TEST(PaletteMode, EqualityComparesIdentitiesNotPayloads)
{
    const AskPreset summarise{.id = "summarize", .title = "Summarise"};
    const AskPreset renamed{.id = "summarize", .title = "Summary", .instructions = "other"};
    const AskPreset explain{.id = "explain", .title = "Explain"};
    struct Case {
        const char* what;
        PaletteMode a;
        PaletteMode b;
        bool equal;
    };
    const Case cases[] = {
        {"ask without preset", PaletteMode::ask, PaletteMode::askWith(std::nullopt), true},
        {"ask absent vs present", PaletteMode::ask, PaletteMode::askWith(summarise), false},
        {"presets by id", PaletteMode::askWith(summarise), PaletteMode::askWith(renamed), true},
        {"presets differ", PaletteMode::askWith(summarise), PaletteMode::askWith(explain), false},
        {"commands by path", PaletteMode::commandFor(script("/c/a.sh", "A")), PaletteMode::commandFor(script("/c/a.sh", "B")), true},
        {"commands differ", PaletteMode::commandFor(script("/c/a.sh", "A")), PaletteMode::commandFor(script("/c/b.sh", "A")), false},
        {"actions by row id", PaletteMode::actionsFor(row("r", "One")), PaletteMode::actionsFor(row("r", "Two")), true},
        {"actions vs setAlias", PaletteMode::actionsFor(row("r", "One")), PaletteMode::setAliasFor(row("r", "One")), false},
        {"openWith texts", PaletteMode::openWithPath("/a"), PaletteMode::openWithPath("/a"), true},
        {"openWith vs answer", PaletteMode::openWithPath("/a"), PaletteMode::answerTitled("/a"), false},
        {"extension without section", PaletteMode::nativeCommandsFor("github"), PaletteMode::nativeCommandsFor("github"), true},
        {"section absent vs present", PaletteMode::nativeCommandsFor("github"), PaletteMode::nativeCommandsFor("github", "issues"), false},
        {"sections equal", PaletteMode::nativeCommandsFor("github", "issues"), PaletteMode::nativeCommandsFor("github", "issues"), true},
        {"extensions differ", PaletteMode::nativeCommandsFor("github", "x"), PaletteMode::nativeCommandsFor("linear", "x"), false},
        {"plain kinds", PaletteMode::timers, PaletteMode::timers, true},
        {"different plain kinds", PaletteMode::tabs, PaletteMode::browserHistory, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        // Both directions are checked so the comparison stays symmetric for every case.
        EXPECT_EQ(c.b == c.a, c.equal) << c.what;
    }
}

TEST(PaletteMode, KindsAreTheThirtyFiveInDeclarationOrder)
{
    // The count and declaration names are fixed; `name` returns the identifier as written.
    EXPECT_EQ(PaletteMode::kKindCount, 35);
    EXPECT_EQ(PaletteMode::name(PaletteMode::ask), "ask");
    EXPECT_EQ(PaletteMode::name(PaletteMode::root), "root");
    EXPECT_EQ(PaletteMode::name(PaletteMode::browserHistory), "browserHistory");
    // A default-constructed mode is root.
    EXPECT_EQ(PaletteMode().kind(), PaletteMode::root);

    // A mode keeps its payload, and a row inside a mode keeps its actions working.
    int runs = 0;
    ResultItem inner = row("inner", "Inner");
    inner.action = ResultItem::Action::run([&] { ++runs; });
    // The mode holds the row with its closure, so invoking `row()->action()` still increments
    // `runs` from the outer scope.
    const PaletteMode mode = PaletteMode::actionsFor(inner);
    ASSERT_NE(mode.row(), nullptr);
    mode.row()->action();
    EXPECT_EQ(runs, 1);
    // `fileName` keeps the path's last component, here "ports", which has no extension.
    EXPECT_EQ(PaletteMode::commandFor(script("/c/ports", "Ports")).scriptCommand()->fileName(), "ports");
}

} // namespace pelko
