// The Spotify, QR code and test data extensions as their workspaces list them, and the tray's
// Spotify status: Spotify through fake players for each state, QR codes decoded back with
// zbarimg, the preview's buttons, and the status's timing on a manual clock.
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/ExtensionMenuStatus.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/QRCodeExtension.h"
#include "app/Extensions/QRCodePreview.h"
#include "app/Extensions/SpotifyExtension.h"
#include "app/Extensions/TestDataExtension.h"
#include "app/Quick/QRCode.h"
#include "core/prefs/Preferences.h"
#include "core/util/ConnectionFailure.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeMediaPlayers.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeSessionBus.h"
#include "platform/linux/MprisMediaPlayers.h"

#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The titles of a row's actions.
QStringList titles(const ExtensionItem& row)
{
    // Titles are collected in the actions' order, since the tests compare them with ordered lists.
    QStringList out;
    for (const ExtensionCommand& command : row.actions)
        out << command.title;
    return out;
}

// This looks an action up by its title. If the title is missing, it records a non-fatal failure
// and falls back to front(), so the row must have at least one action.
const ExtensionCommand& action(const ExtensionItem& row, const QString& title)
{
    for (const ExtensionCommand& command : row.actions)
        if (command.title == title)
            return command;
    ADD_FAILURE() << "no action " << title.toStdString();
    return row.actions.front();
}

// Spotify in a workspace, with fake players, a fake app index and a fake launcher.
struct SpotifyFixture {
    // The fake records reads and sent commands and holds each player's state under its name; the
    // tests use only "spotify".
    FakeMediaPlayers players;
    FakeProcessRunner runner;
    // Read each time the app callback runs, so a test can change it after construction and the
    // next lookup sees it.
    bool installed = true;
    // Each app passed to the launch callback, in order.
    std::vector<AppEntry> launched;
    // Counts only successful controls: the failure cases below expect it to stay at 0.
    int controlled = 0;
    // Built after players, runner and the flags it captures, because members are constructed in
    // declaration order.
    SpotifyExtension spotify{SpotifyExtension::Services{
        .players = players,
        .runner = runner,
        .app = [this]() -> std::optional<AppEntry> {
            // Not installed means no app entry, which the tests expect to show the missing row and
            // make openApp throw.
            if (!installed)
                return std::nullopt;
            return AppEntry{.name = QStringLiteral("Spotify"), .path = QStringLiteral("/usr/share/applications/spotify.desktop"),
                            .desktopId = QStringLiteral("spotify"), .alternateNames = {}};
        },
        .launch = [this](const AppEntry& app) {
            launched.push_back(app);
            return true;
        },
        .controlled = [this] { ++controlled; }}};
    ExtensionRouter router;
    // The workspace holds the router declared above it; the builder is registered in the
    // constructor, before any refresh asks for rows.
    ExtensionWorkspace workspace{PelkoExtension::spotify, QString(), router};

    SpotifyFixture()
    {
        // The builder hands the workspace, the cancellation token and the reply straight to the
        // extension, which may answer later.
        router.registerBuilder(PelkoExtension::spotify, [this](ExtensionWorkspace& w, const CancellationToken& token,
                                                               ExtensionRowsReply reply) { spotify.rows(w, token, std::move(reply)); });
    }
    void play(MediaPlayers::Status status) { players.players[QStringLiteral("spotify")].status = std::move(status); }
    FakeMediaPlayers::Player& player() { return players.players[QStringLiteral("spotify")]; }
    // Sets section and query, refreshes, and waits up to 15 seconds for the asynchronous build.
    // The returned reference points at the workspace's rows, which the next refresh replaces.
    const std::vector<ExtensionItem>& list(const QString& section, const QString& query = {})
    {
        workspace.setSection(section);
        workspace.setQuery(query);
        workspace.refresh();
        EXPECT_TRUE(test::processEventsUntil([&] { return !workspace.busy(); }, 15000));
        return workspace.rows();
    }
};

const QString kSpotifyNowPlaying = QStringLiteral("Now playing");
const QString kSpotifyControls = QStringLiteral("Playback controls");
const QString kSpotifySearch = QStringLiteral("Search in Spotify");

