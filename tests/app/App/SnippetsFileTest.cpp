// The built pelko program writes the starter snippets file on its first launch, and its snippets
// mode lists what the file holds at each run.
#include "core/snippets/SnippetFile.h"
#include "core/util/Paths.h"
#include "support/PelkoBinary.h"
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

// The rows `pelko --mode snippets` prints.
QStringList snippetModeRows()
{
    return test::printedRows({QStringLiteral("--mode"), QStringLiteral("snippets")}, test::withoutDesktop(),
                             kSnippetRunTimeoutMs);
}

// Starts the app offscreen, waits until it has started and stops it.
void launchAppOnce()
{
    QProcessEnvironment env = test::withoutDesktop();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QByteArray log = test::launchUntilStarted(env, kSnippetRunTimeoutMs);
    ASSERT_TRUE(log.contains(test::startedLine())) << log.toStdString();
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
