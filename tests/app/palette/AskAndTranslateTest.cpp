// The palette model's side of the chat and of translation while typing: how a typed prompt
// reaches the router, what the conversation's changes do to the model, new and resumed chats,
// and the pause before the translator is asked, with fake engines and a fake translator.
#include "PaletteFixture.h"

#include "core/assistant/AskPreset.h"
#include "core/assistant/Intelligence.h"
#include "support/FakeTranslation.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Role = AssistantConversation::Message::Role;

// An engine whose answers the test writes piece by piece.
class ScriptedEngine final : public AssistantEngine {
public:
    // One record per `stream` call: the prompt and instructions sent, whether a new conversation
    // was asked for, and the sink the test writes the answer into.
    struct Call {
        QString prompt;
        QString instructions;
        bool fresh = false;
        std::shared_ptr<AnswerSink> sink;
    };
    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override
    {
        // `make` pairs a stream for the model with a sink for the test; the sink is kept so the
        // test can yield, finish or fail later.
        auto [stream, sink] = AnswerStream::make();
        calls.push_back({prompt, instructions, freshConversation, sink});
        return std::move(stream);
    }
    // A non-empty status makes the engine count as not ready; the model shows it as its status
    // message.
    std::optional<QString> statusMessage() const override { return status; }
    // Counted so the tests can show that New Chat and resuming a chat each reset the engine once.
    void reset() override { ++resets; }

    std::vector<Call> calls;
    std::optional<QString> status;
    int resets = 0;
};

struct AskWorld : test::PaletteFixture {
    ScriptedEngine engine;
    // Every other router slot shares this engine, so only calls that reach the local engine appear
    // in `engine.calls`.
    ScriptedEngine unused;
    Intelligence router{AssistantSettings(prefs), {.system = unused, .bundled = unused, .local = engine,
                                                   .remote = unused, .claudeCode = unused}};
    ChatHistory history{QString(), clock};
    test::FakeTranslation translator;

    AskWorld()
    {
        // The provider is set to local in prefs, and the fixture's assistant, history and
        // translator are filled in before `make()` builds the model.
        AssistantSettings(prefs).setProvider(AssistantSettings::Provider::local);
        assistant = &router;
        chatHistory = &history;
        translation = &translator;
        make();
    }
    // Types and presses Return.
    void say(const QString& text)
    {
        // Return is modelled as setting the query and then submitting.
        model->setQuery(text);
        model->submit();
    }
    ScriptedEngine::Call& lastCall() { return engine.calls.back(); }
    // Flattens the conversation into role and text pairs so whole chats can be compared at once.
    std::vector<std::pair<Role, QString>> said() const
    {
        std::vector<std::pair<Role, QString>> out;
        for (const AssistantConversation::Message& message : model->chat().messages())
            out.emplace_back(message.role, message.text);
        return out;
    }
};

using Said = std::vector<std::pair<Role, QString>>;
// The system instructions every ask request is expected to carry, with or without a preset.
const QString kDefaultInstructions = "You are a helpful assistant. Answer briefly in plain text.";

TEST(AskMode, AConversationGoesThroughSubmitWithThePresetOnlyOnTheFirstMessage)
{
    AskWorld w;
    const AskPreset preset = AskPreset::all()[1];
    w.model->enter(PaletteMode::askWith(preset), QString());
    w.say(QStringLiteral("  The long text\n"));
    ASSERT_EQ(w.engine.calls.size(), 1u);
    // On the first message the preset's instructions, a blank line, "Text:" and the trimmed input
    // form the prompt, while the chat shows only the trimmed text.
    EXPECT_EQ(w.lastCall().prompt, preset.instructions + "\n\nText:\nThe long text");
    EXPECT_EQ(w.lastCall().instructions, kDefaultInstructions);
    EXPECT_TRUE(w.lastCall().fresh);
    // An empty assistant message holds the answer's place while it streams, and the field is
    // cleared.
    EXPECT_EQ(w.said(), (Said{{Role::user, "The long text"}, {Role::assistant, ""}}));
    EXPECT_EQ(w.model->query(), "");
    EXPECT_TRUE(w.model->isLoading());

    // Return while the answer streams, or on blanks, sends nothing.
    w.say(QStringLiteral("too soon"));
    EXPECT_EQ(w.engine.calls.size(), 1u);
    EXPECT_EQ(w.model->query(), "too soon");

    w.lastCall().sink->yield("A sum");
    EXPECT_EQ(w.model->answerText(), "A sum");
    // Each yield carries the whole answer so far and replaces the text, so the result is "A
    // summary.", not the two pieces joined.
    w.lastCall().sink->yield("A summary.");
    w.lastCall().sink->finish();
    EXPECT_FALSE(w.model->isLoading());
    EXPECT_EQ(w.model->answerText(), "A summary.");

    // Whitespace-only input sends nothing.
    w.say(QStringLiteral(" \n "));
    EXPECT_EQ(w.engine.calls.size(), 1u);
    w.say(QStringLiteral("Shorter"));
    ASSERT_EQ(w.engine.calls.size(), 2u);
    EXPECT_EQ(w.lastCall().prompt, "Shorter");
    // Later messages go without the preset and continue the same conversation.
    EXPECT_FALSE(w.lastCall().fresh);
    EXPECT_EQ(w.said().size(), 4u);
}

