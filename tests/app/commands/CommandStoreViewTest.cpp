// The command store's grid: what each card shows for its item's state, switches that run side
// by side with their own messages, the directory's error shown once, the setup button, the
// chips, the empty state's two texts, and a directory of thousands of entries that makes only the
// cards in view.
#include "app/Commands/CommandStoreView.h"

#include "app/App/WebFetch.h"
#include "app/Commands/CommandDirectory.h"
#include "app/Commands/CommandStore.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/extensions/ExtensionFixture.h"
#include "app/palette/PaletteFixture.h"
#include "core/commands/CommandRegistry.h"
#include "platform/fake/FakeTrash.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;

// Holds every fetch until the test answers it, as a slow network would.
class StoreViewFetch final : public WebFetch {
public:
    // Records the address and parks the callback instead of answering, so a test can check what is
    // in flight and decide when and how each request ends.
    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done) override
    {
        // Keeps every address ever requested, answered or not, so tests can count fetches;
        // `pending` holds only the unanswered ones.
        urls.push_back(request.url.toString());
        pending.emplace_back(request.url.toString(), std::move(done));
    }
    // Answers the oldest pending request for `url`, in the order the requests came in.
    void answer(const QString& url, const WebFetchReply& reply)
    {
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->first == url) {
                // The callback is moved out before the erase destroys its slot. Running it after
                // the erase, and returning at once, lets it start new fetches without touching an
                // iterator that is no longer valid.
                auto done = std::move(it->second);
                pending.erase(it);
                done(reply);
                return;
            }
        // Non-fatal, so the test carries on. This is reached when the address was never fetched or
        // was already answered.
        ADD_FAILURE() << "nothing fetched from " << url.toStdString();
    }
    void fail(const QString& url, const QString& error)
    {
        // A network failure carries status 0 and no body. The view is expected to show `error` on
        // the card as its message.
        answer(url, WebFetchReply{.outcome = WebFetchReply::Outcome::failed, .status = 0, .body = {}, .error = error});
    }
    void succeed(const QString& url, const QByteArray& body)
    {
        // A plain 200 reply whose body becomes the downloaded script.
        answer(url, WebFetchReply{.outcome = WebFetchReply::Outcome::answered, .status = 200, .body = body, .error = {}});
    }

    std::vector<QString> urls;
    std::vector<std::pair<QString, std::function<void(const WebFetchReply&)>>> pending;
};

// Builds a shell script whose second line, after "# pelko: ", carries the manifest JSON. For
// example, {"name":"Projects"} gives "#!/bin/sh\n# pelko: {"name":"Projects"}\necho hi\n".
QByteArray storeViewScript(const char* manifest)
{
    return QByteArray("#!/bin/sh\n# pelko: ") + manifest + "\necho hi\n";
}

QByteArray storeViewEntry(const QString& name, const QString& file)
{
    return "{\"name\":\"" + name.toUtf8() + "\",\"file\":\"" + file.toUtf8() + "\",\"url\":\"https://scripts.example.org/"
           + file.toUtf8() + "\"}";
}

// Online cards are identified as "script:" followed by these addresses. The install fetches are
// answered under these exact strings.
const QString kStoreViewWeather = QStringLiteral("https://scripts.example.org/weather");
const QString kStoreViewStocks = QStringLiteral("https://scripts.example.org/stocks");

// A real store on two examples ("ports", which needs two tools, and "projects"), a commands
// folder, a directory cache with online entries, and fetches the test answers.
struct StoreViewWorld {
    // Members are built in declaration order. The paths below need `root`, `catalogue` needs
    // `palette.prefs`, and `registry` needs `commands`, so this order must stay.
    test::TempDir root;
    QString examples = root.file("examples");
    QString commands = root.file("commands");
    QString cache = root.file("command-directory.json");
    test::PaletteFixture palette;
    test::RecordingPanel panel;
    ExtensionCatalog catalogue{palette.prefs};
    CommandRegistry registry{commands};
    // Kept apart from `index` so installs and directory refreshes can be counted and answered
    // separately.
    StoreViewFetch downloads; // the store's installs
    StoreViewFetch index;     // the directory's refresh
    FakeTrash trash;
    std::unique_ptr<CommandDirectory> directory;
    std::unique_ptr<CommandStore> store;
    // What the view reads for the setup button; the store's own registry unless a test says.
    std::function<CommandRegistry*()> viewRegistry = [this] { return &registry; };
    // Filled by the view's showSetup callback with the path of each command whose setup form it
    // asked for.
    std::vector<QString> setups; // the scripts whose setup form opened
    std::unique_ptr<CommandStoreView> view;

