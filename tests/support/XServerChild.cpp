/*
 * Reruns one test of this executable in a child process against a fresh X server, and turns the
 * child's exit status and output into assertions of the calling test.
 */
#include "support/XServerChild.h"

#include "support/Requirements.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace pelko::test {

void runOnXServer(const QString& gtestFilter, const char* variable, XServer::Options options)
{
    XServer x(options);
    // With no server, the test is skipped, or failed under CI, before any child starts.
    PELKO_REQUIRE(x.isRunning(), x.problem());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(variable), x.display());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The disabled-tests flag is needed because child scenarios are named DISABLED_ and the filter
    // alone would not run them.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + gtestFilter,
                 QStringLiteral("-display"), x.display()});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(180000);
    // Channels are merged, so this holds the child's whole log for the failure messages below.
    const QByteArray output = child.readAll();
    if (!finished)
        child.kill(), child.waitForFinished(5000);
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A filter matching no test still exits with 0, so the summary line must show that exactly one
    // test passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace pelko::test
