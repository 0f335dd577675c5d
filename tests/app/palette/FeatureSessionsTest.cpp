// The live objects of other features in the palette model, as fakes: each change callback acts
// only in its own mode, and entering other modes or hiding stops what must not run on.
#include "PaletteFixture.h"

#include "app/Model/PrivacyMode.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct FakeSpeedTest final : SpeedTestSession {
    bool running = false;
    int cancels = 0;
    bool busy() const override { return running; }
    void cancel() override { ++cancels; }
};

struct FakePasswords final : PasswordSession {
    QStringList calls;
    void suspend() override { calls << QStringLiteral("suspend"); }
    void resume() override { calls << QStringLiteral("resume"); }
    void clear(bool notify) override { calls << (notify ? QStringLiteral("clear notify") : QStringLiteral("clear")); }
};

struct FakeChat final : AssistantSession {
    bool loading = false;
    std::optional<QString> failure;
    std::vector<Message> said;
    bool isLoading() const override { return loading; }
    std::optional<QString> error() const override { return failure; }
    std::vector<Message> messages() const override { return said; }
};

struct FakeTranslation final : TranslationSession {
    bool translating = false;
    std::optional<QString> text;
    std::optional<QString> language;
    std::optional<QString> failure;
    bool isTranslating() const override { return translating; }
    std::optional<QString> result() const override { return text; }
    std::optional<QString> caption() const override { return language; }
    std::optional<QString> error() const override { return failure; }
};

struct SessionsWorld : test::PaletteFixture {
    FakeSpeedTest speedTest;
    FakePasswords passwords;
    FakeChat chat;
    FakeTranslation translation;
    InspectorSession inspector;
    int layouts = 0;

    SessionsWorld()
    {
        make();
        model->useSessions({.speedTest = &speedTest, .passwords = &passwords, .chat = &chat,
                            .translation = &translation, .inspector = &inspector});
        model->onLayoutChange = [this] { ++layouts; };
    }
};

TEST(FeatureSessions, TheSpeedTestMovesTheSpinnerOnlyInItsModeAndStopsWhenLeft)
{
    SessionsWorld w;
    w.model->enter(PaletteMode::root, QString());
    const int cancelsInRoot = w.speedTest.cancels;
    w.speedTest.running = true;
    w.speedTest.onChange();
    EXPECT_FALSE(w.model->isLoading());

    w.model->enter(PaletteMode::speedTest, QString());
    EXPECT_EQ(w.speedTest.cancels, cancelsInRoot);
    w.speedTest.onChange();
    EXPECT_TRUE(w.model->isLoading());
    w.speedTest.running = false;
    w.speedTest.onChange();
    EXPECT_FALSE(w.model->isLoading());

    w.model->enter(PaletteMode::clipboard, QString());
    EXPECT_EQ(w.speedTest.cancels, cancelsInRoot + 1);
    w.model->suspend();
    EXPECT_EQ(w.speedTest.cancels, cancelsInRoot + 2);
}

TEST(FeatureSessions, ThePasswordSearchRefreshesItsModeIsSuspendedOutsideItAndClearedByPrivacy)
{
    SessionsWorld w;
    w.model->enter(PaletteMode::passwords, QString());
    EXPECT_EQ(w.passwords.calls, QStringList{"resume"});
    w.sources.lists[int(PaletteMode::passwords)] = {test::row(QStringLiteral("item.1"))};
    w.passwords.onChange();
    EXPECT_EQ(test::ids(w.model->results()), std::vector<QString>{"item.1"});

    w.passwords.calls.clear();
    w.model->enter(PaletteMode::clipboard, QString());
    EXPECT_EQ(w.passwords.calls, QStringList{"suspend"});
    w.sources.lists[int(PaletteMode::passwords)] = {test::row(QStringLiteral("item.2"))};
    w.passwords.onChange();
    EXPECT_TRUE(w.model->results().empty()); // another mode is shown: nothing happens

    w.passwords.calls.clear();
    PrivacyMode::setOn(w.prefs, true, &w.notifications, &w.cache);
    EXPECT_EQ(w.passwords.calls, QStringList{"clear notify"});

    // Opening an item hides the palette, whatever it shows.
    const int hides = w.panel.hides;
    w.passwords.onOpen();
    EXPECT_EQ(w.panel.hides, hides + 1);
    w.passwords.calls.clear();
    w.model->suspend();
    EXPECT_EQ(w.passwords.calls, QStringList{"suspend"});
}

TEST(FeatureSessions, TheConversationFillsTheAskModeAndAFailureRestoresThePromptIntoAnEmptyField)
{
    using Role = AssistantSession::Message::Role;
    struct Case {
        const char* label;
        const char* query;
        const char* draft;
    };
    const Case cases[] = {
        {"an empty field gets the last prompt", "", "second"},
        {"typed text is left alone", "draft", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SessionsWorld w;
        w.model->enter(PaletteMode::ask, QString::fromUtf8(c.query));
        w.chat.loading = true;
        w.chat.said = {{QStringLiteral("1"), Role::user, QStringLiteral("first")},
                       {QStringLiteral("2"), Role::assistant, QStringLiteral("answer")},
                       {QStringLiteral("3"), Role::user, QStringLiteral("second")}};
        const int layouts = w.layouts;
        w.chat.onChange();
        EXPECT_TRUE(w.model->isLoading());
        EXPECT_EQ(w.model->answerText(), QStringLiteral("answer"));
        EXPECT_GT(w.layouts, layouts);

        w.chat.loading = false;
        w.chat.failure = QStringLiteral("The assistant stopped.");
        w.chat.onChange();
        EXPECT_FALSE(w.model->isLoading());
        EXPECT_EQ(w.model->statusMessage(), QStringLiteral("The assistant stopped."));
        EXPECT_EQ(w.model->chatDraft(), QString::fromUtf8(c.draft));
    }
}

TEST(FeatureSessions, OutsideTheirModesTheConversationAndTranslationChangeNothingAndAnInspectorChangeLaysOut)
{
    SessionsWorld w;
    w.translation.text = QStringLiteral("Hola");
    w.translation.language = QStringLiteral("Spanish");
    w.chat.said = {{QStringLiteral("1"), AssistantSession::Message::Role::assistant, QStringLiteral("late")}};
    w.chat.failure = QStringLiteral("The assistant stopped.");
    w.model->enter(PaletteMode::clipboard, QString());
    w.translation.onChange();
    w.chat.onChange();
    EXPECT_FALSE(w.model->answerText().has_value());
    EXPECT_FALSE(w.model->statusMessage().has_value());

    w.model->enter(PaletteMode::translate, QStringLiteral("hello"));
    w.translation.onChange();
    EXPECT_EQ(w.model->answerText(), QStringLiteral("Hola"));
    EXPECT_EQ(w.model->answerCaption(), QStringLiteral("Spanish"));
    EXPECT_EQ(test::ids(w.model->results()), (std::vector<QString>{"answer.paste", "answer.copy", "answer.language"}));
    EXPECT_EQ(w.model->selectedIndex(), 0);
    w.translation.translating = true;
    w.translation.onChange();
    EXPECT_TRUE(w.model->isLoading());
    EXPECT_TRUE(w.model->results().empty()); // no rows while it translates

    const int layouts = w.layouts;
    w.inspector.onChange();
    EXPECT_EQ(w.layouts, layouts + 1);
}

} // namespace
} // namespace pelko
