// Music players over MPRIS, against a player of our own on a private session bus: Pelko reads
// and controls it, and playerctl, the desktop's MPRIS tool, reads and controls the same player
// as the reference. This folder is its own test program, so that the bus it sets up is the first
// one Qt sees.
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/SpotifyExtension.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LinuxSessionBus.h"
#include "platform/linux/MprisMediaPlayers.h"

#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// An MPRIS player: its Player properties as the test sets them, the methods it was sent, and
// silence (no reply at all) while `mute` is set.
class FakeMprisPlayer final : public QDBusVirtualObject {
public:
    QVariantMap metadata;
    QVariant metadataOverride; // sent instead of `metadata` when valid (a wrong type)
    QString playbackStatus = QStringLiteral("Playing");
    QStringList calls;
    bool mute = false;

    QString introspect(const QString&) const override { return {}; }

    QVariantMap playerProperties() const
    {
        return {{QStringLiteral("Metadata"), metadataOverride.isValid() ? metadataOverride : QVariant(metadata)},
                {QStringLiteral("PlaybackStatus"), playbackStatus},
                {QStringLiteral("LoopStatus"), QStringLiteral("None")},
                {QStringLiteral("Rate"), 1.0},
                {QStringLiteral("Shuffle"), false},
                {QStringLiteral("Volume"), 1.0},
                {QStringLiteral("Position"), qlonglong(0)},
                {QStringLiteral("MinimumRate"), 1.0},
                {QStringLiteral("MaximumRate"), 1.0},
                {QStringLiteral("CanGoNext"), true},
                {QStringLiteral("CanGoPrevious"), true},
                {QStringLiteral("CanPlay"), true},
                {QStringLiteral("CanPause"), true},
                {QStringLiteral("CanSeek"), false},
                {QStringLiteral("CanControl"), true}};
    }
    QVariantMap rootProperties() const
    {
        return {{QStringLiteral("Identity"), QStringLiteral("Spotify")},
                {QStringLiteral("CanQuit"), false},
                {QStringLiteral("CanRaise"), false},
                {QStringLiteral("HasTrackList"), false},
                {QStringLiteral("SupportedUriSchemes"), QStringList()},
                {QStringLiteral("SupportedMimeTypes"), QStringList()}};
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (mute)
            return true;
        const QList<QVariant> args = message.arguments();
        if (message.interface() == kProperties) {
            const QString interface = args.value(0).toString();
            const QVariantMap properties = interface == kPlayerInterface ? playerProperties()
                                           : interface == kRoot          ? rootProperties()
                                                                         : QVariantMap();
            if (message.member() == QLatin1String("GetAll")) {
                connection.send(message.createReply(QVariant(properties)));
                return true;
            }
            if (message.member() == QLatin1String("Get") && properties.contains(args.value(1).toString())) {
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(properties.value(args.value(1).toString())))));
                return true;
            }
            connection.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("no such property")));
            return true;
        }
        if (message.interface() == kPlayerInterface || message.interface().isEmpty()) {
            calls << message.member();
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
};

// The one private bus of this program, with the fake player's own connection on it.
struct Bus {
    test::PrivateBus bus;
    FakeMprisPlayer player;
    QDBusConnection service{QStringLiteral("unset")};
    bool up = false;

    Bus()
    {
        if (bus.address.isEmpty())
            return;
        service = QDBusConnection::connectToBus(QString::fromLatin1(bus.address), QStringLiteral("fake-spotify"));
        up = service.registerVirtualObject(QStringLiteral("/org/mpris/MediaPlayer2"), &player);
    }
    ~Bus() { QDBusConnection::disconnectFromBus(QStringLiteral("fake-spotify")); }

    // The player's name is owned at most once; the tests share the player.
    bool appear()
    {
        if (!owned)
            owned = service.registerService(QStringLiteral("org.mpris.MediaPlayer2.spotify"));
        return owned;
    }
    bool quit()
    {
        owned = !service.unregisterService(QStringLiteral("org.mpris.MediaPlayer2.spotify"));
        return !owned;
    }
    bool owned = false;
};

// Each case ends with its environment undone; the bus's address is named again for the next.
Bus& sharedBus()
{
    static Bus bus;
    if (!bus.bus.address.isEmpty())
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.bus.address.constData(), 1);
    return bus;
}

QVariantMap track(const QVariant& title, const QVariant& artists)
{
    return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/com/spotify/track/1")))},
            {QStringLiteral("xesam:title"), title},
            {QStringLiteral("xesam:artist"), artists}};
}

