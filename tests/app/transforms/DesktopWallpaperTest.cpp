/*
 * Tests DesktopWallpaper against a fake process runner. It checks which commands run for each
 * desktop name, which error text comes back when they fail or the desktop is unknown, and how text
 * is quoted in the GVariant form that gsettings reads. Commands are compared as the program and
 * its arguments joined with '|'.
 */
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/DesktopWallpaper.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Joins each recorded call's program and arguments with '|', in call order, so a whole sequence
// compares as one list.
QStringList commandLines(const FakeProcessRunner& runner)
{
    QStringList lines;
    for (const ScriptRunner::Request& request : runner.calls())
        lines << (QStringList{request.program} + request.arguments).join(u'|');
    return lines;
}

// A fake script that ends at once with the given status and outputs.
FakeProcessRunner::Script exitWith(int status, const QString& output = {}, const QString& error = {})
{
    FakeProcessRunner::Script script;
    script.result = ScriptRunner::Output{.status = status, .standardOutput = output, .standardError = error, .timedOut = false};
    return script;
}

TEST(DesktopWallpaper, EachDesktopGetsItsOwnSetting)
{
    // Spaces and single quotes in the path test both encodings: the URI writes each space as %20,
    // and its quoted form puts a backslash before each '.
    const QString picture = QStringLiteral("/home/u/My 'best' pic.png");
    const QString uri = QStringLiteral("'file:///home/u/My%20\\'best\\'%20pic.png'");
    struct Case {
        const char* desktop;
        QStringList expected;
    };
    // GNOME sets both the light and dark picture URIs, also when it is named after another
    // desktop. Cinnamon sets one URI, and MATE takes the quoted plain path. XFCE lists its
    // properties and then sets each last-image property found, with the path unquoted.
    const std::vector<Case> cases = {
        {"GNOME", {"gsettings|set|org.gnome.desktop.background|picture-uri|" + uri,
                   "gsettings|set|org.gnome.desktop.background|picture-uri-dark|" + uri}},
        {"ubuntu:GNOME", {"gsettings|set|org.gnome.desktop.background|picture-uri|" + uri,
                          "gsettings|set|org.gnome.desktop.background|picture-uri-dark|" + uri}},
        {"X-Cinnamon", {"gsettings|set|org.cinnamon.desktop.background|picture-uri|" + uri}},
        {"MATE", {QStringLiteral("gsettings|set|org.mate.background|picture-filename|'/home/u/My \\'best\\' pic.png'")}},
        {"XFCE", {QStringLiteral("xfconf-query|-c|xfce4-desktop|-l"),
                  "xfconf-query|-c|xfce4-desktop|-p|/backdrop/screen0/monitor0/workspace0/last-image|-s|" + picture,
                  "xfconf-query|-c|xfce4-desktop|-p|/backdrop/screen0/monitorHDMI-1/workspace0/last-image|-s|" + picture}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        FakeProcessRunner runner;
        // Every case gets this xfconf-query listing, but only XFCE runs it. The image-style line
        // is not a last-image property and gets no command.
        runner.setScript(QStringLiteral("xfconf-query"),
                         exitWith(0, QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image\n"
                                                    "/backdrop/screen0/monitor0/workspace0/image-style\n"
                                                    "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n")));
        DesktopWallpaper wallpaper(runner, QString::fromUtf8(c.desktop));
        EXPECT_TRUE(wallpaper.availability());
        // set returns nullopt on success.
        EXPECT_EQ(wallpaper.set(picture, {}), std::nullopt);
        EXPECT_EQ(commandLines(runner), c.expected);
    }
}

TEST(DesktopWallpaper, FailuresAndOtherDesktopsSayWhy)
{
    FakeProcessRunner runner;
    // A desktop name with no known setting makes the wallpaper unavailable.
    DesktopWallpaper unknown(runner, QStringLiteral("KDE"));
    EXPECT_FALSE(unknown.availability());
    EXPECT_EQ(unknown.set(QStringLiteral("/a.png"), {}), unknown.availability().reason);
    // set returns the unavailability reason without running any command.
    EXPECT_TRUE(runner.calls().empty());

    runner.setScript(QStringLiteral("gsettings"), exitWith(1, {}, QStringLiteral("No such schema “org.cinnamon.desktop.background”\n")));
    DesktopWallpaper cinnamon(runner, QStringLiteral("X-Cinnamon"));
    // The error is gsettings' standard error with its trailing newline removed.
    EXPECT_EQ(cinnamon.set(QStringLiteral("/a.png"), {}), QStringLiteral("No such schema “org.cinnamon.desktop.background”"));
    runner.setScript(QStringLiteral("gsettings"), exitWith(1));
    // With an empty standard error, a fixed message comes back instead.
    EXPECT_EQ(cinnamon.set(QStringLiteral("/a.png"), {}), QStringLiteral("The desktop did not accept the wallpaper."));

    // A first failure on XFCE stops before the other monitors.
    FakeProcessRunner xfceRunner;
    // The script fails every xfconf-query call, so the listing itself ends with status 2.
    xfceRunner.setScript(QStringLiteral("xfconf-query"), exitWith(2, QStringLiteral("/backdrop/a/last-image\n/backdrop/b/last-image\n"), QStringLiteral("denied")));
    DesktopWallpaper xfce(xfceRunner, QStringLiteral("XFCE"));
    EXPECT_EQ(xfce.set(QStringLiteral("/a.png"), {}), QStringLiteral("denied"));
    // The one call made is the failed listing, so no monitor is set.
    EXPECT_EQ(xfceRunner.calls().size(), 1u);

    DesktopWallpaper gnome(runner, QStringLiteral("GNOME"));
    // A relative path is refused with this message instead of being set.
    EXPECT_EQ(gnome.set(QStringLiteral("relative.png"), {}),
              QStringLiteral("The desktop's settings cannot hold this file's name. Rename the file and try again."));
}

TEST(DesktopWallpaper, TextsAreQuotedTheWayGsettingsReadsThem)
{
    struct Case {
        QString text;
        QString quoted;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("plain"), QStringLiteral("'plain'")},
        {QStringLiteral("it's"), QStringLiteral("'it\\'s'")},
        {QStringLiteral("back\\slash"), QStringLiteral("'back\\\\slash'")},
        {QStringLiteral("new\nline"), QStringLiteral("'new\\nline'")},
        {QStringLiteral("bell\x07"), QStringLiteral("'bell\\u0007'")},
        {QStringLiteral("\"double\""), QStringLiteral("'\"double\"'")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopWallpaper::gvariantString(c.text), c.quoted) << c.text.toStdString();
}

} // namespace
} // namespace pelko
