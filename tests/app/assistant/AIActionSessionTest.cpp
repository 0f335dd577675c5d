// The review window's session: the order of its refusals, the lock it holds while it generates,
// the streamed preview, and replace and undo through the captured selection.
#include "app/Assistant/AIActionSession.h"

#include "HeldEngine.h"
#include "core/assistant/WritingSelection.h"
#include "platform/fake/FakeAccessibleText.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::HeldRouter;

struct Review {
    // The tests read the engine's recorded calls, status text and stop count, and use the
    // intelligence side to take the action lock and read its owner.
    HeldRouter router;
    // Read through chatIsLoading; true stands for a chat answer that is still streaming.
    bool chatLoading = false;
    // std::nullopt means the clipboard has no text, which pasteClipboard reports as a message.
    std::optional<QString> clipboard;
    QStringList copies;
    // Counts hidePalette calls; a copy is expected to hide the palette once.
    int hides = 0;

    // Every callback captures this, so a session must be destroyed before its Review; each test
    // declares the Review first, so it is destroyed last.
    AIActionSession::Context context()
    {
        return {.router = router.intelligence,
                .chatIsLoading = [this] { return chatLoading; },
                .clipboardText = [this] { return clipboard; },
                .copyText = [this](const QString& text) { copies << text; },
                .hidePalette = [this] { ++hides; },
                .openAssistantSettings = [] {}};
    }
    // Always opens on the grammar action; a null selection means the text was typed or pasted
    // rather than captured.
    std::unique_ptr<AIActionSession> open(const QString& text, std::unique_ptr<WritingSelection> selection = nullptr)
    {
        return std::make_unique<AIActionSession>(context(), AIAction::grammar, text, std::move(selection));
    }
};

TEST(AIActionSession, GenerateRefusesInOrderAndChangesNothingElse)
{
    struct Case {
        const char* what;
        std::function<void(Review&, AIActionSession&)> set;
        QString message;
    };
    // One character over the 20,000 limit.
    const QString tooLong = QString(20001, 'a');
    // Each case removes the fault the case before it put first, so the messages fix the order of
    // the checks: length, then a streaming chat answer, then readiness, then the lock.
    const Case cases[] = {
        {"over 20,000 characters, with everything else wrong too",
         [&](Review& r, AIActionSession& s) {
             s.setSource(tooLong);
             r.chatLoading = true;
             r.router.engine.status = "Not ready";
             // A fresh UUID takes the lock for some other owner, so this session does not hold it.
             r.router.intelligence.beginAction(QUuid::createUuid());
         },
         "Use 20,000 characters or fewer."},
        {"a chat answer streams, the assistant is not ready and the lock is taken",
         [](Review& r, AIActionSession&) {
             r.chatLoading = true;
             r.router.engine.status = "Not ready";
             r.router.intelligence.beginAction(QUuid::createUuid());
         },
         "Wait for the current assistant answer or stop it first."},
        {"the assistant is not ready and the lock is taken",
         [](Review& r, AIActionSession&) {
             r.router.engine.status = "Not ready";
             r.router.intelligence.beginAction(QUuid::createUuid());
         },
         "Not ready"},
        {"another writing action holds the lock",
         [](Review& r, AIActionSession&) { r.router.intelligence.beginAction(QUuid::createUuid()); },
         "Finish or stop the other AI action first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Review r;
        const auto session = r.open("Their going home.");
        session->setOutput("kept");
        c.set(r, *session);
        // The owner is read after the case's setup, so the check after generate shows that a
        // refusal neither takes nor releases the lock, and the empty call list shows the engine
        // was never reached.
        const std::optional<QUuid> owner = r.router.intelligence.actionOwner();
        session->generate();
        EXPECT_EQ(session->message(), c.message);
        EXPECT_FALSE(session->isBusy());
        EXPECT_EQ(r.router.intelligence.actionOwner(), owner);
        EXPECT_TRUE(r.router.engine.calls.empty());
    }
}

TEST(AIActionSession, ExactlyTwentyThousandCharactersGenerate)
{
    Review r;
    // Exactly 20,000 characters is the largest source that still generates.
    const auto session = r.open(QString(20000, 'e'));
    session->generate();
    EXPECT_TRUE(session->isBusy());
    ASSERT_EQ(r.router.engine.calls.size(), 1u);
    EXPECT_TRUE(r.router.engine.calls[0].fresh);
    // The request carries the grammar action's own instructions.
    EXPECT_EQ(r.router.engine.calls[0].instructions, AIAction(AIAction::grammar).instructions());
}

TEST(AIActionSession, ThePreviewStreamsAndTheLockIsHeldUntilTheEnd)
{
    Review r;
    const auto session = r.open("Their going home.");
    EXPECT_TRUE(session->canGenerate());
    session->generate();
    // Generating takes the lock, so an owner must now be set.
    const std::optional<QUuid> owner = r.router.intelligence.actionOwner();
    ASSERT_TRUE(owner);
    EXPECT_TRUE(session->isBusy());
    EXPECT_FALSE(session->canGenerate());
    EXPECT_EQ(session->providerNote(), "Preview generated with qwen · on this computer, nothing leaves it");
    // Each yield holds the whole text so far rather than a piece to add: after "They're" and then
    // "They're going home. " the output equals the latest yield.
    r.router.engine.last().yield("They're");
    EXPECT_EQ(session->output(), "They're");
    r.router.engine.last().yield("They're going home. ");
    EXPECT_EQ(session->output(), "They're going home. ");
    // The lock stays held while the answer streams and is given back only at finish.
    EXPECT_TRUE(r.router.intelligence.actionOwner());
    r.router.engine.last().finish();
    EXPECT_FALSE(session->isBusy());
    EXPECT_EQ(session->output(), "They're going home. ");
    EXPECT_EQ(r.router.intelligence.actionOwner(), std::nullopt);

    // Changing the action clears the preview.
    session->setAction(AIAction::shorter);
    EXPECT_EQ(session->output(), "");
    EXPECT_EQ(session->message(), "");
}

TEST(AIActionSession, StopAndClosingReleaseTheLockAtOnce)
{
    // Both stopping and destroying the session must free the lock and stop the engine exactly
    // once.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "stopped");
        Review r;
        auto session = r.open("Their going home.");
        session->generate();
        r.router.engine.last().yield("They're");
        if (close)
            session.reset();
        else
            session->stop();
        EXPECT_EQ(r.router.intelligence.actionOwner(), std::nullopt);
        EXPECT_EQ(r.router.engine.stops, 1);
        if (session) {
            EXPECT_FALSE(session->isBusy());
            // A stop drops the partial preview "They're" instead of keeping it.
            EXPECT_EQ(session->output(), "");
        }
        // A second writing action starts at once.
        const auto next = r.open("Another text.");
        // A new session can generate at once, which shows that the lock is free.
        next->generate();
        EXPECT_TRUE(next->isBusy());
    }
}

