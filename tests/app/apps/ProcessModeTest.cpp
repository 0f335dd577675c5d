// The processes mode end to end on a fake process list and fake running apps: the model's two
// switches, the rows' names and icons from the running apps the index knows, and apps that fold
// their helper processes but not the user's systemd.
#include "AppsFixture.h"

#include "app/Apps/AppShortcutsIndex.h"
#include "app/Apps/IndexedAppSource.h"
#include "app/Model/PaletteModel.h"
#include "app/Search/CalculatorMemory.h"
#include "app/Search/RootSearchPaletteSources.h"
#include "platform/fake/FakeProcessList.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

const QString kEditorPath = QStringLiteral("/usr/share/applications/org.example.Editor.desktop");
const QString kBrowserPath = QStringLiteral("/opt/browser/browser.desktop");
// Sizes are written in megabytes and scaled by 2^20 in process(), so 500 becomes 524288000 bytes.
constexpr std::int64_t kMB = 1 << 20;

ProcessInfoRow process(std::int32_t id, std::int32_t parent, const char* name, double cpu, std::int64_t megabytes)
{
    return ProcessInfoRow{.id = id, .parent = parent, .name = QString::fromUtf8(name), .cpu = cpu, .memoryBytes = megabytes * kMB};
}

// Reports itself visible and ignores every request, so the model runs without a real window.
class QuietPanel final : public PanelHost {
public:
    bool canPaste() const override { return false; }
    void pasteIntoPreviousApp() override {}
    void toggleQuickLook(const QString&) override {}
    bool isVisible() const override { return true; }
    void show(const PaletteMode&, const QString&) override {}
    void hide() override {}
};

// Adds the search stack on top of AppsWorld. The shortcuts index and app source reach the index
// through services, and the search environment exposes the app source and the fake process list.
// The model is built in the constructor body because sources.setModel needs it to exist.
struct ProcessWorld : AppsWorld {
    AppShortcutsIndex shortcuts{services, [](const AppEntry&) { return std::vector<DesktopAction>{}; }};
    IndexedAppSource apps{services, shortcuts};
    FakeProcessList processes;
    CalculatorMemory memory{prefs};
    SearchEnvironment env{.prefs = prefs, .clock = clock, .memory = memory, .sources = {.apps = &apps},
                          .processes = &processes};
    RootSearchPaletteSources sources{env};
    QuietPanel panel;
    std::unique_ptr<PaletteModel> model;

    ProcessWorld()
    {
        // PID 10 is a group boundary, so its children 100, 200 and 300 form their own groups
        // instead of folding into systemd's row.
        ProcessInfoRow userSystemd = process(10, 1, "systemd", 0.1, 8);
        userSystemd.groupBoundary = true;
        // The editor 100 has child 101 and grandchild 102, and the browser 200 has child 201. That
        // gives the apps-only rows "3 processes" and "2 processes".
        processes.processes = {
            userSystemd,
            process(100, 10, "editor-bin", 5, 100),
            process(101, 100, "editor-helper", 2, 50),
            process(102, 101, "editor-render", 1, 300),
            process(200, 10, "browser", 3, 500),
            process(201, 200, "Web Content", 4, 200),
            process(300, 10, "xterm", 0.5, 10),
            process(400, 1, "sshd", 0, 5),
        };
        // The editor is matched by its desktop id, the browser by the file it was started from;
        // the terminal shows a window but matches no desktop entry.
        running.setApps({RunningApp{.pid = 100, .desktopId = "org.example.Editor"},
                         RunningApp{.pid = 200, .launchedFrom = kBrowserPath},
                         RunningApp{.pid = 300, .wmClass = "XTerm"}});
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = &notifications,
            .sources = &sources, .panel = &panel});
        sources.setModel(model.get());
    }
};

QStringList shown(const std::vector<ResultItem>& rows)
{
    QStringList out;
    for (const ResultItem& row : rows)
        out << row.id + " | " + row.title + " | " + row.subtitle.value_or(QString());
    return out;
}

