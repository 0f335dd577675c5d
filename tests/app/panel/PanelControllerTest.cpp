// The panel controller on fake window focus and keys: showing takes the focus and remembers the
// app in front, Escape goes back or hides and hands the focus back, the paste types into the
// previous app only while it holds the focus, the Ctrl digits run rows, and the layout sizes the
// panel for its content and leaves an unchanged frame alone.
#include "app/Panel/PanelController.h"

#include "app/Panel/PalettePanel.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/SearchField.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeWindowFocus.h"

#include "app/palette/PaletteFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::waitUntil;

// Lets the model reach the controller that is made after it.
class Relay final : public PanelHost {
public:
    // Stays null until makeController runs. isVisible copes with null, but every other forwarder
    // dereferences it.
    PanelHost* target = nullptr;
    bool isVisible() const override { return target && target->isVisible(); }
    void show(const PaletteMode& mode, const QString& query) override { target->show(mode, query); }
    void hide() override { target->hide(); }
    std::optional<StatusAction> fix(const QString& message) override { return target->fix(message); }
    bool canPaste() const override { return target->canPaste(); }
    void pasteIntoPreviousApp() override { target->pasteIntoPreviousApp(); }
    void toggleQuickLook(const QString& path) override { target->toggleQuickLook(path); }
};

// The fake focus and keys record every activation and synthetic key stroke the controller makes.
// The counters record its callbacks, so the tests check behaviour through these logs.
class PanelControllerTest : public ::testing::Test {
protected:
    Preferences prefs;
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    NotificationCenter notifications;
    test::FakeSources sources;
    Relay relay;
    FakeWindowFocus focus;
    FakeSyntheticKeys keys;
    const FrontApp editor{4242, QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};
    const FrontApp terminal{4343, QStringLiteral("org.example.Terminal"), QStringLiteral("Terminal")};
    // lastOtherApp reads this at call time, so a case can change which app counts as the previous
    // one before showing.
    std::optional<FrontApp> front = editor;
    // opens counts recordOpen calls and commits counts commitCalculator calls.
    int opens = 0;
    int commits = 0;
    std::unique_ptr<PaletteModel> model;
    std::unique_ptr<PanelController> controller;

    void SetUp() override
    {
        // The model is built first with the relay as its panel, because the controller needs a
        // reference to the model.
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = &notifications,
            .sources = &sources, .panel = &relay});
        makeController();
    }
    // A fresh panel: the offscreen platform activates a panel only on its first show.
    void makeController()
    {
        // A visible controller is hidden before it is dropped, as TearDown does.
        if (controller && controller->isVisible())
            controller->hide();
        controller.reset();
        PanelController::Services services{.prefs = prefs, .model = *model};
        services.focus = &focus;
        services.keys = &keys;
        // The lambdas capture this fixture, so the fixture must outlive each controller. It does,
        // because the controller is a member destroyed with it.
        services.lastOtherApp = [this] { return front; };
        services.recordOpen = [this] { ++opens; };
        services.commitCalculator = [this] { ++commits; };
        // Only the terminal counts as a terminal, which is what makes its paste use Ctrl+Shift+V.
        services.isTerminal = [this](const FrontApp& app) { return app == terminal; };
        controller = std::make_unique<PanelController>(std::move(services));
        // The relay is pointed at each new controller so that calls from the model reach the
        // current one.
        relay.target = controller.get();
    }
    void TearDown() override
    {
        if (controller->isVisible())
            controller->hide();
    }

    // Replaces the rows for query "q" with count rows. Row i's action adds one to runs[i] when
    // runs is given, so that array must outlive the rows.
    void rows(int count, int* runs = nullptr)
    {
        std::vector<ResultItem> list;
        for (int i = 0; i < count; ++i) {
            ResultItem r = test::row(QStringLiteral("r%1").arg(i));
            r.action = ResultItem::Action::run([runs, i] {
                if (runs)
                    runs[i] += 1;
            });
            list.push_back(r);
        }
        sources.root[QStringLiteral("q")] = list;
    }
    void showFocused(const QString& query = {})
    {
        controller->show(PaletteMode::root, query);
        // On timeout the message names the active window's class and whether the panel is visible.
        ASSERT_TRUE(waitUntil([&] { return controller->panel().isActiveWindow(); }))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none")
            << " visible " << controller->panel().isVisible();
    }
    bool press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The key goes to the panel's focus widget, usually the search field, or to the panel
        // itself when nothing has focus. The return value is whether the event was accepted.
        QWidget* target = controller->panel().focusWidget() ? controller->panel().focusWidget() : &controller->panel();
        QKeyEvent event(QEvent::KeyPress, key, mods);
        return QApplication::sendEvent(target, &event);
    }
};

