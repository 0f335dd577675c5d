// The running app's router behind the palette's readers: the ask mode's status line, its
// placeholder and a send, as the assembled app shows them for each assistant setting, and a
// whole answer streamed from a local model server into the palette.
#include "AssembledShell.h"

#include "app/Assistant/AppAssistant.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "core/assistant/AskPreset.h"
#include "core/assistant/AssistantSettings.h"
#include "core/util/Paths.h"
#include "support/EventWait.h"
#include "support/LocalWebServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    };
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"assistantProvider", "assistantModel", "assistantEndpoint"})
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
    auto event = [](const char* piece) {
        return QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"") + piece + "\"}}]}\n\n";
    };
    server.answer("/v1/chat/completions", {.status = 200,
                                           .headers = {"Content-Type: text/event-stream"},
                                           .declareLength = false,
                                           .pieces = {event("Rayleigh"), event(" scattering"), event(".")},
                                           .pieceDelayMs = 150});
    test::AssembledShell app;
    app.prefs.setString("assistantProvider", "local");
    app.prefs.setString("assistantEndpoint", QString("127.0.0.1:%1").arg(server.port()));
    app.prefs.setString("assistantModel", "llama3.2");
    PaletteModel& model = app.shell->palette().model();
    QStringList shown;
    QObject::connect(&model, &PaletteModel::changed, &model, [&](PaletteModel::Field field) {
        if (field == PaletteModel::Field::answerText && model.answerText())
            shown << *model.answerText();
    });

    model.enter(PaletteMode::askWith(std::nullopt), QString());
    model.setQuery("Why is the sky blue?");
    model.submit();
    EXPECT_EQ(model.query(), "");
    EXPECT_TRUE(model.isLoading());
    ASSERT_TRUE(test::processEventsUntil([&] { return !model.chat().isLoading(); }));
    EXPECT_EQ(model.statusMessage(), std::nullopt);
    EXPECT_EQ(model.answerText(), "Rayleigh scattering.");
    // The reply starts empty and every piece replaces it with a longer prefix of the answer.
    const QStringList expected{"", "Rayleigh", "Rayleigh scattering", "Rayleigh scattering."};
    EXPECT_EQ(shown, expected) << shown.join(" | ").toStdString();
    ASSERT_EQ(model.chat().messages().size(), 2u);
    EXPECT_EQ(model.chat().messages().front().text, "Why is the sky blue?");
    const QJsonArray sent = QJsonDocument::fromJson(server.bodies().value(0)).object().value("messages").toArray();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].toObject().value("content").toString(), "Why is the sky blue?");

    // New Chat puts the conversation into the history file in the data folder.
    model.newChat();
    ChatHistory& history = model.chatHistory();
    ASSERT_EQ(history.all().size(), 1u);
    EXPECT_EQ(history.all().front().title, "Why is the sky blue?");
    EXPECT_EQ(history.filePath(), Paths::current().appSupport + "/chat-history.json");
    EXPECT_TRUE(QFile::exists(history.filePath()));
}

TEST(AssistantWiring, ThePresetRowsAskAboutTheClipboard)
{
    test::AssembledShell app;
    AssistantSettings settings = app.shell->palette().assistant().settings();
    settings.setProvider(AssistantSettings::Provider::local);
    settings.setModel("llama3.2");
    const std::vector<BuiltinCommands::Builtin> builtins = app.shell->palette().builtins().all();
    for (const AskPreset& preset : AskPreset::all()) {
        const auto found = std::find_if(builtins.begin(), builtins.end(), [&](const BuiltinCommands::Builtin& builtin) {
            return builtin.id == "ai." + preset.id;
        });
        ASSERT_NE(found, builtins.end()) << preset.id.toStdString();
        EXPECT_EQ(found->item().title, preset.title);
    }
}

} // namespace
} // namespace pelko
