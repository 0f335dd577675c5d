// The built pelko program pasting into the app that was in front, on a private X server with a
// window manager, the way a user does it: a GTK text field has the focus, Ctrl+Space opens the
// palette, the emoji's name is typed and Return pastes it.
#include "core/prefs/Preferences.h"
#include "support/DesktopDriver.h"
#include "support/PelkoBinary.h"
#include "support/Requirements.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <utility>

namespace pelko {
namespace {

const QString kPelko = pelko::test::binaryPath(QStringLiteral("src/pelko"));
constexpr int kTimeoutMs = 30000;

std::optional<QString> xdotool(const QStringList& arguments)
{
    return test::toolOutput(QStringLiteral("xdotool"), arguments);
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = kTimeoutMs)
{
    return test::eventually(condition, milliseconds);
}

// The visible windows of a WM_CLASS, as xdotool lists them.
QStringList visibleWindows(const QString& wmClass)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), wmClass})
        .value_or(QString())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A window's height in pixels, 0 when it cannot be read.
int windowHeight(const QString& window)
{
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).value_or(QString());
    for (const QString& line : shell.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("HEIGHT=")))
            return line.mid(7).toInt();
    return 0;
}

// The environment of a pelko on the private X server with no desktop entries (`dataDirs` is
// an empty folder), so that only built-in rows answer; its profile has seen the first launch.
QProcessEnvironment desktopEnvironment(const QString& dataDirs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GTK_A11Y"), QStringLiteral("none"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return env;
}

// Pelko's windows that show without the palette (the file shelf's edge strip), taken before the
// palette is opened, so that the palette is told apart.
struct PaletteWindows {
    QStringList before = visibleWindows(QStringLiteral("pelko"));
    QStringList shown() const
    {
        QStringList windows = visibleWindows(QStringLiteral("pelko"));
        for (const QString& window : before)
            windows.removeAll(window);
        return windows;
    }
    // The palette is the new window of Pelko's that takes the focus; on a busy machine another
    // of its windows (the file shelf's strip) may show late, so the first new one is not taken.
    std::optional<QString> focused() const
    {
        std::optional<QString> palette;
        const bool found = waitFor([&] {
            const std::optional<QString> active = xdotool({QStringLiteral("getactivewindow")});
            if (!active || !shown().contains(*active))
                return false;
            palette = *active;
            return true;
        });
        return found ? palette : std::nullopt;
    }
};

// Types `text` into the palette until its rows come: on a busy machine the window manager can
// call the palette active while its field does not have the keyboard yet, and keys typed then are
// lost. So the text is typed once the palette is the active window, and typed again (the field
// cleared first) while no rows come of it. The panel is sized to its rows, so rows have come once
// its height has changed from the empty field's.
bool typeUntilRows(const QString& palette, const QString& text)
{
    const int emptyHeight = windowHeight(palette);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0) {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), palette});
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        }
        waitFor([&] { return xdotool({QStringLiteral("getactivewindow")}) == palette; }, 5000);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
        if (waitFor([&] { return windowHeight(palette) != emptyHeight; }, 8000))
            return true;
    }
    return false;
}