// Showing records one open and remembers the editor as the previous app. It prepares and activates
// the panel window and puts focus in the search field. Escape at the root hides the panel,
// suspends the model, commits the calculator once and activates the editor once.
TEST_F(PanelControllerTest, ShowingTakesTheFocusAndEscapeAtTheRootHandsItBack)
{
    showFocused();
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(controller->previousApp(), editor);
    ASSERT_FALSE(focus.prepared.empty());
    EXPECT_EQ(focus.prepared.back(), controller->panel().winId());
    EXPECT_FALSE(focus.activatedPanels.empty());
    EXPECT_EQ(qApp->focusWidget(), &controller->view().field());

    press(Qt::Key_Escape);
    EXPECT_FALSE(controller->isVisible());
    EXPECT_TRUE(model->isSuspended());
    EXPECT_EQ(commits, 1);
    ASSERT_EQ(focus.activatedApps.size(), 1u);
    EXPECT_EQ(focus.activatedApps.back(), editor);

    // Hiding a hidden palette does nothing at all.
    controller->hide();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(focus.activatedApps.size(), 1u);
}

// After pushing clipboard mode, Escape pops back to the root mode and the panel stays open.
TEST_F(PanelControllerTest, EscapeInASubModeGoesBackAndKeepsThePanel)
{
    showFocused();
    model->push(PaletteMode::clipboard, QString());
    press(Qt::Key_Escape);
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(model->mode().kind(), PaletteMode::root);
}

// Showing while already open is not a new open. The previous app stays the editor even though the
// terminal is now in front. The mode, query and field text switch, and the top edge is kept.
TEST_F(PanelControllerTest, ShowingAnOpenPaletteSwitchesInPlace)
{
    showFocused();
    front = terminal;
    const QRect before = controller->panel().geometry();
    controller->show(PaletteMode::clipboard, QStringLiteral("abc"));
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(controller->previousApp(), editor);
    EXPECT_EQ(model->mode().kind(), PaletteMode::clipboard);
    EXPECT_EQ(model->query(), QStringLiteral("abc"));
    EXPECT_EQ(controller->view().field().text(), QStringLiteral("abc"));
    EXPECT_EQ(controller->panel().geometry().top(), before.top());
}

