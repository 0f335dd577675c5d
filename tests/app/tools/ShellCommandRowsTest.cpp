/*
 * Exercises the result row for typed shell lines: a "> " query yields one row that runs the line
 * with $SHELL -lc as a job in the workspace folder, and its alternate action starts the chosen
 * terminal or copies the line. RowsFixture joins preferences, a project workspace, a job list on a
 * fake process runner and a recording desktop, and builds rows with or without the job list. Hooks
 * count windows shown and collect toasts and opened folders, so each action's effect can be
 * checked directly.
 */
#include "app/App/FirstHabitReporter.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Search/SearchSources.h"
#include "app/Tools/ShellCommandRows.h"
#include "app/Tools/ShellJobs.h"
#include "core/files/ProjectWorkspace.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelko {

namespace {

// Records what the rows ask of the palette; copies succeed.
class RecordingDesktop final : public SearchDesktop {
public:
    // Counts hides and keeps every status and copied text; a concealed copy lands in the same
    // list, and other desktop calls do nothing.
    void hidePalette() override { ++hides; }
    void showPalette(const PaletteMode&, const QString&) override {}
    void enter(const PaletteMode&, const QString&) override {}
    void setStatus(const QString& message) override { statuses << message; }
    Availability copyText(const QString& text) override
    {
        copies << text;
        return Availability::yes();
    }
    Availability copyConcealedText(const QString& text) override { return copyText(text); }
    std::optional<QString> clipboardText() override { return std::nullopt; }
    void open(const QString&) override {}
    void reveal(const QString&) override {}
    void openWith(const QString&, const QString&) override {}
    bool canPaste() override { return false; }
    QString pasteLabel() override { return QStringLiteral("Copy"); }
    bool writeClipboard(const ClipboardEntry&) override { return false; }
    void finishPaste() override {}
    void deleteClipboard(qint64) override {}
    bool confirm(const QString&, const QString&, const QString&) override { return false; }
    std::optional<QHash<QString, QString>> askFields(const QString&, const std::vector<SnippetField>&) override
    {
        return std::nullopt;
    }
    void toggleQuickLook(const QString&) override {}
    void copyFile(const QString&) override {}
    void openSettings() override {}
    std::vector<Application> applicationsFor(const QString&) override { return {}; }
    bool startBreak(bool, int) override { return false; }
    void runScript(const ScriptCommand&, const std::optional<QString>&) override {}

    int hides = 0;
    QStringList statuses;
    QStringList copies;
};

// Neither recorder keeps anything; they only fill ShellJob::Services.
struct NoHabits final : FirstHabitReporter {
    void record(FirstHabit) override {}
};
struct NoOutcomes final : WorkflowOutcomes {
    void record(bool, double) override {}
};

struct RowsFixture {
    // Members are initialized in declaration order, so the workspace gets the preferences and the
    // job list gets the runner, clock and recorders after they exist.
    RowsFixture()
        : prefs(test::isolatedRoot() + "/rows-prefs.json"), workspace(prefs, QDir::homePath()),
          jobs(ShellJob::Services{.runner = runner, .clock = clock, .habits = habits, .outcomes = outcomes,
                                  .chosenFolder = [this] { return workspace.directory(); }},
               ShellJobs::Hooks{.showWindow = [this] { ++windowShown; }, .toast = [this](const QString& m) { toasts << m; }})
    {
        // The rows take the shell from SHELL, so jobs run "/bin/sh" and the subtitle names it
        // "sh".
        qputenv("SHELL", "/bin/sh");
    }

    // Waits up to 5000 for every job to stop, so no job still runs while the members it uses are
    // destroyed.
    ~RowsFixture() { test::processEventsUntil([this] { return jobs.runningCount() == 0; }, 5000); }

    // Without jobs the row gets neither the job list nor the workspace hook; installed answers
    // from the test's list, which decides which terminals count as present.
    ShellCommandRows rows(bool withJobs = true)
    {
        return ShellCommandRows({.prefs = prefs,
                                 .runner = runner,
                                 .desktop = desktop,
                                 .workspace = workspace,
                                 .jobs = withJobs ? &jobs : nullptr,
                                 .showWorkspace = withJobs ? std::function<void()>([this] { ++workspaceShown; }) : std::function<void()>(),
                                 .openFolderInTerminal = [this](const QString& folder) { openedFolders << folder; },
                                 .toast = [this](const QString& m) { toasts << m; },
                                 .running = nullptr,
                                 .installed = [this](const QString& exe) { return installed.contains(exe); }});
    }

    FakeClock clock;
    FakeProcessRunner runner;
    Preferences prefs;
    ProjectWorkspace workspace;
    RecordingDesktop desktop;
    NoHabits habits;
    NoOutcomes outcomes;
    ShellJobs jobs;
    QStringList installed;
    QStringList openedFolders;
    QStringList toasts;
    int windowShown = 0;
    int workspaceShown = 0;
};

} // namespace