    // By default the cache lists two online entries, Weather and Stocks, and neither is installed.
    explicit StoreViewWorld(const QByteArray& online = "[" + storeViewEntry("Weather", "weather") + ","
                                                       + storeViewEntry("Stocks", "stocks") + "]")
    {
        // Both folders must exist before the scripts are written into them and before the registry
        // and directory read them.
        QDir().mkpath(examples);
        QDir().mkpath(commands);
        test::writeFile(examples + "/ports", storeViewScript(R"({"name":"Listening Ports","keyword":"ports","subtitle":"Who listens where","requires":["ss","curl"]})"));
        test::writeFile(examples + "/projects", storeViewScript(R"({"name":"Projects"})"));
        test::writeFile(cache, online);
        // The directory reads the examples folder and the cache file written just above, and takes
        // its time from the palette's clock so tests can move time forward.
        directory = std::make_unique<CommandDirectory>(examples, cache, palette.prefs, palette.clock);
        // Must run before the store is built, because the store takes `*palette.model`, which only
        // exists after this call.
        palette.make();
        panel.model = palette.model.get();
        // The store always sees this world's registry. Only the view's registry can be swapped
        // through `viewRegistry`.
        store = std::make_unique<CommandStore>(CommandStore::Context{.catalogue = catalogue,
                                                                     .registry = [this] { return &registry; },
                                                                     .directory = *directory,
                                                                     .commandsFolder = commands,
                                                                     .trash = trash,
                                                                     .prefs = palette.prefs,
                                                                     .fetch = downloads,
                                                                     .builtinCache = &palette.cache,
                                                                     .model = *palette.model,
                                                                     .panel = panel});
    }

    CommandStoreView& show(QSize size = {900, 700})
    {
        // The view goes through `viewRegistry` on every call, so a test that reassigns it later
        // changes what the next setup press reads without rebuilding the view.
        view = std::make_unique<CommandStoreView>(CommandStoreView::Context{
            .store = *store,
            .catalogue = catalogue,
            .directory = *directory,
            .fetch = index,
            .registry = [this] { return viewRegistry(); },
            .showSetup = [this](const ScriptCommand& command) { setups.push_back(command.path); }});
        view->resize(size);
        view->show();
        // Lets the show and layout events run so that the first refresh and the first cards exist
        // before the test looks at them.
        QCoreApplication::processEvents();
        return *view;
    }

