// A new script command: the first free name, the template that runs as it is (its row and its
// web search through xdg-open), and the built-in row of the assembled palette that writes it and
// opens it in an editor, the default text app or the file manager, or says why it could not.
#include "app/App/AppFeatureServices.h"
#include "app/App/DeveloperActivity.h"
#include "app/App/PaletteAssembly.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Commands/CommandDiagnostics.h"
#include "app/Commands/NewCommand.h"
#include "app/Commands/ScriptRuns.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "core/commands/CommandManifest.h"
#include "core/commands/ScriptCommand.h"
#include "core/util/Clock.h"
#include "core/util/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/PaletteParts.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace pelko {
namespace new_command_test {

// Unlike lstat, stat follows a link to its target's mode; a missing path gives 0.
mode_t permissionsOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(NewCommand, TakesTheFirstNameNothingElseHas)
{
    struct Case {
        const char* name;
        QStringList files;
        QStringList links; // dangling
        QStringList folders;
        QString expected;
    };
    // Names are tried as my-command, then my-command-2, -3 and so on, and the first one no entry
    // holds wins, so with my-command and my-command-3 present the gap my-command-2 is taken.
    const std::vector<Case> cases{
        {"an empty folder", {}, {}, {}, "my-command"},
        {"the first name taken", {"my-command"}, {}, {}, "my-command-2"},
        {"the first two taken", {"my-command", "my-command-2"}, {}, {}, "my-command-3"},
        {"a gap is filled", {"my-command", "my-command-3"}, {}, {}, "my-command-2"},
        {"only a later name taken", {"my-command-2"}, {}, {}, "my-command"},
        {"a name with an extension is another name", {"my-command.py"}, {}, {}, "my-command"},
        {"a dangling link takes its name", {}, {"my-command"}, {}, "my-command-2"},
        {"a folder takes its name", {"my-command-2"}, {}, {"my-command"}, "my-command-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir folder;
        for (const QString& file : c.files)
            test::writeFile(folder.file(file), "#!/bin/sh\n");
        // "nowhere" is never created, so every link here dangles and still occupies its name.
        for (const QString& link : c.links)
            ASSERT_TRUE(QFile::link(folder.file("nowhere"), folder.file(link)));
        for (const QString& sub : c.folders)
            ASSERT_TRUE(QDir().mkpath(folder.file(sub)));
        // A name counts as taken only on an exact match, so my-command.py does not block
        // my-command.
        EXPECT_EQ(NewCommand::freeName(folder.path()), c.expected);
    }
}

// Drops every outcome so CommandDiagnostics can be built without the app's real outcome store.
struct NoOutcomes final : WorkflowOutcomes {
    void record(bool, double) override {}
};

// The template as it is written, run by the app's own script runner with a stub xdg-open first on
// the search path that records its arguments and exits with the status in XDG_OPEN_STATUS.
struct TemplateRun : ::testing::Test {
    test::TempDir folder;
    test::TempDir bin;
    SystemClock clock;
    LinuxProcessRunner processes;
    NoOutcomes outcomes;
    // Declared after clock and outcomes because it is built from them; services below likewise
    // needs the four members before it.
    CommandDiagnostics diagnostics{clock, outcomes};
    DeveloperActivity activity;
    ScriptRunner::Services services{processes, diagnostics, activity, clock};
    ScriptCommand command;

    void SetUp() override
    {
        // The template is written under the name the manifest is parsed with and made
        // owner-executable (0700) so the runner can start it.
        const QString path = folder.file("my-command");
        test::writeFile(path, NewCommand::templateText());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::optional<CommandManifest> manifest =
            CommandManifest::parse(QString::fromUtf8(NewCommand::templateText()), "my-command");
        ASSERT_TRUE(manifest.has_value());
        command = ScriptCommand{path, *manifest};
        const QString stub = bin.file("xdg-open");
        // The stub prints each argument on its own line into bin/opened and exits with
        // XDG_OPEN_STATUS, 0 when unset.
        test::writeFile(stub, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + bin.file("opened").toUtf8()
                                  + "\"\nexit \"${XDG_OPEN_STATUS:-0}\"\n");
        QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // bin is put first on the search path so the stub is found before any other xdg-open.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));
    }
};

TEST_F(TemplateRun, ListsOneRowAndSearchesTheWebThroughXdgOpen)
{
    // The template requires python3, so without it the run cannot be checked.
    PELKO_REQUIRE_TOOL("python3");
    const QByteArray text = NewCommand::templateText();
    // Seven newlines and no final one make eight lines, the last unterminated.
    EXPECT_EQ(text.count('\n'), 7);
    EXPECT_FALSE(text.endsWith('\n'));
    EXPECT_EQ(command.manifest.name, "My Command");
    EXPECT_EQ(command.manifest.keyword, "my");
    EXPECT_EQ(command.manifest.requirements, QStringList{"python3"});
    EXPECT_EQ(command.manifest.examples, QStringList{"my hello"});

    // The template's own two-second list limit is for users; a loaded test machine may take
    // longer to start python3, and what is checked here is what the template prints.
    command.manifest.listTimeout = 15;
    // The result holds either the rows the script printed or a Failure, whose description is shown
    // if the rows are absent.
    const ScriptRunner::ListOutcome listed = ScriptRunner::listNow(services, command, "rain / sun", CancellationToken());
    const auto* rows = std::get_if<std::vector<CommandResult>>(&listed);
    ASSERT_NE(rows, nullptr) << std::get<ScriptRunner::Failure>(listed).description().toStdString();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().title, "Search for rain / sun");
    // The row's argument is the typed text unchanged; only the title is prefixed.
    EXPECT_EQ(rows->front().arg, "rain / sun");
    EXPECT_EQ(rows->front().id, "search");
    EXPECT_EQ(rows->front().actionLabel, "Search Web");
    EXPECT_EQ(rows->front().icon, "magnifyingglass");

    struct Case {
        const char* arg;
        QByteArray status;
        QString opened;
        bool fails;
    };
    // Reserved characters and non-ASCII text are percent-encoded, "ü" as its UTF-8 bytes %C3%BC; a
    // nonzero exit from xdg-open makes the run fail though the link was still handed over.
    const std::vector<Case> cases{
        {"rain / sun", "0", "https://www.google.com/search?q=rain%20%2F%20sun\n", false},
        {"a&b=c?d#e", "0", "https://www.google.com/search?q=a%26b%3Dc%3Fd%23e\n", false},
        {"ünï", "0", "https://www.google.com/search?q=%C3%BCn%C3%AF\n", false},
        {"offline", "4", "https://www.google.com/search?q=offline\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        // Removing the earlier output keeps one case's file from satisfying the next.
        QFile::remove(bin.file("opened"));
        // The script's environment inherits this, and so does the stub it starts.
        qputenv("XDG_OPEN_STATUS", c.status);
        const std::optional<ScriptRunner::Failure> failure =
            ScriptRunner::runNow(services, command, QString::fromUtf8(c.arg), CancellationToken());
        EXPECT_EQ(failure.has_value(), c.fails) << (failure ? failure->description().toStdString() : "");
        EXPECT_EQ(QString::fromUtf8(test::readFile(bin.file("opened"))), c.opened);
    }
}

// A palette put together as main does, on a profile with the given desktop files and a commands
// folder of its own; apps start through the fake runner.
struct NewCommandPalette {
    test::TempDir data;
    test::TempDir config;
    test::PaletteParts parts;
    std::unique_ptr<PaletteAssembly> assembly;

    explicit NewCommandPalette(const std::map<QString, QByteArray>& desktopFiles, const QByteArray& mimeapps = {})
    {
        for (const auto& [name, text] : desktopFiles)
            test::writeFile(data.file("applications/") + name, text);
        if (!mimeapps.isEmpty())
            test::writeFile(config.file("mimeapps.list"), mimeapps);
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // This path is never created, so only mimeapps.list in the config home can name a default
        // app.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.file("none")));
        assembly = parts.assembly(false);
        // appScanFinished is checked for being set before it is called, and the wait lasts until
        // the app scan reports that it is done.
        test::processEventsUntil([this] { return assembly->appScanFinished && assembly->appScanFinished(); });
    }

    // The commands folder comes from the current paths, not from this palette's temporary folders.
    QString commands() const { return Paths::current().commands; }

    void runNewCommandRow()
    {
        // Performs the built-in with id new-command through the model, as choosing the row would;
        // if no such built-in exists nothing runs.
        for (const BuiltinCommands::Builtin& builtin : assembly->builtins().all()) {
            if (builtin.id == QLatin1String("new-command"))
                assembly->model().perform(builtin.item());
        }
    }
};

TEST(NewCommandRow, WritesMyCommandAndOpensItWithTheFirstEditorFound)
{
    // The %F and %f field codes give way to the file's path while other arguments are kept, so
    // Code starts as "/opt/code/code --reuse <path>".
    const QByteArray code = "[Desktop Entry]\nType=Application\nName=Code\nExec=/opt/code/code --reuse %F\n";
    const QByteArray zed = "[Desktop Entry]\nType=Application\nName=Zed\nExec=zed %F\n";
    const QByteArray text = "[Desktop Entry]\nType=Application\nName=Text\nExec=text-editor %f\nMimeType=text/plain;\n";
    struct Case {
        const char* name;
        std::map<QString, QByteArray> desktopFiles;
        QByteArray mimeapps;
        QString program;
        QStringList leadingArguments; // the file's path follows
    };
    // Code is preferred to Zed and either to the default text app; only with no editor and no text
    // app does xdg-open get the folder.
    const std::vector<Case> cases{
        {"a code editor before the text app", {{"dev.zed.Zed.desktop", zed}, {"code.desktop", code}, {"text.desktop", text}},
         {}, "/opt/code/code", {"--reuse"}},
        {"the next editor when the first is missing", {{"dev.zed.Zed.desktop", zed}, {"text.desktop", text}}, {}, "zed", {}},
        {"the default app for plain text",
         {{"text.desktop", text},
          {"other.desktop", "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\nMimeType=text/plain;\n"}},
         "[Default Applications]\ntext/plain=other.desktop\n", "other", {}},
        {"no app for text: the file manager shows it", {}, {}, "xdg-open", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCommandPalette palette(c.desktopFiles, c.mimeapps);
        ASSERT_TRUE(palette.assembly->features().has(FeatureServices::Capability::newCommand));
        // my-command is already taken by the user's file, so the new command must be my-command-2
        // and the user's file stay unchanged.
        test::writeFile(palette.commands() + "/my-command", "#!/bin/sh\n# the user's own\n");
        palette.runNewCommandRow();

        const QString written = palette.commands() + "/my-command-2";
        EXPECT_EQ(test::readFile(written), NewCommand::templateText());
        EXPECT_EQ(permissionsOf(written), mode_t(0755));
        EXPECT_EQ(test::readFile(palette.commands() + "/my-command"), "#!/bin/sh\n# the user's own\n");
        // The registry was reloaded: the new command is there at once.
        QStringList listed;
        for (const ScriptCommand& command : palette.assembly->searchEnvironment().commands().commands())
            listed << command.fileName();
        // Exactly my-command-2 is listed, so the user's my-command does not appear as a command.
        EXPECT_EQ(listed.join(' ').toStdString(), "my-command-2");

        const std::vector<DetachedRequest> started = palette.parts.runner.detachedCalls();
        // Exactly one detached start: the chosen app and nothing else.
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program.toStdString(), c.program.toStdString());
        // The file manager is handed the folder when it cannot select the file itself.
        const QString target = c.program == QLatin1String("xdg-open") ? systemOpenArgument(palette.commands()) : written;
        EXPECT_EQ(started[0].arguments.join(' ').toStdString(), (c.leadingArguments + QStringList{target}).join(' ').toStdString());
    }
}

TEST(NewCommandRow, AFolderThatCannotHoldTheFileIsReportedOnTheStatusLine)
{
    NewCommandPalette palette({});
    // A file where the commands folder should be.
    QDir().mkpath(QFileInfo(palette.commands()).absolutePath());
    // The parent is created first, then a regular file is written at the commands path, so writing
    // into it fails.
    test::writeFile(palette.commands(), "not a folder\n");
    palette.runNewCommandRow();
    // The operating system's reason follows the prefix on the status line.
    EXPECT_EQ(palette.assembly->model().displayStatus(), QString("Could not create the command: Not a directory"));
    // No app is started after the write fails.
    EXPECT_TRUE(palette.parts.runner.detachedCalls().empty());
}

} // namespace new_command_test
} // namespace pelko