TEST(ShellCommandRows, TheRowRunsTheLineAsAJobInTheWorkingFolder)
{
    RowsFixture f;
    test::TempDir project;
    f.workspace.setDirectory(project.path());
    // answer gives a row only for a line after "> "; plain text such as "ls" or "$HOME" gets none.
    EXPECT_FALSE(f.rows().answer("ls"));
    EXPECT_FALSE(f.rows().answer("$HOME"));

    // The line mixes quotes, a command substitution and a backslash-newline, and must reach the
    // shell unchanged as one "-lc" argument.
    const QString line = "printf '%s' \"$(echo a)\" \\\n-x";
    const ShellCommandRows rows = f.rows();
    const std::vector<ResultItem> items = *rows.answer("> " + line);
    ASSERT_EQ(items.size(), 1u);
    const ResultItem& row = items.front();
    EXPECT_EQ(row.id, "shell:run");
    EXPECT_EQ(row.title, "Run “" + line + "”");
    EXPECT_EQ(row.subtitle, "sh · " + project.path() + " · output in Shell Jobs");
    EXPECT_EQ(row.accessory, "⏎");
    EXPECT_FALSE(row.usageKey);
    EXPECT_EQ(row.primaryLabel, "Run");
    QStringList extras;
    for (const ExtraAction& extra : row.extraActions)
        extras << extra.id;
    EXPECT_EQ(extras, (QStringList{"folder", "jobs", "copy"}));

    row.action();
    // The runner records the run on its own thread.
    ASSERT_TRUE(test::processEventsUntil([&] { return f.runner.calls().size() == 1; }, 5000));
    const ScriptRunner::Request request = f.runner.calls().front();
    EXPECT_EQ(request.program, "/bin/sh");
    EXPECT_EQ(request.arguments, (QStringList{"-lc", line}));
    EXPECT_EQ(request.directory, project.path());
    EXPECT_EQ(request.timeout, 300.0);
    EXPECT_EQ(f.jobs.jobs().front()->title(), line);
    EXPECT_EQ(f.windowShown, 1);

    // The extra actions run in the order checked above: folder, jobs, copy.
    row.extraActions[0].action();
    EXPECT_EQ(f.workspaceShown, 1);
    row.extraActions[1].action();
    EXPECT_EQ(f.windowShown, 2);
    row.extraActions[2].action();
    EXPECT_EQ(f.desktop.copies, QStringList{line});

    // Without the app's job list (the command-line mode) the row says that jobs need the app.
    const ShellCommandRows alone = f.rows(false);
    // items takes the line itself without the "> " prefix.
    const ResultItem lone = alone.items("ls").front();
    EXPECT_EQ(lone.extraActions.size(), 1u);
    lone.action();
    EXPECT_EQ(f.desktop.statuses, QStringList{"Shell jobs run in the open Pelko app only."});
}

TEST(ShellCommandRows, TheAlternateActionStartsATerminalOfTheTableOrCopiesTheLine)
{
    test::TempDir apps;
    struct Case {
        const char* preferredDesktopFile; // written into `apps` and chosen; empty: none chosen
        QStringList installed;
        QStringList started; // empty: the line is copied instead
    };
    // The preferred desktop file's name picks the program and its run arguments; with none chosen
    // an installed x-terminal-emulator is used, an unknown chosen file starts nothing even with
    // that present, and with no terminal the line is copied.
    const Case cases[] = {
        {"org.kde.konsole.desktop", {"konsole"}, {"konsole", "-e"}},
        {"org.gnome.Terminal.desktop", {"gnome-terminal"}, {"gnome-terminal", "--"}},
        {"org.wezfurlong.wezterm.desktop", {"wezterm"}, {"wezterm", "start", "--"}},
        {"", {"x-terminal-emulator"}, {"x-terminal-emulator", "-e"}},
        {"my-own-terminal.desktop", {"x-terminal-emulator"}, {}},
        {"", {}, {}},
    };
    const QString line = "echo 'it''s' \"$HOME\"";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preferredDesktopFile);
        RowsFixture f;
        f.installed = c.installed;
        // A non-empty name chooses a terminal; the empty string leaves the preference unset.
        if (*c.preferredDesktopFile) {
            const QString file = apps.file(QString::fromUtf8(c.preferredDesktopFile));
            // Every desktop file says "Exec=t", so the started program comes from the file's name,
            // not from its Exec line.
            test::writeFile(file, "[Desktop Entry]\nType=Application\nName=T\nExec=t\n");
            f.prefs.setString(ProjectWorkspace::kTerminalKey, file);
        }
        const ShellCommandRows rows = f.rows();
        const ResultItem row = rows.items(line).front();
        row.alternateAction();
        EXPECT_EQ(f.desktop.hides, 1);
        if (!c.started.isEmpty()) {
            EXPECT_EQ(row.alternateLabel, "Run in the terminal");
            ASSERT_EQ(f.runner.detachedCalls().size(), 1u);
            const DetachedRequest started = f.runner.detachedCalls().front();
            EXPECT_EQ((QStringList{started.program} + started.arguments), (c.started + QStringList{"/bin/sh", "-lc", line}));
            EXPECT_EQ(started.directory, QDir::homePath());
            EXPECT_TRUE(f.desktop.copies.isEmpty());
        } else {
            EXPECT_EQ(row.alternateLabel, "Open the terminal & Copy Command");
            EXPECT_TRUE(f.runner.detachedCalls().empty());
            // The fallback copies a line built for the home folder and /bin/sh, opens that folder
            // in a terminal and explains with a toast.
            EXPECT_EQ(f.desktop.copies, QStringList{ShellCommand::terminalLine(QDir::homePath(), "/bin/sh", line)});
            EXPECT_EQ(f.openedFolders, QStringList{QDir::homePath()});
            EXPECT_EQ(f.toasts, QStringList{"Command copied. Paste it into your terminal to run it."});
        }
    }
}

} // namespace pelko
