// The built pelko program on a private X server with a window manager, the way a user pastes from
// the clipboard history: text copied with xclip is recorded, a GTK text field has the focus,
// Ctrl+Alt+V opens the history and Return pastes its newest entry into the field.
#include "support/DesktopDriver.h"
#include "support/PelkoBinary.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

namespace pelko {
namespace {
namespace historypaste {

constexpr int kWaitMs = test::kDesktopWaitMs;

std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    return test::toolOutput(program, arguments);
}

TEST(ClipboardPasteIntoApp, ReturnOnTheNewestHistoryRowPastesItIntoTheTextFieldInFront)
{
    PELKO_REQUIRE_TOOL("zenity");
    PELKO_REQUIRE_TOOL("xdotool");
    PELKO_REQUIRE_TOOL("xclip");
    test::XServer x(test::XServer::Options{.windowManager = true});
    PELKO_REQUIRE(x.isRunning(), x.problem());
    test::TempDir empty;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), empty.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GTK_A11Y"), QStringLiteral("none"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    ASSERT_TRUE(test::markFirstLaunchHintSeen(env));

    QProcess pelko;
    QByteArray log = test::startUntilStarted(pelko, env);
    ASSERT_TRUE(log.contains(test::startedLine())) << log.toStdString();

    // The copy, recorded once a second pelko lists it.
    QFile text(empty.file(QStringLiteral("copied.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("from the history");
    text.close();
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-i"), text.fileName()});
    ASSERT_TRUE(xclip.waitForStarted(kWaitMs));
    ASSERT_TRUE(test::eventually([&] {
        for (const QString& row : test::printedRows({QStringLiteral("--mode"), QStringLiteral("clipboard")}))
            if (row.startsWith(QStringLiteral("from the history")))
                return true;
        return false;
    })) << "the copy was not recorded";
    // Another owner now, so that only the paste can bring the text back.
    test::endProgram(xclip);

    QProcess field;
    field.setProcessEnvironment(env);
    field.start(QStringLiteral("zenity"), {QStringLiteral("--entry"), QStringLiteral("--title=History target"),
                                            QStringLiteral("--text=Paste here")});
    ASSERT_TRUE(field.waitForStarted(kWaitMs));
    std::optional<QString> fieldWindow;
    ASSERT_TRUE(test::eventually([&] {
        fieldWindow = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--name"), QStringLiteral("^History target$")});
        return fieldWindow && !fieldWindow->isEmpty();
    }));
    fieldWindow = fieldWindow->section(QLatin1Char('\n'), 0, 0);
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), *fieldWindow});
    ASSERT_TRUE(test::eventually([&] { return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}) == fieldWindow; }));

    // Pelko's windows that show without the palette (the file shelf's strip) stay apart.
    const auto pelkoWindows = [] {
        return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                               QStringLiteral("pelko")})
            .value_or(QString())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const QStringList before = pelkoWindows();
    const auto paletteShown = [&] {
        const std::optional<QString> active = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
        return active && !before.contains(*active) && pelkoWindows().contains(*active);
    };
    // Ctrl+Alt+V until the history is the active window (keys typed on a busy machine may be lost).
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+v")});
        opened = test::eventually(paletteShown, 8000);
    }
    ASSERT_TRUE(opened) << "Ctrl+Alt+V did not open the history\n" << (log + pelko.readAllStandardError()).toStdString();
    // Return pastes the newest row; once more if the panel did not have the keyboard yet.
    bool hidden = false;
    for (int attempt = 0; attempt < 3 && !hidden; ++attempt) {
        QThread::msleep(500);
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        hidden = test::eventually([&] { return !paletteShown(); }, 5000);
    }
    ASSERT_TRUE(hidden) << "the history stayed";
    ASSERT_TRUE(test::eventually([&] { return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}) == fieldWindow; }))
        << "the focus did not go back to the text field";
    QThread::msleep(1000);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(field.waitForFinished(kWaitMs)) << "zenity did not close";
    EXPECT_EQ(QString::fromUtf8(field.readAllStandardOutput()).trimmed(), QStringLiteral("from the history"))
        << (log + pelko.readAllStandardError()).toStdString();

    test::endProgram(field);
    test::endProgram(pelko);
}

} // namespace historypaste
} // namespace
} // namespace pelko
