// An extension's section inside the palette: typing debounced into listings, rows mirrored into
// the palette model with the selection on the same row, commands after their confirmation, the
// extra actions of a row's actions panel, privacy mode, answers that arrive too late, and the
// pane that shows what does not fit in the list.
#include "app/Extensions/NativeCommandSession.h"

#include "app/Extensions/ExtensionEditView.h"
#include "app/Extensions/NativeCommandEmbeddedView.h"
#include "app/Model/PrivacyMode.h"
#include "app/palette/PaletteFixture.h"
#include "platform/IconCache.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeIconLookup.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Listings that answer when the test says so.
class WaitingRows final : public ExtensionRowSource {
public:
    // One recorded request: the query the workspace held when the listing started, the token the
    // session can cancel, and the reply the test calls later.
    struct Listing {
        QString query;
        CancellationToken token;
        ExtensionRowsReply reply;
    };
    // Listings in the order the session started them, so its size counts how many listings have
    // begun.
    std::vector<Listing> listings;

    // Records the request without answering it; workspace.query() is read when the listing starts,
    // so the stored query is the text the debounce settled on.
    void rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply) override
    {
        listings.push_back({workspace.query(), token, std::move(reply)});
    }
    // Answers only the latest listing and needs at least one recorded; earlier listings stay
    // unanswered unless a test calls their reply itself.
    void answer(std::vector<ExtensionItem> rows) { listings.back().reply({std::move(rows), std::nullopt}); }
};

// A command that counts its runs and ends when the test calls `finish` (or at once).
struct CountedCommand {
    // Counts calls to run, not completions, and is shared by every command this object makes.
    int runs = 0;
    // When false, run keeps the callback in `done` and the command stays running until the test
    // calls it.
    bool endsAtOnce = true;
    ExtensionDone done;
    // Every command made here captures this object, so the object must outlive them; test 156
    // makes two commands from one object and their runs add together.
    ExtensionCommand make(const QString& title, std::optional<QString> confirmation = std::nullopt)
    {
        return ExtensionCommand{.title = title, .confirmation = std::move(confirmation),
                                .run = [this](ExtensionWorkspace&, const CancellationToken&, ExtensionDone d) {
                                    ++runs;
                                    if (endsAtOnce)
                                        d(std::nullopt);
                                    else
                                        done = std::move(d);
                                }};
    }
};

// The title is the id upper-cased, so "wget" shows as "WGET", both as the row title and as an
// extra action's subtitle.
ExtensionItem item(const QString& id, std::vector<ExtensionCommand> actions = {})
{
    return ExtensionItem{.id = id, .title = id.toUpper(), .detail = {}, .actions = std::move(actions)};
}

// The section mode for the "homebrew" extension; tests compare model->mode() with it to see that
// the palette stayed in or came back to the section.
const PaletteMode kSearch = PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae"));

struct SessionWorld : test::PaletteFixture {
    WaitingRows source;

    SessionWorld()
    {
        // Registers the extension the mode names, so entering kSearch can resolve it.
        sources.extensions[QStringLiteral("homebrew")] = {QStringLiteral("Homebrew"), std::nullopt};
        // Each session gets the WaitingRows source, so no listing answers until a test calls
        // answer or a stored reply.
        sources.makeSession = [this](const QString& rawValue, const QString& section,
                                     PaletteModel& palette) -> std::unique_ptr<NativeSession> {
            return std::make_unique<NativeCommandSession>(
                *PelkoExtensions::fromRawValue(rawValue), section, palette,
                NativeCommandSession::Services{.prefs = prefs, .scheduler = scheduler, .rows = source});
        };
        make();
    }
    // Resetting the model in the body destroys the session, which holds a reference to `source`,
    // before that member is destroyed; member cleanup alone would destroy `source` first.
    ~SessionWorld() { model.reset(); }

    // Assumes the model has a session and that it is a NativeCommandSession; it is only valid
    // while the palette is in a native section.
    NativeCommandSession& session() { return *static_cast<NativeCommandSession*>(model->nativeSession()); }
    // Enters the section and lets its first listing answer with `rows`.
    void open(const QString& query, std::vector<ExtensionItem> rows)
    {
        model->enter(kSearch, query);
        // The full debounce must pass before the first listing starts, so after open exactly one
        // listing exists.
        scheduler.advance(NativeCommandSession::kDebounce);
        source.answer(std::move(rows));
    }
    // Session rows appear with their item id after the prefix "native.result.", as the
    // expectations below show.
    std::vector<QString> shown() const { return test::ids(model->results()); }
};

