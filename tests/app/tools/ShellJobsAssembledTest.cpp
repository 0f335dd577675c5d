// Typed shell commands as the running app assembles them: the palette, the quick answers, the
// environment's job list on the real process runner, and the Shell Jobs window.
#include "app/App/AppEnvironment.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/App/UtilityWindows.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Tools/ShellJobRow.h"
#include "app/Tools/ShellJobs.h"
#include "app/Tools/ShellJobsView.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace pelko {

namespace {

// Returns whatever rows exist when the wait of 3000 ends, possibly none, so callers check the
// count.
std::vector<ResultItem> rowsFor(PaletteModel& model, const QString& query)
{
    model.enter(PaletteMode::root, QString());
    model.setQuery(query);
    test::processEventsUntil([&] { return !model.results().empty(); }, 3000);
    return model.results();
}

} // namespace

TEST(ShellJobsAssembled, ATypedCommandRunsAsAJobInTheShellJobsWindow)
{
    // The job must run under /bin/sh for its output to be a plain "hi\n".
    qputenv("SHELL", "/bin/sh");
    Preferences prefs(test::isolatedRoot() + "/assembled-prefs.json");
    PlatformServices services = makeFakePlatformServices();
    LinuxProcessRunner runner;
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    PaletteModel& model = shell.palette().model();

    const std::vector<ResultItem> rows = rowsFor(model, "> echo hi");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().id, "shell:run");
    EXPECT_EQ(rows.front().title, "Run “echo hi”");
    model.perform(rows.front());

    UtilityWindows& windows = shell.environment().utilityWindows();
    ShellJobsView* view = nullptr;
    ShellJobRow* row = nullptr;
    // Window, view and row appear later, so each pass finds them again; the wait ends once the
    // single row's job has stopped.
    const bool ended = test::processEventsUntil(
        [&] {
            QWidget* window = windows.window(ShellJobs::kWindowId);
            view = window && window->isVisible() ? window->findChild<ShellJobsView*>() : nullptr;
            row = view && view->rows().size() == 1 ? view->rows().front() : nullptr;
            return row && !row->job().running();
        },
        10'000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(row->findChild<QLabel*>("status")->text(), "Exit 0");
    EXPECT_EQ(row->findChild<QLabel*>("output")->text(), "hi\n");

    // The built-in row opens the window too, and closing it leaves the finished job listed.
    ASSERT_TRUE(shell.palette().features().has(FeatureServices::Capability::shellJobs));
    // Closing only hides the window; it stays registered and its finished job stays in the list.
    windows.close(ShellJobs::kWindowId);
    EXPECT_FALSE(windows.window(ShellJobs::kWindowId)->isVisible());
    for (const BuiltinCommands::Builtin& builtin : shell.palette().builtins().all())
        if (builtin.id == "shell-jobs")
            model.perform(builtin.item());
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows.window(ShellJobs::kWindowId)->isVisible());
    ASSERT_NE(shell.environment().shellJobs(), nullptr);
    EXPECT_EQ(shell.environment().shellJobs()->jobs().size(), 1u);

    // The panel is destroyed before the shell, being declared after it, so the palette's reference
    // to it is cleared first.
    shell.palette().setPanel(nullptr);
}

} // namespace pelko
