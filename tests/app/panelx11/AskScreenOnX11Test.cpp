// The running app's palette in ask mode on a real X server, one screenshot per state of the Ask
// screen (not ready, empty with recent chats, chatting, waiting for the first piece, streaming,
// failed), kept under the build tree as artefacts/ask-screen/<state>.png. The answers come from
// a chat-completions server on 127.0.0.1 that streams, holds or fails them.
//
// The test process runs Qt on the offscreen platform, so the scenario runs in a child copy of
// this executable on the xcb platform, against the private server the parent started.
#include "app/Assistant/ChatBubble.h"
#include "app/Assistant/ChatView.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelController.h"
#include "app/assembly/AssembledShell.h"
#include "support/EventWait.h"
#include "support/LocalWebServer.h"
#include "support/SourceTree.h"
#include "support/XServerChild.h"

#include <QDir>
#include <QScreen>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Its value is the private server's display, copied into DISPLAY by the child; whether it is set
// decides if the child test runs or skips.
constexpr const char* kAskChildVariable = "PELKO_ASK_X11_CHILD";

TEST(AskScreenOnX11, KeepsAScreenshotOfEveryState)
{
    // The DISABLED_ prefix keeps a plain gtest run from starting the child scenario, so it runs
    // only when named here.
    test::runOnXServer(QStringLiteral("AskScreenOnX11Child.DISABLED_Screenshots"), kAskChildVariable);
}

// Builds one server-sent-events frame in the chat-completions streaming shape: a "data:" line with
// the piece as the delta's content, ended by a blank line. For example, "Rayleigh" gives data:
// {"choices":[{"delta":{"content":"Rayleigh"}}]} followed by two newlines. The piece is pasted in
// unescaped, so it must hold no quote or backslash for the JSON to stay valid.
QByteArray streamedPiece(const char* piece)
{
    return QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"") + piece + "\"}}]}\n\n";
}

TEST(AskScreenOnX11Child, DISABLED_Screenshots)
{
    // In the parent's own run, on the offscreen platform, the variable is unset and the scenario
    // skips.
    if (!qEnvironmentVariableIsSet(kAskChildVariable))
        GTEST_SKIP() << "runs inside AskScreenOnX11";
    // DISPLAY has to name the private server before the shell creates any window.
    qputenv("DISPLAY", qgetenv(kAskChildVariable));
    test::LocalWebServer server;
    ASSERT_TRUE(server.listening());
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    PanelController& controller = *app.panel->controller;
    // QDir::mkpath also succeeds when the folder is left over from an earlier run, so screenshots
    // are simply overwritten.
    const QString folder = test::binaryPath(QStringLiteral("artefacts/ask-screen"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The chat body is looked up inside the palette's view, so the waits below can read its
    // bubbles and status text directly.
    ChatView* body = controller.view().findChild<ChatView*>();
    ASSERT_NE(body, nullptr);

    // The 400 ms wait uses a predicate that is never true, so it always runs the full time and
    // lets the repaint land. grabWindow then reads the window back from the X server, so the file
    // shows what was really drawn; every failure names the state.
    auto shoot = [&](const QString& state) {
        controller.panel().update();
        test::processEventsUntil([] { return false; }, 400);
        const QPixmap shot = controller.panel().screen()->grabWindow(controller.panel().winId());
        ASSERT_FALSE(shot.isNull()) << state.toStdString();
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + state + QStringLiteral(".png"))) << state.toStdString();
    };
    // Sets the response the local server gives on the chat-completions path; each scenario below
    // sets it before it asks.
    auto answer = [&](test::LocalWebServer::Response response) {
        server.answer(QStringLiteral("/v1/chat/completions"), std::move(response));
    };
    auto ask = [&](const QString& text) {
        model.setQuery(text);
        model.submit();
    };

    // Shown before any assistant preference is set, so the screen is in its not-ready state, with
    // a draft already in the query.
    controller.show(PaletteMode::askWith(std::nullopt), QString());
    ASSERT_TRUE(test::processEventsUntil([&] { return controller.isVisible() && body->isVisible(); }));
    model.setQuery(QStringLiteral("A draft that waits for the setup"));
    shoot(QStringLiteral("not-ready"));

    app.prefs.setString(QStringLiteral("assistantProvider"), QStringLiteral("local"));
    app.prefs.setString(QStringLiteral("assistantEndpoint"), QStringLiteral("127.0.0.1:%1").arg(server.port()));
    app.prefs.setString(QStringLiteral("assistantModel"), QStringLiteral("llama3.2"));
    using Role = AssistantConversation::Message::Role;
    // Two archived conversations, each a question and an answer with fresh ids, give the empty
    // screen its recent chats.
    for (const char* title : {"Plan a weekend in Ohrid", "Why is the sky blue?"})
        model.chatHistory().archive({{QUuid::createUuid(), Role::user, QString::fromUtf8(title)},
                                     {QUuid::createUuid(), Role::assistant, QStringLiteral("An answer.")}});
    controller.show(PaletteMode::askWith(std::nullopt), QString());
    // The query is cleared so the empty state shows instead of the earlier draft.
    model.setQuery(QString());
    body->syncNow();
    shoot(QStringLiteral("empty"));

    // Two pieces 20 ms apart with no declared length, so the answer arrives as a stream.
    answer({.status = 200,
            .headers = {"Content-Type: text/event-stream"},
            .declareLength = false,
            .pieces = {streamedPiece("Rayleigh"), streamedPiece(" scattering: blue light is scattered more than red.")},
            .pieceDelayMs = 20});
    ask(QStringLiteral("Why is the sky blue?"));
    // Finished when loading has stopped and the chat holds the question and its answer, two
    // messages in all.
    ASSERT_TRUE(test::processEventsUntil([&] { return !model.chat().isLoading() && model.chat().messages().size() == 2; }));
    shoot(QStringLiteral("chatting"));

    // A silent response sends nothing, so the request stays pending and the last bubble keeps
    // showing that it is thinking.
    answer({.silent = true});
    ask(QStringLiteral("And at sunset?"));
    ASSERT_TRUE(test::processEventsUntil([&] { return !body->bubbles().empty() && body->bubbles().back()->showsThinking(); }));
    shoot(QStringLiteral("thinking"));
    // The pending answer is stopped so the next question starts from an idle chat.
    model.chat().stop();

    // holdOpen sends the one piece and keeps the connection open, so the bubble is still streaming
    // when the shot is taken.
    answer({.status = 200,
            .headers = {"Content-Type: text/event-stream"},
            .declareLength = false,
            .pieces = {streamedPiece("At sunset the light crosses more air, so the blue is scattered away")},
            .holdOpen = true});
    ask(QStringLiteral("And at sunset?"));
    ASSERT_TRUE(test::processEventsUntil([&] {
        return !body->bubbles().empty() && body->bubbles().back()->text().startsWith(QStringLiteral("At sunset"));
    }));
    shoot(QStringLiteral("streaming"));
    model.chat().stop();

    // A 500 reply with an error body; the chat must end with an error set, and the status line
    // must show exactly that error text.
    answer({.status = 500, .body = "{\"error\":{\"message\":\"the model crashed\"}}"});
    ask(QStringLiteral("One more question"));
    ASSERT_TRUE(test::processEventsUntil([&] { return model.chat().error().has_value() && !model.chat().isLoading(); }));
    body->syncNow();
    EXPECT_EQ(body->statusText(), *model.chat().error());
    shoot(QStringLiteral("failed"));
    controller.hide();
}

} // namespace
} // namespace pelko
