// The running app's router behind the palette's readers: the ask mode's status line, its
// placeholder and a send, as the assembled app shows them for each assistant setting, and a
// whole answer streamed from a local model server into the palette.
#include "AssembledShell.h"

#include "app/Assistant/AppAssistant.h"
#include "app/Assistant/CloudKeychain.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/ResultItem.h"
#include "core/assistant/AskPreset.h"
#include "core/assistant/AssistantSettings.h"
#include "core/assistant/BundledModelEngine.h"
#include "core/assistant/CloudSettings.h"
#include "core/util/Paths.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/AnswerReading.h"
#include "support/EventWait.h"
#include "support/LocalWebServer.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each case pairs a set of preferences with the status line and placeholder the ask mode should
// show. A std::nullopt status means the chosen assistant is ready to send.
TEST(AssistantWiring, TheAskModeShowsTheChosenAssistantsReadiness)
{
    struct Case {
        const char* name;
        QVariantMap prefs;
        std::optional<QString> status;
        QString placeholder;
    };
    const QString setup = "Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.";
    // The placeholder says where a question would go. For the address case, the space in "bad
    // host" stops the endpoint from parsing as a URL. The placeholder then changes from "on this
    // computer" to "sent to the server you chose".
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
        {"the cloud with nothing saved", {{"assistantProvider", "remote"}},
         "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS.",
         "Ask anything — sent to api.openai.com…"},
        {"the cloud with a model",
         {{"assistantProvider", "remote"},
          {"cloudConfiguration", QByteArray(R"({"vendor":"anthropic","model":"claude-x","customURL":""})")}},
         std::nullopt, "Ask anything — sent to api.anthropic.com…"},
        {"the built-in model", {{"assistantProvider", "bundled"}}, "The built-in model is not available on this system.",
         "Ask anything — on this computer, nothing leaves it…"},
        {"the command-line agent",
         {{"assistantProvider", "claudeCode"}, {"claudeCodeExecutable", test::sourcePath("tests/fixtures/agent/fake-claude")}},
         std::nullopt, "Ask anything — sent to Anthropic through Claude Code…"},
        {"the command-line agent at a missing path",
         {{"assistantProvider", "claudeCode"}, {"claudeCodeExecutable", "~/bin/missing"}},
         "Nothing runnable at “~/bin/missing”. Check the path in Settings › Assistant & Translation.",
         "Ask anything — sent to Anthropic through Claude Code…"},
    };
    // One app serves every case. The case's preferences are written into the same Preferences
    // object the app reads.
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears every key that any case sets, so values from one case can't carry into the next.
        for (const char* key : {"assistantProvider", "assistantModel", "assistantEndpoint", "cloudConfiguration",
                                "claudeCodeExecutable"})
            app.prefs.remove(key);
        for (auto it = c.prefs.begin(); it != c.prefs.end(); ++it)
            app.prefs.setValue(it.key(), it.value());
        // Goes to root first, so that ask mode is entered again under the case's preferences.
        model.enter(PaletteMode::root, QString());
        model.enter(PaletteMode::askWith(std::nullopt), QString());
        // The palette's status line must match the expected text and also the status the assistant
        // itself reports.
        EXPECT_EQ(model.statusMessage(), c.status);
        EXPECT_EQ(model.placeholder(), c.placeholder);
        EXPECT_EQ(app.shell->palette().assistant().statusMessage(), c.status);
    }
}

TEST(AssistantWiring, ASendIsRefusedWithTheReadinessAndTheTextStays)
{
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    // Wraps the app's own preferences. A local provider with no model chosen is not ready.
    AssistantSettings settings(app.prefs);
    settings.setProvider(AssistantSettings::Provider::local);

    model.enter(PaletteMode::askWith(std::nullopt), QString());
    model.setQuery("why is the sky blue");
    // Submitting while not ready keeps the text in both the query and the chat draft and shows the
    // readiness message. The chat gets no message.
    model.submit();
    EXPECT_EQ(model.query(), "why is the sky blue");
    EXPECT_EQ(model.chatDraft(), "why is the sky blue");
    EXPECT_EQ(model.statusMessage(),
              "Pick a model in Settings › Assistant & Translation. Pelko lists whatever the server has.");
    EXPECT_TRUE(model.chat().messages().empty());
}

