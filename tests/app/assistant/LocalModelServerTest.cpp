// The local model engine over the app's HTTP layer, against a chat-completions server the test
// runs on 127.0.0.1 with recorded event-stream bodies.

#include "app/Assistant/NetworkStreamingHttp.h"
#include "core/assistant/Intelligence.h"
#include "core/assistant/LocalModelEngine.h"
#include "support/UnreadyEngine.h"
#include "core/prefs/Preferences.h"
#include "support/AnswerReading.h"
#include "support/EventWait.h"
#include "support/LocalWebServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::LocalWebServer;
using test::sentMessages;
using test::startReading;

// This is the path the engine posts chats to under the configured endpoint. Tests answer on it
// before streaming.
const QString kChatPath = "/v1/chat/completions";

// The function wraps a piece into one event-stream data line carrying a chat-completions delta,
// followed by a blank line. The piece is inserted unescaped, so it must already be valid JSON
// string text.
QByteArray event(const char* piece)
{
    return QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"") + piece + "\"}}]}\n\n";
}

// This runs the event loop until the reading ends, and returns false if processEventsUntil gives
// up first.
bool waitForEnd(const std::shared_ptr<test::AnswerReading>& reading)
{
    return test::processEventsUntil([reading] { return reading->ended; });
}

// Each test gets a fresh server, preferences and engine. Tests change the endpoint in prefs after
// the engine is built, and the next stream uses the new value.
class LocalModelServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listening());
        prefs.setString("assistantProvider", "local");
        // The endpoint has no scheme and ends in a slash; requests still reach kChatPath on the
        // server.
        prefs.setString("assistantEndpoint", QString("127.0.0.1:%1/").arg(server.port()));
        prefs.setString("assistantModel", "llama3.2");
    }

    LocalWebServer server;
    Preferences prefs;
    // http is declared before engine, so it exists when engine is built with it.
    NetworkStreamingHttp http;
    LocalModelEngine engine{AssistantSettings(prefs), http};
};

TEST_F(LocalModelServer, PiecesGrowIntoTheWholeAnswerUntilTheServerCloses)
{
    // Line breaks of every kind, split anywhere; lines that carry nothing; "[DONE]" before the
    // last piece, which still counts because only the closed body ends the answer.
    server.answer(kChatPath, {.status = 200,
                              .body = {},
                              .headers = {"Content-Type: text/event-stream"},
                              .declareLength = false,
                              .pieces = {": ping\r\n\r\nevent: chunk\r\n" + event("Hel").chopped(1),
                                         "\r\ndata: not json\r\ndata:{\"choices\":[{\"delta\":{\"content\":\"lo\"}}]}\r",
                                         "\ndata: {\"choices\":[]}\ndata: {\"choices\":[{\"delta\":{\"content\":null}}]}\n",
                                         "data: {\"choices\":[{\"delta\":{\"content\":\"\\u00e9\xff\"}}]}\n",
                                         "data: [DONE]\n\n", event(" world")}});
    // With freshConversation false and an empty history, the instructions become the system
    // message.
    AnswerStream stream = engine.stream("Say hello", "Be brief.", false);
    const auto reading = startReading(stream);
    ASSERT_TRUE(waitForEnd(reading));
    EXPECT_FALSE(reading->failure) << reading->failure->description.toStdString();
    // The final text joins "Hel" and "lo", the JSON-escaped character, the replacement character
    // for the stray byte, and " world".
    const QString last = QString::fromUtf8("Hello\xC3\xA9\xEF\xBF\xBD world");
    // Only lines with content add an element: ping, event name, non-JSON, empty choices and null
    // content give none. last.chopped(6) drops " world", which is the text before the last piece.
    EXPECT_EQ(reading->elements, QStringList({"Hel", "Hello", last.chopped(6), last}));

    ASSERT_EQ(server.requests(), QStringList{kChatPath});
    const QJsonObject body = QJsonDocument::fromJson(server.bodies().value(0)).object();
    // QJsonObject keeps its keys sorted, so this checks that exactly these three were sent.
    EXPECT_EQ(body.keys(), QStringList({"messages", "model", "stream"}));
    EXPECT_EQ(body["model"].toString(), "llama3.2");
    EXPECT_EQ(body["stream"], QJsonValue(true));
    EXPECT_EQ(sentMessages(server.bodies().value(0)), QStringList({"system: Be brief.", "user: Say hello"}));
    // The finished answer is appended to the history as the assistant's message.
    EXPECT_EQ(engine.messages().back(), (LocalModelEngine::Message{"assistant", last}));
}

