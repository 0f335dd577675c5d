// The running app's router behind the palette's readers: the ask mode's status line, its
// placeholder and a send, as the assembled app shows them for each assistant setting.
#include "AssembledShell.h"

#include "app/Assistant/AppAssistant.h"
#include "app/Model/PaletteModel.h"
#include "core/assistant/AssistantSettings.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(AssistantWiring, TheAskModeShowsTheChosenAssistantsReadiness)
{
    struct Case {
        const char* name;
        QVariantMap prefs;
        std::optional<QString> status;
        QString placeholder;
    };
    const QString setup = "Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.";
    const std::vector<Case> cases = {
        {"nothing chosen", {}, setup, "Ask anything — Nothing is sent until you choose a provider and submit…"},
        {"a local server without a model", {{"assistantProvider", "local"}},
         "Pick a model in Settings › Assistant & Translation. Pelko lists whatever the server has.",
         "Ask anything — on this computer, nothing leaves it…"},
        {"a local server with a model", {{"assistantProvider", "local"}, {"assistantModel", "qwen"}}, std::nullopt,
         "Ask anything — on this computer, nothing leaves it…"},
        {"an address that is no URL",
         {{"assistantProvider", "local"}, {"assistantModel", "qwen"}, {"assistantEndpoint", "http://bad host"}},
         "The model server address in Settings › Assistant & Translation is not a URL.",
         "Ask anything — sent to the server you chose…"},
        {"the cloud", {{"assistantProvider", "remote"}}, "API model is not available on this system.",
         "Ask anything — sent to your API provider…"},
        {"the command-line agent",
         {{"assistantProvider", "claudeCode"}, {"claudeCodeExecutable", test::sourcePath("tests/fixtures/agent/fake-claude")}},
         std::nullopt, "Ask anything — sent to Anthropic through Claude Code…"},
        {"the command-line agent at a missing path",
         {{"assistantProvider", "claudeCode"}, {"claudeCodeExecutable", "~/bin/missing"}},
         "Nothing runnable at “~/bin/missing”. Check the path in Settings › Assistant & Translation.",
         "Ask anything — sent to Anthropic through Claude Code…"},
    };
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"assistantProvider", "assistantModel", "assistantEndpoint", "claudeCodeExecutable"})
            app.prefs.remove(key);
        for (auto it = c.prefs.begin(); it != c.prefs.end(); ++it)
            app.prefs.setValue(it.key(), it.value());
        model.enter(PaletteMode::root, QString());
        model.enter(PaletteMode::askWith(std::nullopt), QString());
        EXPECT_EQ(model.statusMessage(), c.status);
        EXPECT_EQ(model.placeholder(), c.placeholder);
        EXPECT_EQ(app.shell->palette().assistant().statusMessage(), c.status);
    }
}

TEST(AssistantWiring, ASendIsRefusedWithTheReadinessAndTheTextStays)
{
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    AssistantSettings settings(app.prefs);
    settings.setProvider(AssistantSettings::Provider::local);

    model.enter(PaletteMode::askWith(std::nullopt), QString());
    model.setQuery("why is the sky blue");
    model.submit();
    EXPECT_EQ(model.query(), "why is the sky blue");
    EXPECT_EQ(model.statusMessage(),
              "Pick a model in Settings › Assistant & Translation. Pelko lists whatever the server has.");

    // Ready, but this build has no chat to send it in: it says so rather than seem to send.
    settings.setModel("qwen");
    model.submit();
    EXPECT_EQ(model.statusMessage(), "The assistant's chat is not available on this system.");
}

TEST(AssistantWiring, TheRoutersAgentStreamsItsAnswerAndResumesItsSession)
{
    test::TempDir dir;
    QDir().mkpath(dir.file("calls"));
    for (int run = 1; run <= 2; ++run)
        test::writeFile(dir.file(QStringLiteral("out-%1").arg(run)),
                        R"({"type":"stream_event","event":{"type":"content_block_delta","delta":{"type":"text_delta","text":"Blue "}}})"
                        "\n"
                        R"({"type":"stream_event","event":{"type":"content_block_delta","delta":{"type":"text_delta","text":"light"}}})"
                        "\n"
                        R"({"type":"result","subtype":"success","is_error":false,"session_id":"session-)"
                            + QByteArray::number(run) + "\"}\n");
    qputenv("FAKE_AGENT_DIR", QFile::encodeName(dir.file("calls")));
    qputenv("FAKE_AGENT_STDOUT", QFile::encodeName(dir.file("out-%n")));

    test::AssembledShellOn<LinuxProcessRunner> app;
    app.prefs.setValue("assistantProvider", "claudeCode");
    app.prefs.setValue("claudeCodeExecutable", test::sourcePath("tests/fixtures/agent/fake-claude"));
    Intelligence& router = app.shell->palette().assistant().router();
    ASSERT_EQ(router.provider(), AssistantSettings::Provider::claudeCode);
    EXPECT_EQ(router.statusMessage(), std::nullopt);

    for (const char* question : {"why is the sky blue", "and at sunset?"}) {
        SCOPED_TRACE(question);
        AnswerStream stream = router.stream(question);
        QStringList elements;
        bool ended = false;
        std::optional<AssistantError> failure;
        stream.read([&](const QString& text) { elements << text; },
                    [&](const std::optional<AssistantError>& error) {
                        ended = true;
                        failure = error;
                    });
        ASSERT_TRUE(test::processEventsUntil([&] { return ended; }));
        EXPECT_FALSE(failure) << (failure ? failure->message.toStdString() : "");
        EXPECT_EQ(elements.value(elements.size() - 1), "Blue light");
    }
    QByteArray second = test::readFile(dir.file("calls/call-2/args"));
    second.chop(1);
    const QList<QByteArray> arguments = second.split('\0');
    ASSERT_GE(arguments.size(), 2);
    EXPECT_EQ(arguments.mid(arguments.size() - 2), QList<QByteArray>({"--resume", "session-1"}));
    EXPECT_EQ(test::readFile(dir.file("calls/call-2/stdin")), "and at sunset?");
}

} // namespace
} // namespace pelko