// Return in ask mode, through the real router and the local model engine, against a
// chat-completions server on 127.0.0.1: the answer grows in the palette model piece by piece.
TEST(AssistantWiring, ReturnInAskModeSendsTheQueryAndTheAnswerGrows)
{
    test::LocalWebServer server;
    ASSERT_TRUE(server.listening());
    // Builds one server-sent event in the chat-completions streaming shape, with `piece` as the
    // delta content and a blank line ending the event.
    auto event = [](const char* piece) {
        return QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"") + piece + "\"}}]}\n\n";
    };
    // Sends three events 150 ms apart with no Content-Length. The client has to read the reply as
    // a stream and can't wait for a known size.
    server.answer("/v1/chat/completions", {.status = 200,
                                           .headers = {"Content-Type: text/event-stream"},
                                           .declareLength = false,
                                           .pieces = {event("Rayleigh"), event(" scattering"), event(".")},
                                           .pieceDelayMs = 150});
    test::AssembledShell app;
    app.prefs.setString("assistantProvider", "local");
    // The endpoint is given as host and port only, with no scheme.
    app.prefs.setString("assistantEndpoint", QString("127.0.0.1:%1").arg(server.port()));
    app.prefs.setString("assistantModel", "llama3.2");
    PaletteModel& model = app.shell->palette().model();
    QStringList shown;
    // Records the answer text each time the model signals that field changed, so the test can see
    // every step of its growth.
    QObject::connect(&model, &PaletteModel::changed, &model, [&](PaletteModel::Field field) {
        if (field == PaletteModel::Field::answerText && model.answerText())
            shown << *model.answerText();
    });

    model.enter(PaletteMode::askWith(std::nullopt), QString());
    model.setQuery("Why is the sky blue?");
    model.submit();
    // A successful send clears the query box and the model starts loading.
    EXPECT_EQ(model.query(), "");
    EXPECT_TRUE(model.isLoading());
    // Waits until the chat stops loading, which happens once the stream has ended.
    ASSERT_TRUE(test::processEventsUntil([&] { return !model.chat().isLoading(); }));
    EXPECT_EQ(model.statusMessage(), std::nullopt);
    EXPECT_EQ(model.answerText(), "Rayleigh scattering.");
    // The reply starts empty and every piece replaces it with a longer prefix of the answer.
    const QStringList expected{"", "Rayleigh", "Rayleigh scattering", "Rayleigh scattering."};
    EXPECT_EQ(shown, expected) << shown.join(" | ").toStdString();
    // The chat holds two messages: the question, then the answer.
    ASSERT_EQ(model.chat().messages().size(), 2u);
    EXPECT_EQ(model.chat().messages().front().text, "Why is the sky blue?");
    // Parses the first request body the server received. It must carry two messages, and the
    // question must be the second one.
    const QJsonArray sent = QJsonDocument::fromJson(server.bodies().value(0)).object().value("messages").toArray();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].toObject().value("content").toString(), "Why is the sky blue?");

    // New Chat puts the conversation into the history file in the data folder.
    model.newChat();
    // After New Chat, the history holds one entry titled with the question. It is stored in
    // chat-history.json under the app-support folder, and that file exists.
    ChatHistory& history = model.chatHistory();
    ASSERT_EQ(history.all().size(), 1u);
    EXPECT_EQ(history.all().front().title, "Why is the sky blue?");
    EXPECT_EQ(history.filePath(), Paths::current().appSupport + "/chat-history.json");
    EXPECT_TRUE(QFile::exists(history.filePath()));
}

TEST(AssistantWiring, ThePresetRowsAskAboutTheClipboard)
{
    test::AssembledShell app;
    // Sets the provider and model through the assistant's settings, so the presets have a
    // configured assistant behind them.
    AssistantSettings settings = app.shell->palette().assistant().settings();
    settings.setProvider(AssistantSettings::Provider::local);
    settings.setModel("llama3.2");
    const std::vector<BuiltinCommands::Builtin> builtins = app.shell->palette().builtins().all();
    // Every ask preset must appear among the builtins with the id "ai." followed by the preset's
    // id, and with the preset's own title.
    for (const AskPreset& preset : AskPreset::all()) {
        const auto found = std::find_if(builtins.begin(), builtins.end(), [&](const BuiltinCommands::Builtin& builtin) {
            return builtin.id == "ai." + preset.id;
        });
        ASSERT_NE(found, builtins.end()) << preset.id.toStdString();
        EXPECT_EQ(found->item().title, preset.title);
    }
}

TEST(AssistantWiring, TheBuiltInModelSaysItIsNotAvailableAndDownloadsNothing)
{
    test::AssembledShell app;
    AppAssistant& assistant = app.shell->palette().assistant();
    const QString text = "The built-in model is not available on this system.";
    // On a system without the bundled runtime, the default provider is setup.
    EXPECT_EQ(assistant.settings().provider(), AssistantSettings::Provider::setup) << "the default without a runtime";
    AssistantSettings(app.prefs).setProvider(AssistantSettings::Provider::bundled);

    EXPECT_EQ(assistant.router().statusMessage(), text);
    // Streaming from the bundled provider fails at once. The reading has ended with no elements,
    // and the router describes the failure with the same unavailability text.
    AnswerStream stream = assistant.router().stream("why is the sky blue");
    const auto reading = test::startReading(stream);
    ASSERT_TRUE(reading->ended) << "it fails at once";
    EXPECT_TRUE(reading->elements.isEmpty());
    ASSERT_TRUE(reading->failure);
    EXPECT_EQ(assistant.router().describe(*reading->failure), text);

    // The engine cannot download. prepare calls back before it returns, with the same message,
    // leaves the engine not loading, and creates no models folder.
    BundledModelEngine& engine = assistant.bundledEngine();
    EXPECT_FALSE(engine.canDownload());
    bool prepared = false;
    engine.prepare([&](const std::optional<AssistantError>& error) {
        prepared = true;
        EXPECT_EQ(error ? error->message : QString(), text);
    });
    EXPECT_TRUE(prepared);
    EXPECT_FALSE(engine.isLoading());
    EXPECT_FALSE(QFileInfo::exists(Paths::current().models));
}