    void put(const QString& name, const QByteArray& bytes)
    {
        test::writeFile(commands + QLatin1Char('/') + name, bytes);
        // Owner read, write and execute, the permissions an installed command has. The reload
        // makes the registry pick up the new file at once.
        QFile::setPermissions(commands + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        registry.reload();
    }

    QString exampleId(const char* name) const
    {
        return QStringLiteral("script:") + QUrl::fromLocalFile(examples + QLatin1Char('/') + QLatin1String(name)).toString();
    }

    template <typename T = QWidget>
    T* part(const char* name) const
    {
        // Recursive search by object name. It gives null when no child has that name or the child
        // is not of type T.
        return view->findChild<T*>(QLatin1String(name));
    }

    void click(const char* name) const
    {
        QAbstractButton* button = part<QAbstractButton>(name);
        // A failed ASSERT here leaves only this helper, not the calling test. The test then goes
        // on with no click having happened.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // The item's card, scrolling the grid down until its row is in view.
    QWidget* cardScrolledTo(const QString& id) const
    {
        QScrollBar* bar = part<QScrollArea>("grid")->verticalScrollBar();
        // Steps half a page at a time, so each row is seen in view at least once on the way down.
        // The max(1, …) keeps the loop moving when the page step is 0 or 1.
        for (int value = 0;; value += std::max(1, bar->pageStep() / 2)) {
            // Clamped so the last step lands exactly on the bottom. With page step 600 and maximum
            // 1000, the values are 0, 300, 600, 900, then 1000.
            bar->setValue(std::min(value, bar->maximum()));
            // The view builds cards for newly visible rows only once events are handled, so it
            // must run before asking for the card.
            QCoreApplication::processEvents();
            if (QWidget* card = view->card(id))
                return card;
            // The bottom has been tried and the card never appeared.
            if (value >= bar->maximum())
                return nullptr;
        }
    }

    // Cards dropped from the grid go at the end of the event that dropped them.
    int cardWidgets() const
    {
        // Cards taken off the grid are only deleted later. Without flushing the deferred deletes,
        // cards already dropped would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(view->findChildren<QWidget*>(QStringLiteral("card")).size());
    }

    // The visible labels that show `text`.
    int shown(const QString& text) const
    {
        int count = 0;
        // Hidden labels are skipped, so an error kept in a hidden place does not count. This is
        // how tests check that a message shows exactly once.
        for (const QLabel* label : view->findChildren<QLabel*>())
            count += label->isVisible() && label->text() == text ? 1 : 0;
        return count;
    }
};

// A part of a card; a label's accessible name is its whole text, however it is cut to fit.
QWidget* storeViewPart(QWidget* card, const char* name)
{
    // A null card gives a null part, so callers can pass `view->card(...)` straight in even when
    // the card is missing.
    return card ? card->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

bool storeViewShows(QWidget* card, const char* name)
{
    QWidget* part = storeViewPart(card, name);
    return part && part->isVisible();
}

QString storeViewText(QWidget* card, const char* name)
{
    QWidget* part = storeViewPart(card, name);
    // A button reports its visible text. Any other part reports its accessible name, which is the
    // whole text however much of it is shown.
    if (auto* button = qobject_cast<QPushButton*>(part))
        return button->text();
    return part ? part->accessibleName() : QStringLiteral("<none>");
}

void storeViewPress(QWidget* card, const char* name)
{
    auto* button = qobject_cast<QPushButton*>(storeViewPart(card, name));
    // Pressing a hidden button is treated as a failure, so tests cannot press an action the user
    // could not reach.
    ASSERT_TRUE(button && button->isVisible()) << name;
    button->click();
}

TEST(CommandStoreView, ACardShowsItsItemsStateInWordsAndButtons)
{
    StoreViewWorld w;
    // The world starts with GIF Search turned on and with two files in the commands folder.
    // "ports" has the same name as an example; "mine" exists only there.
    w.catalogue.setInstalled(PelkoExtension::gif, true);
    w.put("ports", storeViewScript(R"({"name":"Listening Ports"})"));
    w.put("mine", storeViewScript(R"({"name":"Mine","subtitle":"My own"})"));
    w.show();

    struct Case {
        QString id;
        const char* subtitle;
        const char* check; // its accessible name; none when no check mark shows
        const char* open;  // none when hidden
        const char* action;
        const char* actionName;
        const char* description;
        const char* source;
    };
    // The ports example counts as installed because of the same-named file in the commands folder.
    // Its subtitle, description and "Needs" line are still expected from the example's manifest.
    const Case cases[] = {
        {"integration:gif", "Media · gif", "Enabled", "Open", "Disable", "Disable GIF Search", "Find reaction GIFs on GIPHY.",
         "Included with Pelko"},
        {"integration:homebrew", "Developer · brew", nullptr, nullptr, "Enable", "Enable Homebrew", nullptr, "Included with Pelko"},
        {w.exampleId("ports"), "Scripts · ports", "Installed", "Setup", "Remove", "Disable Listening Ports", "Who listens where",
         "Needs ss, curl"},
        {w.exampleId("projects"), "Scripts", nullptr, nullptr, "Install", "Enable Projects", "No description.", "Included with Pelko"},
        {"local:mine", "Scripts", "Installed", "Setup", "Remove", "Disable Mine", "My own", "In your commands folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // Cards exist only for rows in view, so each card is found by scrolling to it.
        QWidget* card = w.cardScrolledTo(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(storeViewText(card, "subtitle"), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(storeViewShows(card, "check"), c.check != nullptr);
        if (c.check) {
            EXPECT_EQ(storeViewText(card, "check"), QString::fromUtf8(c.check));
        }
        EXPECT_EQ(storeViewShows(card, "open"), c.open != nullptr);
        if (c.open) {
            EXPECT_EQ(storeViewText(card, "open"), QString::fromUtf8(c.open));
        }
        // When nothing is switching, every card shows its action button. Only its text and
        // accessible name vary.
        ASSERT_TRUE(storeViewShows(card, "action"));
        EXPECT_EQ(storeViewText(card, "action"), QString::fromUtf8(c.action));
        EXPECT_EQ(storeViewPart(card, "action")->accessibleName(), QString::fromUtf8(c.actionName));
        if (c.description) {
            EXPECT_EQ(storeViewText(card, "description"), QString::fromUtf8(c.description));
        }
        EXPECT_EQ(storeViewText(card, "source"), QString::fromUtf8(c.source));
        // No switch is running and none has ended, so there is neither a progress indicator nor a
        // message.
        EXPECT_FALSE(storeViewShows(card, "progress"));
        EXPECT_FALSE(storeViewShows(card, "message"));
    }
}

TEST(CommandStoreView, IntegrationsSwitchAtOnceAndFollowTheCatalogue)
{
    StoreViewWorld w;
    CommandStoreView& view = w.show();
    // An integration switches through the catalogue at once, with no fetch and no progress state.
    storeViewPress(view.card("integration:homebrew"), "action");
    EXPECT_TRUE(w.catalogue.isInstalled(PelkoExtension::homebrew));
    EXPECT_EQ(storeViewText(view.card("integration:homebrew"), "action"), QStringLiteral("Disable"));
    EXPECT_TRUE(storeViewShows(view.card("integration:homebrew"), "check"));

    // Switched elsewhere in the app, the card follows.
    w.catalogue.setInstalled(PelkoExtension::homebrew, false);
    EXPECT_EQ(storeViewText(view.card("integration:homebrew"), "action"), QStringLiteral("Enable"));
    EXPECT_FALSE(storeViewShows(view.card("integration:homebrew"), "check"));
}

TEST(CommandStoreView, SeveralCardsSwitchAtOnceEachWithItsOwnMessage)
{
    StoreViewWorld w;
    w.show();
    // Narrowing to Scripts brings the online cards into view without scrolling.
    w.click("chip:Scripts");
    const QString weather = QStringLiteral("script:") + kStoreViewWeather;
    const QString stocks = QStringLiteral("script:") + kStoreViewStocks;

    storeViewPress(w.view->card(weather), "action");
    // Only the progress indicator while the download runs.
    EXPECT_TRUE(storeViewShows(w.view->card(weather), "progress"));
    EXPECT_FALSE(storeViewShows(w.view->card(weather), "action"));
    EXPECT_FALSE(storeViewShows(w.view->card(weather), "open"));

    storeViewPress(w.view->card(stocks), "action");
    EXPECT_TRUE(storeViewShows(w.view->card(stocks), "progress"));
    // Both downloads are in flight at the same time, one per card.
    ASSERT_EQ(w.downloads.pending.size(), 2u);

    // Failing Stocks must leave Weather still waiting. Each card's state follows only its own
    // download.
    w.downloads.fail(kStoreViewStocks, QStringLiteral("The network is down."));
    EXPECT_FALSE(storeViewShows(w.view->card(stocks), "progress"));
    EXPECT_EQ(storeViewText(w.view->card(stocks), "action"), QStringLiteral("Install"));
    EXPECT_TRUE(storeViewShows(w.view->card(stocks), "message"));
    EXPECT_EQ(storeViewText(w.view->card(stocks), "message"), QStringLiteral("The network is down."));
    EXPECT_TRUE(storeViewShows(w.view->card(weather), "progress"));

    // The downloaded script's manifest name "Weather" appears in the success message.
    w.downloads.succeed(kStoreViewWeather, storeViewScript(R"({"name":"Weather"})"));
    QWidget* installed = w.view->card(weather);
    EXPECT_FALSE(storeViewShows(installed, "progress"));
    EXPECT_EQ(storeViewText(installed, "check"), QStringLiteral("Installed"));
    EXPECT_EQ(storeViewText(installed, "open"), QStringLiteral("Setup"));
    EXPECT_EQ(storeViewText(installed, "action"), QStringLiteral("Remove"));
    // The message is expected inside curly quotes around the name.
    EXPECT_EQ(storeViewText(installed, "message"), QStringLiteral("Installed “Weather”. Type its name to run it."));

    // Switching again takes the old message away at once; the other card keeps its own.
    storeViewPress(w.view->card(stocks), "action");
    EXPECT_FALSE(storeViewShows(w.view->card(stocks), "message"));
    EXPECT_TRUE(storeViewShows(w.view->card(weather), "message"));
    // The new failure replaces the cleared message with the new error text.
    w.downloads.fail(kStoreViewStocks, QStringLiteral("The host is unreachable."));
    EXPECT_EQ(storeViewText(w.view->card(stocks), "message"), QStringLiteral("The host is unreachable."));
}

TEST(CommandStoreView, ASwitchRunsToItsEndAfterTheViewIsGone)
{
    StoreViewWorld w;
    w.show();
    w.click("chip:Scripts");
    storeViewPress(w.view->card(QStringLiteral("script:") + kStoreViewWeather), "action");
    // The view is destroyed while the download is pending. The store, which still exists, must
    // finish the install.
    w.view.reset();
    w.downloads.succeed(kStoreViewWeather, storeViewScript(R"({"name":"Weather"})"));
    // The file lands under the entry's `file` name in the commands folder.
    EXPECT_TRUE(QFile::exists(w.commands + "/weather"));
}

TEST(CommandStoreView, TheDirectoryErrorShowsOnceInTheEmptyStateOrUnderTheGrid)
{
    StoreViewWorld w;
    // No index address: the refresh on showing fails at once and says so.
    w.show();
    // This world sets no index address preference, so the refresh run when the view is shown fails
    // without any fetch.
    const QString error = QString::fromLatin1(CommandDirectory::kOnlineUnavailable);
    ASSERT_EQ(w.directory->lastError(), error);
    EXPECT_EQ(w.shown(error), 1);
    // With items on the grid, the error sits under the grid.
    EXPECT_TRUE(w.part("gridError")->isVisible());

    w.part<QLineEdit>("search")->setText(QStringLiteral("zzqxj"));
    // A query that matches nothing empties the grid. The error then moves to the empty state and
    // still shows only once.
    ASSERT_TRUE(w.view->items().empty());
    EXPECT_EQ(w.shown(error), 1);
    EXPECT_TRUE(w.part("emptyError")->isVisible());
}

TEST(CommandStoreView, RefreshesTheDirectoryWhenShownAndDropsTheAnswerOnceHidden)
{
    StoreViewWorld w;
    const QString url = QStringLiteral("https://pelko.example/directory/index.json");
    // With an address set, showing the view really fetches the index through `index`.
    w.palette.prefs.setString(QString::fromLatin1(CommandDirectory::kIndexURLPreference), url);
    const QString error = QString::fromLatin1(CommandDirectory::kOnlineUnavailable);

    CommandStoreView& view = w.show();
    ASSERT_EQ(w.index.urls.size(), 1u);
    // The failed refresh is reported through the same directory error as before.
    w.index.fail(url, QStringLiteral("offline"));
    EXPECT_EQ(w.shown(error), 1);

    // Shown again within the directory's ten minutes: no fetch, the grid is read again.
    view.hide();
    view.show();
    EXPECT_EQ(w.index.urls.size(), 1u);
    EXPECT_EQ(w.shown(error), 1);

    // An answer that arrives while the view is hidden is not waited for.
    view.hide();
    // 601 seconds passes the directory's ten minutes of 600 seconds, so the next show fetches
    // again.
    w.palette.clock.advance(601s);
    view.show();
    ASSERT_EQ(w.index.urls.size(), 2u);
    view.hide();
    // Answered while the view is hidden. The directory takes the answer, but the view does not
    // redraw for it.
    w.index.succeed(url, "[]");
    // The directory reads the index off the main thread and applies it afterwards.
    ASSERT_TRUE(test::waitUntil([&] { return w.directory->lastLoad() == w.palette.clock.now(); }));
    EXPECT_EQ(w.directory->lastError(), std::nullopt);
    // The hidden view still holds the old error text, which shows the answer was not applied to
    // it.
    EXPECT_EQ(w.part<QLabel>("gridError")->text(), error);
    view.show();
    // The load is fresh, so showing again makes no new fetch. It only reads the directory again,
    // which clears the error.
    EXPECT_EQ(w.index.urls.size(), 2u);
    EXPECT_EQ(w.shown(error), 0);
}

TEST(CommandStoreView, SetupOpensTheRegistrysCommandElseTheStoreOpensTheItem)
{
    StoreViewWorld w;
    w.catalogue.setInstalled(PelkoExtension::gif, true);
    w.put("ports", storeViewScript(R"({"name":"Listening Ports"})"));
    w.put("mine", storeViewScript(R"({"name":"Mine"})"));
    w.show();

    storeViewPress(w.cardScrolledTo(w.exampleId("ports")), "open");
    storeViewPress(w.cardScrolledTo(QStringLiteral("local:mine")), "open");
    // Setup opens the form for the registry's command, whose path is in the commands folder, never
    // the example's path.
    EXPECT_EQ(w.setups, (std::vector<QString>{w.commands + "/ports", w.commands + "/mine"}));
    // No panel opened, because the setup form took both presses.
    EXPECT_TRUE(w.panel.shown.empty());

    // An integration has no form, so its Open goes to the store, which shows it in the panel.
    storeViewPress(w.cardScrolledTo(QStringLiteral("integration:gif")), "open");
    ASSERT_EQ(w.panel.shown.size(), 1u);
    EXPECT_EQ(w.setups.size(), 2u);

    // A registry that does not hold the script the card shows: no form, the store opens it.
    CommandRegistry elsewhere(w.root.file("elsewhere"));
    w.viewRegistry = [&] { return &elsewhere; };
    // The example still shows as installed, but this registry lacks it, so the store opens the
    // item instead.
    storeViewPress(w.cardScrolledTo(w.exampleId("ports")), "open");
    EXPECT_EQ(w.setups.size(), 2u);
    ASSERT_EQ(w.panel.shown.size(), 2u);
    EXPECT_EQ(w.panel.shown.back().second, QString()); // the list command's own mode
}

TEST(CommandStoreView, TheSelectedChipStaysSelectedAndNarrowsBeforeTheFilter)
{
    StoreViewWorld w;
    w.put("ports", storeViewScript(R"({"name":"Listening Ports"})"));
    CommandStoreView& view = w.show();
    // The count with no chip and no filter, used to check the reset at the end.
    const size_t everything = view.items().size();

    w.click("chip:Developer");
    const size_t developer = view.items().size();
    EXPECT_GT(developer, 0u);
    for (const StoreItem& item : view.items())
        EXPECT_EQ(item.category, StoreCategory::developer);
    // Clicking the selected chip again keeps it selected and does not widen the list.
    w.click("chip:Developer");
    EXPECT_TRUE(w.part<QAbstractButton>("chip:Developer")->isChecked());
    EXPECT_EQ(view.items().size(), developer);

    w.click("chip:Scripts");
    // The chip narrows first. The filter then keeps only items not enabled, all within Scripts.
    w.click("filter:available");
    ASSERT_FALSE(view.items().empty());
    for (const StoreItem& item : view.items()) {
        EXPECT_EQ(item.category, StoreCategory::scripts);
        EXPECT_FALSE(item.enabled);
    }

    w.click("filter:all");
    // "everything" clears the chip selection. With the filter back to all, the full count returns.
    w.click("chip:everything");
    EXPECT_FALSE(w.part<QAbstractButton>("chip:Scripts")->isChecked());
    EXPECT_EQ(view.items().size(), everything);
}

TEST(CommandStoreView, AnEmptyResultSaysWhetherAnythingWasTyped)
{
    struct Case {
        const char* query;
        const char* filter;
        const char* text; // none: the grid shows every item
    };
    const Case cases[] = {
        {"", "filter:enabled", "Nothing on this shelf yet."},
        {" \t ", "filter:enabled", "No command matches."},
        {"zzqxj", "filter:all", "No command matches."},
        {" \t ", "filter:all", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("query \"") + c.query + "\" " + c.filter);
        // A fresh world for each case, so filters and queries from one case do not carry into the
        // next.
        StoreViewWorld w;
        CommandStoreView& view = w.show();
        const size_t all = view.items().size();
        w.click(c.filter);
        w.part<QLineEdit>("search")->setText(QString::fromUtf8(c.query));
        // The clear button follows the raw text, so it shows even for a query of only blanks.
        EXPECT_EQ(w.part("clearSearch")->isVisible(), *c.query != '\0');
        if (!c.text) {
            EXPECT_EQ(view.items().size(), all);
            EXPECT_FALSE(w.part("empty")->isVisible());
            continue;
        }
        EXPECT_TRUE(view.items().empty());
        EXPECT_TRUE(w.part("empty")->isVisible());
        EXPECT_FALSE(w.part("grid")->isVisible());
        EXPECT_EQ(w.part<QLabel>("emptyText")->text(), QString::fromUtf8(c.text));
    }
}

TEST(CommandStoreView, ClearSearchEmptiesTheQuery)
{
    StoreViewWorld w;
    CommandStoreView& view = w.show();
    const size_t all = view.items().size();
    w.part<QLineEdit>("search")->setText(QStringLiteral("gif"));
    // "gif" narrows the list without emptying it, so clearing has a visible effect.
    EXPECT_LT(view.items().size(), all);
    QWidget* clear = w.part("clearSearch");
    EXPECT_EQ(clear->accessibleName(), QStringLiteral("Clear search"));
    w.click("clearSearch");
    EXPECT_EQ(w.part<QLineEdit>("search")->text(), QString());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(view.items().size(), all);
}

TEST(CommandStoreView, FiveThousandEntriesMakeOnlyTheCardsInView)
{
    QByteArray online = "[";
    for (int i = 0; i < 5000; ++i)
        online += (i ? "," : "") + storeViewEntry(QStringLiteral("Command %1").arg(i), QStringLiteral("command-%1").arg(i));
    online += "]";
    StoreViewWorld w(online);
    CommandStoreView& view = w.show();
    // 5000 online entries, plus the two examples, plus the 29 other items the world starts with.
    ASSERT_EQ(view.items().size(), 29u + 2u + 5000u);

    // 900 by 700: three columns, a handful of rows.
    const int inView = int(view.cards().size());
    EXPECT_GT(inView, 0);
    // At 900 by 700 only a handful of rows fit. 30 is the upper bound the grid must stay under,
    // however many items there are.
    EXPECT_LE(inView, 30);
    // Every card widget that exists is one the view reports. None are left over outside the
    // visible rows.
    EXPECT_EQ(w.cardWidgets(), inView);

    QScrollBar* bar = w.part<QScrollArea>("grid")->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    // At the bottom, the last entry has a card, and the homebrew card from near the top has been
    // dropped.
    EXPECT_NE(view.card(QStringLiteral("script:https://scripts.example.org/command-4999")), nullptr);
    EXPECT_EQ(view.card(QStringLiteral("integration:homebrew")), nullptr);
    EXPECT_LE(int(view.cards().size()), 30);
    // Once the deferred deletes have run, the widgets match the cards in view again.
    EXPECT_EQ(w.cardWidgets(), int(view.cards().size()));
}

} // namespace
} // namespace pelko