TEST(NativeCommandSession, TypingWithinTheDebounceStartsOneListingWithTheLastText)
{
    SessionWorld w;
    w.open(QString(), {item("a")});
    ASSERT_EQ(w.source.listings.size(), 1u);

    // Fifty keys, five milliseconds apart.
    QString typed;
    for (int i = 0; i < 50; ++i) {
        // The letters cycle a to z, so the fifty keys give the alphabet followed by "a" to "x".
        typed += QLatin1Char('a' + i % 26);
        w.model->setQuery(typed);
        // Each key restarts the debounce and clears the list, so the status reads "Searching…"
        // with no rows while typing goes on.
        EXPECT_EQ(w.model->statusMessage(), QStringLiteral("Searching…"));
        EXPECT_TRUE(w.model->results().empty());
        w.scheduler.advance(std::chrono::milliseconds(5));
    }
    // The loop already advanced 5 ms after the last key; with kDebounce - 6 ms more, the total is
    // kDebounce - 1 ms, one short of starting a listing.
    w.scheduler.advance(NativeCommandSession::kDebounce - std::chrono::milliseconds(6));
    EXPECT_EQ(w.source.listings.size(), 1u);
    // That millisecond completes kDebounce since the last key, which starts the second listing
    // with the full typed text.
    w.scheduler.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(w.source.listings.size(), 2u);
    EXPECT_EQ(w.source.listings.back().query, typed);
    // Once the listing has started, the palette shows loading instead of the status message.
    EXPECT_TRUE(w.model->isLoading());
    EXPECT_FALSE(w.model->statusMessage().has_value());

    w.source.answer({item("wget", {}), item("wget2")});
    EXPECT_EQ(w.shown(), (std::vector<QString>{"native.result.wget", "native.result.wget2"}));
    EXPECT_FALSE(w.model->isLoading());
    const ResultItem& row = w.model->results().front();
    EXPECT_EQ(row.title, QStringLiteral("WGET"));
    EXPECT_EQ(row.subtitle, QString()); // present, though empty
    // A row without actions gets "Select" as its primary label.
    EXPECT_EQ(row.primaryLabel, QStringLiteral("Select"));
}

TEST(NativeCommandSession, TheSameQueryOnlyRepublishesUnlessForced)
{
    SessionWorld w;
    w.open(QStringLiteral("wget"), {item("wget")});
    // An unforced load of the query already shown, and a palette refresh, only publish the current
    // rows again; even a full second later no listing has started.
    w.session().load(QStringLiteral("wget"), false);
    w.model->refresh();
    w.scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(w.source.listings.size(), 1u);
    EXPECT_EQ(w.shown(), std::vector<QString>{"native.result.wget"});

    // A forced load goes through the debounce again, showing "Searching…" until the second listing
    // starts.
    w.session().load(QStringLiteral("wget"), true);
    EXPECT_EQ(w.model->statusMessage(), QStringLiteral("Searching…"));
    w.scheduler.advance(NativeCommandSession::kDebounce);
    EXPECT_EQ(w.source.listings.size(), 2u);
}

TEST(NativeCommandSession, TheSelectionFollowsTheRowAcrossAReload)
{
    SessionWorld w;
    w.open(QString(), {item("a"), item("b"), item("c")});
    // Index 2 is row "c".
    w.model->select(2);
    w.session().load(QString(), true);
    w.scheduler.advance(NativeCommandSession::kDebounce);
    w.source.answer({item("c"), item("b"), item("a"), item("c")});
    EXPECT_EQ(w.model->selectedIndex(), 0); // the first of the rows with that id
    // In the reloaded order c, b, a, c, index 2 is "a"; the next listing has no "a", so the
    // selection falls back to 0.
    w.model->select(2);
    w.session().load(QString(), true);
    w.scheduler.advance(NativeCommandSession::kDebounce);
    w.source.answer({item("x")});
    EXPECT_EQ(w.model->selectedIndex(), 0);
}