TEST(AIActionSession, AFailedGenerationClearsThePreviewAndSaysWhy)
{
    struct Case {
        const char* what;
        std::function<void(AnswerSink&)> answer;
        QString message;
    };
    const Case cases[] = {
        {"an element over 100,000 bytes",
         [](AnswerSink& sink) {
             sink.yield("fine");
             // é takes two bytes in UTF-8, so 50,001 of them are 100,002 bytes, just over 100,000;
             // the earlier "fine" yield does not survive the failure.
             sink.yield(QString(50001, QChar(0x00e9)));
         },
         "The response was too long. Try a shorter request."},
        {"only white space", [](AnswerSink& sink) {
             // A reply made only of white space counts as no result.
             sink.yield(" \n ");
             sink.finish();
         }, "No result came back. Try again."},
        {"the engine failed", [](AnswerSink& sink) { sink.fail(AssistantError::failure("The server went away.")); },
         "The server went away."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Review r;
        const auto session = r.open("Their going home.");
        session->generate();
        c.answer(r.router.engine.last());
        EXPECT_EQ(session->message(), c.message);
        EXPECT_EQ(session->output(), "");
        EXPECT_FALSE(session->isBusy());
        // Every kind of failure clears the output and frees the lock.
        EXPECT_EQ(r.router.intelligence.actionOwner(), std::nullopt);
    }
}

TEST(AIActionSession, ReplaceAndUndoGoThroughTheSelection)
{
    Review r;
    FakeAccessibleText access;
    auto field = access.focus(7);
    field->text = "I said: their going home.";
    field->selection = {8, 17};
    const WritingSelection::Desktop desktop{.access = access, .trusted = [] { return true; }, .secureInput = [] { return false; }};
    // The previous app's pid 7 matches the focused field, and its name "Notes" turns up in the
    // subtitle.
    auto selection = WritingSelection::capture(desktop, {.previousApp = WritingSelection::App{7, "Notes"}});
    ASSERT_TRUE(selection);
    // An empty text together with a selection makes the selection's text the source.
    const auto session = r.open(QString(), std::move(selection));
    EXPECT_EQ(session->source(), "their going home.");
    EXPECT_EQ(session->subtitle(), "Selected text from Notes");
    // Replace is offered only once there is output.
    EXPECT_FALSE(session->offersReplace());
    session->generate();
    r.router.engine.last().yield("they're going home.");
    EXPECT_TRUE(session->offersReplace());
    // While the answer streams, replace is shown but cannot be used; finish enables it.
    EXPECT_FALSE(session->canReplace());
    r.router.engine.last().finish();
    ASSERT_TRUE(session->canReplace());

    session->replaceSelection();
    EXPECT_EQ(session->message(), "Selection replaced.");
    EXPECT_EQ(field->text, "I said: they're going home.");
    EXPECT_TRUE(session->isReplaced());
    // Once replaced, the session cannot generate again until the replacement is undone.
    EXPECT_FALSE(session->canGenerate());
    EXPECT_FALSE(session->offersReplace());
    EXPECT_TRUE(session->offersUndo());

    session->undoReplacement();
    EXPECT_EQ(session->message(), "Original text restored.");
    EXPECT_EQ(field->text, "I said: their going home.");
    EXPECT_FALSE(session->isReplaced());
    EXPECT_FALSE(session->offersUndo());
}

TEST(AIActionSession, WithoutASelectionCopyIsTheOnlyWayOut)
{
    Review r;
    // A source of only white space cannot generate.
    const auto session = r.open("   \n ");
    EXPECT_EQ(session->subtitle(), "Paste or type the text to work on.");
    EXPECT_FALSE(session->canGenerate());
    session->pasteClipboard();
    // With the clipboard at std::nullopt, pasting leaves the source as it was and sets a message
    // instead.
    EXPECT_EQ(session->message(), "The clipboard has no text.");
    r.clipboard = "Pasted text.";
    session->pasteClipboard();
    EXPECT_EQ(session->source(), "Pasted text.");
    EXPECT_EQ(session->message(), "");
    session->generate();
    r.router.engine.last().yield("Better text.\n");
    r.router.engine.last().finish();
    // Without a captured selection there is nothing to replace, so copy is the only way out.
    EXPECT_FALSE(session->offersReplace());
    session->copy();
    // The copy keeps the trailing newline exactly as the engine produced it, and hides the palette
    // once.
    EXPECT_EQ(r.copies, QStringList({"Better text.\n"}));
    EXPECT_EQ(r.hides, 1);
    EXPECT_EQ(session->message(), "Copied.");
}

} // namespace
} // namespace pelko