TEST(PasteIntoApp, ReturnOnAnEmojiRowPastesItIntoTheTextFieldInFrontAndHidesThePalette)
{
    ASSERT_TRUE(QFileInfo(kPelko).isExecutable()) << kPelko.toStdString();
    PELKO_REQUIRE_TOOL("zenity");
    PELKO_REQUIRE_TOOL("xdotool");
    test::XServer x(test::XServer::Options{.windowManager = true});
    PELKO_REQUIRE(x.isRunning(), x.problem());

    // No desktop entries: the only rows the query finds are the built-in ones and the emoji.
    test::TempDir empty;
    const QProcessEnvironment env = desktopEnvironment(empty.path());
    ASSERT_TRUE(test::markFirstLaunchHintSeen(env));
    QProcess pelko;
    const QByteArray log = test::startUntilStarted(pelko, env);
    ASSERT_TRUE(log.contains(test::startedLine())) << log.toStdString();

    QProcess field;
    field.setProcessEnvironment(env);
    field.start(QStringLiteral("zenity"), {QStringLiteral("--entry"), QStringLiteral("--title=Paste target"),
                                            QStringLiteral("--text=Type here")});
    ASSERT_TRUE(field.waitForStarted(kTimeoutMs));
    std::optional<QString> fieldWindow;
    ASSERT_TRUE(waitFor([&] {
        fieldWindow = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^Paste target$")});
        return fieldWindow && !fieldWindow->isEmpty();
    })) << "the text field did not appear";
    fieldWindow = fieldWindow->section(QLatin1Char('\n'), 0, 0);
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), *fieldWindow});
    ASSERT_TRUE(waitFor([&] { return xdotool({QStringLiteral("getactivewindow")}) == fieldWindow; }))
        << "the text field did not take the focus";

    const PaletteWindows windows;
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    ASSERT_TRUE(waitFor([&] { return !windows.shown().isEmpty(); }))
        << "Ctrl+Space did not show the palette\n" << (log + pelko.readAllStandardError()).toStdString();
    const std::optional<QString> palette = windows.focused();
    ASSERT_TRUE(palette) << "the palette did not take the focus";
    ASSERT_TRUE(typeUntilRows(*palette, QStringLiteral("pizza"))) << "no rows arrived";
    // Once the panel's height holds still, the query's rows (the emoji row alone) are on show and
    // Return has a row.
    int shown = windowHeight(*palette);
    ASSERT_TRUE(waitFor([&] {
        QThread::msleep(500);
        const int now = windowHeight(*palette);
        return std::exchange(shown, now) == now;
    }));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    EXPECT_TRUE(waitFor([&] { return windows.shown().isEmpty(); })) << "the palette stayed";
    ASSERT_TRUE(waitFor([&] { return xdotool({QStringLiteral("getactivewindow")}) == fieldWindow; }))
        << "the focus did not go back to the text field";
    // The paste is typed once the field holds the focus; zenity then prints the field on OK.
    QThread::msleep(1000);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(field.waitForFinished(kTimeoutMs)) << "zenity did not close";
    const QString typed = QString::fromUtf8(field.readAllStandardOutput()).trimmed();
    EXPECT_EQ(typed, QStringLiteral("🍕"));

    test::endProgram(field);
    test::endProgram(pelko);
}

// The test data extension in the built program: its keyword and a count open its placeholder
// text, and Return copies the text to the X clipboard, where another program reads it.
TEST(PasteIntoApp, TheTestDataRowCopiesItsTextToTheClipboard)
{
    ASSERT_TRUE(QFileInfo(kPelko).isExecutable()) << kPelko.toStdString();
    PELKO_REQUIRE_TOOL("xdotool");
    PELKO_REQUIRE_TOOL("xclip");
    test::XServer x(test::XServer::Options{.windowManager = true});
    PELKO_REQUIRE(x.isRunning(), x.problem());

    test::TempDir empty;
    const QProcessEnvironment env = desktopEnvironment(empty.path());
    ASSERT_TRUE(test::markFirstLaunchHintSeen(env));
    {
        Preferences preferences(env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/pelko-preferences.json"));
        preferences.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("testData")});
        preferences.flush();
    }
    QProcess pelko;
    const QByteArray log = test::startUntilStarted(pelko, env);
    ASSERT_TRUE(log.contains(test::startedLine())) << log.toStdString();

    const PaletteWindows windows;
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    const std::optional<QString> palette = windows.focused();
    ASSERT_TRUE(palette) << "the palette did not take the focus";
    ASSERT_TRUE(typeUntilRows(*palette, QStringLiteral("lorem 3 words"))) << "no rows arrived";
    QThread::msleep(1000);
    // Return opens the extension's placeholder text with "3 words"; once its row is listed,
    // Return copies it and the palette hides. A Return before the row is listed does nothing,
    // so it is pressed again until the palette goes.
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    bool hidden = false;
    for (int attempt = 0; attempt < 6 && !hidden; ++attempt) {
        QThread::msleep(1000);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        hidden = waitFor([&] { return windows.shown().isEmpty(); }, 3000);
    }
    EXPECT_TRUE(hidden) << "the palette stayed";
    std::optional<QString> copied;
    EXPECT_TRUE(waitFor([&] {
        copied = test::toolOutput(QStringLiteral("xclip"),
                                  {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        return copied == QStringLiteral("lorem ipsum dolor");
    })) << copied.value_or(QStringLiteral("(nothing)")).toStdString();

    test::endProgram(pelko);
}

} // namespace
} // namespace pelko
