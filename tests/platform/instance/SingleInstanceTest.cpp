// One Pelko per session over a private D-Bus daemon: a second process hands its URLs and files
// to the first and ends with status 0; with nothing to open it asks the first to show itself.
#include "app/App/OpenRequest.h"
#include "platform/linux/DBusSingleInstance.h"

#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>

namespace pelko {
namespace {

const char* const kChildArguments = "PELKO_SECOND_INSTANCE_ARGUMENTS";
// The test main clears the session bus address of every test process; the child gets it here.
const char* const kChildBus = "PELKO_SECOND_INSTANCE_BUS";

// This test binary run again as the second `pelko`: only this test, with the arguments in the
// environment.
struct SecondRun {
    int exitCode = -1;
    QString errors;
};

SecondRun runSecond(const test::PrivateBus& bus, const QStringList& arguments, const std::function<bool()>& firstAnswered)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildBus), QString::fromUtf8(bus.address));
    environment.insert(QString::fromLatin1(kChildArguments), arguments.join(u'\n'));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=SecondInstance.DISABLED_HandsOverAndExits")});
    QElapsedTimer timer;
    timer.start();
    // The first instance answers on this thread's event loop while the child waits for it.
    while (child.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        child.waitForFinished(10);
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(2000);
        return {};
    }
    // Deliver what arrived just before the child ended.
    QElapsedTimer settle;
    settle.start();
    while (!firstAnswered() && settle.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardError())};
}

TEST(SingleInstance, ASecondProcessHandsOverAndEnds)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    auto connection = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QString::fromUtf8(bus.address), QStringLiteral("pelko-first-instance")));
    ASSERT_TRUE(connection->isConnected());
    DBusSingleInstance first(std::move(connection));
    ASSERT_EQ(first.claim({}), SingleInstance::Claim::Primary);

    QList<QStringList> opened;
    int activated = 0;
    QObject::connect(&first, &SingleInstance::openRequested, [&](const QStringList& uris) { opened << uris; });
    QObject::connect(&first, &SingleInstance::activateRequested, [&] { ++activated; });

    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("report.pdf"));
    test::writeFile(file, "%PDF");
    SecondRun run = runSecond(bus, {QStringLiteral("pelko://open/clipboard"), file, dir.file(QStringLiteral("gone.txt"))},
                              [&] { return !opened.isEmpty(); });
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (QStringList{QStringLiteral("pelko://open/clipboard"), QUrl::fromLocalFile(file).toString()}));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("gone.txt: no such file"))) << run.errors.toStdString();

    run = runSecond(bus, {}, [&] { return activated > 0; });
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(opened.size(), 1);

    QDBusConnection::disconnectFromBus(QStringLiteral("pelko-first-instance"));
}

TEST(SingleInstance, WithoutASessionBusEachProcessRunsAlone)
{
    auto connection = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/pelko-test-bus"), QStringLiteral("pelko-no-bus")));
    DBusSingleInstance instance(std::move(connection));
    EXPECT_EQ(instance.availability().reason, QStringLiteral("No session bus is running."));
    EXPECT_EQ(instance.claim({QStringLiteral("pelko://x")}), SingleInstance::Claim::Alone);
    QDBusConnection::disconnectFromBus(QStringLiteral("pelko-no-bus"));
}

// The second `pelko`, run by the test above in a child process.
TEST(SecondInstance, DISABLED_HandsOverAndExits)
{
    if (!qEnvironmentVariableIsSet(kChildArguments))
        GTEST_SKIP() << "runs only as the second instance of SingleInstance tests";
    const QStringList arguments = qEnvironmentVariable(kChildArguments).split(u'\n', Qt::SkipEmptyParts);
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv(kChildBus));
    DBusSingleInstance instance;
    const std::optional<int> exitCode =
        claimOrHandOver(instance, OpenRequest::fromArguments(arguments, QStringLiteral("/")), stderr);
    std::fflush(stderr);
    test::removeIsolatedRoot();
    std::_Exit(exitCode.value_or(3));
}

} // namespace
} // namespace pelko