TEST(NativeCommandSession, AQuestionShowsThePaneCancelReloadsAndContinueRunsTheCommandOnce)
{
    SessionWorld w;
    CountedCommand uninstall;
    // Kept running so the checks below can see the session while it executes.
    uninstall.endsAtOnce = false;
    w.open(QStringLiteral("wget"),
           {item("wget", {uninstall.make(QStringLiteral("Uninstall"), QStringLiteral("Uninstall wget?"))})});
    // The primary label is the title of the row's first action.
    EXPECT_EQ(w.model->results().front().primaryLabel, QStringLiteral("Uninstall"));

    // An action with a confirmation text asks its question in the pane instead of running, and the
    // list empties while the question shows.
    w.model->submit();
    ASSERT_TRUE(w.session().confirmation());
    EXPECT_EQ(w.session().confirmation()->confirmation, QStringLiteral("Uninstall wget?"));
    EXPECT_TRUE(w.model->showsNativeForm());
    EXPECT_TRUE(w.model->results().empty());
    EXPECT_EQ(uninstall.runs, 0);

    // Cancel, as Escape does.
    EXPECT_TRUE(w.model->back());
    EXPECT_EQ(w.model->mode(), kSearch);
    EXPECT_FALSE(w.model->showsNativeForm());
    // Cancelling stays in the section and lists the same query again after the debounce.
    w.scheduler.advance(NativeCommandSession::kDebounce);
    ASSERT_EQ(w.source.listings.size(), 2u);
    EXPECT_EQ(w.source.listings.back().query, QStringLiteral("wget"));
    // Rows from the new listing carry fresh commands, but they still count into the same
    // `uninstall` object.
    w.source.answer({item("wget", {uninstall.make(QStringLiteral("Uninstall"), QStringLiteral("Uninstall wget?"))})});

    w.model->submit();
    ASSERT_TRUE(w.session().confirmation());
    // A copy is taken because execute clears the session's confirmation, as the check below shows.
    const ExtensionCommand confirmed = *w.session().confirmation();
    w.session().execute(confirmed);
    w.session().execute(confirmed); // a second Continue while it runs
    EXPECT_EQ(uninstall.runs, 1);
    EXPECT_TRUE(w.session().executing());
    EXPECT_FALSE(w.session().confirmation());
    // While it runs, nothing else is chosen and the query does not list.
    w.session().run(confirmed);
    w.model->setQuery(QStringLiteral("curl"));
    w.scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(uninstall.runs, 1);
    EXPECT_EQ(w.source.listings.size(), 2u);

    // Ending the command clears executing and leaves a message instead of reloading by itself.
    uninstall.done(std::nullopt);
    EXPECT_FALSE(w.session().executing());
    EXPECT_EQ(w.model->statusMessage(), QStringLiteral("Action completed. Refresh to see updated results."));
}

TEST(NativeCommandSession, AnExtraActionFromTheActionsPanelRunsOverTheResultList)
{
    SessionWorld w;
    CountedCommand info;
    CountedCommand uninstall;
    // The first action becomes the row's primary action; only the remaining one, Uninstall, is
    // listed among the extra actions.
    w.open(QStringLiteral("wget"), {item("wget", {info.make(QStringLiteral("Info")), uninstall.make(QStringLiteral("Uninstall"))})});
    // A copy, so its action closures can still be called after the palette changes mode.
    const ResultItem row = w.model->results().front();
    ASSERT_EQ(row.extraActions.size(), 1u);
    EXPECT_EQ(row.extraActions.front().title, QStringLiteral("Uninstall"));
    EXPECT_EQ(row.extraActions.front().subtitle, QStringLiteral("WGET"));
    EXPECT_EQ(row.extraActions.front().symbol, QStringLiteral("arrow.right"));

    w.model->showActions();
    ASSERT_EQ(w.model->mode().kind(), PaletteMode::actions);
    // Running an extra action from the actions panel returns to the section and runs only that
    // command.
    row.extraActions.front().action();
    EXPECT_EQ(w.model->mode(), kSearch);
    EXPECT_EQ(uninstall.runs, 1);
    EXPECT_EQ(info.runs, 0);
}

TEST(NativeCommandSession, PrivacyModeEmptiesTheListDropsTheListingAndRunsNothing)
{
    SessionWorld w;
    CountedCommand info;
    w.open(QStringLiteral("wget"), {item("wget", {info.make(QStringLiteral("Info"))})});
    const ResultItem row = w.model->results().front();
    // Starts a listing for "curl" that is still waiting when privacy mode comes on.
    w.model->setQuery(QStringLiteral("curl"));
    w.scheduler.advance(NativeCommandSession::kDebounce);
    ASSERT_EQ(w.source.listings.size(), 2u);

    // Turning privacy mode on empties the list, shows the hidden-results message and cancels the
    // waiting listing's token.
    PrivacyMode::setOn(w.prefs, true, &w.notifications, &w.cache);
    EXPECT_TRUE(w.model->results().empty());
    EXPECT_EQ(w.model->statusMessage(), QStringLiteral("Command results are hidden in Privacy Mode."));
    EXPECT_TRUE(w.source.listings.back().token.isCancelled());
    w.source.answer({item("curl")}); // the listing answers after privacy mode came on
    EXPECT_TRUE(w.model->results().empty());
    // The row's primary action, taken before privacy mode, runs nothing now.
    row.action();
    EXPECT_EQ(info.runs, 0);
    // Typing in privacy mode starts no listing, even after a second.
    w.model->setQuery(QStringLiteral("git"));
    w.scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(w.source.listings.size(), 2u);
}

