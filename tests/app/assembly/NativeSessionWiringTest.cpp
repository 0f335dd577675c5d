// An extension's section in the running app's own assembly and palette view, with a fixture row
// builder registered for it: typing searches after a pause, a command with a question opens the
// pane whose "Continue" runs it once, and the header's refresh lists again.
#include "AssembledShell.h"
#include "app/App/AppEnvironment.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/ExtensionEditView.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/NativeCommandEmbeddedView.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelController.h"
#include "app/Panel/SearchField.h"
#include "app/Panel/ViewActions.h"
#include "support/EventWait.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct AssembledSection : test::AssembledShell {
    // Each query the builder was called with, in call order. The tests use it to count listings.
    QStringList listed;
    // How many times the Uninstall command actually ran, as opposed to only being asked about.
    int uninstalls = 0;

    AssembledSection()
    {
        shell->environment().extensionCatalog().setInstalled(PelkoExtension::homebrew, true);
        // The builder records the query and replies with one item whose id is "formula." plus the
        // query. The shown ids add "native.result.": for example, the query "wget" gives
        // "native.result.formula.wget", and an empty query gives "native.result.formula.".
        shell->palette().extensionRows().registerBuilder(
            PelkoExtension::homebrew, [this](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionRowsReply reply) {
                listed << workspace.query();
                // The confirmation text makes performing this action ask in the pane first. The
                // run counts the call and reports completion immediately.
                ExtensionCommand uninstall{.title = QStringLiteral("Uninstall"),
                                           .confirmation = QStringLiteral("Remove this formula?"),
                                           .run = [this](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
                                               ++uninstalls;
                                               // Finishing with no value ends the action without an
                                               // error. The tests then expect the "Action
                                               // completed…" status.
                                               done(std::nullopt);
                                           }};
                // One item carrying the Uninstall action. The second member, nullopt, is left
                // empty for every listing.
                reply({{ExtensionItem{.id = QStringLiteral("formula.") + workspace.query(), .title = workspace.query(),
                                      .detail = QStringLiteral("Formula"), .actions = {uninstall}}},
                       std::nullopt});
            });
    }
    PaletteModel& model() { return shell->palette().model(); }
    PaletteView& view() { return panel->controller->view(); }
    void type(const QString& text)
    {
        for (const QChar c : text) {
            // Key code 0 with only text set. sendEvent delivers each press synchronously to the
            // search field, so the query is updated when type returns.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&view().field(), &press);
        }
    }
    bool shows(const QString& id)
    {
        return test::processEventsUntil([&] { return !model().results().empty() && model().results().front().id == id; }, 5000);
    }
    // Found by accessible name rather than by object name. Returns nullptr when the header has no
    // such button.
    QToolButton* refreshButton()
    {
        for (QToolButton* button : view().findChildren<QToolButton*>())
            if (button->accessibleName() == QStringLiteral("Refresh"))
                return button;
        return nullptr;
    }
};

TEST(NativeSessionWiring, TypingListsAfterAPauseAndAQuestionedCommandRunsOnceFromThePane)
{
    AssembledSection app;
    app.model().enter(PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae")), QString());
    ASSERT_TRUE(app.shows(QStringLiteral("native.result.formula.")));

    app.type(QStringLiteral("wget"));
    // The query changes at once, but listing waits for typing to rest: the status reads
    // "Searching…" and the status row shows until then.
    EXPECT_EQ(app.model().query(), QStringLiteral("wget"));
    EXPECT_EQ(app.model().displayStatus(), QStringLiteral("Searching…"));
    EXPECT_TRUE(app.view().arrangement().statusRow);
    ASSERT_TRUE(app.shows(QStringLiteral("native.result.formula.wget")));
    // The four keystrokes cause one listing, not four. The builder saw only the initial empty
    // query and then "wget".
    EXPECT_EQ(app.listed, (QStringList{"", "wget"}));
    EXPECT_EQ(app.view().arrangement().main, PaletteArrangement::Main::results);

    // Return on the row asks first, in the pane that takes the list's place.
    app.panel->controller->actions().submit();
    // Submitting a row that has a confirmation does not run it; the count stays 0 until Continue.
    EXPECT_EQ(app.uninstalls, 0);
    EXPECT_EQ(app.view().arrangement().main, PaletteArrangement::Main::nativeForm);
    // The search field is disabled while the pane shows, so typing cannot change the list
    // underneath the question.
    EXPECT_FALSE(app.view().field().isEnabled());
    auto* pane = app.view().findChild<NativeCommandEmbeddedView*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->content(), NativeCommandEmbeddedView::Content::confirmation);
    auto* proceed = pane->findChild<QPushButton*>(QStringLiteral("continue"));
    ASSERT_NE(proceed, nullptr);
    EXPECT_EQ(proceed->text(), QStringLiteral("Continue"));
    // The refresh button is absent or hidden while the pane replaces the list.
    EXPECT_TRUE(app.refreshButton() == nullptr || app.refreshButton()->isHidden());

    proceed->click();
    // The predicate is always false, so this pumps events for 50 ms to let work queued by the
    // click finish.
    test::processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(app.uninstalls, 1);
    EXPECT_EQ(pane->content(), NativeCommandEmbeddedView::Content::nothing);
    EXPECT_EQ(app.view().arrangement().main, PaletteArrangement::Main::results);
    EXPECT_TRUE(app.view().field().isEnabled());
    // The command reports success, but the rows are not listed again by themselves; the status
    // points to refresh.
    EXPECT_EQ(app.model().statusMessage(), QStringLiteral("Action completed. Refresh to see updated results."));

    // The header's refresh lists the same query again.
    QToolButton* refresh = app.refreshButton();
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->isHidden());
    ASSERT_TRUE(refresh->isEnabled());
    refresh->click();
    EXPECT_EQ(app.model().displayStatus(), QStringLiteral("Searching…"));
    // A third call with the same query: "", "wget", then "wget" again.
    EXPECT_TRUE(test::processEventsUntil([&] { return app.listed.size() == 3; }, 5000));
    EXPECT_EQ(app.listed.last(), QStringLiteral("wget"));
    EXPECT_TRUE(app.shows(QStringLiteral("native.result.formula.wget")));
}

