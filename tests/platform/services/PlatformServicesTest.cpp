/*
 * Tests how the session kind is detected, the clipboards, both service factories, machine
 * information and the translated reason the X11-only services give. sessionKindOf is a pure
 * function of the display, Wayland display and session type values. LinuxSessionType instead reads
 * the live environment, which test::XServer sets for its lifetime and clears afterwards.
 * FakeClipboard records every copy, so its test compares what was copied byte for byte.
 * MachineInfo reads files under a temporary root in place of the real system folders.
 */
#include "platform/MachineInfo.h"
#include "platform/PlatformServices.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeSessionType.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/LinuxSessionBus.h"
#include "platform/linux/LinuxSessionType.h"

#include "support/EnglishLocale.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

TEST(SessionType, OnlyAnX11SessionWithoutWaylandCountsAsX11)
{
    struct Case {
        const char* display;
        const char* waylandDisplay;
        const char* sessionType;
        SessionKind expected;
    };
    // X11 needs DISPLAY with neither WAYLAND_DISPLAY nor a wayland session type. Without DISPLAY,
    // only WAYLAND_DISPLAY gives Wayland, so {"", "", "x11"} is None.
    const Case cases[] = {
        {":0", "", "x11", SessionKind::X11},
        {":0", "", "tty", SessionKind::X11}, // startx
        {":0", "", "", SessionKind::X11},
        {":0", "wayland-0", "wayland", SessionKind::Wayland}, // XWayland does not count
        {":0", "wayland-0", "", SessionKind::Wayland},
        {":0", "", "wayland", SessionKind::Wayland},
        {"", "wayland-0", "wayland", SessionKind::Wayland},
        {"", "", "x11", SessionKind::None},
        {"", "", "tty", SessionKind::None},
        {"", "", "", SessionKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display << "|" << c.waylandDisplay << "|" << c.sessionType);
        // The three values go in the order display, Wayland display, session type.
        EXPECT_EQ(sessionKindOf({QString::fromLatin1(c.display), QString::fromLatin1(c.waylandDisplay),
                                 QString::fromLatin1(c.sessionType)}),
                  c.expected);
    }

    FakeSessionType session(SessionKind::Wayland);
    // The reason text is part of the comparison, so changing its wording breaks this check.
    EXPECT_EQ(session.requireX11(), Availability::no(QStringLiteral("This needs an X11 session.")));
    session.setKind(SessionKind::X11);
    EXPECT_EQ(session.requireX11(), Availability::yes());
}

