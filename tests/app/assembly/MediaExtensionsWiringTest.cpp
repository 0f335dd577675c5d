// The Spotify, QR code and test data extensions in the running app's own assembly, with fakes
// only at the platform edge (the players, the clipboard): their sections list, their rows copy,
// preview and control, and the tray shows what plays while its status is on.
#include "AssembledShell.h"
#include "app/App/AppEnvironment.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/ExtensionMenuStatus.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/NativeCommandEmbeddedView.h"
#include "app/Extensions/QRCodePreview.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelController.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeMediaPlayers.h"
#include "support/EventWait.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct AssembledMedia : test::AssembledShell {
    PaletteModel& model() { return shell->palette().model(); }
    // The static_cast does not check the type, so it relies on the assembled services holding a
    // FakeMediaPlayers; the clipboard accessor below relies on the same for FakeClipboard.
    FakeMediaPlayers& players() { return static_cast<FakeMediaPlayers&>(*services.mediaPlayers); }
    FakeClipboard& clipboard() { return static_cast<FakeClipboard&>(*services.clipboard); }
    void install(PelkoExtension extension) { shell->environment().extensionCatalog().setInstalled(extension, true); }
    // Waits until the first row has the id.
    bool shows(const QString& id)
    {
        // Polls for up to 10000 ms and checks only the first row, so an id further down the list
        // never counts. It returns false on timeout, which the callers turn into a failed ASSERT.
        return test::processEventsUntil([&] { return !model().results().empty() && model().results().front().id == id; }, 10000);
    }
    // Returns the first action whose title matches, or nullptr. The pointer points into
    // row.extraActions, so it is valid only while that ResultItem lives, which is why the tests
    // keep their own copies of rows.
    const ExtraAction* extra(const ResultItem& row, const QString& title)
    {
        for (const ExtraAction& action : row.extraActions)
            if (action.title == title)
                return &action;
        return nullptr;
    }
    // Spotify's desktop entry in the test's data folder, and the app index scanned again.
    void installSpotifyApp()
    {
        // mkpath creates the applications folder first, because QFile::open below does not create
        // missing directories.
        QDir(dataDirs.path()).mkpath(QStringLiteral("applications"));
        QFile entry(dataDirs.path() + QStringLiteral("/applications/spotify.desktop"));
        // In a void helper a failed ASSERT records the failure but returns only from this helper.
        // The calling test goes on without the entry.
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        // A minimal entry with the Type, Name and Exec keys is enough for the app index to list it
        // as an application named Spotify.
        entry.write("[Desktop Entry]\nType=Application\nName=Spotify\nExec=spotify %U\n");
        entry.close();
    }
};

TEST(MediaExtensionsWiring, TestCardsCopyTheirDigits)
{
    AssembledMedia app;
    app.install(PelkoExtension::testData);
    // Enters the extension's "Test cards" section with an empty query, so its whole list is shown.
    app.model().enter(PaletteMode::nativeCommandsFor("testData", QStringLiteral("Test cards")), QString());
    ASSERT_TRUE(app.shows(QStringLiteral("native.result.card.0")));
    ASSERT_EQ(app.model().results().size(), 7u);
    // Taken by value: perform may replace the model's results, and this copy must outlive that for
    // the extra lookup at the end.
    const ResultItem amex = app.model().results()[3];
    EXPECT_EQ(amex.title, QStringLiteral("3782 822463 10005"));
    app.model().perform(amex);
    // The copy drops the spaces: "3782 822463 10005" becomes "378282246310005". Copying happens
    // asynchronously, so the clipboard is polled.
    EXPECT_TRUE(test::processEventsUntil([&] { return app.clipboard().text() == QStringLiteral("378282246310005"); }, 5000));
    EXPECT_FALSE(app.panel->controller->isVisible());
    ASSERT_NE(app.extra(amex, QStringLiteral("Paste")), nullptr);
}

TEST(MediaExtensionsWiring, TheQrRowPreviewsInThePaneAndCopiesTheImage)
{
    AssembledMedia app;
    app.install(PelkoExtension::qr);
    // Opens through the environment's showPalette with the text "hello", as a command outside the
    // panel would. This is why the panel is visible here for the later check that copying hides
    // it.
    app.shell->environment().showPalette(PaletteMode::nativeCommandsFor("qr", QStringLiteral("Generate QR Code")), QStringLiteral("hello"));
    ASSERT_TRUE(app.shows(QStringLiteral("native.result.qr.generate")));
    const ResultItem row = app.model().results().front();
    ASSERT_NE(app.extra(row, QStringLiteral("Copy Image")), nullptr);
    ASSERT_NE(app.extra(row, QStringLiteral("Save PNG…")), nullptr);
    app.model().perform(row);
    // findChild may still return null here, so the wait below checks for the pane before reading
    // its content.
    auto* pane = app.panel->controller->view().findChild<NativeCommandEmbeddedView*>();
    ASSERT_TRUE(test::processEventsUntil([&] { return pane && pane->content() == NativeCommandEmbeddedView::Content::qrPreview; }, 5000));
    auto* preview = pane->findChild<QRCodePreview*>();
    ASSERT_NE(preview, nullptr);
    auto* copy = preview->findChild<QPushButton*>(QStringLiteral("qrCopy"));
    ASSERT_NE(copy, nullptr);
    // The copy count is recorded first, so the checks measure only the one copy this click makes.
    const size_t before = app.clipboard().copies().size();
    copy->click();
    ASSERT_EQ(app.clipboard().copies().size(), before + 1);
    EXPECT_TRUE(app.clipboard().copies().back().contains(QStringLiteral("image/png")));
    EXPECT_EQ(preview->message(), QStringLiteral("Copied image."));
    EXPECT_FALSE(app.panel->controller->isVisible());
}

