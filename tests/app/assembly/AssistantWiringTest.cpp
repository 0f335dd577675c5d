// The running app's router behind the palette's readers: the ask mode's status line, its
// placeholder and a send, as the assembled app shows them for each assistant setting.
#include "AssembledShell.h"

#include "app/Assistant/AppAssistant.h"
#include "app/Assistant/CloudKeychain.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/ResultItem.h"
#include "core/assistant/AssistantSettings.h"
#include "core/assistant/BundledModelEngine.h"
#include "core/assistant/CloudSettings.h"
#include "core/util/Paths.h"
#include "platform/fake/FakeSecretStore.h"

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
        {"the cloud with nothing saved", {{"assistantProvider", "remote"}},
         "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS.",
         "Ask anything — sent to api.openai.com…"},
        {"the cloud with a model",
         {{"assistantProvider", "remote"},
          {"cloudConfiguration", QByteArray(R"({"vendor":"anthropic","model":"claude-x","customURL":""})")}},
         std::nullopt, "Ask anything — sent to api.anthropic.com…"},
        {"the built-in model", {{"assistantProvider", "bundled"}}, "The built-in model is not available on this system.",
         "Ask anything — on this computer, nothing leaves it…"},
    };
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"assistantProvider", "assistantModel", "assistantEndpoint", "cloudConfiguration"})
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

TEST(AssistantWiring, TheBuiltInModelSaysItIsNotAvailableAndDownloadsNothing)
{
    test::AssembledShell app;
    AppAssistant& assistant = app.shell->palette().assistant();
    const QString text = "The built-in model is not available on this system.";
    EXPECT_EQ(assistant.settings().provider(), AssistantSettings::Provider::setup) << "the default without a runtime";
    AssistantSettings(app.prefs).setProvider(AssistantSettings::Provider::bundled);

    EXPECT_EQ(assistant.router().statusMessage(), text);
    AnswerStream stream = assistant.router().stream("why is the sky blue");
    std::optional<AssistantError> failure;
    bool ended = false;
    stream.read([](const QString&) { ADD_FAILURE() << "no answer without a runtime"; },
                [&](const std::optional<AssistantError>& error) {
                    ended = true;
                    failure = error;
                });
    ASSERT_TRUE(ended);
    ASSERT_TRUE(failure);
    EXPECT_EQ(assistant.router().describe(*failure), text);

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
    auto& keyring = fakeOf<FakeSecretStore>(app.services.secrets);
    assistant.settings().setProvider(AssistantSettings::Provider::remote);
    const QString configuration =
        "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS.";
    EXPECT_EQ(askRowSubtitle(model), configuration);

    // As the settings save them: the key for the configuration, then the configuration.
    const CloudConfiguration config{CloudVendor::custom, "gpt-test", "https://llm.example/v1/chat/completions"};
    ASSERT_EQ(assistant.cloudKeychain().save("sk-test", config), std::nullopt);
    assistant.cloudSettings().setConfiguration(config);
    EXPECT_EQ(keyring.items.size(), 1u);
    EXPECT_EQ(askRowSubtitle(model), "Runs sent to llm.example · ask");

    keyring.unavailable = "the collection is locked";
    AnswerStream stream = assistant.router().stream("why is the sky blue");
    std::optional<AssistantError> failure;
    stream.read([](const QString&) {}, [&failure](const std::optional<AssistantError>& error) { failure = error; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(assistant.router().describe(*failure),
              "Could not access the API key in the system keychain. Unlock your keychain and try again.");
}

} // namespace
} // namespace pelko
