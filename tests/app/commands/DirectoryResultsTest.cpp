// The directory mode's rows: what an extension's and an entry's row say and how the query picks
// and orders them, what their actions do (switching, installing, revealing, removing, viewing the
// source), and the refresh the mode waits for when the directory is stale.
#include "app/Commands/DirectoryResults.h"

#include "app/App/WebFetch.h"
#include "app/Commands/CommandDirectory.h"
#include "app/Commands/CommandStore.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "app/palette/PaletteFixture.h"
#include "core/commands/CommandRegistry.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeTrash.h"
#include "support/FakeDesktop.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace pelko {
namespace directory_results_test {

// Tests the directory mode's rows and the refresh behind them. DirectoryWorld builds temporary
// examples and commands folders, a directory cache with three online entries, and a palette model
// whose sources send the directory mode's rows to DirectoryResults. CommandStore and
// DirectoryResults share that world's catalogue, registry, directory, model and panel, so an
// action on one row shows up in the next rows the tests read. HeldFetch keeps each index request
// until the test answers it, and RecordingPanel counts what the rows ask of the panel.
// RefreshingWorld adds a DirectoryRemoteList and a RemoteListProvider, so the model waits for a
// refresh when the directory is stale.
QByteArray script(const char* manifest)
{
    // The manifest goes on a "# pelko:" comment line after the shebang, and the body just prints,
    // so the directory and registry read only the manifest.
    return QByteArray("#!/bin/sh\n# pelko: ") + manifest + "\necho hi\n";
}

// Holds every index fetch until the test answers it.
class HeldFetch final : public WebFetch {
public:
    // Nothing is answered here: the URL is logged and the callback is parked, so a test can check
    // how many requests are outstanding before it answers any of them.
    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done) override
    {
        asked.push_back(request.url);
        pending.push_back(std::move(done));
    }
    // Answers the oldest pending request first. The reply's outcome is always "answered", so a
    // status of 500 reaches the code as an HTTP answer and not as a transport error. The ASSERT
    // only returns from this void function when nothing is pending.
    void answer(int status, const QByteArray& body = {})
    {
        ASSERT_FALSE(pending.empty());
        // The callback is taken out and erased before it runs, so a callback that issues a new get
        // appends to a queue that no longer holds it.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(WebFetchReply{.outcome = WebFetchReply::Outcome::answered, .status = status, .body = body, .error = {}});
    }
    // asked keeps every request ever made and is what the tests count; pending holds only the
    // unanswered ones.
    std::vector<QUrl> asked;
    std::vector<std::function<void(const WebFetchReply&)>> pending;
};

// The panel the rows talk to: it records what it was asked and shows a mode through the model.
class RecordingPanel final : public PanelHost {
public:
    // Stays null until the world sets it; until then show only records.
    PaletteModel* model = nullptr;
    std::vector<std::pair<PaletteMode, QString>> shown;
    int hides = 0;
    int settingsOpened = 0;

    bool isVisible() const override { return true; }
    // Records the call and also enters the mode in the model, so tests can check both the request
    // and the model's resulting mode and query.
    void show(const PaletteMode& mode, const QString& query) override
    {
        shown.emplace_back(mode, query);
        if (model)
            model->enter(mode, query);
    }
    void hide() override { ++hides; }
    bool canPaste() const override { return false; }
    void pasteIntoPreviousApp() override {}
    void toggleQuickLook(const QString&) override {}
    // Any message containing "trash" gets an "Open Trash" action, which is how the trash refusal
    // test finds a status action; any other message gets none.
    std::optional<StatusAction> fix(const QString& message) override
    {
        if (message.contains(QLatin1String("trash")))
            return StatusAction{QStringLiteral("Open Trash"), [] {}};
        return std::nullopt;
    }
    void openSettings() override { ++settingsOpened; }
    double spareWidth() const override { return 400; }
};

// The palette sources of a model that has only the directory mode, listed and refreshed as the
// app's search sources do it.
class DirectoryModeSources final : public NoPaletteSources {
public:
    DirectoryResults* results = nullptr;
    RemoteListProvider* remote = nullptr;
    ExtensionCatalog* catalogue = nullptr;