TEST(SpotifyExtension, RowsFollowWhetherTheAppIsInstalledAndRunning)
{
    struct Case {
        const char* name;
        bool installed;
        bool running;
        QString section;
        QString query;
        QStringList ids;
        QStringList firstActions;
    };
    const QStringList open = {QStringLiteral("Open Spotify")};
    const QStringList controls = {QStringLiteral("Play / Pause"), QStringLiteral("Next Track"), QStringLiteral("Previous Track"),
                                  QStringLiteral("Open Spotify")};
    // Not installed wins in every section. When installed but not running, search still gives a
    // link row. A blank search shows help. Controls lists three control rows plus open. A section
    // with any other name falls back to the now-playing row.
    const std::vector<Case> cases = {
        {"missing, now playing", false, false, kSpotifyNowPlaying, {}, {QStringLiteral("spotify.missing")}, {}},
        {"missing, search with text", false, false, kSpotifySearch, QStringLiteral("abba"), {QStringLiteral("spotify.missing")}, {}},
        {"missing, controls", false, true, kSpotifyControls, {}, {QStringLiteral("spotify.missing")}, {}},
        {"not running, now playing", true, false, kSpotifyNowPlaying, {}, {QStringLiteral("spotify.closed")}, open},
        {"not running, controls", true, false, kSpotifyControls, {}, {QStringLiteral("spotify.closed")}, open},
        {"not running, search still works", true, false, kSpotifySearch, QStringLiteral("abba"), {QStringLiteral("spotify.search")},
         {QStringLiteral("Search in Spotify")}},
        {"search of spaces", true, true, kSpotifySearch, QStringLiteral("   "), {QStringLiteral("spotify.search-help")}, {}},
        {"controls", true, true, kSpotifyControls, {},
         {QStringLiteral("spotify.control.0"), QStringLiteral("spotify.control.1"), QStringLiteral("spotify.control.2"),
          QStringLiteral("spotify.open")},
         {QStringLiteral("Play / Pause")}},
        {"now playing", true, true, kSpotifyNowPlaying, {}, {QStringLiteral("spotify.player")}, controls},
        {"any other section reads the status", true, true, QStringLiteral("Other"), {}, {QStringLiteral("spotify.player")}, controls},
    };
    // A fresh fixture per case keeps read counts and player state from leaking between cases.
    for (const Case& c : cases) {
        SpotifyFixture f;
        f.installed = c.installed;
        f.player().running = c.running;
        // Every case sets a playing track, so any status read would yield a player row rather than
        // an empty one.
        f.play({QStringLiteral("Song"), {QStringLiteral("Band")}, QStringLiteral("Playing")});
        const std::vector<ExtensionItem>& rows = f.list(c.section, c.query);
        QStringList ids;
        for (const ExtensionItem& row : rows)
            ids << row.id;
        EXPECT_EQ(ids, c.ids) << c.name;
        if (!rows.empty()) {
            EXPECT_EQ(titles(rows.front()), c.firstActions) << c.name;
        }
        // The controls section must build without reading the status, shown by the players' read
        // count staying at zero.
        if (c.section == kSpotifyControls) {
            EXPECT_EQ(f.players.reads, 0) << c.name << ": the controls never read the status";
        }
    }
}

TEST(SpotifyExtension, TheNowPlayingRowReadsThePlayersStatus)
{
    struct Case {
        const char* name;
        MediaPlayers::Status status;
        std::optional<QString> failure;
        QString id;
        QString title;
        QString detail;
    };
    const QString nothing = QStringLiteral("Nothing is playing");
    const QString choose = QStringLiteral("Choose something in Spotify to start listening.");
    // Artists are joined with ", " and then " · " plus the state, so with no artists the detail
    // starts with the separator. Stopped shows as Paused, and an empty title or a tab in title or
    // artist falls back to the nothing-playing text.
    const std::vector<Case> cases = {
        {"playing", {QStringLiteral("Song"), {QStringLiteral("Band")}, QStringLiteral("Playing")}, {}, QStringLiteral("spotify.player"),
         QStringLiteral("Song"), QStringLiteral("Band · Playing")},
        {"paused, two artists", {QStringLiteral("Song"), {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("Paused")}, {},
         QStringLiteral("spotify.player"), QStringLiteral("Song"), QStringLiteral("A, B · Paused")},
        {"stopped reads as paused", {QStringLiteral("Song"), {}, QStringLiteral("Stopped")}, {}, QStringLiteral("spotify.player"),
         QStringLiteral("Song"), QStringLiteral(" · Paused")},
        {"empty title", {QString(), {QStringLiteral("Band")}, QStringLiteral("Playing")}, {}, QStringLiteral("spotify.player"), nothing, choose},
        {"tab in the title", {QStringLiteral("So\tng"), {QStringLiteral("Band")}, QStringLiteral("Playing")}, {},
         QStringLiteral("spotify.player"), nothing, choose},
        {"tab in an artist", {QStringLiteral("Song"), {QStringLiteral("Ba\tnd")}, QStringLiteral("Playing")}, {},
         QStringLiteral("spotify.player"), nothing, choose},
        {"right-to-left title", {QStringLiteral("שיר"), {QStringLiteral("להקה")}, QStringLiteral("Playing")}, {},
         QStringLiteral("spotify.player"), QStringLiteral("שיר"), QStringLiteral("להקה · Playing")},
        {"no answer", {}, QStringLiteral("Did not receive a reply."), QStringLiteral("spotify.permission"),
         QStringLiteral("Spotify did not answer"), QStringLiteral("Did not receive a reply.")},
    };
    for (const Case& c : cases) {
        SpotifyFixture f;
        f.play(c.status);
        // A read failure turns the row into the permission row, titled that Spotify did not
        // answer, with the failure text as detail and only an open action.
        f.player().readFailure = c.failure;
        const std::vector<ExtensionItem>& rows = f.list(kSpotifyNowPlaying);
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0].id, c.id) << c.name;
        EXPECT_EQ(rows[0].title, c.title) << c.name;
        EXPECT_EQ(rows[0].detail, c.detail) << c.name;
        if (c.failure) {
            EXPECT_EQ(titles(rows[0]), QStringList{QStringLiteral("Open Spotify")}) << c.name;
        }
    }
}