TEST(SessionType, ReadsTheSessionOfAPrivateXServer)
{
    // The test environment has no display, so the kind is None before the X server starts.
    EXPECT_EQ(LinuxSessionType().kind(), SessionKind::None); // the test environment has no display
    {
        test::XServer x({.windowManager = true});
        PELKO_REQUIRE(x.isRunning(), x.problem());
        // The X server sets DISPLAY and XDG_SESSION_TYPE while it exists.
        EXPECT_EQ(qEnvironmentVariable("DISPLAY"), x.display());
        EXPECT_EQ(qEnvironmentVariable("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        EXPECT_EQ(LinuxSessionType().kind(), SessionKind::X11);
        ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
        // WAYLAND_DISPLAY overrides the running X server. It is cleared again before the scope
        // ends so that later checks see X11 rules only.
        EXPECT_EQ(LinuxSessionType().kind(), SessionKind::Wayland);
        ::unsetenv("WAYLAND_DISPLAY");
    }
    // Destroying the X server removes both variables again.
    EXPECT_FALSE(qEnvironmentVariableIsSet("DISPLAY"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_SESSION_TYPE"));
}

TEST(Clipboard, WithoutADisplayEveryCopyNeedsAnX11Session)
{
    // Tests run on Qt's offscreen platform: a copy there would never reach another app.
    LinuxClipboard clipboard;
    const Availability needsX11 = Availability::no(QStringLiteral("This needs an X11 session."));
    // The availability check, both kinds of copy, and reading all agree: every write gives the
    // same reason and reading gives an empty string.
    EXPECT_EQ(clipboard.availability(), needsX11);
    EXPECT_EQ(clipboard.setText(QStringLiteral("hello")), needsX11);
    EXPECT_EQ(clipboard.setConcealedText(QStringLiteral("hunter2")), needsX11);
    EXPECT_EQ(clipboard.text(), QString());
}

TEST(Clipboard, AConcealedCopyCarriesThePasswordManagerHint)
{
    FakeClipboard clipboard;
    ASSERT_TRUE(clipboard.setText(QStringLiteral("plain")));
    // A non-ASCII character checks that the stored bytes are UTF-8.
    ASSERT_TRUE(clipboard.setConcealedText(QStringLiteral("s3cr\u00e9t")));
    // Each copy is a list of MIME type and byte pairs. A concealed copy adds the hint with the
    // value "secret".
    const std::vector<ClipboardData> expected{
        {{"text/plain", "plain"}},
        {{"text/plain", QStringLiteral("s3cr\u00e9t").toUtf8()}, {"x-kde-passwordManagerHint", "secret"}},
    };
    EXPECT_EQ(clipboard.copies(), expected);
    EXPECT_EQ(clipboard.text(), QStringLiteral("s3cr\u00e9t"));

    clipboard.setAvailability(Availability::no(QStringLiteral("This needs an X11 session.")));
    // A refused Availability converts to false, and the copy is not recorded.
    EXPECT_FALSE(clipboard.setText(QStringLiteral("lost")));
    EXPECT_EQ(clipboard.copies().size(), expected.size());
}

TEST(PlatformServices, BothFactoriesFillEveryService)
{
    const PlatformServices fakes = makeFakePlatformServices();
    EXPECT_TRUE(fakes.session && fakes.sessionBus && fakes.clipboard && fakes.colorScheme && fakes.secrets);
    // fakeOf reaches the fake behind the shared interface so its kind can be changed.
    fakeOf<FakeSessionType>(fakes.session).setKind(SessionKind::None);
    EXPECT_FALSE(fakes.session->requireX11());

    // No session bus in the test environment: nothing that needs one is attempted.
    const PlatformServices real = makeLinuxPlatformServices();
    EXPECT_TRUE(real.session && real.sessionBus && real.clipboard && real.colorScheme && real.secrets);
    EXPECT_EQ(real.sessionBus->availability(), Availability::no(QStringLiteral("No session bus is running.")));
    EXPECT_EQ(real.colorScheme->availability(), Availability::no(QStringLiteral("No session bus is running.")));
    // Without a bus, the color scheme answers NoPreference instead of failing.
    EXPECT_EQ(real.colorScheme->colorScheme(), ColorScheme::NoPreference);
}

// The computer as a problem report names it, read from a fixture root; what is missing reads "?".
TEST(MachineInfo, ReadsTheSystemTheModelAndTheProcessor)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> files;
        MachineInfo info;
    };
    // PRETTY_NAME is preferred over NAME and its quotes are stripped. The model name comes from
    // the first processor. /usr/lib/os-release is used when /etc has none. Anything missing reads
    // "?".
    const Case cases[] = {
        {"everything there",
         {{"etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"},
          {"sys/class/dmi/id/product_name", "ThinkPad X1 Carbon\n"},
          {"proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-8565U\n\n"
                           "processor\t: 1\nmodel name\t: Intel(R) Core(TM) i7-8565U\n"}},
         {"Debian GNU/Linux 12 (bookworm)", "ThinkPad X1 Carbon", "Intel(R) Core(TM) i7-8565U"}},
        {"os-release only under /usr/lib, unquoted",
         {{"usr/lib/os-release", "PRETTY_NAME=Alpine\n"}},
         {"Alpine", "?", "?"}},
        {"nothing readable", {}, {"?", "?", "?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir root;
        for (const auto& [path, bytes] : c.files) {
            // The fixture files are nested, so their folders are created first.
            QDir().mkpath(QFileInfo(root.file(path)).path());
            test::writeFile(root.file(path), bytes);
        }
        EXPECT_EQ(readMachineInfo(root.path()), c.info);
    }
}

// The reason the X11-only services share reads in the user's language, wherever it is given.
class SharedReasons : public test::EnglishLocaleTest {};

TEST_F(SharedReasons, NeedingAnX11SessionIsSaidInThePalettesLanguage)
{
    struct Case {
        const char* language;
        QString reason;
    };
    const Case cases[] = {
        {"en", QStringLiteral("This needs an X11 session.")},
        {"de", QStringLiteral("Dafür ist eine X11-Sitzung nötig.")},
        {"fr", QStringLiteral("Cela nécessite une session X11.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // prefs belongs to the EnglishLocaleTest fixture. The language is set before a new
        // clipboard is built in each case.
        prefs.setString(QStringLiteral("pelkoLanguage"), QString::fromLatin1(c.language));
        LinuxClipboard clipboard;
        EXPECT_EQ(clipboard.setText(QStringLiteral("hello")).reason, c.reason);
        // The clipboard and the session fake give the same translated text.
        EXPECT_EQ(FakeSessionType(SessionKind::Wayland).requireX11().reason, c.reason);
    }
}

} // namespace
} // namespace pelko