    // Only the directory mode gets rows, and only once results is set; every other mode lists
    // nothing.
    ModeListing modeRows(const PaletteMode& mode, const QString& query) override
    {
        return mode.kind() == PaletteMode::directory && results ? results->listing(query) : ModeListing{};
    }
    // The remote source exists only in RefreshingWorld, where remote is set, so a plain
    // DirectoryWorld has no asynchronous source.
    bool provides(AsyncSource source) const override { return remote && source == AsyncSource::remote; }
    // Reports pending when no provider is plugged in; otherwise it defers to the provider.
    bool remoteListPending(const PaletteMode& mode) override { return !remote || remote->pending(mode); }
    AsyncAnswer search(AsyncSource, const PaletteMode& mode, const QString& query, const CancellationToken& token) override
    {
        // Dereferences remote without a check; it is reached only for the source that provides()
        // accepted.
        return remote->search(mode, query, token);
    }
    std::optional<InstalledExtension> installedExtension(const QString& rawValue) override
    {
        // An unknown raw value or an extension that is off both give nullopt; an installed one
        // gives its title and no second value.
        const std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue);
        if (!extension || !catalogue->isInstalled(*extension))
            return std::nullopt;
        return InstalledExtension{PelkoExtensions::title(*extension), std::nullopt};
    }
};

// RefreshingWorld stores this as the index preference, so each refresh request goes to it.
const QString kIndex = QStringLiteral("https://scripts.example.org/directory/index.json");

// Three shipped examples, two online entries of one name and one more, a commands folder with
// "ports" installed, and the rows on top of a palette model.
struct DirectoryWorld {
    // Members initialize in declaration order, so root must come before examples and commands,
    // whose paths are built from it.
    test::TempDir root;
    QString examples = root.file("examples");
    QString commands = root.file("commands");
    Preferences prefs;
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    BuiltinCommandsCache cache;
    AppStores stores = AppStores::open(QStringLiteral(":memory:"), true, prefs, clock);
    DirectoryModeSources sources;
    test::FakePanel modelPanel;
    RecordingPanel panel;
    testing::FakeDesktop desktop;
    FakeProcessRunner runner;
    FakeTrash trash;
    HeldFetch fetch;
    ExtensionCatalog catalogue{prefs};
    // The registry reads the commands folder, so it is declared after commands; put() reloads it
    // after each write.
    CommandRegistry registry{commands};
    // These four are built in the constructor body because each one needs the ones before it: the
    // store takes *directory and *model, and results takes *store.
    std::unique_ptr<CommandDirectory> directory;
    std::unique_ptr<PaletteModel> model;
    std::unique_ptr<CommandStore> store;
    std::unique_ptr<DirectoryResults> results;