TEST(SpotifyExtension, SearchLinksEncodeEverythingButTheUnreservedCharacters)
{
    struct Case {
        QString query;
        QString link; // empty: refused
    };
    const std::vector<Case> cases = {
        {QStringLiteral("AC/DC"), QStringLiteral("spotify:search:AC%2FDC")},
        {QStringLiteral("  a b  "), QStringLiteral("spotify:search:a%20b")},
        {QStringLiteral("Björk ~._-"), QStringLiteral("spotify:search:Bj%C3%B6rk%20~._-")},
        {QStringLiteral("50% & more?#"), QStringLiteral("spotify:search:50%25%20%26%20more%3F%23")},
        {QStringLiteral(" \n "), QString()},
    };
    // searchURL trims the query, encodes all but letters, digits and ~._-, and throws
    // ConnectionFailure for blank input. The catch accepts the throw only where the case expects a
    // refusal.
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(SpotifyExtension::searchURL(c.query).toString(QUrl::FullyEncoded), c.link) << c.query.toStdString();
        } catch (const ConnectionFailure& failure) {
            EXPECT_TRUE(c.link.isEmpty()) << c.query.toStdString();
            EXPECT_EQ(failure.message(), QStringLiteral("Enter something to search for in Spotify."));
        }
    }
    SpotifyFixture f;
    // The title quotes the query as typed, leading space included, while the link built from it is
    // trimmed.
    const std::vector<ExtensionItem>& rows = f.list(kSpotifySearch, QStringLiteral(" AC/DC"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, QStringLiteral("Search Spotify for “ AC/DC”"));
    f.workspace.execute(rows[0].actions.front());
    // The search action opens the link through the runner's detached launch, so the test waits for
    // that call instead of for the workspace.
    ASSERT_TRUE(test::processEventsUntil([&] { return !f.runner.detachedCalls().empty(); }, 15000));
    EXPECT_TRUE(f.runner.detachedCalls().back().arguments.contains(QStringLiteral("spotify:search:AC%2FDC")));
}

TEST(SpotifyExtension, ControlsReachThePlayerAndRefresh)
{
    SpotifyFixture f;
    f.play({QStringLiteral("One"), {QStringLiteral("Band")}, QStringLiteral("Playing")});
    std::vector<ExtensionItem> rows = f.list(kSpotifyNowPlaying);
    ASSERT_EQ(rows.size(), 1u);
    // Reads are counted before the control, so a larger count afterwards proves that the control
    // triggered a fresh read.
    const int readsBefore = f.players.reads;
    // The status changes before Next is sent, so only rebuilt rows can show "Two" and "Band ·
    // Paused".
    f.play({QStringLiteral("Two"), {QStringLiteral("Band")}, QStringLiteral("Paused")});
    f.workspace.execute(action(rows[0], QStringLiteral("Next Track")));
    // The wait needs rows as well as idleness, since the refresh after a control replaces the
    // rows.
    ASSERT_TRUE(test::processEventsUntil([&] { return !f.workspace.busy() && !f.workspace.rows().empty(); }, 15000));
    ASSERT_EQ(f.players.sent.size(), 1u);
    EXPECT_EQ(f.players.sent[0].second, MediaPlayers::Command::next);
    EXPECT_EQ(f.controlled, 1);
    EXPECT_GT(f.players.reads, readsBefore);
    EXPECT_EQ(f.workspace.rows()[0].title, QStringLiteral("Two"));
    EXPECT_EQ(f.workspace.rows()[0].detail, QStringLiteral("Band · Paused"));

    struct Case {
        const char* name;
        bool running;
        std::optional<QString> sendFailure;
        QString message;
    };
    // A send failure is prefixed with "Could not control Spotify."; the not-running marker text
    // becomes "Open Spotify first."; a player already closed gives its own message. None of them
    // counts as controlled or refreshes the rows.
    const std::vector<Case> failures = {
        {"refused", true, QStringLiteral("Permission denied"), QStringLiteral("Could not control Spotify. Permission denied")},
        {"quit between check and call", true, QString::fromLatin1(MediaPlayers::kNotRunning),
         QStringLiteral("Could not control Spotify. Open Spotify first.")},
        {"not running", false, std::nullopt, QStringLiteral("Open Spotify first, then try again.")},
    };
    for (const Case& c : failures) {
        SpotifyFixture g;
        g.play({QStringLiteral("One"), {QStringLiteral("Band")}, QStringLiteral("Playing")});
        // Copied by value, because the workspace's rows may be replaced while the action runs.
        const std::vector<ExtensionItem> listed = g.list(kSpotifyControls);
        ASSERT_EQ(listed.size(), 4u) << c.name;
        g.player().running = c.running;
        g.player().sendFailure = c.sendFailure;
        // Index 1 is spotify.control.1; its first action is the one sent, Next Track.
        g.workspace.execute(listed[1].actions.front());
        ASSERT_TRUE(test::processEventsUntil([&] { return !g.workspace.busy(); }, 15000)) << c.name;
        EXPECT_EQ(g.workspace.message(), c.message) << c.name;
        EXPECT_EQ(g.workspace.rows().size(), 4u) << c.name << ": not refreshed";
        EXPECT_EQ(g.controlled, 0) << c.name;
    }
}