// The Ask row of the root list as the palette shows it for "ask".
std::optional<QString> askRowSubtitle(PaletteModel& model)
{
    // Starts from root with the query "ask" and returns the subtitle of the row titled "Ask AI".
    // Returns std::nullopt if no such row is listed.
    model.enter(PaletteMode::root, QString());
    model.setQuery("ask");
    for (const ResultItem& row : model.results())
        if (row.title == "Ask AI")
            return row.subtitle;
    return std::nullopt;
}

TEST(AssistantWiring, SavingAKeyAndAModelMakesTheAskRowReadyAndALockedKeyringSaysSo)
{
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    AppAssistant& assistant = app.shell->palette().assistant();
    // The fake keyring behind the app's secret service. The test reads its stored items and sets
    // its unavailable reason.
    auto& keyring = fakeOf<FakeSecretStore>(app.services.secrets);
    assistant.settings().setProvider(AssistantSettings::Provider::remote);
    const QString configuration =
        "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS.";
    // With the remote provider and nothing saved, the Ask row's subtitle is the configuration
    // prompt.
    EXPECT_EQ(askRowSubtitle(model), configuration);

    // As the settings save them: the key for the configuration, then the configuration.
    const CloudConfiguration config{CloudVendor::custom, "gpt-test", "https://llm.example/v1/chat/completions"};
    // save returns std::nullopt on success. After it, the keyring holds exactly one item, and the
    // Ask row's subtitle names the custom endpoint's host.
    ASSERT_EQ(assistant.cloudKeychain().save("sk-test", config), std::nullopt);
    assistant.cloudSettings().setConfiguration(config);
    EXPECT_EQ(keyring.items.size(), 1u);
    EXPECT_EQ(askRowSubtitle(model), "Runs sent to llm.example · ask");

    // Setting an unavailable reason makes the fake keyring fail. Reading the key for the next
    // stream then fails.
    keyring.unavailable = "the collection is locked";
    AnswerStream stream = assistant.router().stream("why is the sky blue");
    std::optional<AssistantError> failure;
    // The failure is checked straight after read returns, with no event processing in between, so
    // the error must be reported before read returns.
    stream.read([](const QString&) {}, [&failure](const std::optional<AssistantError>& error) { failure = error; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(assistant.router().describe(*failure),
              "Could not access the API key in the system keychain. Unlock your keychain and try again.");
}

TEST(AssistantWiring, TheRoutersAgentStreamsItsAnswerAndResumesItsSession)
{
    // Sets up a calls folder and two canned outputs, out-1 and out-2, one per run. Each output
    // streams the text deltas "Blue " and "light", then a success result whose session id is
    // session-1 or session-2.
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
    // Environment for the fake agent fixture: the folder where its calls are recorded, and the
    // pattern for its stdout files, with %n where out-1 and out-2 differ.
    qputenv("FAKE_AGENT_DIR", QFile::encodeName(dir.file("calls")));
    qputenv("FAKE_AGENT_STDOUT", QFile::encodeName(dir.file("out-%n")));

    // Uses the real process runner, because the agent fixture has to actually run.
    test::AssembledShellOn<LinuxProcessRunner> app;
    app.prefs.setValue("assistantProvider", "claudeCode");
    app.prefs.setValue("claudeCodeExecutable", test::sourcePath("tests/fixtures/agent/fake-claude"));
    Intelligence& router = app.shell->palette().assistant().router();
    ASSERT_EQ(router.provider(), AssistantSettings::Provider::claudeCode);
    // An executable that can be run at the configured path makes the agent ready, so there is no
    // status.
    EXPECT_EQ(router.statusMessage(), std::nullopt);

    // Asks two questions in turn. Each stream must end without failure, and its last element must
    // be "Blue light", the two deltas joined.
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
    // The second call's args file is split on NUL bytes after its trailing byte is chopped. Its
    // last two arguments must be --resume and session-1, so the second run resumes the first run's
    // session. Its stdin must hold only the new question.
    QByteArray second = test::readFile(dir.file("calls/call-2/args"));
    second.chop(1);
    const QList<QByteArray> arguments = second.split('\0');
    ASSERT_GE(arguments.size(), 2);
    EXPECT_EQ(arguments.mid(arguments.size() - 2), QList<QByteArray>({"--resume", "session-1"}));
    EXPECT_EQ(test::readFile(dir.file("calls/call-2/stdin")), "and at sunset?");
}

} // namespace
} // namespace pelko