    // Writes three examples (ports needs ss and awk, projects has an icon and subtitle, uptime
    // needs nothing), then a cache with two "Weather" entries from different hosts and one brewery
    // entry, then installs ports so exactly one script starts out installed.
    DirectoryWorld()
    {
        QDir().mkpath(examples);
        QDir().mkpath(commands);
        test::writeFile(examples + "/ports",
                        script(R"({"name":"Listening Ports","keyword":"ports","requires":["ss","awk"]})"));
        test::writeFile(examples + "/projects",
                        script(R"({"name":"Projects","icon":"folder","subtitle":"Open a project folder"})"));
        test::writeFile(examples + "/uptime", script(R"({"name":"Uptime","requires":[]})"));
        test::writeFile(root.file("cache.json"), R"([
            {"name":"Weather","file":"weather","url":"https://scripts.example.org/weather","subtitle":"Forecast for your city","keyword":"wx"},
            {"name":"Weather","file":"weather-metric","url":"https://mirror.example.net/weather"},
            {"name":"Brewery Finder","file":"brewery","url":"https://scripts.example.org/brewery","icon":"mug"}])");
        directory = std::make_unique<CommandDirectory>(examples, root.file("cache.json"), prefs, clock);
        // The installed copy's manifest has only a name, yet the ports row later shows the
        // example's keyword and requirements, so the row text comes from the directory entry and
        // not from the installed file.
        put("ports", script(R"({"name":"Listening Ports"})"));
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = nullptr,
            .usage = stores.usage.get(), .learning = stores.learning.get(),
            .customizations = stores.customizations.get(), .screenUsage = stores.screenUsage.get(),
            .builtinCache = &cache, .sources = &sources, .panel = &modelPanel});
        // Without this link the panel's show would only be recorded, and tests that check the
        // model's mode after an action would see no change.
        panel.model = model.get();
        store = std::make_unique<CommandStore>(CommandStore::Context{.catalogue = catalogue,
                                                                     .registry = [this] { return &registry; },
                                                                     .directory = *directory,
                                                                     .commandsFolder = commands,
                                                                     .trash = trash,
                                                                     .prefs = prefs,
                                                                     .fetch = fetch,
                                                                     .builtinCache = &cache,
                                                                     .model = *model,
                                                                     .panel = panel});
        results = std::make_unique<DirectoryResults>(DirectoryResults::Context{.catalogue = catalogue,
                                                                               .registry = [this] { return &registry; },
                                                                               .directory = *directory,
                                                                               .store = *store,
                                                                               .commandsFolder = commands,
                                                                               .prefs = prefs,
                                                                               .clock = clock,
                                                                               .model = *model,
                                                                               .panel = panel,
                                                                               .desktop = desktop,
                                                                               .runner = runner});
        sources.results = results.get();
        sources.catalogue = &catalogue;
    }
    // Writes the script with owner read, write and execute (0700) and reloads the registry, so the
    // rows see it as installed at once.
    void put(const QString& name, const QByteArray& bytes)
    {
        test::writeFile(commands + QLatin1Char('/') + name, bytes);
        QFile::setPermissions(commands + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        registry.reload();
    }
    QString exampleId(const QString& name) const
    {
        return QStringLiteral("directory:") + QUrl::fromLocalFile(examples + QLatin1Char('/') + name).toString(QUrl::FullyEncoded);
    }
    // Runs a fresh query each time and returns nullopt when the id is not listed; tests
    // dereference the result, assuming the row is there.
    std::optional<ResultItem> row(const QString& id, const QString& query = {}) const
    {
        for (const ResultItem& r : results->results(query))
            if (r.id == id)
                return r;
        return std::nullopt;
    }
    // The pointer points into the row's own vector, so it is valid only while that row lives.
    static const ExtraAction* extra(const ResultItem& row, const QString& id)
    {
        for (const ExtraAction& action : row.extraActions)
            if (action.id == id)
                return &action;
        return nullptr;
    }
};

// Builds ids in the allCases order, which is the order an empty query lists integrations.
std::vector<QString> integrationIds()
{
    std::vector<QString> ids;
    for (PelkoExtension extension : PelkoExtensions::allCases())
        ids.push_back(QStringLiteral("directory:integration:") + PelkoExtensions::rawValue(extension));
    return ids;
}

// An empty or blank query lists all 29 integrations, then the three examples in file order, then
// the three online entries in cache order: 35 rows, with no status line.
TEST(DirectoryResults, AnEmptyQueryListsEveryIntegrationThenEveryEntryUnsorted)
{
    DirectoryWorld w;
    std::vector<QString> expected = integrationIds();
    // Pins the integration count, which the 35 and 33 row totals in the refresh test also depend
    // on.
    ASSERT_EQ(expected.size(), 29u);
    for (const char* name : {"ports", "projects", "uptime"})
        expected.push_back(w.exampleId(QString::fromLatin1(name)));
    for (const char* url : {"https://scripts.example.org/weather", "https://mirror.example.net/weather",
                            "https://scripts.example.org/brewery"})
        expected.push_back(QStringLiteral("directory:") + QString::fromLatin1(url));
    // Spaces and tabs are trimmed, so these blank queries list the same rows as the empty one.
    for (const char* query : {"", "   ", " \t "}) {
        SCOPED_TRACE(query);
        const ModeListing listing = w.results->listing(QString::fromLatin1(query));
        EXPECT_EQ(test::ids(listing.rows), expected);
        EXPECT_EQ(listing.status, std::nullopt);
    }
}