// What playerctl prints for the arguments, trimmed; empty when it failed.
QString playerctl(const QStringList& arguments)
{
    QProcess process;
    process.start(test::findTool(QStringLiteral("playerctl")), QStringList{QStringLiteral("--player=spotify")} + arguments);
    EXPECT_TRUE(process.waitForStarted(30000));
    // The fake player answers on this thread's event loop while playerctl waits.
    EXPECT_TRUE(test::processEventsUntil([&] { return process.state() == QProcess::NotRunning; }, 60000));
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()).trimmed() : QString();
}

struct Outcome {
    bool done = false;
    MediaPlayers::StatusReading reading;
};

MediaPlayers::StatusReading read(MprisMediaPlayers& players)
{
    Outcome outcome;
    players.readStatus(QStringLiteral("spotify"), [&](MediaPlayers::StatusReading reading) {
        outcome.reading = std::move(reading);
        outcome.done = true;
    });
    EXPECT_TRUE(test::processEventsUntil([&] { return outcome.done; }, 30000));
    return outcome.reading;
}

bool running(MprisMediaPlayers& players)
{
    std::optional<bool> answer;
    players.isRunning(QStringLiteral("spotify"), [&](bool on) { answer = on; });
    EXPECT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }, 30000));
    return answer.value_or(false);
}

std::optional<QString> sendNext(MprisMediaPlayers& players)
{
    std::optional<std::optional<QString>> outcome;
    players.send(QStringLiteral("spotify"), MediaPlayers::Command::next, [&](std::optional<QString> failure) { outcome = failure; });
    EXPECT_TRUE(test::processEventsUntil([&] { return outcome.has_value(); }, 30000));
    return outcome.value_or(QStringLiteral("no answer"));
}

TEST(MprisMediaPlayers, ReadsAndControlsAPlayerAsPlayerctlDoes)
{
    Bus& bus = sharedBus();
    PELKO_REQUIRE(bus.up, QStringLiteral("dbus-daemon is not installed or did not start"));
    PELKO_REQUIRE_TOOL("playerctl");
    LinuxSessionBus session;
    ASSERT_TRUE(session.availability());
    MprisMediaPlayers players(session);

    EXPECT_FALSE(running(players));
    ASSERT_TRUE(bus.appear());
    EXPECT_TRUE(running(players));

    bus.player.metadata = track(QStringLiteral("Heroes"), QStringList{QStringLiteral("David"), QStringLiteral("Brian")});
    bus.player.playbackStatus = QStringLiteral("Paused");
    const MediaPlayers::StatusReading reading = read(players);
    ASSERT_TRUE(reading.status.has_value());
    EXPECT_EQ(reading.status->title, QStringLiteral("Heroes"));
    EXPECT_EQ(reading.status->artists, (QStringList{QStringLiteral("David"), QStringLiteral("Brian")}));
    EXPECT_EQ(reading.status->playbackStatus, QStringLiteral("Paused"));
    // The reference reads the same player the same way.
    EXPECT_EQ(playerctl({QStringLiteral("metadata"), QStringLiteral("title")}), QStringLiteral("Heroes"));
    EXPECT_EQ(playerctl({QStringLiteral("status")}), QStringLiteral("Paused"));

    bus.player.calls.clear();
    EXPECT_EQ(sendNext(players), std::nullopt);
    EXPECT_EQ(bus.player.calls, QStringList{QStringLiteral("Next")});
    playerctl({QStringLiteral("next")});
    playerctl({QStringLiteral("play-pause")});
    EXPECT_EQ(bus.player.calls, (QStringList{QStringLiteral("Next"), QStringLiteral("Next"), QStringLiteral("PlayPause")}));
}