TEST(SpotifyExtension, QuickCommandsAndOpeningTheApp)
{
    SpotifyFixture f;
    f.play({QStringLiteral("Song"), {QStringLiteral("Band")}, QStringLiteral("Playing")});
    // Three quick commands in the order play/pause, next, previous; each run reports through a
    // callback that gets nullopt on success.
    const std::vector<NativeCommands::QuickCommand> quick = f.spotify.quickCommands();
    ASSERT_EQ(quick.size(), 3u);
    EXPECT_EQ(quick[0].id, QStringLiteral("extension.spotify.control.playPause"));
    EXPECT_EQ(quick[1].title, QStringLiteral("Spotify: Next Track"));
    EXPECT_EQ(quick[2].symbol, QStringLiteral("backward.end"));
    EXPECT_EQ(quick[0].subtitle, QStringLiteral("Controls the Spotify app on this computer"));
    // The outer optional says the callback ran; the inner one holds the failure text, if there was
    // one.
    std::optional<std::optional<QString>> outcome;
    quick[1].run([&](std::optional<QString> failure) { outcome = failure; });
    ASSERT_TRUE(test::processEventsUntil([&] { return outcome.has_value(); }, 15000));
    EXPECT_EQ(*outcome, std::nullopt);
    ASSERT_EQ(f.players.sent.size(), 1u);
    EXPECT_EQ(f.players.sent[0].second, MediaPlayers::Command::next);

    // openApp passes the looked-up entry to the launch callback; once the lookup finds nothing, it
    // throws ConnectionFailure.
    f.spotify.openApp();
    ASSERT_EQ(f.launched.size(), 1u);
    EXPECT_EQ(f.launched[0].desktopId, QStringLiteral("spotify"));
    f.installed = false;
    EXPECT_THROW(f.spotify.openApp(), ConnectionFailure);
}

TEST(SpotifyExtension, WithoutASessionBusSpotifyIsNotRunning)
{
    FakeSessionBus bus; // no bus
    // The MPRIS player source runs over a fake bus that reports no session bus.
    MprisMediaPlayers players(bus);
    FakeProcessRunner runner;
    SpotifyExtension spotify(SpotifyExtension::Services{
        .players = players, .runner = runner,
        .app = [] { return std::optional<AppEntry>(AppEntry{.name = QStringLiteral("Spotify"), .path = {}, .desktopId = QStringLiteral("spotify"), .alternateNames = {}}); },
        .launch = [](const AppEntry&) { return false; }});
    ExtensionRouter router;
    router.registerBuilder(PelkoExtension::spotify, [&](ExtensionWorkspace& w, const CancellationToken& token, ExtensionRowsReply reply) {
        spotify.rows(w, token, std::move(reply));
    });
    ExtensionWorkspace workspace(PelkoExtension::spotify, QString(), router);
    workspace.setSection(kSpotifyNowPlaying);
    workspace.refresh();
    ASSERT_TRUE(test::processEventsUntil([&] { return !workspace.busy(); }, 15000));
    ASSERT_EQ(workspace.rows().size(), 1u);
    // With no bus, Spotify counts as not running, which gives the closed row.
    EXPECT_EQ(workspace.rows()[0].id, QStringLiteral("spotify.closed"));

    std::optional<std::optional<QString>> sent;
    // Sending directly reports the no-bus text through the completion callback instead of
    // throwing.
    players.send(QStringLiteral("spotify"), MediaPlayers::Command::next, [&](std::optional<QString> failure) { sent = failure; });
    ASSERT_TRUE(test::processEventsUntil([&] { return sent.has_value(); }, 15000));
    EXPECT_EQ(*sent, std::optional<QString>(QStringLiteral("No session bus is running.")));
    // The app does not start: the row's action says so.
    EXPECT_THROW(spotify.openApp(), ConnectionFailure);
}

// The QR code extension's rows in a workspace, with recorded copies and saves.
struct QrFixture {
    std::vector<QImage> copied;
    std::vector<QImage> saved;
    int hides = 0;
    std::optional<QString> saveFailure;
    // The copies and saves are recorded; the save returns saveFailure, so setting it makes the
    // next save report that text as the workspace message.
    QRCodeExtension::Services services{.copyImage = [this](const QImage& image) { copied.push_back(image); },
                                       .saveImage = [this](const QImage& image) -> std::optional<QString> {
                                           saved.push_back(image);
                                           return saveFailure;
                                       },
                                       .hidePalette = [this] { ++hides; }};
    ExtensionRouter router;
    ExtensionWorkspace workspace{PelkoExtension::qr, QString(), router};