TEST(NativeCommandSession, AListingThatEndsAfterTheModeChangedShowsNothing)
{
    SessionWorld w;
    w.open(QString(), {item("a")});
    // Rows the actions panel shows when it opens.
    w.sources.lists[int(PaletteMode::actions)] = {test::row(QStringLiteral("action.copy"))};
    w.session().load(QString(), true);
    w.scheduler.advance(NativeCommandSession::kDebounce);
    ASSERT_EQ(w.source.listings.size(), 2u);

    // The actions panel over the session keeps it; its late rows do not replace the panel's.
    w.model->updateNativeResults({test::row(QStringLiteral("native.result.a"))}, true, std::nullopt, std::nullopt);
    w.model->showActions();
    // The listing answers while the panel is open; the session keeps the rows, but the panel's
    // list stays as it is.
    w.source.answer({item("b")});
    EXPECT_EQ(w.shown(), std::vector<QString>{"action.copy"});

    // Back in its mode, the session shows what it listed meanwhile.
    w.model->back();
    EXPECT_EQ(w.shown(), std::vector<QString>{"native.result.b"});

    // Another mode stops the session: its listing is dropped.
    w.session().load(QString(), true);
    w.scheduler.advance(NativeCommandSession::kDebounce);
    ASSERT_EQ(w.source.listings.size(), 3u);
    // A copy, so the reply can still be called after the session that started the listing is gone.
    const WaitingRows::Listing pending = w.source.listings.back();
    // Entering root destroys the session and cancels its waiting listing; a reply that arrives
    // later adds no rows.
    w.model->enter(PaletteMode::root, QString());
    EXPECT_EQ(w.model->nativeSession(), nullptr);
    EXPECT_TRUE(pending.token.isCancelled());
    pending.reply({{item("late")}, std::nullopt});
    EXPECT_TRUE(w.model->results().empty());
}

TEST(NativeCommandSession, AFormThatNeverSavesHoldsThePaneUntilThePaletteHides)
{
    SessionWorld w;
    // Receives the save's callback and is never called, so the save never finishes.
    ExtensionDone neverCalled;
    ExtensionCommand settings{.title = QStringLiteral("Settings"), .confirmation = std::nullopt,
                              .run = [&](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionDone done) {
                                  workspace.setForm(ExtensionEditForm{
                                      .title = QStringLiteral("Site"), .fields = {{QStringLiteral("Site URL"), {}}}, .choices = {},
                                      .save = [&](const ExtensionEditForm::Values&, ExtensionDone d) { neverCalled = std::move(d); }});
                                  // The command ends at once, so the session is editing the form
                                  // but not executing.
                                  done(std::nullopt);
                              }};
    w.open(QString(), {item("settings", {settings})});
    w.model->submit();
    ASSERT_TRUE(w.session().editing());
    EXPECT_TRUE(w.model->showsNativeForm());
    EXPECT_FALSE(w.session().executing());

    // The pane's form saves and never returns: Escape and the refresh keep it.
    w.session().setFormBusy(true);
    EXPECT_TRUE(w.model->back());
    w.session().load(QString(), true);
    w.session().closeEmbedded();
    EXPECT_TRUE(w.session().editing());
    EXPECT_EQ(w.model->mode(), kSearch);
    EXPECT_EQ(w.source.listings.size(), 1u);

    // Hiding ends the session all the same, and leaves nothing scheduled.
    w.model->suspend();
    EXPECT_EQ(w.model->nativeSession(), nullptr);
    EXPECT_EQ(w.scheduler.pendingCount(), 0);

    // Once the form is done, closing the pane lists again.
    w.open(QString(), {item("settings", {settings})});
    w.model->submit();
    ASSERT_TRUE(w.session().editing());
    // With the form not busy, closing the pane ends editing, clears the form and starts a third
    // listing after the debounce.
    w.session().closeEmbedded();
    EXPECT_FALSE(w.session().editing());
    EXPECT_FALSE(w.session().workspace().form());
    w.scheduler.advance(NativeCommandSession::kDebounce);
    EXPECT_EQ(w.source.listings.size(), 3u);
}

