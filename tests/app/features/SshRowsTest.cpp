// The SSH rows of the palette as main builds it: the hosts come from ~/.ssh/config, read off the
// main thread in the app and before the query in the command-line mode.
#include "app/App/Headless.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "app/Search/SearchSources.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/process/ScriptRunner.h"
#include "platform/fake/FakeStartupNotification.h"
#include "support/EventWait.h"
#include "support/PaletteParts.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Two blocks name "box": ssh takes the first HostName and User it meets, and so do the rows. The
// pattern block and the option-like name never become rows.
const QByteArray kConfig = "# a comment\n"
                           "Host box\n"
                           "    HostName first.example\n"
                           "    User ana\n"
                           "Host box bare\n"
                           "    HostName second.example\n"
                           "    User bob\n"
                           "Host *\n"
                           "    User nobody\n"
                           "Host -oProxyCommand=x\n";

class SshRows : public ::testing::Test, protected test::PaletteParts {
protected:
    void SetUp() override { test::writeFile(m_config, kConfig); }
    void TearDown() override { QFile::remove(m_config); }

private:
    QString m_config = homeFolder() + QStringLiteral("/.ssh/config");
};

TEST_F(SshRows, TheCommandLineListsTheHostsOfTheUsersConfig)
{
    auto palette = assembly(true);
    QByteArray out;
    Headless::run(Headless::Run{palette->model(), [&](const QByteArray& line) { out += line; }, {}, {}},
                  {QStringLiteral("pelko"), QStringLiteral("--search"), QStringLiteral("ssh")});
    palette->model().suspend();
    const QString printed = QString::fromUtf8(out);
    EXPECT_TRUE(printed.contains(QStringLiteral("SSH to box — ssh box · ana@first.example · opens in the terminal\n")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("SSH to bare — ssh bare · bob@second.example · opens in the terminal\n")))
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("SSH to -o"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("SSH to *"))) << printed.toStdString();
}

TEST_F(SshRows, TheAppGathersTheHostsInTheBackgroundAndShowsThemOnceRead)
{
    auto palette = assembly(false);
    BuiltinCommands& table = palette->builtins();
    // The first table is built at once, without waiting for the file.
    table.all();
    BuiltinCommandsCache& cache = *palette->searchEnvironment().builtinCache;
    ASSERT_TRUE(test::processEventsUntil([&] {
        cache.invalidate();
        return table.find(QStringLiteral("ssh.box")) != nullptr;
    }, 10000));
    EXPECT_EQ(table.find(QStringLiteral("ssh.box"))->subtitle, QStringLiteral("ssh box · ana@first.example · opens in the terminal"));
    ASSERT_NE(table.find(QStringLiteral("ssh.bare")), nullptr);
    EXPECT_EQ(table.find(QStringLiteral("ssh.bare"))->subtitle, QStringLiteral("ssh bare · bob@second.example · opens in the terminal"));
    palette->model().suspend();
}

// An SSH row starts the user's terminal like every terminal the palette opens: announced to the
// desktop first, with the announcement's id in DESKTOP_STARTUP_ID so that its window comes to the
// front, and the announcement withdrawn when the terminal did not start.
TEST_F(SshRows, TheTerminalOfAHostIsAnnouncedToTheDesktop)
{
    test::TempDir bin;
    test::writeFile(bin.file("my-terminal"), "#!/bin/sh\n");
    QFile::setPermissions(bin.file("my-terminal"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    prefs.setString(QStringLiteral("preferredTerminalPath"), bin.file("my-terminal"));
    FakeStartupNotification startup;
    auto palette = std::make_unique<PaletteAssembly>(PaletteAssembly::Context{
        .prefs = prefs,
        .clock = clock,
        .paths = Paths::current(),
        .stores = AppStores::open(QStringLiteral(":memory:"), false, prefs, clock),
        .clipboard = clipboard,
        .runner = runner,
        .startup = &startup,
        .commandLine = false});
    BuiltinCommands& table = palette->builtins();
    BuiltinCommandsCache& cache = *palette->searchEnvironment().builtinCache;
    ASSERT_TRUE(test::processEventsUntil([&] {
        cache.invalidate();
        return table.find(QStringLiteral("ssh.box")) != nullptr;
    }, 10000));

    struct Case {
        const char* what;
        std::optional<DetachedLaunch> result; // none: the start succeeds
        std::optional<QString> status;
        std::vector<QString> cancelled;
    };
    const Case cases[] = {
        {"started", std::nullopt, std::nullopt, {}},
        {"refused", DetachedLaunch{0, ScriptRunner::couldNotStart(bin.file("my-terminal"), QStringLiteral("gone"))},
         ScriptRunner::couldNotStart(bin.file("my-terminal"), QStringLiteral("gone")).description(), {QStringLiteral("fake-2_TIME1000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.result)
            runner.setDetachedResult(*c.result);
        const std::size_t before = runner.detachedCalls().size();
        palette->model().setStatusMessage(std::nullopt);
        table.find(QStringLiteral("ssh.box"))->action();
        ASSERT_EQ(runner.detachedCalls().size(), before + 1);
        const DetachedRequest request = runner.detachedCalls().back();
        EXPECT_EQ(request.program, bin.file("my-terminal"));
        EXPECT_EQ(request.arguments, (QStringList{QStringLiteral("-e"), QStringLiteral("ssh"), QStringLiteral("box")}));
        EXPECT_EQ(request.directory, QDir(homeFolder()).absolutePath());
        ASSERT_TRUE(request.environment.has_value());
        EXPECT_EQ(request.environment->value(QStringLiteral("DESKTOP_STARTUP_ID")),
                  QStringLiteral("fake-%1_TIME1000").arg(startup.begun.size()));
        EXPECT_EQ(startup.cancelled, c.cancelled);
        if (c.status) {
            EXPECT_EQ(palette->model().statusMessage(), c.status);
        }
    }
    palette->model().suspend();
}

} // namespace
} // namespace pelko
