/*
 * Checks that ItemCatalog turns a stored prefix:value key back into a result row and runs such
 * keys, using a SearchWorld that holds one or two items of each source. It also checks that
 * ItemHotkeys declares and attaches one handler per hotkey item. Each test fills a fresh world,
 * then reads back the rows, the fake desktop's recorded calls and the usage store.
 */
#include "SearchFixture.h"

#include "app/Search/ItemCatalog.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

// The two apps let app keys resolve either by desktop id or by path. The command under a subfolder
// lets cmd keys resolve by file name alone. The clipboard built-in gets an enter action so that
// running it switches mode. The second quicklink's URL is not a valid URL.
void fill(SearchWorld& w)
{
    w.apps.list = {{.name = "Kate", .path = "/apps/org.kde.kate.desktop", .desktopId = "org.kde.kate"},
                   {.name = "Tool", .path = "/apps/tool.desktop"}};
    w.commands.list = {{.path = "/cmds/sub/ports", .manifest = {.name = "Ports"}},
                       {.path = "/cmds/up.sh", .manifest = {.name = "Up"}}};
    w.builtins.list = {builtin("clipboard", "Clipboard History"), builtin("timers", "Timers")};
    w.builtins.list[0].action = ResultItem::Action::enter(PaletteMode::clipboard);
    w.snippets.list = {{.name = "Sig", .body = "Regards"}};
    w.quicklinks.list = {{.name = "Search docs", .url = "https://docs.example/?q={query}", .keyword = "docs"},
                         {.name = "Broken", .url = "not a url {query}", .keyword = "bad"}};
    w.emoji.list = {{"🍕", "pizza"}};
    w.companions.installed = {"notes"};
    w.files.present = {"/home/u/a.txt"};
}

} // namespace

TEST(ItemCatalog, ResolvesEveryPrefix)
{
    struct Case {
        QString key;
        QString id; // empty: resolves to nothing
        QString title{};
    };
    // App keys resolve by desktop id or by path, and cmd keys by file name, so cmd:ports finds
    // /cmds/sub/ports. Snippet names match case-sensitively, so snippet:sig finds nothing. The
    // text after the bar in a companion key becomes the subtitle, which is checked below.
    // Shortcut, bookmark and unprefixed keys resolve to nothing.
    const std::vector<Case> cases = {
        {"app:org.kde.kate", "app:/apps/org.kde.kate.desktop", "Kate"},
        {"app:/apps/tool.desktop", "app:/apps/tool.desktop", "Tool"},
        {"app:org.gnome.Gone", ""},
        {"cmd:up.sh", "cmd:/cmds/up.sh", "Up"},
        {"cmd:ports", "cmd:/cmds/sub/ports", "Ports"},
        {"cmd:missing.sh", ""},
        {"builtin:timers", "builtin:timers", "Timers"},
        {"builtin:nothing", ""},
        {"snippet:Sig", "snippet:Sig", "Sig"},
        {"snippet:sig", ""},
        {"quicklink:docs", "quicklink:docs", "Search docs"},
        {"emoji:🍕", "emoji:🍕", "pizza"},
        {"emoji:🐉", ""},
        {"companion:notes|buy milk", "companion:notes", "notes"},
        {"companion:mail", ""},
        {"file:/home/u/a.txt", "file:/home/u/a.txt", "a.txt"},
        {"file:/home/u/deleted.txt", ""},
        {"shortcut:none", ""},
        {"bookmark:b1", ""},
        {"nothing", ""},
    };
    SearchWorld w;
    fill(w);
    for (const Case& c : cases) {
        const std::optional<ResultItem> row = ItemCatalog::item(c.key, w.env);
        if (c.id.isEmpty()) {
            EXPECT_FALSE(row) << qPrintable(c.key);
            continue;
        }
        ASSERT_TRUE(row) << qPrintable(c.key);
        EXPECT_EQ(row->id, c.id);
        EXPECT_EQ(row->title, c.title);
    }
    EXPECT_EQ(ItemCatalog::item("companion:notes|buy milk", w.env)->subtitle.value_or(""), "buy milk");

    // A switched-off area hides its commands and built-ins even though they exist.
    w.prefs.setStringList("disabledFeatures", {"developer", "timers"});
    // With developer switched off, cmd:ports disappears while cmd:up.sh stays, and the timers
    // built-in goes with its own area.
    EXPECT_FALSE(ItemCatalog::item("cmd:ports", w.env));
    EXPECT_FALSE(ItemCatalog::item("builtin:timers", w.env));
    EXPECT_TRUE(ItemCatalog::item("cmd:up.sh", w.env));
    // Hidden items stay reachable through their alias or hotkey.
    w.prefs.setStringList("hiddenItems", {"cmd:up.sh"});
    EXPECT_TRUE(ItemCatalog::item("cmd:up.sh", w.env));
}

TEST(ItemCatalog, RunsQuicklinksModesAndClosures)
{
    SearchWorld w;
    fill(w);
    // Running from the catalog fills {query} with nothing, so the opened URL ends at q=. The
    // palette hides before the URL opens, and the run counts as one use.
    ItemCatalog::run("quicklink:docs", w.env);
    EXPECT_EQ(w.desktop.calls, QStringList({"hide", "open https://docs.example/?q="}));
    EXPECT_EQ(w.usage.usage("quicklink:docs")->count, 1);

    w.desktop.calls.clear();
    // An invalid URL still hides the palette but opens nothing.
    ItemCatalog::run("quicklink:bad", w.env);
    EXPECT_EQ(w.desktop.calls, QStringList({"hide"}));

    w.desktop.calls.clear();
    // A built-in whose action enters a mode shows that mode instead of hiding, and records no
    // usage.
    ItemCatalog::run("builtin:clipboard", w.env);
    EXPECT_EQ(w.desktop.calls, QStringList({"show clipboard:"}));
    EXPECT_FALSE(w.usage.usage("builtin:clipboard"));

    w.desktop.calls.clear();
    // A key that resolves to nothing runs nothing at all.
    ItemCatalog::run("app:gone", w.env);
    EXPECT_TRUE(w.desktop.calls.isEmpty());
}

TEST(ItemHotkeys, AttachesOneHandlerPerKey)
{
    SearchWorld w;
    fill(w);
    QStringList declared;
    std::vector<std::pair<QString, ItemHotkeys::Handler>> attached;
    // The two callbacks stand in for the host: one declares a shortcut name and the other attaches
    // its handler, and both are recorded here.
    ItemHotkeys hotkeys(
        w.env, [&](const QString& name) { declared.append(name); },
        [&](const QString& name, ItemHotkeys::Handler handler) { attached.emplace_back(name, std::move(handler)); });
    w.customizations.addHotkeyItem("snippet:Sig", "Sig");
    w.customizations.addHotkeyItem("builtin:clipboard", "Clipboard");
    // The snippet is registered again and installAll runs twice, yet only two names are declared,
    // in the order the items were added.
    hotkeys.registerItem("snippet:Sig");
    hotkeys.installAll();
    hotkeys.installAll();
    EXPECT_EQ(declared, QStringList({"item.snippet:Sig", "item.builtin:clipboard"}));
    ASSERT_EQ(attached.size(), 2u);
    // The first attached handler belongs to the snippet; calling it copies the body and counts one
    // use.
    attached[0].second();
    EXPECT_EQ(w.desktop.copied, "Regards");
    EXPECT_EQ(w.usage.usage("snippet:Sig")->count, 1);
}
