// The command store: the integrations and scripts it lists with their state and source, what
// switching them does (the Trash, a reinstall under the entry's own name, the catalogue), and
// opening an item in the palette.
#include "app/Commands/CommandStore.h"

#include "app/Commands/CommandDirectory.h"
#include "app/Commands/ExampleCommands.h"
#include "app/App/WebFetch.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/extensions/ExtensionFixture.h"
#include "app/palette/PaletteFixture.h"
#include "core/commands/CommandRegistry.h"
#include "platform/fake/FakeTrash.h"
#include "platform/linux/FreedesktopTrash.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

namespace pelko {
namespace command_store_test {

// Script bytes: a shebang, a manifest comment line carrying the given JSON, and an echo body. Used
// both for files on disk and for a served download.
QByteArray script(const char* manifest)
{
    return QByteArray("#!/bin/sh\n# pelko: ") + manifest + "\necho hi\n";
}

// A fetch no store test may use: the scripts they install are file links.
class NoFetch final : public WebFetch {
public:
    // Any call fails the running test and never invokes the callback, so a store path that fetches
    // would also leave its waiter without an answer.
    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)>) override
    {
        ADD_FAILURE() << "fetched " << request.url.toString().toStdString();
    }
};

// Answers every link with one script, as a web server would.
class ServingFetch final : public WebFetch {
public:
    QByteArray body;
    std::vector<QUrl> asked;
    // Records each URL and answers at once, within get, with status 200 and the same body for
    // every request.
    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done) override
    {
        asked.push_back(request.url);
        done(WebFetchReply{.outcome = WebFetchReply::Outcome::answered, .status = 200, .body = body, .error = {}});
    }
};

// A store on an examples folder ("ports" and "projects"), a commands folder and a trash.
struct StoreWorld {
    test::TempDir root;
    // Declared after root, so root.file() is called on a constructed TempDir. The folders
    // themselves are created in the constructor.
    QString examples = root.file("examples");
    QString commands = root.file("commands");
    test::PaletteFixture palette;
    test::RecordingPanel panel;
    // The catalogue shares the palette prefs, and the registry is built on the commands folder.
    ExtensionCatalog catalogue{palette.prefs};
    CommandRegistry registry{commands};
    NoFetch fetch;
    FakeTrash fakeTrash;
    // Built in the constructor body, because they need the example files written and the palette
    // made first.
    std::unique_ptr<CommandDirectory> directory;
    std::unique_ptr<CommandStore> store;