    QrFixture()
    {
        // The builder replies at once, so list can read the rows right after refresh without
        // waiting.
        router.registerBuilder(PelkoExtension::qr, [this](ExtensionWorkspace& w, const CancellationToken&, ExtensionRowsReply reply) {
            reply({.rows = QRCodeExtension::rows(w, services), .failure = std::nullopt});
        });
    }
    const std::vector<ExtensionItem>& list(const QString& query)
    {
        workspace.setQuery(query);
        workspace.refresh();
        return workspace.rows();
    }
};

// What zbarimg reads in the image.
QString decoded(const QImage& image)
{
    test::TempDir dir;
    const QString path = dir.path() + QStringLiteral("/code.png");
    EXPECT_TRUE(image.save(path, "PNG"));
    QProcess zbar;
    // The image is written as PNG to a temporary directory and read with zbarimg using raw output,
    // so standard output holds just the payload, read back as UTF-8; the wait is up to 60 seconds.
    zbar.start(test::findTool(QStringLiteral("zbarimg")), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), path});
    EXPECT_TRUE(zbar.waitForFinished(60000));
    QByteArray out = zbar.readAllStandardOutput();
    return QString::fromUtf8(out);
}

// True when the width is (modules + 8) × the largest whole scale that fits 512, for a QR version.
bool wholeModules(int width)
{
    // A version v symbol is 17 + 4v modules on a side, plus the quiet zone on both sides. The
    // width must equal that side times the largest whole scale within 512: for a side of 29, scale
    // 17 gives 493.
    for (int version = 1; version <= 40; ++version) {
        const int side = 17 + 4 * version + 2 * QRCode::kQuietZone;
        if (width == side * (512 / side))
            return true;
    }
    return false;
}

TEST(QRCodeExtension, RowsByTextAndTheLimitInBytes)
{
    // The test is skipped where zbarimg is not installed, since the decoding needs it.
    PELKO_REQUIRE_TOOL("zbarimg");
    const QString emoji = QStringLiteral("😀"); // four bytes in UTF-8
    struct Case {
        const char* name;
        QString query;
        QString id;
        QString encoded; // what the code holds
    };
    // The limit counts UTF-8 bytes, not characters: 500 four-byte emoji make exactly 2,000 and
    // pass, and one more ASCII byte goes over. Input is trimmed first, and blank input shows help.
    const std::vector<Case> cases = {
        {"empty", QString(), QStringLiteral("qr.help"), {}},
        {"spaces", QStringLiteral("   \n"), QStringLiteral("qr.help"), {}},
        {"trimmed text", QStringLiteral("  hello  "), QStringLiteral("qr.generate"), QStringLiteral("hello")},
        {"a link", QStringLiteral("https://example.com/a?b=c"), QStringLiteral("qr.generate"), QStringLiteral("https://example.com/a?b=c")},
        {"2,000 bytes", QString(2000, QLatin1Char('a')), QStringLiteral("qr.generate"), QString(2000, QLatin1Char('a'))},
        {"2,001 bytes", QString(2001, QLatin1Char('a')), QStringLiteral("qr.limit"), {}},
        {"500 emoji are 2,000 bytes", emoji.repeated(500), QStringLiteral("qr.generate"), emoji.repeated(500)},
        {"and one more byte", emoji.repeated(500) + QLatin1Char('a'), QStringLiteral("qr.limit"), {}},
        {"emoji and accents", QStringLiteral("Grüße 👋🏽"), QStringLiteral("qr.generate"), QStringLiteral("Grüße 👋🏽")},
    };
    for (const Case& c : cases) {
        QrFixture f;
        const std::vector<ExtensionItem>& rows = f.list(c.query);
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0].id, c.id) << c.name;
        // The help and limit rows offer no actions, so decoding applies only to generate rows.
        if (c.id != QLatin1String("qr.generate")) {
            EXPECT_TRUE(rows[0].actions.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(titles(rows[0]), (QStringList{QStringLiteral("Preview QR Code"), QStringLiteral("Copy Image"), QStringLiteral("Save PNG…")}))
            << c.name;
        // The preview action sets qrPreview on the workspace before execute returns; the assertion
        // below relies on that.
        f.workspace.execute(rows[0].actions[0]);
        ASSERT_TRUE(f.workspace.qrPreview().has_value()) << c.name;
        const QImage image = *f.workspace.qrPreview();
        EXPECT_EQ(image.width(), image.height()) << c.name;
        EXPECT_LE(image.width(), 512) << c.name;
        // Whole-module scaling keeps every module the same number of pixels wide.
        EXPECT_TRUE(wholeModules(image.width())) << c.name << " width " << image.width();
        EXPECT_EQ(decoded(image), c.encoded) << c.name;
    }
}

TEST(QRCodeExtension, CopyAndSaveShareTheOneImage)
{
    QrFixture f;
    const std::vector<ExtensionItem> rows = f.list(QStringLiteral("hello"));
    ASSERT_EQ(rows.size(), 1u);
    f.workspace.execute(rows[0].actions[0]);
    const QImage previewed = *f.workspace.qrPreview();
    // Copying hands over the very image that was previewed, and it hides the palette once.
    f.workspace.execute(rows[0].actions[1]);
    ASSERT_EQ(f.copied.size(), 1u);
    EXPECT_EQ(f.copied[0], previewed);
    EXPECT_EQ(f.hides, 1);
    // With a save failure set, the save still receives the same image, and the failure text
    // becomes the workspace message.
    f.saveFailure = QStringLiteral("Permission denied");
    f.workspace.execute(rows[0].actions[2]);
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0], previewed);
    EXPECT_EQ(f.workspace.message(), QStringLiteral("Permission denied"));
}

