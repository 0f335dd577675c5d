// The built pelko program pasting into the app that was in front, on a private X server with a
// window manager, the way a user does it: a GTK text field has the focus, Ctrl+Space opens the
// palette, the emoji's name is typed and Return pastes it.
#include "core/prefs/Preferences.h"
#include "support/DesktopDriver.h"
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

TEST(PasteIntoApp, ReturnOnAnEmojiRowPastesItIntoTheTextFieldInFrontAndHidesThePalette)
{
    ASSERT_TRUE(QFileInfo(kPelko).isExecutable()) << kPelko.toStdString();
    PELKO_REQUIRE_TOOL("zenity");
    PELKO_REQUIRE_TOOL("xdotool");
    test::XServer x(test::XServer::Options{.windowManager = true});
    PELKO_REQUIRE(x.isRunning(), x.problem());

    // No desktop entries: the only rows the query finds are the built-in ones and the emoji.
    test::TempDir empty;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), empty.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GTK_A11Y"), QStringLiteral("none"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));

    ASSERT_TRUE(test::markFirstLaunchHintSeen(env));

    QProcess pelko;
    pelko.setProcessEnvironment(env);
    pelko.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    pelko.start(kPelko, {});
    ASSERT_TRUE(pelko.waitForStarted(kTimeoutMs)) << pelko.errorString().toStdString();
    QByteArray log;
    ASSERT_TRUE(waitFor([&] {
        pelko.waitForReadyRead(50);
        log += pelko.readAllStandardError();
        return log.contains("started");
    })) << log.toStdString();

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

    // Pelko's own windows that show without the palette (the file shelf's edge strip) stay apart.
    const QStringList before = visibleWindows(QStringLiteral("pelko"));
    auto paletteWindows = [&before] {
        QStringList shown = visibleWindows(QStringLiteral("pelko"));
        for (const QString& window : before)
            shown.removeAll(window);
        return shown;
    };
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    ASSERT_TRUE(waitFor([&] { return !paletteWindows().isEmpty(); }))
        << "Ctrl+Space did not show the palette\n" << (log + pelko.readAllStandardError()).toStdString();
    // The palette is the new window of Pelko's that takes the focus; on a busy machine another
    // of its windows (the file shelf's strip) may show late, so the first new one is not taken.
    QString palette;
    ASSERT_TRUE(waitFor([&] {
        const std::optional<QString> active = xdotool({QStringLiteral("getactivewindow")});
        if (!active || !paletteWindows().contains(*active))
            return false;
        palette = *active;
        return true;
    })) << "the palette did not take the focus";
    const int emptyHeight = windowHeight(palette);
    // On a busy machine the window manager can call the palette active while its field does not
    // have the keyboard yet: keys typed then are lost. So the query is typed once the palette is
    // the active window, and typed again (the field cleared first) while no rows come of it.
    bool rowsArrived = false;
    for (int attempt = 0; attempt < 4 && !rowsArrived; ++attempt) {
        if (attempt > 0) {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), palette});
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        }
        waitFor([&] { return xdotool({QStringLiteral("getactivewindow")}) == palette; }, 5000);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("pizza")});
        rowsArrived = waitFor([&] { return windowHeight(palette) != emptyHeight; }, 8000);
    }
    // The panel is sized to its rows: once its height has changed from the empty field's and
    // holds still, the query's rows (the emoji row alone) are on show and Return has a row.
    ASSERT_TRUE(waitFor([&] { return windowHeight(palette) != emptyHeight; })) << "no rows arrived";
    int shown = windowHeight(palette);
    ASSERT_TRUE(waitFor([&] {
        QThread::msleep(500);
        const int now = windowHeight(palette);
        return std::exchange(shown, now) == now;
    }));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    EXPECT_TRUE(waitFor([&] { return paletteWindows().isEmpty(); })) << "the palette stayed";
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), empty.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ASSERT_TRUE(test::markFirstLaunchHintSeen(env));
    {
        Preferences preferences(env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/pelko-preferences.json"));
        preferences.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("testData")});
        preferences.flush();
    }

    QProcess pelko;
    pelko.setProcessEnvironment(env);
    pelko.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    pelko.start(kPelko, {});
    ASSERT_TRUE(pelko.waitForStarted(kTimeoutMs)) << pelko.errorString().toStdString();
    QByteArray log;
    ASSERT_TRUE(waitFor([&] {
        pelko.waitForReadyRead(50);
        log += pelko.readAllStandardError();
        return log.contains("started");
    })) << log.toStdString();

    const QStringList before = visibleWindows(QStringLiteral("pelko"));
    auto paletteWindows = [&before] {
        QStringList shown = visibleWindows(QStringLiteral("pelko"));
        for (const QString& window : before)
            shown.removeAll(window);
        return shown;
    };
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    QString palette;
    ASSERT_TRUE(waitFor([&] {
        const std::optional<QString> active = xdotool({QStringLiteral("getactivewindow")});
        if (!active || !paletteWindows().contains(*active))
            return false;
        palette = *active;
        return true;
    })) << "the palette did not take the focus";
    const int emptyHeight = windowHeight(palette);
    bool rowsArrived = false;
    for (int attempt = 0; attempt < 4 && !rowsArrived; ++attempt) {
        if (attempt > 0) {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), palette});
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        }
        waitFor([&] { return xdotool({QStringLiteral("getactivewindow")}) == palette; }, 5000);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("lorem 3 words")});
        rowsArrived = waitFor([&] { return windowHeight(palette) != emptyHeight; }, 8000);
    }
    ASSERT_TRUE(rowsArrived) << "no rows arrived";
    QThread::msleep(1000);
    // Return opens the extension's placeholder text with "3 words"; once its row is listed,
    // Return copies it and the palette hides. A Return before the row is listed does nothing,
    // so it is pressed again until the palette goes.
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    bool hidden = false;
    for (int attempt = 0; attempt < 6 && !hidden; ++attempt) {
        QThread::msleep(1000);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        hidden = waitFor([&] { return paletteWindows().isEmpty(); }, 3000);
    }
    EXPECT_TRUE(hidden) << "the palette stayed";
    std::optional<QString> copied;
    EXPECT_TRUE(waitFor([&] {
        copied = [] {
            QProcess xclip;
            xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
            if (!xclip.waitForFinished(kTimeoutMs) || xclip.exitCode() != 0)
                return std::optional<QString>();
            return std::optional<QString>(QString::fromUtf8(xclip.readAllStandardOutput()));
        }();
        return copied == QStringLiteral("lorem ipsum dolor");
    })) << copied.value_or(QStringLiteral("(nothing)")).toStdString();

    test::endProgram(pelko);
}

} // namespace
} // namespace pelko
