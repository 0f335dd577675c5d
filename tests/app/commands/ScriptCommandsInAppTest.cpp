// Script commands in the running app as it is put together, with the real process runner: an
// action command confirms its run, a failing one reopens the palette on its recovery line, and a
// list command lists what its script printed for the typed text.
#include "app/App/AppEnvironment.h"
#include "app/App/AppShell.h"
#include "app/App/Headless.h"
#include "app/App/PaletteAssembly.h"
#include "app/Commands/CommandDiagnostics.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "core/util/Paths.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/LocalWebServer.h"
#include "support/PaletteParts.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The bound for every wait on real processes and event delivery.
constexpr int kRunPatienceMs = 15000;

void writeScript(const QString& name, const QByteArray& text)
{
    const QString path = Paths::current().commands + QLatin1Char('/') + name;
    test::writeFile(path, text);
    // Owner-only read, write and execute, enough for the runner to start the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct RunningApp {
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    LinuxProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    // Declared after shell, so it is destroyed first.
    std::unique_ptr<AttachedPanel> panel;

    RunningApp()
    {
        // Three scripts are written before the shell is built: an action that exits 0, an action
        // that prints to standard error and exits 3, and a list command under the keyword zqxw
        // that prints one row titled with its first argument.
        writeScript("deploy.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Deploy\",\"mode\":\"action\"}\nexit 0\n");
        writeScript("broken.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Broken\",\"mode\":\"action\"}\n"
                                 "echo 'no route to host' >&2\nexit 3\n");
        writeScript("weather.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Weather\",\"keyword\":\"zqxw\"}\n"
                                  "printf '{\"title\":\"Weather in %s\"}\\n' \"$1\"\n");
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        EXPECT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
    }
    ~RunningApp()
    {
        // The palette drops its panel before the panel is destroyed, so it holds no pointer to a
        // freed panel.
        shell->palette().setPanel(nullptr);
        panel.reset();
    }

    PaletteModel& model() { return shell->palette().model(); }

    // The root row titled `title`, found the way typing its name finds it.
    std::optional<ResultItem> rootRow(const QString& title)
    {
        // Shows the panel and enters root mode with the title as the query, then polls the results
        // until a row's title matches exactly; after the patience runs out the result is empty.
        panel->controller->show(PaletteMode::root, QString());
        model().enter(PaletteMode::root, title);
        std::optional<ResultItem> found;
        test::processEventsUntil([&] {
            for (const ResultItem& row : model().results())
                if (row.title == title)
                    found = row;
            return found.has_value();
        }, kRunPatienceMs);
        return found;
    }
};

TEST(ScriptCommandsInTheApp, AnActionConfirmsItsRunOrReopensOnItsRecovery)
{
    RunningApp app;
    const std::optional<ResultItem> deploy = app.rootRow("Zqx Deploy");
    ASSERT_TRUE(deploy.has_value());
    app.model().perform(*deploy);
    EXPECT_TRUE(test::processEventsUntil(
        [&] { return app.panel->controller->feedback().visibleMessage() == "Command completed"; }, kRunPatienceMs))
        << app.panel->controller->feedback().visibleMessage().toStdString();

    const std::optional<ResultItem> broken = app.rootRow("Zqx Broken");
    ASSERT_TRUE(broken.has_value());
    app.model().perform(*broken);
    // The text uses a typographic apostrophe and must match exactly.
    const QString recovery = "Zqx Broken couldn’t complete. View Command Diagnostics for details.";
    EXPECT_TRUE(test::processEventsUntil([&] { return app.model().displayStatus() == recovery; }, kRunPatienceMs))
        << app.model().displayStatus().value_or("(none)").toStdString();
    // A failed action returns to root mode with an empty query, where the status line shows the
    // recovery text.
    EXPECT_EQ(app.model().mode().kind(), PaletteMode::root);
    EXPECT_EQ(app.model().query(), "");

    // The diagnostics keep both runs, the failing one with what it printed.
    const std::vector<CommandDiagnostics::Entry>& entries = app.shell->environment().commandDiagnostics().entries();
    // The newest entry comes first, so the failing run precedes the deploy.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].command, "broken.sh");
    EXPECT_EQ(entries[0].operation, "Run");
    EXPECT_EQ(entries[0].status, "Exit 3");
    EXPECT_EQ(entries[0].standardError, "no route to host\n");
    EXPECT_EQ(entries[1].command, "deploy.sh");
    EXPECT_EQ(entries[1].status, "Exit 0");
}