TEST_F(LocalModelServer, FollowUpsSendTheHistoryAndNewInstructionsStartAgain)
{
    server.answer(kChatPath, {.status = 200, .body = event("Hi") + "data: [DONE]\n\n"});
    // Each turn's sent messages are checked before the next turn starts. So a turn with new
    // instructions or a fresh start shows exactly what it dropped.
    for (const test::FollowUpTurn& turn : test::followUpTurns()) {
        AnswerStream stream = engine.stream(turn.prompt, turn.instructions, turn.fresh);
        ASSERT_TRUE(waitForEnd(startReading(stream)));
        EXPECT_EQ(sentMessages(server.bodies().last()), turn.sent) << turn.prompt;
    }
    // The instructions in use are those of the last turn.
    EXPECT_EQ(engine.instructionsInUse(), "B");
}

TEST_F(LocalModelServer, AReplyOvertakenByAFreshConversationIsNotAppended)
{
    // The pieces come 40 ms apart, so the second stream starts while the first is still reading.
    server.answer(kChatPath, {.status = 200, .declareLength = false,
                              .pieces = {event("a"), event("b"), event("c")}, .pieceDelayMs = 40});
    AnswerStream chat = engine.stream("chat turn", "chat", false);
    const auto chatReading = startReading(chat);
    // The test waits for a first element, so the chat turn is in flight when the rewrite starts.
    ASSERT_TRUE(test::processEventsUntil([chatReading] { return !chatReading->elements.isEmpty(); }));
    // The dictation rewrite asks meanwhile, in a conversation of its own.
    AnswerStream rewrite = engine.stream("rewrite this", "chat", true);
    const auto rewriteReading = startReading(rewrite);
    ASSERT_TRUE(waitForEnd(chatReading));
    ASSERT_TRUE(waitForEnd(rewriteReading));
    // Both streams get the whole answer. Only the fresh conversation's turn stays in the history;
    // the chat reply finished after its conversation was replaced.
    EXPECT_EQ(chatReading->elements.last(), "abc");
    EXPECT_EQ(rewriteReading->elements.last(), "abc");
    EXPECT_EQ(engine.messages(), (std::vector<LocalModelEngine::Message>{
                                     {"system", "chat"}, {"user", "rewrite this"}, {"assistant", "abc"}}));

    // A reset while a reply streams: the stream still delivers, the emptied history stays empty.
    AnswerStream again = engine.stream("again", "chat", false);
    const auto againReading = startReading(again);
    // The reset comes right after the stream starts, before any piece arrives.
    engine.reset();
    ASSERT_TRUE(waitForEnd(againReading));
    EXPECT_EQ(againReading->elements.last(), "abc");
    // The reply is not added to the history that the reset emptied.
    EXPECT_TRUE(engine.messages().empty());
}

TEST_F(LocalModelServer, ASilentServerTimesOutAtTheIdleLimit)
{
    // holdOpen keeps the connection open after the one piece, so only the idle limit can end the
    // reply.
    server.answer(kChatPath, {.status = 200, .declareLength = false, .pieces = {event("so far")}, .holdOpen = true});
    // A short idle limit keeps the test brief.
    engine.setIdleTimeout(300);
    AnswerStream stream = engine.stream("slow", "", false);
    const auto reading = startReading(stream);
    ASSERT_TRUE(waitForEnd(reading));
    // The text from before the silence is still delivered, then the timeout failure.
    EXPECT_EQ(reading->elements, QStringList{"so far"});
    ASSERT_TRUE(reading->failure);
    EXPECT_EQ(reading->failure->source, AssistantError::Source::transport);
    EXPECT_EQ(reading->failure->transport, HttpFailure::Kind::timedOut);
    // A failed turn records no reply.
    EXPECT_EQ(engine.messages().size(), 2u);
}

