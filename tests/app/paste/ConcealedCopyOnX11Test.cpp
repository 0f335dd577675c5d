// Copies of secrets on the real X11 clipboard: the running app as main puts it together, with the
// real clipboard backend, copies a generated password or PIN, and another client (xclip) reads
// which targets the clipboard offers. A secret offers the password-manager hint, so clipboard
// histories leave it out; a plain value does not.
//
// The test process runs Qt offscreen, so the scenario runs in a child copy of this executable on
// the xcb platform, against a private X server the parent started.
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LinuxClipboard.h"
#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/XServerChild.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace pelko {
namespace {

constexpr const char* kChildVariable = "PELKO_CONCEALED_COPY_X11_CHILD";

TEST(ConcealedCopyOnX11, ASecretOffersThePasswordManagerHintAndAPlainCopyDoesNot)
{
    test::runOnXServer(QStringLiteral("ConcealedCopyOnX11Child.DISABLED_OfferedTargets"), kChildVariable,
                       test::XServer::Options{.windowManager = false, .width = 1280, .height = 800});
}

// What another client reads from the CLIPBOARD selection as `target`; none when xclip failed.
// The selection is served by this process, so its events run while xclip waits for the answer.
std::optional<QByteArray> readClipboard(const QString& target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                          target, QStringLiteral("-o")});
    if (!xclip.waitForStarted(10000))
        return std::nullopt;
    const bool finished = test::processEventsUntil([&] { return xclip.state() == QProcess::NotRunning; }, 20000);
    if (!finished) {
        xclip.kill();
        xclip.waitForFinished(5000);
        return std::nullopt;
    }
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return std::nullopt;
    return xclip.readAllStandardOutput();
}

TEST(ConcealedCopyOnX11Child, DISABLED_OfferedTargets)
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "runs inside ConcealedCopyOnX11";
    qputenv("DISPLAY", qgetenv(kChildVariable));
    qputenv("XDG_SESSION_TYPE", "x11");
    PELKO_REQUIRE_TOOL("xclip");

    struct Case {
        const char* query;
        const char* rowPrefix;
        bool concealed;
    };
    const Case cases[] = {
        {"password", "dev:", true},
        {"pin 6", "dev:", true},
        {"12 km in m", "unit:", false},
    };
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    services.clipboard = std::make_unique<LinuxClipboard>();
    FakeProcessRunner runner;
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    PaletteModel& model = shell.palette().model();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        panel->controller->show(PaletteMode::root, QString());
        model.setQuery(QString::fromUtf8(c.query));
        int found = -1;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                const auto& rows = model.results();
                for (int i = 0; i < int(rows.size()); ++i)
                    if (rows[size_t(i)].id.startsWith(QString::fromUtf8(c.rowPrefix))) {
                        found = i;
                        return true;
                    }
                return false;
            },
            5000));
        model.select(found);
        // Return copies the value and hides the palette.
        model.activateSelected(false);
        EXPECT_FALSE(panel->controller->isVisible());
        const QString copied = services.clipboard->text();
        ASSERT_FALSE(copied.isEmpty());

        const std::optional<QByteArray> targets = readClipboard(QStringLiteral("TARGETS"));
        ASSERT_TRUE(targets.has_value());
        const QList<QByteArray> offered = targets->split('\n');
        EXPECT_TRUE(offered.contains("UTF8_STRING")) << targets->toStdString();
        EXPECT_EQ(offered.contains(kPasswordManagerHintMime.toUtf8()), c.concealed) << targets->toStdString();
        EXPECT_EQ(readClipboard(QStringLiteral("UTF8_STRING")), std::optional<QByteArray>(copied.toUtf8()));
        if (c.concealed) {
            EXPECT_EQ(readClipboard(kPasswordManagerHintMime), std::optional<QByteArray>("secret"));
        }
    }
    shell.palette().setPanel(nullptr);
    panel.reset();
}

} // namespace
} // namespace pelko
