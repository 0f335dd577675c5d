// The palette on a desktop of two screens, put together as the running app attaches it, on
// fake platform services: "paletteDisplay" "active" opens it on the screen that holds the
// active window, and on the pointer's screen when no window is active. The two screens are the
// offscreen platform's, read from a configuration file by a child copy of this executable.
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/TestEnvironment.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The child test runs only when this variable is set, so a direct run of the whole executable
// skips it.
constexpr const char* kChildVariable = "PELKO_PANEL_SCREENS_CHILD";

// Writes two screens side by side: "left" is 1440x900 at the origin, and "right" is 1920x1080
// starting at x=1440. It then runs this executable again as a child on them.
TEST(PanelScreens, TheActiveSettingFollowsTheActiveWindowElseThePointer)
{
    test::TempDir dir;
    const QString config = dir.file(QStringLiteral("screens.json"));
    test::writeFile(config, R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 1440, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform reads its screens from configfile when the child's QGuiApplication
    // starts. This is why the setting has to go into the child's environment and can't be applied
    // in this process.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The flag is needed because the child test's name carries the DISABLED_ prefix; the filter
    // runs only that test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=PanelScreensChild.*")});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    // A child still running after the timeout is killed, and the test then waits up to 5 seconds
    // for it to end.
    if (!finished)
        child.kill(), child.waitForFinished(5000);
    // A skipped child also exits with 0, so the test also requires the passed line. The merged
    // output is printed on failure.
    EXPECT_TRUE(finished && child.exitCode() == 0 && output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(PanelScreensChild, DISABLED_Placement)
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "runs inside PanelScreens";
    // Both screens come from the configuration file written by the parent test.
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    const QRect left(0, 0, 1440, 900);
    const QRect right(1440, 0, 1920, 1080);

    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeActiveWindows& windows = fakeOf<FakeActiveWindows>(services.windows);
    FakeProcessRunner runner;
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    PanelController& controller = *panel->controller;

    struct Case {
        const char* name;
        const char* display;
        // std::nullopt stands for no active window.
        std::optional<QRect> active;
        QPoint pointer;
        QRect expected;
    };
    // The second case is a worked example. Its window spans x 1000 to 1599: 440 pixels lie on left
    // (1000–1439) and 160 on right, so left wins. In the fourth case, the window at (-900,-900)
    // lies on neither screen, so the pointer at (2000,500) picks right.
    const Case cases[] = {
        {"the active window's screen, not the pointer's", "active", QRect(2000, 300, 800, 600), QPoint(100, 100), right},
        {"a window mostly on the left screen", "active", QRect(1000, 100, 600, 400), QPoint(2000, 500), left},
        {"no active window: the pointer's screen", "active", std::nullopt, QPoint(2000, 500), right},
        {"a window off every screen: the pointer's screen", "active", QRect(-900, -900, 100, 100), QPoint(2000, 500), right},
        {"the mouse setting ignores the active window", "mouse", QRect(2000, 300, 800, 600), QPoint(100, 100), left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.setString(QStringLiteral("paletteDisplay"), QString::fromLatin1(c.display));
        // The setting, the active window and the pointer are all set before show(), where the
        // placement is expected to be chosen.
        windows.activeGeometry = c.active;
        QCursor::setPos(c.pointer);
        controller.show(PaletteMode::root, QString());
        // The whole panel rectangle has to lie inside the expected screen, not just its corner.
        EXPECT_TRUE(c.expected.contains(controller.panel().geometry()))
            << controller.panel().geometry().x() << "," << controller.panel().geometry().y();
        // Each case starts from a hidden panel.
        controller.hide();
    }
    // `panel` was declared after `shell`, so it is destroyed first. The palette's panel is cleared
    // here, before that happens.
    shell.palette().setPanel(nullptr);
}

} // namespace
} // namespace pelko