TEST(NativeSessionWiring, EscapeClosesThePaneAndHidingEndsTheSession)
{
    AssembledSection app;
    app.model().enter(PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae")), QStringLiteral("jq"));
    ASSERT_TRUE(app.shows(QStringLiteral("native.result.formula.jq")));
    app.panel->controller->actions().submit();
    ASSERT_EQ(app.view().arrangement().main, PaletteArrangement::Main::nativeForm);

    // Cancel closes the pane without running the command and stays in the same section with its
    // rows.
    app.panel->controller->actions().cancel();
    EXPECT_EQ(app.view().arrangement().main, PaletteArrangement::Main::results);
    EXPECT_EQ(app.model().mode(), PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae")));
    EXPECT_TRUE(app.shows(QStringLiteral("native.result.formula.jq")));
    EXPECT_EQ(app.uninstalls, 0);

    app.model().suspend();
    // Suspending the model drops the native session, so nothing from this section stays alive
    // after hiding.
    EXPECT_EQ(app.model().nativeSession(), nullptr);
}

TEST(NativeSessionWiring, PrivacyModeHidesTheRowsAndTurningItOffListsAgain)
{
    AssembledSection app;
    app.model().enter(PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae")), QStringLiteral("jq"));
    ASSERT_TRUE(app.shows(QStringLiteral("native.result.formula.jq")));

    app.model().setPrivacyMode(true);
    // Privacy mode empties the results at once rather than waiting for a listing.
    EXPECT_TRUE(app.model().results().empty());
    EXPECT_EQ(app.model().statusMessage(), QStringLiteral("Command results are hidden in Privacy Mode."));
    EXPECT_EQ(app.view().arrangement().main, PaletteArrangement::Main::privacyPlaceholder);

    app.model().setPrivacyMode(false);
    EXPECT_TRUE(app.shows(QStringLiteral("native.result.formula.jq")));
    // Turning privacy off lists again with the same query, so the builder ran twice with "jq".
    EXPECT_EQ(app.listed, (QStringList{"jq", "jq"}));
}

} // namespace
} // namespace pelko

namespace pelko {
namespace {

// Jira's own rows in the assembled app: "Configure Site" opens its form in the pane, and Save
// stores the site it was given, in the form the searches use.
TEST(NativeSessionWiring, JirasSiteFormShowsInThePaneAndSavesTheSite)
{
    // A plain AssembledShell with no fixture builder, so these rows come from Jira's own row code.
    test::AssembledShell app;
    app.shell->environment().extensionCatalog().setInstalled(PelkoExtension::jira, true);
    PaletteModel& model = app.shell->palette().model();
    PaletteView& view = app.panel->controller->view();
    model.enter(PaletteMode::nativeCommandsFor("jira", QStringLiteral("Configure site")), QString());
    ASSERT_TRUE(test::processEventsUntil(
        [&] { return !model.results().empty() && model.results().front().id == QStringLiteral("native.result.jira.site"); },
        5000));

    app.panel->controller->actions().submit();
    ASSERT_TRUE(test::processEventsUntil([&] { return view.arrangement().main == PaletteArrangement::Main::nativeForm; }, 5000));
    auto* pane = view.findChild<NativeCommandEmbeddedView*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->content(), NativeCommandEmbeddedView::Content::form);
    auto* form = pane->findChild<ExtensionEditView*>();
    ASSERT_NE(form, nullptr);
    // The first text field may be a QLineEdit or a QPlainTextEdit. Each cast yields null for the
    // other type, and both kinds are handled.
    auto* site = qobject_cast<QLineEdit*>(form->firstTextField());
    QPlainTextEdit* siteText = site ? nullptr : qobject_cast<QPlainTextEdit*>(form->firstTextField());
    ASSERT_TRUE(site || siteText);
    if (site)
        site->setText(QStringLiteral("HTTPS://acme.atlassian.net/"));
    else
        siteText->setPlainText(QStringLiteral("HTTPS://acme.atlassian.net/"));
    form->saveButton()->click();
    // On timeout the form's message is streamed into the failure output.
    ASSERT_TRUE(test::processEventsUntil([&] { return form->saved(); }, 5000)) << form->message().toStdString();
    EXPECT_EQ(app.prefs.stringValue(QStringLiteral("extension.jira.site")), QStringLiteral("https://acme.atlassian.net"));
}

} // namespace
} // namespace pelko