// The pane over a session, as the palette's main area shows it.
struct PaneWorld : SessionWorld {
    FakeClipboard clipboard;
    FakeIconLookup lookup;
    // Declared after `lookup` so the cache is built on an existing lookup, just as the pane below
    // needs the model from the fixture.
    IconCache icons{lookup};
    NativeCommandEmbeddedView pane{NativeCommandEmbeddedView::Services{
        .model = *model, .prefs = prefs, .clock = clock, .clipboard = clipboard, .icons = icons,
        .session = [this]() -> NativeCommandSession* {
            // Returns null once the model has no session, so the pane shows nothing after the
            // session ends.
            return model->nativeSession() ? &session() : nullptr;
        }}};
    QPushButton* button(const QString& text) const
    {
        // Only a visible button in the pane's own window counts; null when none has that text.
        for (QPushButton* b : pane.findChildren<QPushButton*>())
            if (b->text() == text && !b->isHidden() && b->window() == pane.window())
                return b;
        return nullptr;
    }
};

TEST(NativeCommandEmbeddedView, ThePreviewComesBeforeTheFormAndANewFormStartsAfresh)
{
    PaneWorld w;
    std::optional<ExtensionEditForm> form = ExtensionEditForm{
        .title = QStringLiteral("Site"), .fields = {{QStringLiteral("Site URL"), {}}}, .choices = {},
        .save = [](const ExtensionEditForm::Values&, ExtensionDone) {}};
    ExtensionCommand show{.title = QStringLiteral("Show"), .confirmation = std::nullopt,
                          .run = [&](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionDone done) {
                              workspace.setForm(form);
                              // An 8×8 black image set as the QR preview alongside the form.
                              QImage code(8, 8, QImage::Format_RGB32);
                              code.fill(Qt::black);
                              workspace.setQrPreview(code);
                              done(std::nullopt);
                          }};
    w.open(QString(), {item("show", {show})});
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::nothing);
    EXPECT_EQ(w.pane.height(), NativeCommandEmbeddedView::kHeight);

    w.model->submit();
    // While both are set, the preview is shown in place of the form; clearing the preview brings
    // up the form.
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::qrPreview);
    w.session().workspace().setQrPreview(std::nullopt);
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::form);
    auto* first = qobject_cast<ExtensionEditView*>(w.pane.widget());
    ASSERT_NE(first, nullptr);

    // The pane's form reports its save to the session, which then keeps the pane.
    first->save();
    EXPECT_TRUE(w.session().formBusy());
    EXPECT_TRUE(w.model->back());
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::form);

    // A form with another id gets a new view; closing the pane lists again.
    w.session().setFormBusy(false);
    w.session().workspace().setForm(ExtensionEditForm{.title = QStringLiteral("Token"), .fields = {}, .choices = {}, .save = {}});
    auto* second = qobject_cast<ExtensionEditView*>(w.pane.widget());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The new view carries the id of the form the session is now editing.
    EXPECT_EQ(second->formId(), w.session().editing()->id);
    // Closing through the view empties the pane and lists again after the debounce.
    second->closeButton()->click();
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::nothing);
    w.scheduler.advance(NativeCommandSession::kDebounce);
    EXPECT_EQ(w.source.listings.size(), 2u);
}

TEST(NativeCommandEmbeddedView, TheQuestionsCancelAndContinue)
{
    PaneWorld w;
    CountedCommand remove;
    // This command ends at once, so after Continue it is no longer running.
    w.open(QString(), {item("wget", {remove.make(QStringLiteral("Remove"), QStringLiteral("Remove wget?"))})});
    w.model->submit();
    ASSERT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::confirmation);
    ASSERT_NE(w.button(QStringLiteral("Cancel")), nullptr);
    w.button(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::nothing);
    EXPECT_EQ(remove.runs, 0);

    // Cancel started a listing; answering it gives a fresh row to submit.
    w.scheduler.advance(NativeCommandSession::kDebounce);
    w.source.answer({item("wget", {remove.make(QStringLiteral("Remove"), QStringLiteral("Remove wget?"))})});
    w.model->submit();
    ASSERT_NE(w.button(QStringLiteral("Continue")), nullptr);
    // Continue is the dialog's default button.
    EXPECT_TRUE(w.button(QStringLiteral("Continue"))->isDefault());
    // Continue runs the command once and the pane empties again.
    w.button(QStringLiteral("Continue"))->click();
    EXPECT_EQ(remove.runs, 1);
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::nothing);
    // The session gone, the pane is empty.
    w.model->enter(PaletteMode::root, QString());
    EXPECT_EQ(w.pane.content(), NativeCommandEmbeddedView::Content::nothing);
}

} // namespace
} // namespace pelko
