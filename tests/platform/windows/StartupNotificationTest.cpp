// Launches announced to the desktop through X messages: the "new:" message's fields and quoting,
// its cut into client-message pieces, and what another client on the root window receives.
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbStartupNotification.h"

#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/StartupMessages.h"
#include "support/XServer.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>


namespace pelko {
namespace {

// newMessage writes ID, NAME, SCREEN, BIN, ICON, WMCLASS, APPLICATION_ID and TIMESTAMP in that
// order. It quotes every value except SCREEN and TIMESTAMP, escapes quotes and backslashes with a
// backslash, and drops empty fields. TIMESTAMP is left out when the time is 0, while the id passes
// through as given.
TEST(StartupNotification, TheNewMessageQuotesEveryValueAndLeavesOutWhatIsUnknown)
{
    using Launch = StartupNotification::Launch;
    struct Case {
        const char* name;
        Launch launch;
        xcb_timestamp_t time;
        QByteArray expected;
    };
    const Case cases[] = {
        {"name and time alone", Launch{.name = "Files", .icon = {}, .binary = {}, .desktopEntry = {}, .wmClass = {}}, 4242,
         R"(new: ID="pelko-7-1_TIME4242" NAME="Files" SCREEN=1 TIMESTAMP=4242)"},
        {"every field, spaces, quotes and backslashes",
         Launch{.name = "Say \"Hi\" \\ Co", .icon = "/icons/my app.png", .binary = "hi-app", .desktopEntry = "/apps/hi.desktop",
                .wmClass = "HiApp"},
         4242,
         R"(new: ID="pelko-7-1_TIME4242" NAME="Say \"Hi\" \\ Co" SCREEN=1 BIN="hi-app" ICON="/icons/my app.png" )"
         R"(WMCLASS="HiApp" APPLICATION_ID="/apps/hi.desktop" TIMESTAMP=4242)"},
        {"no time known", Launch{.name = "Files", .icon = {}, .binary = {}, .desktopEntry = {}, .wmClass = {}}, 0,
         R"(new: ID="pelko-7-1_TIME4242" NAME="Files" SCREEN=1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XcbStartupNotification::newMessage(QStringLiteral("pelko-7-1_TIME4242"), c.launch, 1, c.time), c.expected);
    }
}

// pieces splits the message and one ending NUL into 20-byte pieces and pads the last piece with
// NULs. For example, 19 bytes plus the NUL fill exactly one piece, while 20 bytes plus the NUL
// need two, the second holding the NUL and 19 padding bytes.
TEST(StartupNotification, PiecesEndInOneNulAndPadTheLastPiece)
{
    struct Case {
        const char* name;
        QByteArray message;
        size_t pieces;
    };
    const Case cases[] = {
        {"fits one piece with its NUL", QByteArray(19, 'a'), 1},
        {"the NUL starts a second piece", QByteArray(20, 'a'), 2},
        {"a NUL inside would end the message early", QByteArray("new: NAME=\"a\0b\"", 15), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = XcbStartupNotification::pieces(c.message);
        ASSERT_EQ(pieces.size(), c.pieces);
        QByteArray joined;
        for (const auto& piece : pieces)
            joined.append(piece.data(), 20);
        const qsizetype end = joined.indexOf('\0');
        EXPECT_EQ(end, c.message.size());
        // An embedded NUL becomes a space, so the 15-byte message still ends only at index 15.
        EXPECT_EQ(joined.left(end), QByteArray(c.message).replace('\0', ' '));
        EXPECT_EQ(joined.mid(end), QByteArray(joined.size() - end, '\0'));
    }
}

TEST(StartupNotification, OtherClientsReadTheLaunchAndItsWithdrawalOnTheRootWindow)
{
    test::XServer server;
    PELKO_REQUIRE(server.isRunning(), server.problem());
    test::StartupMessages listener;
    xcb_timestamp_t userTime = 0;
    // The user-time callback is read at each begin, so changing userTime between calls changes the
    // next id.
    XcbStartupNotification startup(XcbConnection::open(), Availability::yes(), [&userTime] { return userTime; });
    ASSERT_TRUE(startup.availability());

    const StartupNotification::Launch launch{.name = "Text Editor with a long name", .icon = "accessories-text-editor",
                                             .binary = "gedit", .desktopEntry = "/usr/share/applications/org.gnome.gedit.desktop",
                                             .wmClass = {}};
    userTime = 987654;
    const std::optional<QString> id = startup.begin(launch);
    ASSERT_TRUE(id);
    // A nonzero user time is appended to the id as _TIME<time>; cancel then sends a "remove:"
    // message for that id.
    EXPECT_TRUE(id->endsWith(QStringLiteral("_TIME987654"))) << id->toStdString();
    startup.cancel(*id);

    // Before any input is known the id carries no time.
    userTime = 0;
    const std::optional<QString> untimed = startup.begin(launch);
    ASSERT_TRUE(untimed);
    EXPECT_FALSE(untimed->contains(QStringLiteral("_TIME")));
    // Two launches with the same data still get distinct ids.
    EXPECT_NE(*untimed, *id);

    ASSERT_TRUE(test::processEventsUntil([&] {
        listener.pump();
        return listener.messages.size() >= 3;
    }, 5000));
    // The listener gets the messages on the root window in send order; the private server's screen
    // is 0.
    EXPECT_EQ(listener.messages[0], XcbStartupNotification::newMessage(*id, launch, 0, 987654));
    EXPECT_EQ(listener.messages[1], "remove: ID=\"" + id->toUtf8() + "\"");
    EXPECT_EQ(listener.messages[2], XcbStartupNotification::newMessage(*untimed, launch, 0, 0));
}

TEST(StartupNotification, WithoutX11NoLaunchIsAnnounced)
{
    // With no connection, availability reports the X11 requirement even though yes was passed in,
    // and begin gives no id.
    XcbStartupNotification startup(nullptr, Availability::yes(), [] { return xcb_timestamp_t(5); });
    EXPECT_EQ(startup.availability().reason, needsX11SessionReason());
    EXPECT_EQ(startup.begin(StartupNotification::Launch{.name = "Files", .icon = {}, .binary = {}, .desktopEntry = {}, .wmClass = {}}),
              std::nullopt);
}

} // namespace
} // namespace pelko