TEST(ScriptCommandsInTheApp, AListCommandListsItsRowsAsYouType)
{
    RunningApp app;
    app.panel->controller->show(PaletteMode::root, QString());
    app.model().enter(PaletteMode::root, QString());
    // The keyword and a space open the command's mode with the rest of the text.
    app.model().setQuery("zqxw berlin");
    // Waits until the keyword switched the palette to command mode and the first row carries the
    // expected title.
    const auto listed = [&](const QString& title) {
        return test::processEventsUntil([&] {
            return app.model().mode().kind() == PaletteMode::command && !app.model().results().empty()
                && app.model().results().front().title == title;
        }, kRunPatienceMs);
    };
    EXPECT_TRUE(listed("Weather in berlin"));
    // In command mode the query is only the text after the keyword; the script quotes "$1", so
    // both words reach it as one argument.
    app.model().setQuery("berlin north");
    EXPECT_TRUE(listed("Weather in berlin north"));
}

TEST(ScriptCommandsInTheApp, TheInstallModeInstallsALinkThatTypingItsNameThenFinds)
{
    test::LocalWebServer server;
    ASSERT_TRUE(server.listening());
    // The local server hands back a working action script for this path.
    server.answer(QStringLiteral("/zqx-fetched"),
                  {.body = "#!/bin/sh\n# pelko: {\"name\":\"Zqx Fetched\",\"mode\":\"action\"}\nexit 0\n"});
    RunningApp app;
    const auto submitLink = [&](const QString& link) {
        app.panel->controller->show(PaletteMode::installCommand, QString());
        app.model().enter(PaletteMode::installCommand, QString());
        app.model().setQuery(link);
        app.model().submit();
    };

    // A leading space is accepted around the link.
    submitLink(QStringLiteral(" ") + server.url(QStringLiteral("/zqx-fetched")).toString());
    // Loading is already reported right after submitting, before the download finishes.
    EXPECT_TRUE(app.model().isLoading());
    const QString installed = QStringLiteral("Installed “Zqx Fetched”. Type its name to run it.");
    EXPECT_TRUE(test::processEventsUntil([&] { return app.model().displayStatus() == installed; }, kRunPatienceMs))
        << app.model().displayStatus().value_or("(none)").toStdString();
    EXPECT_EQ(app.model().mode().kind(), PaletteMode::root);
    // The file is named after the link's last path segment and is made executable.
    EXPECT_TRUE(QFileInfo(Paths::current().commands + QStringLiteral("/zqx-fetched")).isExecutable());
    EXPECT_TRUE(app.rootRow("Zqx Fetched").has_value());

    // A refusal stays in the install mode, on the status line.
    submitLink(QStringLiteral("http://example.org/zqx.sh"));
    EXPECT_TRUE(test::processEventsUntil(
        [&] { return app.model().displayStatus() == QStringLiteral("Only https links can be installed."); }, kRunPatienceMs))
        << app.model().displayStatus().value_or("(none)").toStdString();
    // The refusal leaves the palette in install mode and no longer loading.
    EXPECT_EQ(app.model().mode().kind(), PaletteMode::installCommand);
    EXPECT_FALSE(app.model().isLoading());

    // The command-line mode lists it by name too, as `pelko --search` does.
    test::PaletteParts parts;
    const std::unique_ptr<PaletteAssembly> commandLine = parts.assembly(true);
    QByteArray printed;
    // Every printed line is collected; the arguments match the command line `pelko --search "Zqx
    // Fetched"`.
    Headless::run({commandLine->model(), [&](const QByteArray& line) { printed += line; }, {}, {}},
                  {QStringLiteral("pelko"), QStringLiteral("--search"), QStringLiteral("Zqx Fetched")});
    // The fetched command is the first numbered result in a separate assembly that reads the same
    // commands folder.
    EXPECT_TRUE(printed.contains(" 0. Zqx Fetched")) << printed.toStdString();
}

} // namespace
} // namespace pelko