TEST(MediaExtensionsWiring, NowPlayingShowsTheTrackNextTrackReachesThePlayerAndTheTrayFollows)
{
    AssembledMedia app;
    // Under the key "spotify" the fake player runs with the title "Heroes", the artist "David" and
    // the status "Playing". Neither reading nor sending fails.
    app.players().players[QStringLiteral("spotify")] =
        FakeMediaPlayers::Player{.running = true, .status = {QStringLiteral("Heroes"), {QStringLiteral("David")}, QStringLiteral("Playing")},
                                 .readFailure = std::nullopt, .sendFailure = std::nullopt};
    app.install(PelkoExtension::spotify);
    app.installSpotifyApp();
    const PaletteMode nowPlaying = PaletteMode::nativeCommandsFor("spotify", QStringLiteral("Now playing"));
    // A scan asked for while the first one runs is not started: ask until the index has it.
    bool listed = false;
    // At most 40 rounds, each pumping events for 250 ms and then waiting up to 1000 ms, so this
    // gives up after roughly 50 seconds.
    for (int attempt = 0; attempt < 40 && !listed; ++attempt) {
        app.shell->environment().sources().scanApps();
        // The predicate is always false, so this call only pumps events for the full 250 ms.
        test::processEventsUntil([] { return false; }, 250);
        // A new session each time: entering the mode it shows would keep the old one.
        app.model().enter(PaletteMode::root, QString());
        app.model().enter(nowPlaying, QString());
        listed = test::processEventsUntil(
            [&] {
                return !app.model().results().empty()
                       && app.model().results().front().id == QStringLiteral("native.result.spotify.player");
            },
            1000);
    }
    ASSERT_TRUE(listed);
    const ResultItem row = app.model().results().front();
    EXPECT_EQ(row.title, QStringLiteral("Heroes"));
    // The subtitle joins the artists and the playback status with " · ".
    EXPECT_EQ(row.subtitle, QStringLiteral("David · Playing"));
    const ExtraAction* next = app.extra(row, QStringLiteral("Next Track"));
    ASSERT_NE(next, nullptr);
    next->action();
    ASSERT_TRUE(test::processEventsUntil([&] { return !app.players().sent.empty(); }, 5000));
    // Each entry in sent is a pair; its second member is the command the fake player received.
    EXPECT_EQ(app.players().sent.front().second, MediaPlayers::Command::next);

    // The extension's list offers the quick commands and the tray switch.
    app.model().enter(PaletteMode::nativeCommandsFor("spotify"), QString());
    QStringList titles;
    for (const ResultItem& r : app.model().results())
        titles << r.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Next Track")));
    ASSERT_TRUE(titles.contains(QStringLiteral("Show Tray Status")));
    EXPECT_EQ(app.shell->trayToolTip(), QStringLiteral("Pelko"));
    // Iterates over a copy because performing a row can replace the model's results and invalidate
    // references into the live vector.
    for (const ResultItem& r : std::vector<ResultItem>(app.model().results()))
        if (r.title == QStringLiteral("Show Tray Status"))
            app.model().perform(r);
    EXPECT_EQ(app.prefs.boolValue(QStringLiteral("extension.spotify.menuBar")), std::optional<bool>(true));
    // While the status is on, the tooltip is "♪ " followed by the current title. The update is
    // asynchronous, so it is polled.
    EXPECT_TRUE(test::processEventsUntil([&] { return app.shell->trayToolTip() == QStringLiteral("♪ Heroes"); }, 5000));
    QMenu menu;
    app.shell->traySources().addExtensionSection(menu);
    // With only Spotify's status on, the extension section is one action whose submenu is titled
    // with the extension and the track.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->menu()->title(), QStringLiteral("Spotify · Heroes"));

    // Switching the extension off turns the status off.
    app.shell->environment().extensionCatalog().setInstalled(PelkoExtension::spotify, false);
    // Checked without waiting: uninstalling the extension clears the tooltip at once.
    EXPECT_EQ(app.shell->trayToolTip(), QStringLiteral("Pelko"));
}

} // namespace
} // namespace pelko
