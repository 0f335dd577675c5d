// The writing actions and the selection shortcut in the running app as main builds it, with
// fakes only at the platform edge: a query naming an action shows its one row, running it opens
// the one review window on the typed text or the previous app's selection, and the shortcut
// opens the palette with the front app's selection as the query.
#include "AssembledShell.h"

#include "app/App/AppEnvironment.h"
#include "app/App/UtilityWindows.h"
#include "app/Assistant/AIActionSession.h"
#include "app/Assistant/AIActionView.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/Features.h"
#include "core/assistant/WritingSelection.h"
#include "app/Model/PaletteModel.h"
#include "core/hotkeys/KeyCombination.h"
#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeAccessibleText.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeGlobalHotkeys.h"
#include "platform/fake/FakePrimarySelection.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// kNotes stands for the app that was in front before the palette; its pid is what ties the fake
// focused text field (focus) and the fake primary selection (owner) to this app, so those calls
// must use the same value as activate.
const FrontApp kNotes{.pid = 5150, .desktopId = "org.example.Notes", .wmClass = "notes"};

struct WritingApp : test::AssembledShell {
    PaletteModel& model() { return shell->palette().model(); }
    // Looks up the "ai-action" utility window, then the AIActionView inside it, and hands back
    // that view's session; it yields nullptr when either the window or the view is absent, so a
    // test can ASSERT on it before use.
    AIActionSession* review()
    {
        QWidget* window = shell->environment().utilityWindows().window("ai-action");
        auto* view = window ? window->findChild<AIActionView*>() : nullptr;
        return view ? &view->session() : nullptr;
    }
    // Entering root mode with an empty query first makes each call start from the same mode. The
    // results are read right after setQuery with no event wait, so these tests rely on
    // writing-action rows being present at once.
    std::vector<QString> rowIds(const QString& query)
    {
        model().enter(PaletteMode::root, QString());
        model().setQuery(query);
        std::vector<QString> ids;
        for (const ResultItem& row : model().results())
            ids.push_back(row.id);
        return ids;
    }
};

TEST(WritingActionsWiring, AQueryNamingAnActionOpensTheReviewWindowOnItsText)
{
    WritingApp app;
    // The text after the colon is what the action works on, as the source check below shows.
    EXPECT_EQ(app.rowIds("fix grammar: Their going Home."), std::vector<QString>{"builtin:ai.action.grammar"});
    const ResultItem row = app.model().results().front();
    EXPECT_EQ(row.title, "Fix Grammar");
    EXPECT_EQ(row.subtitle, "Review before applying · uses your chosen assistant");
    // Selecting row 0 and submitting is the path Return takes; the review window must exist as
    // soon as submit returns.
    app.model().select(0);
    app.model().submit();
    AIActionSession* review = app.review();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->source(), "Their going Home.");
    // With no captured selection the session falls back to the subtitle that asks for pasted or
    // typed text.
    EXPECT_EQ(review->subtitle(), "Paste or type the text to work on.");
    EXPECT_EQ(app.shell->environment().utilityWindows().window("ai-action")->windowTitle(), "Fix Grammar");

    // Hiding one action's row leaves the others; switching the assistant off leaves none.
    AnswerSource& answers = *app.shell->palette().searchEnvironment().sources.answers;
    // Hiding goes by the row's full id; afterwards the grammar phrase finds no action, while the
    // shorter action still answers with its own single row.
    HiddenItems(app.prefs).hide("builtin:ai.action.grammar");
    EXPECT_FALSE(answers.writingAction("fix grammar"));
    EXPECT_EQ(app.rowIds("make text shorter"), std::vector<QString>{"builtin:ai.action.shorter"});
    // Disabling the assistant feature removes every writing action, including the one that was
    // still shown.
    Features(app.prefs).setDisabled({Feature::assistant});
    EXPECT_FALSE(answers.writingAction("make text shorter"));
}

TEST(WritingActionsWiring, TheBuiltInRowCapturesThePreviousAppsSelection)
{
    WritingApp app;
    // Accessibility is switched on before anything is captured, so that running the row can read
    // the focused field.
    fakeOf<FakeAccessibilitySwitch>(app.services.accessibility).enabled = true;
    auto field = fakeOf<FakeAccessibleText>(app.services.accessibleText).focus(kNotes.pid);
    field->text = "Dear all, we was late.";
    // The selection is a start and a length: from index 10 ("Dear all, " is 10 characters), 12
    // characters give "we was late.", the source expected below.
    field->selection = {10, 12};
    fakeOf<FakeActiveWindows>(app.services.windows).activate(kNotes);

    app.model().enter(PaletteMode::root, QString());
    // A query with no colon and no text of its own makes the action take the previous app's
    // selection.
    app.model().setQuery("Improve Writing");
    ASSERT_EQ(app.model().results().size(), 1u);
    app.model().select(0);
    app.model().submit();
    AIActionSession* review = app.review();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->source(), "we was late.");
    ASSERT_TRUE(review->selection());
    EXPECT_TRUE(review->selection()->canReplace());
    EXPECT_EQ(review->action(), AIAction::improve);

    // The next action reuses the window and replaces its view.
    const BuiltinCommands::Builtin* shorter = nullptr;
    // The shorter builtin is found by its id without the "builtin:" prefix and its action is
    // called directly, outside the palette.
    for (const BuiltinCommands::Builtin& builtin : app.shell->palette().builtins().all())
        if (builtin.id == "ai.action.shorter")
            shorter = &builtin;
    ASSERT_TRUE(shorter);
    QWidget* window = app.shell->environment().utilityWindows().window("ai-action");
    shorter->action();
    // The same window pointer shows that the window was reused rather than opened a second time.
    EXPECT_EQ(app.shell->environment().utilityWindows().window("ai-action"), window);
    ASSERT_TRUE(app.review());
    EXPECT_EQ(app.review()->action(), AIAction::shorter);
    // The new view still works on the selection captured for the first action.
    EXPECT_EQ(app.review()->source(), "we was late.");
}

TEST(WritingActionsWiring, TheSelectionShortcutOpensThePaletteWithTheSelection)
{
    WritingApp app;
    auto& primary = fakeOf<FakePrimarySelection>(app.services.primarySelection);
    primary.owner = kNotes.pid;
    // The selection is 250 characters padded by two spaces on each side; the expected query of 200
    // 'w's shows that it is trimmed and then cut to 200 characters.
    primary.selected = "  " + QString(250, 'w') + "  ";
    fakeOf<FakeActiveWindows>(app.services.windows).activate(kNotes);
    const KeyCombination shortcut{KeyCombination::Ctrl | KeyCombination::Alt, "s"};
    // The shortcut is stored in the preferences before the press, in its storage text form, so the
    // pressed combination matches the chosen one.
    app.prefs.setString("shortcut.searchSelection", shortcut.toStorageText());
    // The checks run right after the press with no event wait, so the palette has to switch mode
    // and query within the press.
    fakeOf<FakeGlobalHotkeys>(app.services.hotkeys).press(shortcut);
    EXPECT_EQ(app.model().mode().kind(), PaletteMode::root);
    EXPECT_EQ(app.model().query(), QString(200, 'w'));
}

} // namespace
} // namespace pelko