TEST(AskMode, ARefusalKeepsTheTextInTheFieldAndTheDraft)
{
    AskWorld w;
    // The status is set before entering, so it already shows on entry, before anything is typed.
    w.engine.status = QStringLiteral("Pick a model in Settings.");
    w.model->enter(PaletteMode::ask, QString());
    EXPECT_EQ(w.model->statusMessage(), "Pick a model in Settings.");
    w.say(QStringLiteral("why is the sky blue"));
    EXPECT_TRUE(w.engine.calls.empty());
    EXPECT_TRUE(w.model->chat().messages().empty());
    EXPECT_EQ(w.model->query(), "why is the sky blue");
    // A refused prompt stays both in the field and as the draft, so returning to ask restores it.
    EXPECT_EQ(w.model->chatDraft(), "why is the sky blue");
    EXPECT_EQ(w.model->statusMessage(), "Pick a model in Settings.");

    w.model->enter(PaletteMode::root, QString());
    w.engine.status.reset();
    w.model->enter(PaletteMode::ask, QString());
    EXPECT_EQ(w.model->query(), "why is the sky blue");
    // The status is read afresh on entering, so it clears once the engine is ready.
    EXPECT_EQ(w.model->statusMessage(), std::nullopt);
}

TEST(AskMode, AFailedAnswerBringsThePromptBackIntoAnEmptyField)
{
    AskWorld w;
    w.model->enter(PaletteMode::ask, QString());
    w.say(QStringLiteral("question"));
    w.lastCall().sink->yield("Part");
    // Failing after a partial answer keeps that partial text and shows the error as the status.
    w.lastCall().sink->fail(AssistantError::failure("The server stopped."));
    EXPECT_EQ(w.model->statusMessage(), "The server stopped.");
    // The failed prompt goes back into the draft and the exchange is removed, so the field can
    // resend it.
    EXPECT_EQ(w.model->chatDraft(), "question");
    EXPECT_EQ(w.model->answerText(), "Part");

    // Leaving with the field empty keeps the failed prompt as the draft; typed text replaces it.
    w.model->enter(PaletteMode::root, QString());
    EXPECT_EQ(w.model->chatDraft(), "question");
    w.model->enter(PaletteMode::ask, QString());
    EXPECT_EQ(w.model->query(), "question");
    EXPECT_TRUE(w.model->chat().messages().empty());
    w.model->setQuery(QStringLiteral("rewritten"));
    // Hiding saves whatever is in the field as the draft, replacing the failed prompt.
    w.model->suspend();
    EXPECT_EQ(w.model->chatDraft(), "rewritten");
}

TEST(AskMode, LeavingDiscardsTheChatAndNewChatArchivesIt)
{
    AskWorld w;
    w.model->enter(PaletteMode::ask, QString());
    // A snapshot of the resets, since entering ask may already have reset the engine.
    const int resets = w.engine.resets;
    w.say(QStringLiteral("First"));
    w.lastCall().sink->yield("One");
    w.lastCall().sink->finish();

    w.model->setQuery(QStringLiteral("unsent"));
    // New Chat archives the finished exchange, titled by its first user message, drops the unsent
    // text and resets the engine.
    w.model->newChat();
    ASSERT_EQ(w.history.all().size(), 1u);
    EXPECT_EQ(w.history.all().front().title, "First");
    EXPECT_EQ(w.history.all().front().messages.size(), 2u);
    EXPECT_TRUE(w.model->chat().messages().empty());
    EXPECT_EQ(w.engine.resets, resets + 1);
    EXPECT_EQ(w.model->query(), "");
    EXPECT_EQ(w.model->chatDraft(), "");
    EXPECT_EQ(w.model->answerText(), std::nullopt);
    EXPECT_EQ(w.model->statusMessage(), std::nullopt);

    // Entering a mode or hiding stops and empties the chat without archiving it.
    w.say(QStringLiteral("Second"));
    // The sink is kept so the test can check that leaving stopped the stream.
    std::shared_ptr<AnswerSink> streaming = w.lastCall().sink;
    w.model->enter(PaletteMode::root, QString());
    EXPECT_TRUE(streaming->isStopped());
    EXPECT_TRUE(w.model->chat().messages().empty());
    EXPECT_FALSE(w.model->isLoading());
    w.model->enter(PaletteMode::ask, QString());
    w.say(QStringLiteral("Third"));
    // Hiding, like entering another mode, empties the chat without archiving it, so history stays
    // at one.
    w.model->suspend();
    EXPECT_TRUE(w.model->chat().messages().empty());
    EXPECT_EQ(w.history.all().size(), 1u);

    // Not ready by now: New Chat shows what is missing.
    w.model->enter(PaletteMode::ask, QString());
    w.engine.status = QStringLiteral("Start the server.");
    // New Chat checks readiness too and shows the engine's status.
    w.model->newChat();
    EXPECT_EQ(w.model->statusMessage(), "Start the server.");
}