TEST(QRCodeExtension, ThePreviewCopiesSavesAndGoesBack)
{
    const QImage image = *QRCode::image(QStringLiteral("hello"), QRCodeExtension::kSize);
    std::vector<QImage> copied;
    int hides = 0;
    int closes = 0;
    test::TempDir dir;
    // saveImage captures target by reference, so reassigning it further down redirects the next
    // save.
    QString target = dir.path() + QStringLiteral("/QR Code.png");
    QRCodePreview preview(image, [&] { ++closes; },
                          QRCodePreview::Services{.copyImage = [&](const QImage& code) { copied.push_back(code); },
                                                  .saveImage = [&](const QImage& code) {
                                                      // The chooser callback returns target in place of
                                                      // asking the user for a path.
                                                      return QRCode::save(code, [&](const QString&) { return std::optional<QString>(target); });
                                                  },
                                                  .hidePalette = [&] { ++hides; }});
    auto* code = preview.findChild<QLabel*>(QStringLiteral("qrImage"));
    ASSERT_NE(code, nullptr);
    // The label shows the code at kSide pixels, whatever the image's own size.
    EXPECT_EQ(code->pixmap().width(), QRCodePreview::kSide);
    EXPECT_EQ(code->accessibleName(), QStringLiteral("Generated QR code"));
    EXPECT_EQ(preview.message(), QStringLiteral("Generated on your computer. Nothing uploaded."));
    auto* copy = preview.findChild<QPushButton*>(QStringLiteral("qrCopy"));
    auto* save = preview.findChild<QPushButton*>(QStringLiteral("qrSave"));
    auto* back = preview.findChild<QPushButton*>(QStringLiteral("qrBack"));
    ASSERT_TRUE(copy && save && back);
    // Copy is the default button, so pressing Enter copies.
    EXPECT_TRUE(copy->isDefault());
    EXPECT_EQ(save->text(), QStringLiteral("Save PNG…"));

    copy->click();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], image);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(preview.message(), QStringLiteral("Copied image."));

    // Saved whole, at the code's own size.
    save->click();
    // Converting the file back to the image's own format allows an exact pixel comparison at the
    // same size.
    QImage written(target);
    EXPECT_EQ(written.size(), image.size());
    EXPECT_EQ(written.convertToFormat(image.format()), image);

    // A folder that cannot be written: the system's message in the caption, no file.
    target = QStringLiteral("/dev/null/QR Code.png");
    // /dev/null is not a directory, so writing inside it fails.
    save->click();
    // After the failed save, the caption must hold some error text, no longer the earlier copy
    // message.
    EXPECT_NE(preview.message(), QStringLiteral("Copied image."));
    EXPECT_FALSE(preview.message().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));

    back->click();
    EXPECT_EQ(closes, 1);
}

