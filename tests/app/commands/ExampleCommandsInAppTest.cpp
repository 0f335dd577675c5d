// A fresh profile started as the app starts gets the shipped examples in its commands folder,
// executable, and the command-line mode of the real binary then finds them by their titles.
#include "app/App/AppEnvironment.h"
#include "app/App/AppShell.h"
#include "app/Commands/ExampleCommands.h"
#include "core/commands/CommandRegistry.h"
#include "core/prefs/Preferences.h"
#include "core/util/Paths.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace pelko {
namespace example_commands_in_app_test {

// Launches the app shell on a fresh, isolated profile with fake platform services, then checks
// that each shipped example was copied byte for byte from data/commands with mode 0755, that the
// version file was written and that the registry was reloaded to list them all. It then runs the
// built binary headless with --search to find an example by title. A second test shows that an
// example recorded in the removed preference is not restored, while one merely deleted comes back.
// kShipped names the five examples a fresh profile receives.
const QStringList kShipped{"docker", "gh-repos", "kill-process", "ports", "projects"};

// What `pelko --search` prints for the text, in the current (isolated) profile, without a display.
QString searchOutput(const QString& text)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("PELKO_FILE_INDEX"), QStringLiteral("walk"));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(test::binaryPath(QStringLiteral("src/pelko")), {QStringLiteral("--search"), text});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("(pelko did not finish)");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ExampleCommandsInTheApp, AFreshProfileGetsTheExamplesAndFindsThem)
{
    const QString commands = Paths::current().commands;
    // The profile must be fresh, so no example may be present before the first launch.
    ASSERT_FALSE(QFileInfo::exists(commands + QStringLiteral("/docker")));
    {
        // The shell lives in this block only, so it is destroyed before the separate process runs
        // the search.
        Preferences prefs;
        PlatformServices services = makeFakePlatformServices();
        LinuxProcessRunner runner;
        AppShell shell(prefs, services, runner, false);
        ASSERT_TRUE(shell.launch());
        for (const QString& name : kShipped) {
            SCOPED_TRACE(name.toStdString());
            const QString path = commands + QLatin1Char('/') + name;
            EXPECT_EQ(test::readFile(path), test::readFile(test::sourcePath("data/commands/") + name));
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
            // Masking with 07777 keeps the setuid, setgid and sticky bits too, so the check
            // demands exactly 0755.
            EXPECT_EQ(st.st_mode & 07777, mode_t(0755));
        }
        EXPECT_TRUE(QFileInfo::exists(commands + QLatin1Char('/') + QLatin1String(ExampleCommands::kVersionFile)));
        // The bootstrap reloads the registry after the examples are in.
        const CommandRegistry* registry = shell.environment().commandRegistry();
        ASSERT_NE(registry, nullptr);
        EXPECT_EQ(registry->commands().size(), size_t(kShipped.size()));
    }

    const QString printed = searchOutput(QStringLiteral("Listening Ports"));
    // " 0. " is the first printed result, so the title must rank first.
    EXPECT_TRUE(printed.contains(QStringLiteral(" 0. Listening Ports"))) << printed.toStdString();
}

TEST(ExampleCommandsInTheApp, ARemovedExampleStaysAwayAtTheNextLaunch)
{
    const QString commands = Paths::current().commands;
    Preferences prefs;
    LinuxProcessRunner runner;
    const auto launch = [&] {
        PlatformServices services = makeFakePlatformServices();
        AppShell shell(prefs, services, runner, false);
        EXPECT_TRUE(shell.launch());
    };
    launch();
    ASSERT_TRUE(QFile::remove(commands + QStringLiteral("/ports")));
    // Only ports is recorded as removed; docker is deleted without a record, so the next launch
    // restores docker but not ports.
    prefs.setStringList(QString::fromLatin1(ExampleCommands::kRemovedPreference), {QStringLiteral("ports")});
    ASSERT_TRUE(QFile::remove(commands + QStringLiteral("/docker")));

    launch();
    EXPECT_FALSE(QFileInfo::exists(commands + QStringLiteral("/ports")));
    EXPECT_TRUE(QFileInfo::exists(commands + QStringLiteral("/docker")));
}

} // namespace example_commands_in_app_test
} // namespace pelko
