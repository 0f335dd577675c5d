// The built pelko program, started as a user would start it.
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>

namespace pelko {
namespace {

const QString kPelko = QStringLiteral(PELKO_BINARY_DIR "/src/pelko");
constexpr int kTimeoutMs = 15000;

// Reads standard error until `text` appears or the time is up; returns everything read.
QByteArray waitForOutput(QProcess& process, const QByteArray& text, QByteArray seen = {})
{
    QDeadlineTimer deadline(kTimeoutMs);
    while (!seen.contains(text) && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        seen += process.readAllStandardError();
    }
    return seen + process.readAllStandardError();
}

TEST(Launch, StartsWithATrayIconAndQuitsCleanlyOnSigterm)
{
    ASSERT_TRUE(QFileInfo(kPelko).isExecutable()) << kPelko.toStdString();
    struct Case {
        const char* name;
        bool xServer;
        const char* platform;        // QT_QPA_PLATFORM for pelko
        const char* waylandDisplay;  // "" for none
        const char* sessionType;     // overrides what the X server helper sets; "" keeps it
        bool says_needsX11;
    };
    const Case cases[] = {
        {"X11 session", true, "xcb", "", "", false},
        {"Wayland session with XWayland", true, "xcb", "wayland-pelko-test", "wayland", true},
        {"no display at all", false, "offscreen", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::XServer> x;
        if (c.xServer) {
            x.emplace();
            if (!x->isRunning())
                GTEST_SKIP() << x->problem().toStdString();
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        if (*c.waylandDisplay)
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
        if (*c.sessionType)
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QString::fromLatin1(c.sessionType));

        QProcess pelko;
        pelko.setProcessEnvironment(env);
        pelko.setStandardOutputFile(QProcess::nullDevice());
        pelko.start(kPelko, {});
        ASSERT_TRUE(pelko.waitForStarted(kTimeoutMs)) << pelko.errorString().toStdString();
        const QByteArray started = waitForOutput(pelko, "Pelko " PELKO_VERSION " started");
        if (!started.contains("Pelko " PELKO_VERSION " started")) {
            pelko.kill();
            pelko.waitForFinished(kTimeoutMs);
            FAIL() << "pelko did not start:\n" << started.toStdString();
        }

        ::kill(pid_t(pelko.processId()), SIGTERM);
        const bool finished = pelko.waitForFinished(kTimeoutMs);
        if (!finished) {
            pelko.kill();
            pelko.waitForFinished(kTimeoutMs);
        }
        const QByteArray log = started + pelko.readAllStandardError();
        ASSERT_TRUE(finished) << "pelko did not quit on SIGTERM:\n" << log.toStdString();
        EXPECT_EQ(pelko.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(pelko.exitCode(), 0) << log.toStdString();

        EXPECT_EQ(log.count("This needs an X11 session."), c.says_needsX11 ? 1 : 0) << log.toStdString();
        EXPECT_EQ(log.count("Single-instance hand-over is off: No session bus is running."), 1) << log.toStdString();
        EXPECT_TRUE(log.contains("Received SIGTERM")) << log.toStdString();
    }
}

} // namespace
} // namespace pelko