TEST(TestDataExtension, RowsCopyAndPasteTheirValue)
{
    // A fixed clock at 1700000000 seconds UTC makes the timestamp row predictable.
    FakeClock clock(QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc()));
    QStringList copiedTexts;
    QStringList pastedTexts;
    const TestDataExtension::Services services{.clock = clock,
                                               .copyAndHide = [&](const QString& text) { copiedTexts << text; },
                                               .pasteText = [&](const QString& text) { pastedTexts << text; }};
    ExtensionRouter router;
    router.registerBuilder(PelkoExtension::testData, [&](ExtensionWorkspace& w, const CancellationToken&, ExtensionRowsReply reply) {
        reply({.rows = TestDataExtension::rows(w, services), .failure = std::nullopt});
    });
    ExtensionWorkspace workspace(PelkoExtension::testData, QString(), router);
    for (const QString& section : {QStringLiteral("Person"), QStringLiteral("Identifiers"), QStringLiteral("Test cards")}) {
        workspace.setSection(section);
        workspace.refresh();
        ASSERT_FALSE(workspace.rows().empty());
        // Copied because executing an action could replace the workspace's rows while the loop
        // still walks them.
        for (const ExtensionItem& row : std::vector<ExtensionItem>(workspace.rows())) {
            EXPECT_EQ(titles(row), (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste")}));
            copiedTexts.clear();
            pastedTexts.clear();
            workspace.execute(row.actions[0]);
            workspace.execute(row.actions[1]);
            // Test card values are copied and pasted without the spaces shown in their titles.
            const QString expected = section == QLatin1String("Test cards") ? QString(row.title).remove(QLatin1Char(' ')) : row.title;
            EXPECT_EQ(copiedTexts, QStringList{expected}) << row.id.toStdString();
            EXPECT_EQ(pastedTexts, QStringList{expected}) << row.id.toStdString();
        }
    }
    // The clock gives the time; two refreshes in one second share it but not the UUID.
    workspace.setSection(QStringLiteral("Identifiers"));
    workspace.refresh();
    const std::vector<ExtensionItem> first = workspace.rows();
    workspace.refresh();
    // Row 3 is the clock's Unix time; rows 0 and 2 are generated anew on each refresh, so they
    // differ between the two listings.
    EXPECT_EQ(workspace.rows()[3].title, QStringLiteral("1700000000"));
    EXPECT_EQ(workspace.rows()[3].title, first[3].title);
    EXPECT_NE(workspace.rows()[0].title, first[0].title);
    EXPECT_NE(workspace.rows()[2].title, first[2].title);

    // Regenerate lists again.
    workspace.setSection(QStringLiteral("Lorem ipsum"));
    // Three paragraphs show up as two blank-line separators in the copied text.
    workspace.setQuery(QStringLiteral("3 paragraphs"));
    workspace.refresh();
    ASSERT_EQ(workspace.rows().size(), 1u);
    EXPECT_EQ(titles(workspace.rows()[0]), (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Regenerate")}));
    copiedTexts.clear();
    workspace.execute(workspace.rows()[0].actions[0]);
    EXPECT_EQ(copiedTexts.front().count(QStringLiteral("\n\n")), 2);
    // Copied before running, since regenerating replaces the row that owns this action.
    const ExtensionCommand regenerate = workspace.rows()[0].actions[2];
    workspace.execute(regenerate);
    ASSERT_EQ(workspace.rows().size(), 1u);
    EXPECT_EQ(workspace.rows()[0].id, QStringLiteral("lorem"));
}

// The tray status with a reader the test answers by hand.
struct StatusFixture {
    test::TempDir dir;
    // Preferences are written to a file in the temporary directory; the catalogue and the status
    // both read them, so they are declared in this order.
    Preferences prefs{dir.path() + QStringLiteral("/prefs.json")};
    ExtensionCatalog catalogue{prefs};
    ManualScheduler scheduler;
    ExtensionMenuStatus status{prefs, catalogue, scheduler};
    // Each read's completion is queued here, and tests answer these by hand, in any order.
    std::vector<ExtensionMenuStatus::TrackRead> pending;

    StatusFixture()
    {
        // The reader is replaced, so a read only queues its completion and never reaches a player.
        status.useReader([this](ExtensionMenuStatus::TrackRead done) { pending.push_back(std::move(done)); });
    }
    void switchOn()
    {
        // The status turns on only with both the menu-bar switch and the extension installed.
        prefs.setBool(QStringLiteral("extension.spotify.menuBar"), true);
        catalogue.setInstalled(PelkoExtension::spotify, true);
    }
    static NowPlaying::Track track(const QString& title)
    {
        return NowPlaying::Track{.title = title, .artist = QStringLiteral("Band"), .playing = true};
    }
};

TEST(ExtensionMenuStatus, ReadsOneAtATimeEveryThirtySeconds)
{
    StatusFixture f;
    f.status.configure();
    EXPECT_FALSE(f.status.spotifyEnabled());
    EXPECT_TRUE(f.pending.empty());

    f.prefs.setBool(QStringLiteral("extension.spotify.menuBar"), true);
    f.status.configure();
    EXPECT_TRUE(f.pending.empty()) << "not installed: off";

    f.catalogue.setInstalled(PelkoExtension::spotify, true); // the catalogue reconfigures in the app; here by hand
    f.status.configure();
    // Once both conditions hold, configure starts a read at once.
    ASSERT_EQ(f.pending.size(), 1u);
    // A control's refresh and a tick while the read runs start no second one.
    f.status.refresh();
    f.scheduler.advance(std::chrono::seconds(30));
    EXPECT_EQ(f.pending.size(), 1u);
    // Answering the read fills the label with "♪ " and the title.
    f.pending[0](StatusFixture::track(QStringLiteral("First")), std::nullopt);
    EXPECT_EQ(f.status.label(), std::optional<QString>(QStringLiteral("♪ First")));
    // The tick during the read was skipped, so the next read comes 60 seconds after the first.
    f.scheduler.advance(std::chrono::seconds(29));
    EXPECT_EQ(f.pending.size(), 1u);
    f.scheduler.advance(std::chrono::seconds(1));
    ASSERT_EQ(f.pending.size(), 2u);
    // A failed read clears the track.
    f.pending[1](std::nullopt, QStringLiteral("no reply"));
    // A failed read, with no track and an error, clears both the track and the label.
    EXPECT_EQ(f.status.track(), std::nullopt);
    EXPECT_EQ(f.status.label(), std::nullopt);
}

TEST(ExtensionMenuStatus, ConfigureDropsTheReadInFlight)
{
    StatusFixture f;
    f.switchOn();
    f.status.configure();
    ASSERT_EQ(f.pending.size(), 1u);
    f.status.configure();
    ASSERT_EQ(f.pending.size(), 2u);
    // A second configure while a read is pending starts a new read. The older completion arriving
    // afterwards is ignored, so "New" stays and reading() is false.
    f.pending[1](StatusFixture::track(QStringLiteral("New")), std::nullopt);
    f.pending[0](StatusFixture::track(QStringLiteral("Old")), std::nullopt);
    EXPECT_EQ(f.status.track()->title, QStringLiteral("New"));
    EXPECT_FALSE(f.status.reading());

    // Removing the extension turns the status off although the switch stays on.
    f.catalogue.setInstalled(PelkoExtension::spotify, false);
    // Reconfiguring after uninstalling clears the track and stops the ticks: 90 seconds queue no
    // read.
    f.status.configure();
    EXPECT_EQ(f.status.track(), std::nullopt);
    f.scheduler.advance(std::chrono::seconds(90));
    EXPECT_EQ(f.pending.size(), 2u);
}

TEST(ExtensionMenuStatus, PrivacyModeReadsNothingAndHidesTheLabel)
{
    StatusFixture f;
    f.switchOn();
    f.status.configure();
    f.pending[0](StatusFixture::track(QStringLiteral("Song")), std::nullopt);
    int changes = 0;
    QObject::connect(&f.status, &ExtensionMenuStatus::changed, [&] { ++changes; });
    // Privacy mode hides the label but keeps the track, emits changed, and blocks reads from ticks
    // and refreshes; switching it off restores the label, and ticks resume within 30 seconds.
    f.prefs.setBool(QStringLiteral("privacyMode"), true);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(f.status.label(), std::nullopt);
    EXPECT_EQ(f.status.track()->title, QStringLiteral("Song"));
    f.scheduler.advance(std::chrono::seconds(60));
    f.status.refresh();
    EXPECT_EQ(f.pending.size(), 1u);
    f.prefs.setBool(QStringLiteral("privacyMode"), false);
    EXPECT_EQ(f.status.label(), std::optional<QString>(QStringLiteral("♪ Song")));
    f.scheduler.advance(std::chrono::seconds(30));
    EXPECT_EQ(f.pending.size(), 2u);
}

TEST(ExtensionMenuStatus, LabelAndMenuCutWholeCharacters)
{
    StatusFixture f;
    f.switchOn();
    f.status.configure();
    const QString family = QStringLiteral("👨‍👩‍👧");
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute: one character
    struct Case {
        QString title;
        QString label;
        QString menu;
    };
    // Labels keep 24 characters and menu titles 40. Thirty letters cut to 24 in the label but fit
    // the menu, a family emoji counts as one character, and 45 accented e's give 24 and 40.
    const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz1234");
    const std::vector<Case> cases = {
        {thirty, QStringLiteral("♪ abcdefghijklmnopqrstuvwx"), QStringLiteral("Spotify · ") + thirty},
        {QString(23, QLatin1Char('a')) + family + QStringLiteral("b"), QStringLiteral("♪ ") + QString(23, QLatin1Char('a')) + family,
         QStringLiteral("Spotify · ") + QString(23, QLatin1Char('a')) + family + QStringLiteral("b")},
        {accented.repeated(45), QStringLiteral("♪ ") + accented.repeated(24), QStringLiteral("Spotify · ") + accented.repeated(40)},
    };
    for (const Case& c : cases) {
        // Each refresh starts a read, and the newest pending completion answers it.
        f.status.refresh();
        ASSERT_FALSE(f.pending.empty());
        f.pending.back()(StatusFixture::track(c.title), std::nullopt);
        EXPECT_EQ(f.status.label(), std::optional<QString>(c.label));
        QMenu menu;
        int opened = 0;
        // openCommands adds 1 and openNowPlaying adds 10, so 11 after two triggers proves each
        // callback fired exactly once.
        f.status.addSection(menu, {.openCommands = [&] { ++opened; }, .openNowPlaying = [&] { opened += 10; }});
        ASSERT_EQ(menu.actions().size(), 1);
        QMenu* section = menu.actions()[0]->menu();
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->title(), c.menu);
        // A playing track gives three entries: the artist, Spotify Commands, and one more opener.
        ASSERT_EQ(section->actions().size(), 3);
        EXPECT_EQ(section->actions()[0]->text(), QStringLiteral("Band"));
        EXPECT_EQ(section->actions()[1]->text(), QStringLiteral("Spotify Commands"));
        section->actions()[1]->trigger();
        section->actions()[2]->trigger();
        EXPECT_EQ(opened, 11);
    }
    // Nothing playing: "Spotify" and the two buttons; off: no submenu.
    f.status.refresh();
    // With nothing playing, the submenu is titled "Spotify" and the artist entry is dropped.
    f.pending.back()(std::nullopt, std::nullopt);
    QMenu menu;
    f.status.addSection(menu, {});
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->menu()->title(), QStringLiteral("Spotify"));
    EXPECT_EQ(menu.actions()[0]->menu()->actions().size(), 2);
    // With the switch off, addSection adds nothing at all.
    f.prefs.setBool(QStringLiteral("extension.spotify.menuBar"), false);
    QMenu off;
    f.status.addSection(off, {});
    EXPECT_TRUE(off.actions().isEmpty());
}

} // namespace
} // namespace pelko