// The paste sends Ctrl+V to an ordinary app and Ctrl+Shift+V to a terminal. It sends nothing when
// focus does not reach the previous app or there is none, and shows a copy message instead.
TEST_F(PanelControllerTest, ThePasteTypesOnlyIntoThePreviousAppWhileItHoldsTheFocus)
{
    struct Case {
        const char* name;
        std::optional<FrontApp> previous;
        bool focusFollows;
        std::optional<KeyCombination> typed;
    };
    const KeyCombination ctrlV{KeyCombination::Ctrl, QStringLiteral("v")};
    const KeyCombination ctrlShiftV{KeyCombination::Ctrl | KeyCombination::Shift, QStringLiteral("v")};
    const Case cases[] = {
        {"the editor", editor, true, ctrlV},
        {"a terminal", terminal, true, ctrlShiftV},
        {"another app took the focus", editor, false, std::nullopt},
        {"no previous app", std::nullopt, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case gets its own controller and an empty key log, so one case's keys and panel
        // state cannot leak into the next.
        makeController();
        keys.posted.clear();
        front = c.previous;
        focus.focusFollowsActivation = c.focusFollows;
        // Focus starts on an unrelated app, so the previous app holds focus only if activating it
        // moves the focus there.
        focus.focused = FrontApp{7, QStringLiteral("org.example.Other"), QStringLiteral("Other")};
        showFocused();
        controller->pasteIntoPreviousApp();
        // The panel is hidden in every case, whether or not keys are typed.
        EXPECT_FALSE(controller->isVisible()) << c.name;
        if (c.typed) {
            // Keys are posted asynchronously after the hide, so the test waits for them.
            ASSERT_TRUE(waitUntil([&] { return !keys.posted.empty(); })) << c.name;
            EXPECT_EQ(keys.posted.front(), *c.typed) << c.name;
            EXPECT_TRUE(controller->feedback().visibleMessage().isEmpty()) << c.name;
        } else {
            ASSERT_TRUE(waitUntil([&] { return !controller->feedback().visibleMessage().isEmpty(); })) << c.name;
            EXPECT_EQ(controller->feedback().visibleMessage(), QStringLiteral("Copied — press Ctrl+V to paste")) << c.name;
            EXPECT_TRUE(keys.posted.empty()) << c.name;
        }

    }
}

// With three rows, digit 5 is refused and leaves the selection alone. Ctrl+3 runs the third row
// (index 2) even though row 1 is selected, and no other row runs.
TEST_F(PanelControllerTest, CtrlDigitsRunTheRowsThatExist)
{
    int runs[3] = {0, 0, 0};
    rows(3, runs);
    showFocused(QStringLiteral("q"));
    ASSERT_EQ(model->results().size(), 3u);
    model->select(1);
    EXPECT_FALSE(controller->panel().equivalents.commandDigit(5));
    EXPECT_EQ(model->selectedIndex(), 1);
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(runs[2], 1);
    EXPECT_EQ(runs[0] + runs[1], 0);
}

// Five rows give the default width of 680 and a height of 66 + 282 + 1 + 29 = 378. Repeated
// layout(false) calls with nothing changed must not move or resize the panel.
TEST_F(PanelControllerTest, TheLayoutFitsTheContentAndLeavesAnUnchangedFrameAlone)
{
    rows(5);
    showFocused(QStringLiteral("q"));
    const QRect frame = controller->panel().geometry();
    EXPECT_EQ(frame.width(), 680);
    EXPECT_EQ(frame.height(), 66 + (5 * 50 + 4 * 4 + 16) + 1 + 29);

    int changes = 0;
    // Counts Move and Resize events and returns false, so the panel still receives them.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
                ++*count;
            return false;
        }
    } counter(&changes);
    controller->panel().installEventFilter(&counter);
    controller->layout(false);
    controller->layout(false);
    EXPECT_EQ(changes, 0);

    // Fewer rows: the panel shrinks downwards, its top edge kept.
    sources.root[QStringLiteral("q2")] = {test::row(QStringLiteral("only"))};
    model->setQuery(QStringLiteral("q2"));
    // Processing events lets the new query's results arrive and the panel lay itself out again.
    QApplication::processEvents();
    EXPECT_EQ(controller->panel().geometry().top(), frame.top());
    // One row gives 66 + 66 + 1 + 29 = 162.
    EXPECT_EQ(controller->panel().geometry().height(), 66 + (50 + 16) + 1 + 29);
    controller->panel().removeEventFilter(&counter);
}

// A message about Accessibility gets a "Grant Access" action and an unrelated message gets none.
// Running the fix for a missing command selects the commands settings tab, calls the opener once
// and hides the panel, which is why the panel is shown first.
TEST_F(PanelControllerTest, StatusMessagesGetTheirFixIt)
{
    const std::optional<StatusAction> action = controller->fix(QStringLiteral("This needs Accessibility access."));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->title, QStringLiteral("Grant Access"));
    EXPECT_FALSE(controller->fix(QStringLiteral("All good.")));

    showFocused();
    int opened = 0;
    controller->settingsOpener().openAction = [&] { ++opened; };
    controller->fix(QStringLiteral("The command is not installed."))->run();
    EXPECT_EQ(prefs.stringValue(QStringLiteral("settingsTab")), QStringLiteral("commands"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(controller->isVisible());
}

} // namespace
} // namespace pelko