TEST_F(LocalModelServer, StatusesTransportFailuresAndAddressesBecomeTheirTexts)
{
    // The test listens on a free port and closes it at once, leaving a port that refuses
    // connections.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 refusedPort = closed.serverPort();
    closed.close();

    struct Case {
        const char* name;
        std::optional<LocalWebServer::Response> answer;
        QString endpoint; // empty: the test server
        QString text;     // as the router words it
    };
    // base has no trailing slash; endpoints are set with one, and the "closed mid-answer" wording
    // shows it.
    const QString base = QString("http://127.0.0.1:%1").arg(server.port());
    const std::vector<Case> cases = {
        {"no such model", std::nullopt, QString(),
         "The server does not know the model “llama3.2”. Pull it first, or pick another in Settings."},
        {"server error", LocalWebServer::Response{.status = 500, .body = "boom"}, QString(),
         "The model server answered with HTTP 500."},
        {"redirect", LocalWebServer::Response{.status = 302, .headers = {"Location: http://127.0.0.1:1/"}}, QString(),
         "The model server answered with HTTP 302."},
        {"nothing listening", std::nullopt, QString("127.0.0.1:%1").arg(refusedPort),
         QString("Nothing is listening at 127.0.0.1:%1. Start Ollama or LM Studio and try again.").arg(refusedPort)},
        {"closed mid-answer",
         LocalWebServer::Response{.status = 200, .body = event("cut"), .headers = {"Content-Length: 100000"},
                                  .declareLength = false},
         QString(), "Nothing is listening at " + base + "/. Start Ollama or LM Studio and try again."},
        {"not a URL", std::nullopt, "http://bad host",
         "The model server address in Settings › Assistant & Translation is not a URL."},
    };
    // A case without a response of its own keeps the 404 that the previous case set at its end.
    // The "nothing listening" and "not a URL" cases never reach the test server.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer)
            server.answer(kChatPath, *c.answer);
        // An empty endpoint in a case means the test server itself.
        prefs.setString("assistantEndpoint", c.endpoint.isEmpty() ? base + "/" : c.endpoint);
        test::UnreadyEngine none("none");
        // The router is built only to word failures through describe, with engine in the local
        // slot. The stream below goes to the engine directly.
        const Intelligence router(AssistantSettings(prefs), {none, none, engine, none, none});
        // Each case starts a fresh conversation, so the last message is always this case's prompt.
        AnswerStream stream = engine.stream(c.name, "", true);
        const auto reading = startReading(stream);
        ASSERT_TRUE(waitForEnd(reading));
        ASSERT_TRUE(reading->failure);
        EXPECT_EQ(router.describe(*reading->failure), c.text);
        // The prompt is kept without a reply.
        EXPECT_EQ(engine.messages().back(), (LocalModelEngine::Message{"user", QString::fromLatin1(c.name)}));
        // The chat path is reset to a 404 for the next case.
        server.answer(kChatPath, {.status = 404, .body = "not here"});
    }
}

TEST_F(LocalModelServer, AnAddressWithAPathKeepsIt)
{
    server.answer("/api/v1/chat/completions", {.status = 200, .body = event("ok")});
    // The path "/api//" has a doubled trailing slash. The request below shows the extra slashes
    // dropped and "/api" kept before "/v1/chat/completions".
    prefs.setString("assistantEndpoint", QString("http://127.0.0.1:%1/api//").arg(server.port()));
    AnswerStream stream = engine.stream("p", "", false);
    const auto reading = startReading(stream);
    ASSERT_TRUE(waitForEnd(reading));
    EXPECT_EQ(reading->elements, QStringList{"ok"});
    EXPECT_EQ(server.requests(), QStringList{"/api/v1/chat/completions"});
}