TEST(ProcessMode, TheSwitchesAndTheQueryChooseTheRows)
{
    ProcessWorld w;
    ASSERT_TRUE(w.scanNow({scanned("Text Editor", kEditorPath, "org.example.Editor"),
                           scanned("Browser", kBrowserPath, "")}));
    // Waiting until the index lists all three running apps keeps the rows from depending on when
    // that list is filled.
    ASSERT_TRUE(waitUntil([&] { return w.index.running().size() == 3; }));

    // A new model lists apps by CPU.
    w.model->enter(PaletteMode::processes, QString());
    // xterm has a window but no desktop entry, so it gets no app row; the editor's process at 5%
    // CPU ranks above the browser's at 3%.
    EXPECT_EQ(shown(w.model->results()), (QStringList{"proc:100 | Text Editor | 3 processes · PID 100",
                                                      "proc:200 | Browser | 2 processes · PID 200"}));

    struct Case {
        const char* query;
        bool appsOnly;
        ProcessSort sort;
        QStringList expected;
    };
    // In the all-processes view every process stands alone and takes its own figure: by CPU 5, 4,
    // 3, 2, 1, 0.5, 0.1, 0, and by memory 500, 300, 200, 100, 50, 10, 8, 5 MB. A known app's main
    // process shows the app's name, and the helpers keep their own names.
    const Case cases[] = {
        {"", true, ProcessSort::memory,
         {"proc:200 | Browser | 2 processes · PID 200", "proc:100 | Text Editor | 3 processes · PID 100"}},
        {"", false, ProcessSort::cpu,
         {"proc:100 | Text Editor | PID 100", "proc:201 | Web Content | PID 201", "proc:200 | Browser | PID 200",
          "proc:101 | editor-helper | PID 101", "proc:102 | editor-render | PID 102", "proc:300 | xterm | PID 300",
          "proc:10 | systemd | PID 10", "proc:400 | sshd | PID 400"}},
        {"", false, ProcessSort::memory,
         {"proc:200 | Browser | PID 200", "proc:102 | editor-render | PID 102", "proc:201 | Web Content | PID 201",
          "proc:100 | Text Editor | PID 100", "proc:101 | editor-helper | PID 101", "proc:300 | xterm | PID 300",
          "proc:10 | systemd | PID 10", "proc:400 | sshd | PID 400"}},
        // The app's name is matched, not the process's; a process id lists its process.
        {"text ed", false, ProcessSort::cpu, {"proc:100 | Text Editor | PID 100"}},
        {"editor", true, ProcessSort::cpu, {"proc:100 | Text Editor | 3 processes · PID 100"}},
        {"201", false, ProcessSort::cpu, {"proc:201 | Web Content | PID 201"}},
        {"xterm", true, ProcessSort::cpu, {}},
    };
    for (const Case& c : cases) {
        // With apps only, "xterm" finds nothing because xterm has no app row; "201" matches the
        // process id.
        w.model->setQuery(QString::fromUtf8(c.query));
        // Each switch refreshes the mode at once.
        w.model->setProcessAppsOnly(c.appsOnly);
        w.model->setProcessSort(c.sort);
        EXPECT_EQ(shown(w.model->results()), c.expected) << c.query << " " << c.appsOnly << " " << int(c.sort);
    }

    // App rows show the app's icon, the others the process symbol.
    w.model->setQuery(QString());
    // Switching on and off again makes the model rebuild its rows for the empty query.
    w.model->setProcessAppsOnly(true);
    w.model->setProcessAppsOnly(false);
    std::map<QString, ItemIcon> icons;
    for (const ResultItem& row : w.model->results())
        icons.emplace(row.id, row.icon);
    // App rows use the icon of their matched desktop file; xterm has none and gets the gear
    // symbol.
    const std::map<QString, ItemIcon> expected = {{"proc:100", ItemIcon::file(kEditorPath)},
                                                  {"proc:200", ItemIcon::file(kBrowserPath)},
                                                  {"proc:300", ItemIcon::symbol("gearshape.2")}};
    for (const auto& [id, icon] : expected) {
        ASSERT_TRUE(icons.count(id)) << id.toStdString();
        EXPECT_EQ(icons.at(id), icon) << id.toStdString();
    }
}

TEST(ProcessMode, WithoutRunningAppsTheAppsViewSaysWhy)
{
    ProcessWorld w;
    // With running apps unavailable, the apps-only view is empty and the reason goes to the status
    // line.
    w.running.setAvailability(Availability::no(needsX11SessionReason()));
    w.model->enter(PaletteMode::processes, QString());
    EXPECT_TRUE(w.model->results().empty());
    EXPECT_EQ(w.model->displayStatus(), std::optional<QString>("This needs an X11 session."));

    // Every process can still be listed.
    w.model->setProcessAppsOnly(false);
    // Turning apps-only off lists all eight fake processes and clears the status.
    EXPECT_EQ(w.model->results().size(), w.processes.processes.size());
    EXPECT_EQ(w.model->displayStatus(), std::nullopt);
}

TEST(ProcessMode, TheSwitchesStayWithTheModelOutsideTheMode)
{
    ProcessWorld w;
    // The switches are set while in root mode, where no process rows are built, and the model
    // keeps them.
    w.model->enter(PaletteMode::root, QString());
    w.model->setProcessAppsOnly(false);
    w.model->setProcessSort(ProcessSort::memory);
    EXPECT_FALSE(w.model->processAppsOnly());
    EXPECT_EQ(w.model->processSort(), ProcessSort::memory);
    EXPECT_EQ(w.model->mode().kind(), PaletteMode::root);

    // Entering the mode uses them: without the index's apps every process is its own row.
    w.model->enter(PaletteMode::processes, QString());
    ASSERT_FALSE(w.model->results().empty());
    // By memory, the browser's 500 MB process, PID 200, comes first, which shows the stored sort
    // was used on entering the mode.
    EXPECT_EQ(w.model->results().front().id, "proc:200");
}

} // namespace
