// The built pelko program keeping the clipboard history of a private X server: text copied with
// xclip is listed by a second pelko's `--mode clipboard` on the same database, and a copy that
// carries the password-manager hint is not.
#include "support/EventWait.h"
#include "support/PelkoBinary.h"
#include "support/Requirements.h"
#include "support/SelectionOwner.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace pelko {
namespace {

// Asks a second pelko for the clipboard mode's rows ("title — subtitle") until one shows `wanted`.
bool listed(const QString& wanted, QStringList* rows)
{
    QDeadlineTimer deadline(test::kEventWaitMs);
    while (!deadline.hasExpired()) {
        *rows = test::printedRows({QStringLiteral("--mode"), QStringLiteral("clipboard")});
        for (const QString& row : *rows)
            if (row.startsWith(wanted + QStringLiteral(" — ")))
                return true;
        QThread::msleep(200);
    }
    return false;
}

TEST(ClipboardHistoryOnX11, TextCopiedWithXclipIsListedByASecondPelkoAndASecretIsNot)
{
    PELKO_REQUIRE_TOOL("xclip");
    test::XServer x;
    PELKO_REQUIRE(x.isRunning(), x.problem());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    test::TempDir empty;
    env.insert(QStringLiteral("XDG_DATA_DIRS"), empty.path());

    QProcess pelko;
    QByteArray log = test::startUntilStarted(pelko, env);
    ASSERT_TRUE(log.contains(test::startedLine())) << log.toStdString();

    // A secret first: text with the hint beside it, then a plain copy that must be listed.
    QStringList rows;
    {
        test::SelectionOwner secret({{QStringLiteral("UTF8_STRING"), "hunter2"}, {kPasswordManagerHintMime, "secret"}}, true);
        ASSERT_TRUE(test::processEventsUntil([&] { return secret.served() >= 3; })) << "the monitor did not read the secret";
    }
    test::TempDir files;
    QFile text(files.file(QStringLiteral("text")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("copied with xclip");
    text.close();
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-i"), text.fileName()});
    ASSERT_TRUE(xclip.waitForStarted(test::kEventWaitMs));
    EXPECT_TRUE(listed(QStringLiteral("copied with xclip"), &rows)) << rows.join(u'\n').toStdString()
                                                                    << (log + pelko.readAllStandardError()).toStdString();
    EXPECT_FALSE(rows.join(u'\n').contains(QStringLiteral("hunter2")));

    xclip.kill();
    xclip.waitForFinished();
    ::kill(pid_t(pelko.processId()), SIGTERM);
    if (!pelko.waitForFinished(test::kEventWaitMs)) {
        pelko.kill();
        pelko.waitForFinished();
    }
}

} // namespace
} // namespace pelko