TEST(MprisMediaPlayers, BadAnswersReadAsEmptyFields)
{
    Bus& bus = sharedBus();
    PELKO_REQUIRE(bus.up, QStringLiteral("dbus-daemon is not installed or did not start"));
    LinuxSessionBus session;
    MprisMediaPlayers players(session);
    ASSERT_TRUE(bus.appear());
    bus.player.playbackStatus = QStringLiteral("Playing");
    struct Case {
        const char* name;
        QVariantMap metadata;
        QVariant override;
        MediaPlayers::Status status;
    };
    const QString rtl = QStringLiteral("שלום\u200F עולם");
    const std::vector<Case> cases = {
        {"title of the wrong type", track(42, QStringList{QStringLiteral("Band")}), {}, {QString(), {QStringLiteral("Band")}, QStringLiteral("Playing")}},
        {"artists of the wrong type", track(QStringLiteral("Song"), 7), {}, {QStringLiteral("Song"), {}, QStringLiteral("Playing")}},
        {"empty artist list", track(QStringLiteral("Song"), QStringList()), {}, {QStringLiteral("Song"), {}, QStringLiteral("Playing")}},
        {"metadata not a dictionary", {}, QStringLiteral("nothing"), {QString(), {}, QStringLiteral("Playing")}},
        {"tabs and newlines kept for the parser", track(QStringLiteral("A\tB\nC"), QStringList{QStringLiteral("D")}), {},
         {QStringLiteral("A\tB\nC"), {QStringLiteral("D")}, QStringLiteral("Playing")}},
        {"right-to-left", track(rtl, QStringList{rtl}), {}, {rtl, {rtl}, QStringLiteral("Playing")}},
    };
    for (const Case& c : cases) {
        bus.player.metadata = c.metadata;
        bus.player.metadataOverride = c.override;
        const MediaPlayers::StatusReading reading = read(players);
        ASSERT_TRUE(reading.status.has_value()) << c.name;
        EXPECT_EQ(*reading.status, c.status) << c.name;
    }
    bus.player.metadataOverride = QVariant();
}

TEST(MprisMediaPlayers, APlayerThatIsSilentOrGoneFails)
{
    Bus& bus = sharedBus();
    PELKO_REQUIRE(bus.up, QStringLiteral("dbus-daemon is not installed or did not start"));
    LinuxSessionBus session;
    MprisMediaPlayers quick(session, 300);
    ASSERT_TRUE(bus.appear());

    bus.player.mute = true;
    const MediaPlayers::StatusReading silent = read(quick);
    EXPECT_FALSE(silent.status.has_value());
    ASSERT_TRUE(silent.failure.has_value());
    EXPECT_FALSE(silent.failure->isEmpty());
    EXPECT_NE(sendNext(quick), std::nullopt);
    bus.player.mute = false;

    // Gone between the check and the call: no status, and a control says it is not running.
    ASSERT_TRUE(bus.quit());
    const MediaPlayers::StatusReading gone = read(quick);
    EXPECT_FALSE(gone.status.has_value());
    EXPECT_FALSE(gone.failure.has_value());
    EXPECT_EQ(sendNext(quick), std::optional<QString>(QString::fromLatin1(MediaPlayers::kNotRunning)));
}

TEST(MprisMediaPlayers, SpotifyShowsTheTrackAndSendsNextTrack)
{
    Bus& bus = sharedBus();
    PELKO_REQUIRE(bus.up, QStringLiteral("dbus-daemon is not installed or did not start"));
    LinuxSessionBus session;
    MprisMediaPlayers players(session);
    ASSERT_TRUE(bus.appear());
    bus.player.metadata = track(QStringLiteral("Heroes"), QStringList{QStringLiteral("David")});
    bus.player.playbackStatus = QStringLiteral("Playing");
    bus.player.calls.clear();

    FakeProcessRunner runner;
    SpotifyExtension spotify(SpotifyExtension::Services{
        .players = players, .runner = runner,
        .app = [] { return std::optional<AppEntry>(AppEntry{.name = QStringLiteral("Spotify"), .path = {}, .desktopId = QStringLiteral("spotify"), .alternateNames = {}}); },
        .launch = [](const AppEntry&) { return true; }});
    ExtensionRouter router;
    router.registerBuilder(PelkoExtension::spotify, [&](ExtensionWorkspace& w, const CancellationToken& token, ExtensionRowsReply reply) {
        spotify.rows(w, token, std::move(reply));
    });
    ExtensionWorkspace workspace(PelkoExtension::spotify, QString(), router);
    workspace.setSection(QStringLiteral("Now playing"));
    workspace.refresh();
    ASSERT_TRUE(test::processEventsUntil([&] { return !workspace.busy(); }, 30000));
    ASSERT_EQ(workspace.rows().size(), 1u);
    EXPECT_EQ(workspace.rows()[0].title, QStringLiteral("Heroes"));
    EXPECT_EQ(workspace.rows()[0].detail, QStringLiteral("David · Playing"));

    bus.player.metadata = track(QStringLiteral("Ashes"), QStringList{QStringLiteral("David")});
    const ExtensionCommand next = workspace.rows()[0].actions[1];
    ASSERT_EQ(next.title, QStringLiteral("Next Track"));
    workspace.execute(next);
    ASSERT_TRUE(test::processEventsUntil([&] { return !workspace.busy() && !workspace.rows().empty(); }, 30000));
    EXPECT_EQ(bus.player.calls, QStringList{QStringLiteral("Next")});
    EXPECT_EQ(workspace.rows()[0].title, QStringLiteral("Ashes"));
}

} // namespace
} // namespace pelko