TEST_F(LocalModelServer, TheModelListIsSortedAndItsFailuresAreTold)
{
    struct Case {
        const char* name;
        LocalWebServer::Response answer;
        std::variant<QStringList, QString> result;
    };
    const std::vector<Case> cases = {
        {"two models", {.status = 200, .body = R"({"object":"list","data":[{"id":"b"},{"id":"a","owned_by":"x"}]})"},
         QStringList{"a", "b"}},
        {"no data", {.status = 200, .body = "{}"}, QStringList{}},
        {"an entry without id", {.status = 200, .body = R"({"data":[{"id":"a"},{"name":"b"}]})"},
         QString("The model server's list of models could not be read: an entry has no text \"id\".")},
        {"not json", {.status = 200, .body = "<html>"},
         QString("The model server's list of models could not be read: illegal value.")},
        // A wrong address path is the usual reason, not a missing model.
        {"404", {.status = 404, .body = "not here"}, QString("The model server answered with HTTP 404.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the answer on the model list path.
        server.answer("/v1/models", c.answer);
        std::optional<LocalModelEngine::ModelList> got;
        // listModels reports through its callback, giving either the model IDs or an
        // AssistantError.
        engine.listModels([&got](const LocalModelEngine::ModelList& list) { got = list; });
        ASSERT_TRUE(test::processEventsUntil([&got] { return got.has_value(); }));
        if (const QStringList* ids = std::get_if<QStringList>(&c.result)) {
            ASSERT_TRUE(std::holds_alternative<QStringList>(*got)) << std::get<AssistantError>(*got).message.toStdString();
            // The IDs come back sorted, "b" then "a" becoming "a", "b", and other fields are
            // ignored.
            EXPECT_EQ(std::get<QStringList>(*got), *ids);
        } else {
            ASSERT_TRUE(std::holds_alternative<AssistantError>(*got));
            EXPECT_EQ(std::get<AssistantError>(*got).message, std::get<QString>(c.result));
        }
    }
}

TEST_F(LocalModelServer, TheRouterStreamsTheGrowingAnswerFromTheServer)
{
    server.answer(kChatPath, {.status = 200, .declareLength = false,
                              .pieces = {event("The sky"), event(" scatters"), event(" blue light.")}});
    test::UnreadyEngine none("none");
    Intelligence router(AssistantSettings(prefs), {none, none, engine, none, none});
    // No status message means the local engine is ready as configured.
    EXPECT_FALSE(router.statusMessage());
    EXPECT_EQ(router.privacyNote(), "on this computer, nothing leaves it");
    EXPECT_EQ(router.name(), "llama3.2");
    AnswerStream stream = router.stream("why is the sky blue");
    const auto reading = startReading(stream);
    ASSERT_TRUE(waitForEnd(reading));
    EXPECT_FALSE(reading->failure);
    EXPECT_EQ(reading->elements, QStringList({"The sky", "The sky scatters", "The sky scatters blue light."}));
    // With no instructions of its own, the router's stream sends its default system message.
    EXPECT_EQ(sentMessages(server.bodies().value(0)),
              QStringList({"system: You are a helpful assistant. Answer briefly in plain text.", "user: why is the sky blue"}));
}

TEST_F(LocalModelServer, StoppingBetweenLinesCancelsTheRequestAndKeepsTheTextSoFar)
{
    // The first two lines arrive in one piece and the third 50 ms later, with the connection held
    // open.
    server.answer(kChatPath, {.status = 200, .declareLength = false,
                              .pieces = {event("first") + event(" second"), event(" third")}, .pieceDelayMs = 50,
                              .holdOpen = true});
    // The consumer stops from inside an element, as a chat's Stop button lands between two lines.
    auto stream = std::make_shared<AnswerStream>(engine.stream("p", "i", false));
    QStringList seen;
    stream->read(
        [&seen, stream](const QString& text) {
            seen << text;
            // Stopping inside the first element means " second" is never delivered, though it came
            // in the same piece.
            stream->stop();
        },
        [](const std::optional<AssistantError>&) { ADD_FAILURE() << "a stopped stream does not end"; });
    ASSERT_TRUE(test::processEventsUntil([&seen] { return !seen.isEmpty(); }));
    // The text so far is recorded as the reply when the stream is stopped.
    EXPECT_EQ(engine.messages().back(), (LocalModelEngine::Message{"assistant", "first"}));
    // The request is gone: the server's later pieces reach no one.
    test::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(seen, QStringList{"first"});
    // The history holds the system, user and assistant messages; nothing arrived afterwards.
    EXPECT_EQ(engine.messages().size(), 3u);
}

} // namespace
} // namespace pelko