// A query is trimmed and then matched against titles, keyword starts and integration descriptions.
// Only title matches carry highlights, and a query that matches nothing gets the status "No
// command matches.".
TEST(DirectoryResults, AQueryPicksAndOrdersRowsByTheirMatch)
{
    DirectoryWorld w;
    const QString homebrew = QStringLiteral("directory:integration:homebrew");
    const QString brewery = QStringLiteral("directory:https://scripts.example.org/brewery");
    const QString weather = QStringLiteral("directory:https://scripts.example.org/weather");
    const QString mirror = QStringLiteral("directory:https://mirror.example.net/weather");
    struct Case {
        const char* what;
        const char* query;
        std::vector<QString> ids;
        bool highlighted;
    };
    // "\tbrew " trims to "brew", and the brewery entry outranks the homebrew integration although
    // entries are listed after integrations. "FAK" matches only the start of a keyword. "giphy"
    // finds gif only through its description, with no highlights. An entry's subtitle and keyword
    // are never searched. The two "Weather" titles score the same and keep cache order.
    const Case cases[] = {
        {"a title match, the better one first whatever its half", "\tbrew ", {brewery, homebrew}, true},
        {"only the start of a keyword, in lower case", "FAK", {QStringLiteral("directory:integration:testData")}, false},
        {"only the description, ignoring case", "giphy", {QStringLiteral("directory:integration:gif")}, false},
        {"an entry's subtitle does not list it", "Forecast", {}, false},
        {"an entry's keyword does not list it", "wx", {}, false},
        {"equal scores keep the directory's order", "weather", {weather, mirror}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ModeListing listing = w.results->listing(QString::fromLatin1(c.query));
        EXPECT_EQ(test::ids(listing.rows), c.ids);
        for (const ResultItem& row : listing.rows)
            EXPECT_EQ(!row.highlights.empty(), c.highlighted) << row.id.toStdString();
        EXPECT_EQ(listing.status, c.ids.empty() ? std::optional<QString>(QStringLiteral("No command matches.")) : std::nullopt);
    }

    // A line break is not trimmed away: it stays in the query, which then matches nothing.
    EXPECT_TRUE(w.results->results(QStringLiteral("brew\n")).empty());
    // The highlights are the title's matched characters.
    EXPECT_EQ(w.row(homebrew, QStringLiteral("brew"))->highlights, (std::vector<int>{4, 5, 6, 7}));
}

// Every integration's subtitle has four " · " parts ending in the source, and the test then
// follows gif through off and on. Off, return enables it and nothing runs after; on, return
// browses its commands and one extra action disables it.
TEST(DirectoryResults, AnIntegrationRowSaysWhatItIsAndWhetherItIsOn)
{
    DirectoryWorld w;
    for (const ResultItem& row : w.results->results(QString())) {
        if (!row.id.startsWith(QLatin1String("directory:integration:")))
            continue;
        // Description, shelf, keyword and source, always all four.
        EXPECT_EQ(row.subtitle->split(QStringLiteral(" · ")).size(), 4) << row.subtitle->toStdString();
        EXPECT_TRUE(row.subtitle->endsWith(QStringLiteral(" · Included with Pelko"))) << row.id.toStdString();
    }
    const QString id = QStringLiteral("directory:integration:gif");
    const ResultItem off = *w.row(id);
    EXPECT_EQ(off.title, QStringLiteral("GIF Search"));
    EXPECT_EQ(off.subtitle, QStringLiteral("Find reaction GIFs on GIPHY. · Media · keyword gif · Included with Pelko"));
    EXPECT_EQ(off.icon, ItemIcon::symbol(QStringLiteral("photo.on.rectangle.angled")));
    EXPECT_EQ(off.accessory, QStringLiteral("Enable"));
    EXPECT_EQ(off.primaryLabel, QStringLiteral("Enable"));
    EXPECT_EQ(off.alternateLabel, QStringLiteral("Open Settings"));
    EXPECT_TRUE(off.extraActions.empty());
    EXPECT_EQ(off.afterRun, ResultItem::AfterRun::nothing);
    EXPECT_EQ(off.usageKey, std::nullopt);

    // The row is read again afterwards, so rows reflect the catalogue on each query and are not
    // cached.
    w.catalogue.setInstalled(PelkoExtension::gif, true);
    const ResultItem on = *w.row(id);
    EXPECT_EQ(on.accessory, QStringLiteral("Enabled"));
    EXPECT_EQ(on.primaryLabel, QStringLiteral("Browse Commands"));
    ASSERT_EQ(on.extraActions.size(), 1u);
    EXPECT_EQ(on.extraActions[0].id, QStringLiteral("disable"));
    EXPECT_EQ(on.extraActions[0].title, QStringLiteral("Disable Commands"));
    EXPECT_EQ(on.extraActions[0].subtitle, QStringLiteral("Remove from the palette"));
    EXPECT_EQ(on.extraActions[0].symbol, QStringLiteral("minus.circle"));
}

// A script row's subtitle joins its subtitle, its keyword, a "Needs" list and its source. Examples
// say "Included with Pelko · available offline", and online entries name their URL's host. The
// icon falls back to "terminal". Only ports, installed by the world, shows Installed, Reveal
// Script and a remove action.
TEST(DirectoryResults, AScriptRowSaysWhereItComesFromWhatItNeedsAndWhetherItIsInstalled)
{
    DirectoryWorld w;
    struct Case {
        QString id;
        std::optional<QString> subtitle;
        QString symbol;
        bool installed;
    };
    // Uptime's empty requires list adds no "Needs" part, and brewery, with no subtitle or keyword,
    // is left with just the host.
    const Case cases[] = {
        {w.exampleId("ports"), QStringLiteral("keyword ports · Needs ss, awk · Included with Pelko · available offline"),
         QStringLiteral("terminal"), true},
        {w.exampleId("projects"), QStringLiteral("Open a project folder · Included with Pelko · available offline"),
         QStringLiteral("folder"), false},
        {w.exampleId("uptime"), QStringLiteral("Included with Pelko · available offline"), QStringLiteral("terminal"), false},
        {QStringLiteral("directory:https://scripts.example.org/weather"),
         QStringLiteral("Forecast for your city · keyword wx · scripts.example.org"), QStringLiteral("terminal"), false},
        {QStringLiteral("directory:https://scripts.example.org/brewery"), QStringLiteral("scripts.example.org"),
         QStringLiteral("mug"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const std::optional<ResultItem> row = w.row(c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->subtitle, c.subtitle);
        EXPECT_EQ(row->icon, ItemIcon::symbol(c.symbol));
        EXPECT_EQ(row->accessory, c.installed ? QStringLiteral("Installed") : QStringLiteral("Install"));
        EXPECT_EQ(row->primaryLabel, c.installed ? QStringLiteral("Reveal Script") : QStringLiteral("Install"));
        EXPECT_EQ(row->alternateLabel, QStringLiteral("View source"));
        ASSERT_EQ(row->extraActions.size(), c.installed ? 1u : 0u);
        if (c.installed) {
            EXPECT_EQ(row->extraActions[0].id, QStringLiteral("remove"));
            EXPECT_EQ(row->extraActions[0].title, QStringLiteral("Remove Script"));
            EXPECT_EQ(row->extraActions[0].subtitle, QStringLiteral("Moves it to the Trash"));
            EXPECT_EQ(row->extraActions[0].symbol, QStringLiteral("trash"));
        }
    }
    // A link that does not parse names no source.
    const ResultItem broken = w.results->scriptRow(
        DirectoryEntry{.name = "Broken", .file = "broken", .url = "https://exa mple.org/broken"}, false);
    EXPECT_EQ(broken.subtitle, std::nullopt);
}

// Ports is installed, so return reveals the installed file through the desktop, leaves its bytes
// unchanged and sets no status.
TEST(DirectoryResults, ReturnOnAnInstalledScriptRevealsItInsteadOfInstallingIt)
{
    DirectoryWorld w;
    const QByteArray before = test::readFile(w.commands + "/ports");
    w.row(w.exampleId("ports"))->action();
    EXPECT_EQ(w.desktop.calls, QStringList{"reveal " + w.commands + "/ports"});
    EXPECT_EQ(test::readFile(w.commands + "/ports"), before);
    EXPECT_EQ(w.model->statusMessage(), std::nullopt);
}

// Installing an example copies it locally, so no web request is made. The install finishes
// asynchronously, shows the root palette with an empty query and a status line, and the row flips
// to Installed.
TEST(DirectoryResults, ReturnInstallsAnExampleAndSaysHowToRunIt)
{
    DirectoryWorld w;
    w.row(w.exampleId("projects"))->action();
    ASSERT_TRUE(test::waitUntil([&] { return w.model->statusMessage().has_value(); }));
    EXPECT_EQ(w.model->statusMessage(), QStringLiteral("Installed “Projects”. Type its name to run it."));
    ASSERT_EQ(w.panel.shown.size(), 1u);
    EXPECT_EQ(w.panel.shown[0], (std::pair<PaletteMode, QString>{PaletteMode::root, QString()}));
    EXPECT_TRUE(QFile::exists(w.commands + "/projects"));
    EXPECT_EQ(w.row(w.exampleId("projects"))->accessory, QStringLiteral("Installed"));
    EXPECT_TRUE(w.fetch.asked.empty());

    // A second install refuses to replace the file and says so on the same line.
    w.results->scriptRow(w.directory->entries()[1], false).action();
    // The second show marks the end of that install; its status reports the existing file and does
    // not overwrite it.
    ASSERT_TRUE(test::waitUntil([&] { return w.panel.shown.size() == 2; }));
    EXPECT_TRUE(w.model->statusMessage().value_or(QString()).contains(QStringLiteral("already exists")))
        << w.model->statusMessage().value_or(QString()).toStdString();
}

// Return on an integration that is off turns it on and opens its commands mode with an empty
// query; return again keeps it on. Its disable action turns it off and shows the directory with
// the query cleared. The alternate action sets the settings tab, hides the panel and opens
// settings.
TEST(DirectoryResults, AnIntegrationIsSwitchedOnAndOpenedOrOffAndTheDirectoryShownAgain)
{
    DirectoryWorld w;
    const QString id = QStringLiteral("directory:integration:homebrew");
    // The query "brew" is set so the cleared query after each switch can be seen.
    w.model->enter(PaletteMode::directory, QStringLiteral("brew"));
    w.row(id)->action();
    EXPECT_TRUE(w.catalogue.isInstalled(PelkoExtension::homebrew));
    EXPECT_EQ(w.model->mode(), PaletteMode::nativeCommandsFor(QStringLiteral("homebrew")));
    EXPECT_EQ(w.model->query(), QString());
    // Return on an extension that is on only opens it.
    w.row(id)->action();
    EXPECT_TRUE(w.catalogue.isInstalled(PelkoExtension::homebrew));

    w.model->enter(PaletteMode::directory, QStringLiteral("brew"));
    const ResultItem on = *w.row(id);
    ASSERT_NE(DirectoryWorld::extra(on, QStringLiteral("disable")), nullptr);
    DirectoryWorld::extra(on, QStringLiteral("disable"))->action();
    EXPECT_FALSE(w.catalogue.isInstalled(PelkoExtension::homebrew));
    EXPECT_EQ(w.model->mode(), PaletteMode::directory);
    EXPECT_EQ(w.model->query(), QString());

    // on was captured while the integration was on; its alternate action opens settings just as
    // the off row's does.
    on.alternateAction();
    EXPECT_EQ(w.prefs.stringValue(QStringLiteral("settingsTab")), QStringLiteral("commands"));
    EXPECT_EQ(w.panel.hides, 1);
    EXPECT_EQ(w.panel.settingsOpened, 1);
}

// When the trash refuses, the refusal becomes the status line with the panel's "Open Trash"
// action, the root palette is shown and ports stays installed. A second store and results built
// over an accepting trash then move the file and show the directory with an empty query.
TEST(DirectoryResults, RemovingAScriptShowsTheDirectoryAgainOrWhyTheTrashRefused)
{
    DirectoryWorld w;
    const ResultItem ports = *w.row(w.exampleId("ports"));
    w.trash.refuse(w.commands + "/ports", QStringLiteral("The volume has no trash folder."));
    DirectoryWorld::extra(ports, QStringLiteral("remove"))->action();
    EXPECT_EQ(w.model->statusMessage(), QStringLiteral("The volume has no trash folder."));
    ASSERT_TRUE(w.model->statusAction());
    EXPECT_EQ(w.model->statusAction()->title, QStringLiteral("Open Trash"));
    ASSERT_EQ(w.panel.shown.size(), 1u);
    EXPECT_EQ(w.panel.shown[0].first, PaletteMode::root);
    EXPECT_EQ(w.row(w.exampleId("ports"))->accessory, QStringLiteral("Installed"));

    FakeTrash accepting;
    // Everything but the trash is shared with the world, so the rows and status land in the same
    // model and panel.
    CommandStore store({.catalogue = w.catalogue, .registry = [&] { return &w.registry; }, .directory = *w.directory,
                        .commandsFolder = w.commands, .trash = accepting, .prefs = w.prefs, .fetch = w.fetch,
                        .builtinCache = nullptr, .model = *w.model, .panel = w.panel});
    DirectoryResults results({.catalogue = w.catalogue, .registry = [&] { return &w.registry; },
                              .directory = *w.directory, .store = store, .commandsFolder = w.commands, .prefs = w.prefs,
                              .clock = w.clock, .model = *w.model, .panel = w.panel, .desktop = w.desktop,
                              .runner = w.runner});
    // Entering root with "x" first makes the later switch to the directory with an empty query
    // observable.
    w.model->enter(PaletteMode::root, QStringLiteral("x"));
    // "listening" matches only the Listening Ports title, so the single row is the installed ports
    // script.
    const std::vector<ResultItem> rows = results.results(QStringLiteral("listening"));
    ASSERT_EQ(rows.size(), 1u);
    DirectoryWorld::extra(rows[0], QStringLiteral("remove"))->action();
    EXPECT_EQ(accepting.moveRequests, std::vector<QByteArray>{QFile::encodeName(w.commands + "/ports")});
    EXPECT_EQ(w.model->mode(), PaletteMode::directory);
    EXPECT_EQ(w.model->query(), QString());
}

// View source hides the panel and opens the entry's URL with a detached xdg-open. A URL with a
// space, an empty one or plain text starts no process, so the count stays at one.
TEST(DirectoryResults, ViewSourceHidesThePaletteAndOpensTheLinkUnlessItDoesNotParse)
{
    DirectoryWorld w;
    w.row(QStringLiteral("directory:https://scripts.example.org/weather"))->alternateAction();
    EXPECT_EQ(w.panel.hides, 1);
    ASSERT_EQ(w.runner.detachedCalls().size(), 1u);
    EXPECT_EQ(w.runner.detachedCalls()[0].program, QStringLiteral("xdg-open"));
    EXPECT_EQ(w.runner.detachedCalls()[0].arguments, QStringList{"https://scripts.example.org/weather"});

    for (const char* url : {"https://exa mple.org/broken", "", "no link at all"}) {
        SCOPED_TRACE(url);
        w.results->scriptRow(DirectoryEntry{.name = "Broken", .file = "broken", .url = QString::fromLatin1(url)}, false)
            .alternateAction();
        EXPECT_EQ(w.runner.detachedCalls().size(), 1u);
    }
}

// The directory mode with its refresh, as the app plugs it in.
struct RefreshingWorld : DirectoryWorld {
    DirectoryRemoteList list{{.results = *results, .directory = *directory, .fetch = fetch, .clock = clock}};
    RemoteListProvider provider{{.notes = nullptr, .directory = &list, .refresh = [this] { model->refresh(); }}};

    RefreshingWorld()
    {
        prefs.setString(QString::fromLatin1(CommandDirectory::kIndexURLPreference), kIndex);
        sources.remote = &provider;
    }
};

// Entering a stale directory lists the cached rows at once and starts one index fetch. A failure
// keeps the rows and offers Retry, which fetches whatever the age. A success replaces the online
// entries, and the mode then waits for nothing until the age limit passes.
TEST(DirectoryRemoteList, AStaleDirectoryRefreshesOnceAndShowsItsFailureWithRetry)
{
    RefreshingWorld w;
    w.model->enter(PaletteMode::directory, QString());
    // The rows the directory already has show at once.
    EXPECT_EQ(w.model->results().size(), 35u);
    ASSERT_TRUE(test::waitUntil([&] { return w.fetch.pending.size() == 1; }));
    w.fetch.answer(500);
    const QString unavailable = QString::fromLatin1(CommandDirectory::kOnlineUnavailable);
    ASSERT_TRUE(test::waitUntil([&] { return w.model->statusMessage() == unavailable; }));
    ASSERT_TRUE(w.model->statusAction());
    EXPECT_EQ(w.model->statusAction()->title, QStringLiteral("Retry"));
    EXPECT_EQ(w.model->results().size(), 35u);

    // Retry fetches again whatever the age; the index it gets replaces the online entries.
    w.model->statusAction()->run();
    ASSERT_TRUE(test::waitUntil([&] { return w.fetch.pending.size() == 1; }));
    EXPECT_EQ(w.fetch.asked.size(), 2u);
    w.fetch.answer(200, R"([{"name":"Moon Phase","file":"moon","url":"https://scripts.example.org/moon"}])");
    ASSERT_TRUE(test::waitUntil([&] {
        return !w.model->results().empty() && w.model->results().back().title == QStringLiteral("Moon Phase");
    }));
    // 29 integrations, 3 examples and the single new online entry give 33; the three old online
    // entries are gone.
    EXPECT_EQ(w.model->results().size(), 33u);
    EXPECT_EQ(w.model->statusMessage(), std::nullopt);

    // Fresh now: typing lists at once and the mode waits for no refresh.
    EXPECT_FALSE(w.provider.pending(PaletteMode::directory));
    w.model->setQuery(QStringLiteral("moon"));
    EXPECT_EQ(test::ids(w.model->results()), std::vector<QString>{"directory:https://scripts.example.org/moon"});
    // Still two requests: a fresh directory lists from memory and does not fetch.
    EXPECT_EQ(w.fetch.asked.size(), 2u);

    // Ten minutes later the mode waits for a refresh once more.
    w.clock.advance(std::chrono::seconds(601));
    EXPECT_TRUE(w.provider.pending(PaletteMode::directory));
    w.model->setQuery(QStringLiteral("moo"));
    ASSERT_TRUE(test::waitUntil([&] { return w.fetch.pending.size() == 1; }));
    EXPECT_EQ(w.fetch.asked.size(), 3u);
    w.fetch.answer(200, R"([])");
    // Until the empty index replaced the online entries (and the cache is written).
    ASSERT_TRUE(test::waitUntil([&] { return w.directory->entries().size() == 3; }));
    EXPECT_FALSE(w.provider.pending(PaletteMode::directory));
}

// A worker in loadIfStale blocks while its fetch is outstanding. Cancelling its token lets it
// return, and so does destroying the list it waits on. Answers that arrive after that do not touch
// the destroyed list.
TEST(DirectoryRemoteList, AWaitingWorkerLeavesWhenCancelledOrWhenTheListGoes)
{
    RefreshingWorld w;
    // Polls with a zero timeout, so waitUntil decides how long to wait for the worker to finish.
    const auto waitOnWorker = [&](std::future<void>& worker) {
        return test::waitUntil([&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    };

    CancellationSource cancel;
    std::future<void> worker = std::async(std::launch::async, [&] {
        w.list.loadIfStale(CommandDirectory::kMaxAge, cancel.token());
    });
    ASSERT_TRUE(test::waitUntil([&] { return w.fetch.pending.size() == 1; }));
    cancel.cancel();
    ASSERT_TRUE(waitOnWorker(worker));

    // A list that goes lets its waiting worker go first.
    auto list = std::make_unique<DirectoryRemoteList>(
        DirectoryRemoteList::Context{.results = *w.results, .directory = *w.directory, .fetch = w.fetch, .clock = w.clock});
    // Clearing the last load makes the directory stale again, so the new list's loadIfStale starts
    // its own fetch; the first fetch is still pending, hence two.
    w.directory->clearLastLoad();
    std::future<void> second = std::async(std::launch::async, [&] { list->loadIfStale(CommandDirectory::kMaxAge, {}); });
    ASSERT_TRUE(test::waitUntil([&] { return w.fetch.pending.size() == 2; }));
    list.reset();
    // The five-second bound turns a worker still blocked after the list is destroyed into a test
    // failure instead of a hang.
    EXPECT_EQ(second.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The answer that comes after the list went touches nothing of it.
    w.fetch.answer(500);
    w.fetch.answer(500);
    EXPECT_EQ(w.directory->lastError(), QString::fromLatin1(CommandDirectory::kOnlineUnavailable));
}

} // namespace directory_results_test
} // namespace pelko
