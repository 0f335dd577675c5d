// The test main gives every case fresh HOME and XDG folders and undoes its changes to the
// environment; the cases below run in a child process, in order, and the first leaves traces
// that the second must not find.
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

const char* const kSuiteFolder = "/pelko-suite-fixture";
const char* const kCaseFolder = "/pelko-case-fixture";

QString homeOfTheFirstCase;

QString env(const char* name)
{
    return qEnvironmentVariable(name);
}

class TestIsolationChild : public ::testing::Test {
protected:
    // A suite's set-up runs before the first case starts; what it puts in front of
    // XDG_DATA_DIRS is seen by every case of the suite.
    static void SetUpTestSuite()
    {
        ::setenv("XDG_DATA_DIRS", (QByteArray(kSuiteFolder) + ':' + qgetenv("XDG_DATA_DIRS")).constData(), 1);
    }
};

TEST_F(TestIsolationChild, DISABLED_FirstLeavesTracesBehind)
{
    EXPECT_TRUE(env("XDG_DATA_DIRS").startsWith(QLatin1String(kSuiteFolder)));
    homeOfTheFirstCase = env("HOME");
    test::writeFile(env("HOME") + QStringLiteral("/trace"), "x");
    test::writeFile(env("XDG_CONFIG_HOME") + QStringLiteral("/pelko/trace"), "x");
    test::writeFile(env("XDG_RUNTIME_DIR") + QStringLiteral("/trace"), "x");
    ::setenv("PELKO_ISOLATION_TRACE", "1", 1);
    ::setenv("TZ", "Europe/Skopje", 1);
    ::unsetenv("LANG");
    ::setenv("XDG_DATA_DIRS", (QByteArray(kCaseFolder) + ':' + qgetenv("XDG_DATA_DIRS")).constData(), 1);
}

TEST_F(TestIsolationChild, DISABLED_SecondFindsNone)
{
    ASSERT_FALSE(homeOfTheFirstCase.isEmpty()) << "the first case did not run before this one";
    EXPECT_NE(env("HOME"), homeOfTheFirstCase);
    EXPECT_FALSE(QFileInfo::exists(homeOfTheFirstCase)) << "the first case's folders were not removed";
    EXPECT_TRUE(QDir(env("HOME")).exists());
    EXPECT_FALSE(QFileInfo::exists(env("HOME") + QStringLiteral("/trace")));
    EXPECT_FALSE(QFileInfo::exists(env("XDG_CONFIG_HOME") + QStringLiteral("/pelko/trace")));
    EXPECT_FALSE(QFileInfo::exists(env("XDG_RUNTIME_DIR") + QStringLiteral("/trace")));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        EXPECT_TRUE(env(name).startsWith(env("HOME") + QLatin1Char('/'))) << name;
    EXPECT_FALSE(qEnvironmentVariableIsSet("PELKO_ISOLATION_TRACE"));
    EXPECT_EQ(env("TZ"), QStringLiteral("UTC"));
    EXPECT_EQ(env("LANG"), QStringLiteral("C.UTF-8"));
    EXPECT_TRUE(env("XDG_DATA_DIRS").startsWith(QLatin1String(kSuiteFolder)));
    EXPECT_FALSE(env("XDG_DATA_DIRS").contains(QLatin1String(kCaseFolder)));
}

} // namespace

TEST(TestIsolation, EachCaseStartsFreshAndTheProcessLeavesNothingInItsTemporaryFolder)
{
    test::TempDir tmp;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=TestIsolationChild.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 2 tests.")) << output.toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

} // namespace pelko
