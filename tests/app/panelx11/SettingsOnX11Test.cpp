// The settings window of the running app on a real X server with a window manager: opened
// through the app's own opener, searched and chosen from with keys typed through XTEST, as a user
// at the keyboard would.
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "app/Settings/AssistantSettingsView.h"
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsWindow.h"
#include "core/prefs/Preferences.h"
#include "platform/PlatformServices.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"

#include "support/EventWait.h"
#include "support/SourceTree.h"
#include "support/XServerChild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace pelko {
namespace {

constexpr const char* kSettingsChildVariable = "PELKO_SETTINGS_X11_CHILD";

using test::processEventsUntil;

TEST(SettingsOnX11, TheKeyboardSearchesAndOpensAResultsPageAtItsControl)
{
    test::runOnXServer(QStringLiteral("SettingsOnX11Child.DISABLED_SearchAndChoose"), kSettingsChildVariable);
}
TEST(SettingsOnX11, KeepsAScreenshotOfEachAssistantsSection)
{
    test::runOnXServer(QStringLiteral("SettingsOnX11Child.DISABLED_AssistantSections"), kSettingsChildVariable);
}

// A page that stands in for the extras page: its control far down, so that reaching it scrolls.
std::unique_ptr<QWidget> standInExtrasPage()
{
    auto page = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(page.get());
    for (int i = 0; i < 40; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
    auto* control = new QCheckBox(QStringLiteral("Forget Screen Time"));
    control->setObjectName(QStringLiteral("forgetScreenTime"));
    layout->addWidget(settingAnchor(control, QStringLiteral("Forget Screen Time")));
    for (int i = 0; i < 40; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Later row %1").arg(i)));
    return page;
}

// The running app on the child's X server, with the Linux platform services.
struct RealShell {
    // First of all, so that the services below find the child's display.
    static bool useChildDisplay()
    {
        qputenv("DISPLAY", qgetenv(kSettingsChildVariable));
        qputenv("XDG_SESSION_TYPE", "x11");
        return true;
    }
    bool onChildDisplay = useChildDisplay();
    Preferences prefs;
    PlatformServices services = makeLinuxPlatformServices();
    LinuxProcessRunner runner;
    AppShell shell{prefs, services, runner, false};
};

TEST(SettingsOnX11Child, DISABLED_SearchAndChoose)
{
    if (!qEnvironmentVariableIsSet(kSettingsChildVariable))
        GTEST_SKIP() << "runs inside SettingsOnX11";
    RealShell real;
    Preferences& prefs = real.prefs;
    PlatformServices& services = real.services;
    AppShell& shell = real.shell;
    shell.settingsPages().add(SettingsPage::extras, [](const SettingsPageContext&) { return standInExtrasPage(); });
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    ASSERT_TRUE(services.keys->availability()) << services.keys->availability().reason.toStdString();

    prefs.setString("settingsTab", "general");
    panel->controller->settingsOpener().open();
    SettingsWindow* settings = shell.settingsWindow();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->view(), nullptr);
    SettingsView& view = *settings->view();
    // The window manager gives the new window the focus, and the window gives it to its field.
    ASSERT_TRUE(processEventsUntil([&] {
        return QApplication::activeWindow() == settings->window() && view.searchField()->hasFocus();
    }, 10000)) << "the settings window did not get the keyboard";

    const auto type = [&](const QString& key) {
        ASSERT_TRUE(services.keys->post(KeyCombination{.modifiers = 0, .key = key})) << key.toStdString();
    };
    for (const QChar c : QStringLiteral("forget"))
        type(QString(c));
    ASSERT_TRUE(processEventsUntil([&] { return view.searchField()->text() == QStringLiteral("forget"); }, 10000))
        << view.searchField()->text().toStdString();
    ASSERT_TRUE(view.showsResults());
    ASSERT_EQ(view.resultList()->count(), 4);

    // The second result is the extras page's "Forget Screen Time".
    type(QStringLiteral("Down"));
    type(QStringLiteral("Down"));
    ASSERT_TRUE(processEventsUntil([&] { return view.resultList()->currentRow() == 1; }, 10000));
    EXPECT_EQ(view.resultList()->currentItem()->text(), QStringLiteral("Forget Screen Time"));
    type(QStringLiteral("Return"));
    ASSERT_TRUE(processEventsUntil([&] { return view.currentPage() == SettingsPage::extras; }, 10000));
    EXPECT_EQ(prefs.stringValue("settingsTab"), QStringLiteral("extras"));
    EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("Extras"));
    EXPECT_EQ(view.searchTarget(), std::optional<QString>(QStringLiteral("Forget Screen Time")));
    EXPECT_TRUE(view.highlightRow()->isVisible());

    // The page scrolls until its control sits in the middle of what shows, ringed.
    auto* control = view.pageWidget()->findChild<QCheckBox*>(QStringLiteral("forgetScreenTime"));
    ASSERT_NE(control, nullptr);
    QWidget* viewport = view.scrollArea()->viewport();
    const auto centred = [&] {
        const int middle = control->mapTo(viewport, control->rect().center()).y();
        return std::abs(middle - viewport->height() / 2) <= 2;
    };
    EXPECT_TRUE(processEventsUntil(centred, 10000))
        << "control at " << control->mapTo(viewport, control->rect().center()).y() << " in " << viewport->height();
    EXPECT_GT(view.scrollArea()->verticalScrollBar()->value(), 0);
    const QList<SettingAnchor*> anchors = SettingAnchor::within(control);
    ASSERT_EQ(anchors.size(), 1);
    ASSERT_NE(anchors.first()->ring(), nullptr);
    EXPECT_TRUE(anchors.first()->ring()->isVisible());

    // Escape empties the field: the target goes and the page list comes back; the page stays.
    type(QStringLiteral("Escape"));
    ASSERT_TRUE(processEventsUntil([&] { return view.searchField()->text().isEmpty(); }, 10000));
    EXPECT_FALSE(view.showsResults());
    EXPECT_EQ(view.searchTarget(), std::nullopt);
    EXPECT_EQ(anchors.first()->ring(), nullptr);
    EXPECT_EQ(view.currentPage(), SettingsPage::extras);

    settings->window()->hide();
    shell.palette().setPanel(nullptr);
}

// The assistant page of the running app, one provider after another as chosen in its picker:
// each section is drawn, and its picture is kept beside the tests.
TEST(SettingsOnX11Child, DISABLED_AssistantSections)
{
    if (!qEnvironmentVariableIsSet(kSettingsChildVariable))
        GTEST_SKIP() << "runs inside SettingsOnX11";
    RealShell real;
    Preferences& prefs = real.prefs;
    PlatformServices& services = real.services;
    AppShell& shell = real.shell;
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    prefs.setString("settingsTab", "assistant");
    panel->controller->settingsOpener().open();
    SettingsWindow* settings = shell.settingsWindow();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return settings->window()->isVisible(); }, 10000));
    auto* page = qobject_cast<AssistantSettingsView*>(settings->view()->pageWidget());
    ASSERT_NE(page, nullptr);

    const QString folder = test::binaryPath(QStringLiteral("artefacts/assistant-settings"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QComboBox* picker = page->providerPicker();
    for (int i = 0; i < picker->count(); ++i) {
        const QString raw = picker->itemData(i).toString();
        SCOPED_TRACE(raw.toStdString());
        picker->setCurrentIndex(i);
        emit picker->activated(i);
        EXPECT_EQ(prefs.stringValue("assistantProvider"), raw);
        ASSERT_TRUE(processEventsUntil([&] { return page->section() && page->section()->isVisible(); }, 10000));
        processEventsUntil([] { return false; }, 300);
        QWidget* window = settings->window();
        const QPixmap shot = window->screen()->grabWindow(window->winId());
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + raw + QStringLiteral(".png")));
    }
    settings->window()->hide();
    shell.palette().setPanel(nullptr);
}

} // namespace
} // namespace pelko
