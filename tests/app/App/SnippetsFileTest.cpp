// The built pelko program writes the starter snippets file on its first launch, and its snippets
// mode lists what the file holds at each run.
#include "core/snippets/SnippetFile.h"
#include "core/util/Paths.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace pelko {
namespace {

constexpr int kSnippetRunTimeoutMs = 30000;

QProcessEnvironment snippetRunEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// The rows `pelko --mode snippets` prints.
QStringList snippetModeRows()
{
    QProcess process;
    process.setProcessEnvironment(snippetRunEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(test::binaryPath(QStringLiteral("src/pelko")), {QStringLiteral("--mode"), QStringLiteral("snippets")});
    if (!process.waitForFinished(kSnippetRunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pelko --mode snippets did not finish";
        return {};
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\. (.*)$"));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
            rows.append(m.captured(1));
    return rows;
}

// Starts the app offscreen, waits until it has started and stops it.
void launchAppOnce()
{
    const QString pelkoPath = test::binaryPath(QStringLiteral("src/pelko"));
    ASSERT_TRUE(QFileInfo(pelkoPath).isExecutable()) << pelkoPath.toStdString();
    QProcessEnvironment env = snippetRunEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess pelko;
    pelko.setProcessEnvironment(env);
    pelko.setStandardOutputFile(QProcess::nullDevice());
    pelko.start(pelkoPath, {});
    ASSERT_TRUE(pelko.waitForStarted(kSnippetRunTimeoutMs)) << pelko.errorString().toStdString();
    QByteArray log;
    const QByteArray started = "Pelko " PELKO_VERSION " started";
    QDeadlineTimer deadline(kSnippetRunTimeoutMs);
    while (!log.contains(started) && !deadline.hasExpired() && pelko.state() == QProcess::Running) {
        pelko.waitForReadyRead(50);
        log += pelko.readAllStandardError();
    }
    ::kill(pid_t(pelko.processId()), SIGTERM);
    if (!pelko.waitForFinished(kSnippetRunTimeoutMs)) {
        pelko.kill();
        pelko.waitForFinished();
    }
    log += pelko.readAllStandardError();
    ASSERT_TRUE(log.contains(started)) << log.toStdString();
}

TEST(SnippetsFile, TheFirstLaunchWritesTheStarterFileAndTheModeListsTheFile)
{
    const QString file = Paths::current().snippets;
    ASSERT_FALSE(QFileInfo::exists(file));
    // Without a file the command-line mode lists none and writes none.
    EXPECT_EQ(snippetModeRows(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(file));

    launchAppOnce();
    EXPECT_EQ(test::readFile(file), SnippetFile::defaultContents().toUtf8());
    EXPECT_EQ(snippetModeRows(), (QStringList{QString::fromUtf8("Shrug — ¯\\_(ツ)_/¯"), QStringLiteral("Today — {date}"),
                                              QStringLiteral("Reply — Thanks for the update. I will take a look today and get back to you.")}));

    // An edit made in another editor shows on the next run, and a later launch keeps it.
    const QByteArray edited = "Mine\r\n\r\n## Signature\r\nkeyword: ;sig\r\nBest,\r\nAna\r\n\r\n## Today\r\n{date}\r\n";
    test::writeFile(file, edited);
    EXPECT_EQ(snippetModeRows(), (QStringList{QStringLiteral("Signature — Best,"), QStringLiteral("Today — {date}")}));
    launchAppOnce();
    EXPECT_EQ(test::readFile(file), edited);

    // An emptied file stays empty.
    test::writeFile(file, QByteArray());
    launchAppOnce();
    EXPECT_EQ(test::readFile(file), QByteArray());
    EXPECT_EQ(snippetModeRows(), QStringList());
}

} // namespace
} // namespace pelko