TEST(AskMode, AResumedChatLeftAnyWayButNewChatReturnsToTheHistoryWithItsNewMessages)
{
    struct Case {
        const char* name;
        std::function<void(PaletteModel&)> leave;
    };
    // The three ways out of ask mode; each must put the resumed chat back.
    const Case cases[] = {
        {"Escape", [](PaletteModel& model) { EXPECT_TRUE(model.back()); }},
        {"hiding", [](PaletteModel& model) { model.suspend(); }},
        {"another mode", [](PaletteModel& model) { model.enter(PaletteMode::clipboard, QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AskWorld w;
        w.model->enter(PaletteMode::ask, QString());
        w.say(QStringLiteral("Old question"));
        w.lastCall().sink->yield("Old answer");
        w.lastCall().sink->finish();
        w.model->newChat();
        ASSERT_EQ(w.history.all().size(), 1u);

        const int resets = w.engine.resets;
        // Resuming takes the entry out of history, resets the engine and restores its messages.
        w.model->resumeChat(w.history.all().front());
        EXPECT_TRUE(w.history.all().empty());
        EXPECT_EQ(w.engine.resets, resets + 1);
        EXPECT_EQ(w.said(), (Said{{Role::user, "Old question"}, {Role::assistant, "Old answer"}}));

        w.say(QStringLiteral("Follow-up"));
        // A follow-up in a resumed chat continues the conversation rather than starting fresh.
        EXPECT_FALSE(w.lastCall().fresh);
        w.lastCall().sink->yield("New answer");
        w.lastCall().sink->finish();
        c.leave(*w.model);

        // Leaving returns the chat to history with its original title and the two new messages
        // appended.
        ASSERT_EQ(w.history.all().size(), 1u);
        const ChatHistory::Entry& back = w.history.all().front();
        EXPECT_EQ(back.title, "Old question");
        ASSERT_EQ(back.messages.size(), 4u);
        EXPECT_EQ(back.messages[2].text, "Follow-up");
        EXPECT_EQ(back.messages[3].text, "New answer");
        EXPECT_TRUE(w.model->chat().messages().empty());

        // The chat that came back is an ordinary entry again: leaving a fresh chat archives nothing.
        w.model->enter(PaletteMode::ask, QString());
        w.say(QStringLiteral("Unrelated"));
        w.model->enter(PaletteMode::root, QString());
        EXPECT_EQ(w.history.all().size(), 1u);
    }
}

TEST(AskMode, WithoutARouterTheChatSaysItIsNotAvailable)
{
    // A fixture with no assistant router connected.
    test::PaletteFixture f;
    f.make();
    f.model->enter(PaletteMode::ask, QString());
    f.model->setQuery(QStringLiteral("hello"));
    f.model->submit();
    EXPECT_EQ(f.model->statusMessage(), "The assistant's chat is not available on this system.");
    EXPECT_EQ(f.model->query(), "hello");
    EXPECT_TRUE(f.model->chat().messages().empty());
}

struct TranslateWorld : AskWorld {
    void type(const QString& text)
    {
        model->setQuery(text);
    }
    // Moves the fake scheduler forward, which fires any pause timer that has run out.
    void wait(int ms) { scheduler.advance(std::chrono::milliseconds(ms)); }
};

TEST(TranslateMode, OnlyAPauseOf350MillisecondsSendsTheTextOnce)
{
    TranslateWorld w;
    w.model->enter(PaletteMode::translate, QString());
    // Each keystroke restarts the 350 ms pause: 200 ms, then 349 ms twice, sends nothing; one more
    // millisecond sends the trimmed "Hello" once.
    w.type("H");
    w.wait(200);
    w.type("Hel");
    w.wait(349);
    w.type("Hello ");
    w.wait(349);
    EXPECT_TRUE(w.translator.requests.isEmpty());
    w.wait(1);
    EXPECT_EQ(w.translator.requests, QStringList{"Hello"});
    EXPECT_TRUE(w.model->isLoading());
    // Waiting longer does not resend the same text.
    w.wait(1000);
    EXPECT_EQ(w.translator.requests.size(), 1);

    // Blanks clear the translator and ask for nothing.
    w.type(" \n ");
    w.wait(1000);
    EXPECT_EQ(w.translator.requests.size(), 1);

    // A mode change while the languages load cancels the request.
    w.translator.languagesLoaded = false;
    w.type("Bye");
    w.wait(350);
    EXPECT_EQ(w.translator.loads, 2);
    w.model->enter(PaletteMode::root, QString());
    w.translator.finishLoading();
    EXPECT_EQ(w.translator.requests.size(), 1);
}

TEST(TranslateMode, TheTranslatorsChangesFillTheAnswerCardOnlyInItsMode)
{
    TranslateWorld w;
    w.model->enter(PaletteMode::clipboard, QString());
    // Answers that arrive outside translate mode are ignored.
    w.translator.answer("Hola", "English → Spanish");
    EXPECT_EQ(w.model->answerText(), std::nullopt);

    w.model->enter(PaletteMode::translate, QStringLiteral("Hello"));
    w.wait(350);
    // No rows are shown until the translator answers.
    EXPECT_TRUE(w.model->results().empty()) << "no rows while it translates";
    w.translator.answer("Hola", "English → Spanish");
    EXPECT_FALSE(w.model->isLoading());
    EXPECT_EQ(w.model->answerText(), "Hola");
    EXPECT_EQ(w.model->answerCaption(), "English → Spanish");
    // An answer yields paste, copy and language rows, in that order, with the target language in
    // the last title.
    EXPECT_EQ(test::ids(w.model->results()), (std::vector<QString>{"answer.paste", "answer.copy", "answer.language"}));
    EXPECT_EQ(w.model->results()[0].title, "Paste Translation");
    EXPECT_EQ(w.model->results()[2].title, "Translating to Spanish");

    // A failure from the translator becomes the status message.
    w.translator.fail("The language pack is missing.");
    EXPECT_EQ(w.model->statusMessage(), "The language pack is missing.");
}

TEST(TranslateMode, ChoosingATargetDropsTheLanguageSuffixAndTranslatesTheRest)
{
    TranslateWorld w;
    // Choosing "de" sets the translator's target and strips the trailing "to french" from the
    // query, so only "good morning" is translated.
    w.model->enter(PaletteMode::translate, QStringLiteral("good morning to french"));
    w.model->chooseTranslationTarget("de");
    EXPECT_EQ(w.translator.targetOverride(), "de");
    EXPECT_EQ(w.model->query(), "good morning");
    w.wait(350);
    EXPECT_EQ(w.translator.requests, QStringList{"good morning"});

    w.translator.answer("Guten Morgen", "English → German");
    EXPECT_EQ(w.model->results().back().title, "Translating to German");

    // Without a suffix the query stays.
    w.model->chooseTranslationTarget("es");
    EXPECT_EQ(w.model->query(), "good morning");
}

TEST(TranslateMode, CopyAndPasteDoNothingWhileTranslatingOrWithoutAResult)
{
    TranslateWorld w;
    w.model->enter(PaletteMode::translate, QString());
    // With no result, paste copies nothing.
    w.model->pasteTranslation();
    EXPECT_TRUE(w.copied.empty());

    w.type("Hello");
    w.wait(350);
    // While a translation is pending, activating, pasting and copying do nothing.
    w.model->activateSelected(false);
    w.model->pasteTranslation();
    w.model->copyTranslation();
    EXPECT_TRUE(w.copied.empty());
    EXPECT_EQ(w.panel.pastes, 0);

    w.translator.answer("Hola", "Spanish");
    // Return copies and pastes the result; the alternate activation copies without pasting, and
    // both hide the panel.
    w.model->submit();
    EXPECT_EQ(w.copied, std::vector<QString>{"Hola"});
    EXPECT_EQ(w.panel.pastes, 1);
    w.model->activateSelected(true);
    EXPECT_EQ(w.copied.size(), 2u);
    EXPECT_EQ(w.panel.pastes, 1);
    EXPECT_EQ(w.panel.hides, 2);
}

TEST(TranslateMode, WithoutATranslatorEveryRequestSaysTranslationIsNotAvailable)
{
    test::PaletteFixture f;
    f.make();
    // With no translator connected, entering sets no status at once.
    f.model->enter(PaletteMode::translate, QStringLiteral("Hello"));
    EXPECT_EQ(f.model->statusMessage(), std::nullopt);
    // The not-available message appears only after the usual pause, when a request would have been
    // sent.
    f.scheduler.advance(PaletteModel::kTranslationPause);
    EXPECT_EQ(f.model->statusMessage(), "Translation is not available on this system.");
    EXPECT_TRUE(f.model->results().empty());
}

} // namespace
} // namespace pelko