    // A null trash falls back to fakeTrash; only the switching test passes a real freedesktop
    // trash.
    explicit StoreWorld(Trash* trash = nullptr)
    {
        QDir().mkpath(examples);
        QDir().mkpath(commands);
        test::writeFile(examples + "/ports", script(R"({"name":"Listening Ports","keyword":"ports","requires":["ss"]})"));
        test::writeFile(examples + "/projects", script(R"({"name":"Projects","icon":"folder"})"));
        // The directory lists the examples folder and is given no online catalogue file.
        directory = std::make_unique<CommandDirectory>(examples, std::nullopt, palette.prefs, palette.clock);
        // make() runs before the store is built, so palette.model exists for both the panel and
        // the Context's model reference.
        palette.make();
        panel.model = palette.model.get();
        // The registry is passed as a lambda that returns &registry each time it is called.
        store = std::make_unique<CommandStore>(CommandStore::Context{.catalogue = catalogue,
                                                                     .registry = [this] { return &registry; },
                                                                     .directory = *directory,
                                                                     .commandsFolder = commands,
                                                                     .trash = trash ? *trash : fakeTrash,
                                                                     .prefs = palette.prefs,
                                                                     .fetch = fetch,
                                                                     .builtinCache = &palette.cache,
                                                                     .model = *palette.model,
                                                                     .panel = panel});
    }
    // Writes the file with owner read, write and execute only, then reloads the registry so the
    // store lists the script straight away.
    void put(const QString& name, const QByteArray& bytes)
    {
        test::writeFile(commands + QLatin1Char('/') + name, bytes);
        QFile::setPermissions(commands + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        registry.reload();
    }
    // Linear search by id, returning nullopt when nothing matches. Callers that expect a hit
    // dereference the result directly.
    std::optional<StoreItem> item(const std::vector<StoreItem>& items, const QString& id) const
    {
        for (const StoreItem& i : items)
            if (i.id == id)
                return i;
        return std::nullopt;
    }
    // setEnabled answers through a callback that may fire later. The nested optional separates "no
    // answer yet" (outer empty) from "answered without a message" (inner empty). If waitUntil
    // times out, the result is nullopt, just as for a silent answer.
    std::optional<QString> switchTo(const StoreItem& item, bool on)
    {
        std::optional<std::optional<QString>> message;
        store->setEnabled(item, on, [&](std::optional<QString> m) { message = std::move(m); });
        EXPECT_TRUE(test::waitUntil([&] { return message.has_value(); }));
        return message.value_or(std::nullopt);
    }
};

TEST(CommandStore, ListsTheIntegrationsAndEachScriptOnceWithItsSource)
{
    StoreWorld w;
    // Before anything is installed nothing is on; the total counts the integrations plus the two
    // example scripts.
    EXPECT_EQ(w.store->enabledCount(), (std::pair<int, int>{0, 31})); // 29 integrations, 2 examples

    StoreWorld empty;
    QFile::remove(empty.examples + "/ports");
    QFile::remove(empty.examples + "/projects");
    // A directory with neither an examples folder nor a catalogue adds no scripts, leaving only
    // the integrations in the total.
    CommandDirectory none(std::nullopt, std::nullopt, empty.palette.prefs, empty.palette.clock);
    CommandStore bare({.catalogue = empty.catalogue, .registry = [&] { return &empty.registry; }, .directory = none,
                       .commandsFolder = empty.commands, .trash = empty.fakeTrash, .prefs = empty.palette.prefs,
                       .fetch = empty.fetch, .builtinCache = nullptr, .model = *empty.palette.model, .panel = empty.panel});
    EXPECT_EQ(bare.enabledCount(), (std::pair<int, int>{0, 29}));
    // Marking an integration installed in the catalogue is reflected in the count at once, without
    // any reload.
    empty.catalogue.setInstalled(PelkoExtension::gif, true);
    EXPECT_EQ(bare.enabledCount(), (std::pair<int, int>{1, 29}));

    // "ports" is in the folder and in the directory: one directory item, on. "mine" is the
    // user's own.
    w.put("ports", script(R"({"name":"Listening Ports"})"));
    w.put("mine", script(R"({"name":"Mine","icon":"/usr/share/icons/mine.png","subtitle":"My own"})"));
    const std::vector<StoreItem> scripts = w.store->scripts();
    // Three items: the two examples in order, then the local "mine".
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_EQ(scripts[0].title, QStringLiteral("Listening Ports"));
    EXPECT_EQ(scripts[0].kind, StoreItem::Kind::script);
    EXPECT_TRUE(scripts[0].enabled);
    EXPECT_EQ(scripts[0].requirements, QStringList{"ss"});
    EXPECT_EQ(scripts[0].source, QStringLiteral("Included with Pelko"));
    EXPECT_FALSE(scripts[1].enabled);
    EXPECT_EQ(scripts[1].symbol, QStringLiteral("folder"));
    EXPECT_EQ(scripts[2].id, QStringLiteral("local:mine"));
    EXPECT_TRUE(scripts[2].enabled);
    EXPECT_EQ(scripts[2].symbol, QStringLiteral("terminal")); // a file icon is not a symbol
    EXPECT_EQ(scripts[2].source, QStringLiteral("In your commands folder"));
    // Two on (ports and mine) out of the integrations plus three scripts.
    EXPECT_EQ(w.store->enabledCount(), (std::pair<int, int>{2, 32}));

    const std::vector<StoreItem> integrations = w.store->integrations();
    ASSERT_EQ(integrations.size(), 29u);
    EXPECT_EQ(integrations[0].id, QStringLiteral("integration:homebrew"));
    EXPECT_EQ(integrations[0].category, StoreCategory::developer);
    EXPECT_EQ(integrations[0].keyword, QStringLiteral("brew"));
    EXPECT_EQ(integrations[9].category, StoreCategory::media); // gif

    // Equal by id and state alone.
    StoreItem renamed = integrations[0];
    renamed.title = QStringLiteral("Something else");
    EXPECT_EQ(renamed, integrations[0]);
    renamed.enabled = true;
    EXPECT_NE(renamed, integrations[0]);
}

TEST(CommandStore, AnOnlineEntryShowsItsLinksHost)
{
    StoreWorld w;
    // A one-entry online catalogue. With the examples folder also given, the two examples come
    // first and the online entry third.
    test::writeFile(w.root.file("command-directory.json"),
                    R"([{"name":"Weather","file":"weather","url":"https://scripts.example.org/c/weather"}])");
    CommandDirectory online(w.examples, w.root.file("command-directory.json"), w.palette.prefs, w.palette.clock);
    CommandStore store({.catalogue = w.catalogue, .registry = [&] { return &w.registry; }, .directory = online,
                        .commandsFolder = w.commands, .trash = w.fakeTrash, .prefs = w.palette.prefs, .fetch = w.fetch,
                        .builtinCache = nullptr, .model = *w.palette.model, .panel = w.panel});
    const std::vector<StoreItem> scripts = store.scripts();
    ASSERT_EQ(scripts.size(), 3u); // the examples first
    EXPECT_EQ(scripts[2].title, QStringLiteral("Weather"));
    // The source is the link's host, and the id is "script:" followed by the full URL.
    EXPECT_EQ(scripts[2].source, QStringLiteral("scripts.example.org"));
    EXPECT_EQ(scripts[2].id, QStringLiteral("script:https://scripts.example.org/c/weather"));
}

TEST(CommandStore, SwitchingAnExampleOffTrashesItKeepsItOffAndOnInstallsItUnderItsOwnName)
{
    // Needs the trash-list tool. The data home points at a temp folder so that trashed files land
    // there.
    PELKO_REQUIRE_TOOL("trash-list");
    test::TempDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    FreedesktopTrash trash;
    StoreWorld w(&trash);
    // Installed as the launch installs the examples.
    ExampleCommands::update(w.commands, w.examples, w.palette.prefs);
    w.registry.reload();
    // A directory example's id is "script:" plus the file URL of its copy in the examples folder.
    const std::optional<StoreItem> ports = w.item(w.store->scripts(), QStringLiteral("script:") + QUrl::fromLocalFile(w.examples + "/ports").toString());
    ASSERT_TRUE(ports);
    ASSERT_TRUE(ports->enabled);

    EXPECT_EQ(w.switchTo(*ports, false), QStringLiteral("Moved “Listening Ports” to the Trash."));
    EXPECT_FALSE(QFile::exists(w.commands + "/ports"));
    QProcess list;
    list.start(QStringLiteral("trash-list"), {});
    ASSERT_TRUE(list.waitForFinished(20000));
    // The trashed path appears in trash-list output, showing the file was moved to the trash
    // rather than deleted.
    EXPECT_TRUE(list.readAllStandardOutput().contains(QFile::encodeName(w.commands + "/ports")));
    EXPECT_FALSE(w.item(w.store->scripts(), ports->id)->enabled);

    // The next launch's pass leaves it removed.
    ExampleCommands::update(w.commands, w.examples, w.palette.prefs);
    EXPECT_FALSE(QFile::exists(w.commands + "/ports"));

    // Switched on, it is installed again under the entry's file name, and shows as on.
    const StoreItem off = *w.item(w.store->scripts(), ports->id);
    EXPECT_EQ(w.switchTo(off, true), QStringLiteral("Installed “Listening Ports”. Type its name to run it."));
    EXPECT_TRUE(QFile::exists(w.commands + "/ports"));
    EXPECT_TRUE(w.item(w.store->scripts(), ports->id)->enabled);
    // Switching back on also removes the name from the removedExampleCommands preference list.
    EXPECT_FALSE(w.palette.prefs.stringListValue(QStringLiteral("removedExampleCommands")).value_or(QStringList()).contains("ports"));
}

TEST(CommandStore, AnEntryWhoseFileDiffersFromItsLinkIsInstalledAndFoundUnderItsFile)
{
    StoreWorld w;
    // The entry's file has a subfolder, and its last part differs from the file name at the end of
    // the link.
    test::writeFile(w.root.file("command-directory.json"),
                    R"([{"name":"Weather","file":"scripts/weather","url":"https://scripts.example.org/dl/download-1.sh"}])");
    CommandDirectory online(std::nullopt, w.root.file("command-directory.json"), w.palette.prefs, w.palette.clock);
    ServingFetch fetch;
    fetch.body = script(R"({"name":"Weather"})");
    CommandStore store({.catalogue = w.catalogue, .registry = [&] { return &w.registry; }, .directory = online,
                        .commandsFolder = w.commands, .trash = w.fakeTrash, .prefs = w.palette.prefs, .fetch = fetch,
                        .builtinCache = nullptr, .model = *w.palette.model, .panel = w.panel});
    // Without an examples folder, the online entry is the only script.
    ASSERT_EQ(store.scripts().size(), 1u);
    const StoreItem weather = store.scripts()[0];
    EXPECT_FALSE(weather.enabled);

    std::optional<std::optional<QString>> message;
    store.setEnabled(weather, true, [&](std::optional<QString> m) { message = std::move(m); });
    ASSERT_TRUE(test::waitUntil([&] { return message.has_value(); }));
    EXPECT_EQ(*message, QStringLiteral("Installed “Weather”. Type its name to run it."));
    // The install is named after the last part of the entry's file, not after the link's file
    // name.
    EXPECT_TRUE(QFile::exists(w.commands + "/weather"));
    EXPECT_FALSE(QFile::exists(w.commands + "/download-1.sh"));
    EXPECT_TRUE(store.scripts()[0].enabled);
    // A second install finds the script where the first put it.
    message.reset();
    // Installing again while the file is present answers with a message containing "already
    // exists".
    store.setEnabled(store.scripts()[0], true, [&](std::optional<QString> m) { message = std::move(m); });
    ASSERT_TRUE(test::waitUntil([&] { return message.has_value(); }));
    EXPECT_TRUE(message->value_or(QString()).contains(QStringLiteral("already exists")));

    // Removed by hand meanwhile: switching off moves nothing and claims nothing.
    QFile::remove(w.commands + "/weather");
    w.registry.reload();
    message.reset();
    store.setEnabled(weather, false, [&](std::optional<QString> m) { message = std::move(m); });
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, std::nullopt);
    EXPECT_TRUE(w.fakeTrash.moveRequests.empty());
}

TEST(CommandStore, ARefusedTrashKeepsTheScriptAndSaysWhy)
{
    StoreWorld w;
    w.put("mine", script(R"({"name":"Mine"})"));
    // The fake trash refuses this one path with the given message.
    w.fakeTrash.refuse(w.commands + "/mine", QStringLiteral("The volume has no trash folder."));
    const StoreItem mine = *w.item(w.store->scripts(), QStringLiteral("local:mine"));
    EXPECT_EQ(w.switchTo(mine, false), QStringLiteral("The volume has no trash folder."));
    EXPECT_TRUE(QFile::exists(w.commands + "/mine"));
    EXPECT_EQ(w.switchTo(mine, true), std::nullopt); // switching a local script on does nothing
    // A name that leaves the folder is never handed to the trash.
    EXPECT_EQ(w.store->remove(QStringLiteral("../examples/ports")), std::nullopt);
    EXPECT_EQ(w.fakeTrash.moveRequests.size(), 1u);
}

TEST(CommandStore, OpeningShowsTheExtensionTheKeywordOrTheCommandsMode)
{
    StoreWorld w;
    w.put("say", script(R"({"name":"Say","mode":"action","keyword":"say"})"));
    w.put("plain", script(R"({"name":"Plain Action","mode":"action"})"));
    w.put("list", script(R"({"name":"Lister"})"));
    const std::vector<StoreItem> scripts = w.store->scripts();
    w.panel.model = nullptr;
    w.store->open(*w.item(scripts, QStringLiteral("local:say")));
    w.store->open(*w.item(scripts, QStringLiteral("local:plain")));
    w.store->open(*w.item(scripts, QStringLiteral("local:list")));
    w.store->open(*w.item(scripts, QStringLiteral("script:") + QUrl::fromLocalFile(w.examples + "/projects").toString()));
    w.store->open(w.store->integrations()[0]);
    // Five opens but four shows, because the projects example is not installed.
    ASSERT_EQ(w.panel.shown.size(), 4u); // the uninstalled example shows nothing
    // A keyword opens root with the keyword as query; an action without a keyword opens root with
    // its name. A list command opens its command mode, and an integration opens its native
    // commands mode.
    EXPECT_EQ(w.panel.shown[0].first.kind(), PaletteMode::root);
    EXPECT_EQ(w.panel.shown[0].second, QStringLiteral("say"));
    EXPECT_EQ(w.panel.shown[1].second, QStringLiteral("Plain Action"));
    EXPECT_EQ(w.panel.shown[2].first.kind(), PaletteMode::command);
    EXPECT_EQ(w.panel.shown[3].first, PaletteMode::nativeCommandsFor("homebrew"));
}

TEST(StoreItems, TheGridFiltersByCategoryThenStateThenQuery)
{
    // A local item whose id and title are both the title; only keyword, detail, category and state
    // vary.
    const auto make = [](const char* title, std::optional<QString> keyword, const char* detail, StoreCategory category,
                         bool enabled) {
        return StoreItem{.kind = StoreItem::Kind::local, .id = QString::fromUtf8(title), .title = QString::fromUtf8(title),
                         .detail = QString::fromUtf8(detail), .keyword = std::move(keyword), .symbol = "terminal",
                         .category = category, .enabled = enabled};
    };
    const std::vector<StoreItem> items{
        make("GIF Search", QStringLiteral("gif"), "Find reaction GIFs.", StoreCategory::media, true),
        make("Mailer", QStringLiteral("mail"), "Reads your Inbox.", StoreCategory::work, false),
        make("Hammer", QStringLiteral("xq"), "", StoreCategory::developer, false),
        make("Lister", std::nullopt, "", StoreCategory::scripts, false),
        make("Runner", std::nullopt, "", StoreCategory::scripts, true),
    };
    struct Case {
        const char* query;
        StoreFilter filter;
        std::optional<StoreCategory> category;
        QStringList expected;
    };
    // Queries are trimmed and matched without regard to case against the title, the start of the
    // keyword, the detail and the category title. The category and state filters apply before the
    // query.
    const Case cases[] = {
        {"GI", StoreFilter::all, std::nullopt, {"GIF Search"}},
        {" \tGi\t", StoreFilter::all, std::nullopt, {"GIF Search"}},
        {"XQ", StoreFilter::all, std::nullopt, {"Hammer"}},     // the keyword's start only
        {"q", StoreFilter::all, std::nullopt, {}},              // inside a keyword is not enough
        {"inbox", StoreFilter::all, std::nullopt, {"Mailer"}},  // the description, any case
        {"dev", StoreFilter::all, std::nullopt, {"Hammer"}},    // the category's title
        {" \t ", StoreFilter::all, std::nullopt, {"GIF Search", "Mailer", "Hammer", "Lister", "Runner"}},
        {"", StoreFilter::available, StoreCategory::scripts, {"Lister"}},
        {"", StoreFilter::enabled, std::nullopt, {"GIF Search", "Runner"}},
        {"gif", StoreFilter::enabled, StoreCategory::scripts, {}}, // category and state come first
        {"zzzz", StoreFilter::all, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        QStringList titles;
        // Titles are compared in order, so filtering must keep the input order.
        for (const StoreItem& kept : StoreItems::filtered(items, QString::fromUtf8(c.query), c.filter, c.category))
            titles << kept.title;
        EXPECT_EQ(titles, c.expected);
    }
    // Raw values must match exactly, case included: filter values are lowercase and category
    // values are capitalised.
    EXPECT_EQ(StoreFilters::fromRawValue(u"available"), StoreFilter::available);
    EXPECT_EQ(StoreFilters::fromRawValue(u"Available"), std::nullopt);
    EXPECT_EQ(StoreCategories::fromRawValue(u"Design"), StoreCategory::design);
    EXPECT_EQ(StoreCategories::fromRawValue(u"design"), std::nullopt);
}

} // namespace command_store_test
} // namespace pelko
