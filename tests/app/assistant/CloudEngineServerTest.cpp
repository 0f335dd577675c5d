// The cloud engine over the app's HTTP layer, against a chat-completions server the test runs on
// 127.0.0.1 behind TLS with a certificate it makes with openssl, trusted only by the engine's
// HTTP layer. The key comes from a keyring in memory.

#include "app/Assistant/CloudKeychain.h"
#include "app/Assistant/CloudModelEngine.h"
#include "app/Assistant/NetworkStreamingHttp.h"
#include "core/assistant/CloudSettings.h"
#include "core/assistant/Intelligence.h"
#include "support/UnreadyEngine.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/AnswerReading.h"
#include "support/EventWait.h"
#include "support/FakeStreamingHttp.h"
#include "support/LocalWebServer.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::LocalWebServer;

// Both the server's answer table and the configured custom URL use this path, so requests land
// where answers wait.
const QString kCloudChatPath = "/v1/chat/completions";

// Builds one server-sent event whose single choice carries the piece as delta content, ended by
// the blank line that closes an event.
QByteArray chatEvent(const QString& piece)
{
    const QJsonObject delta{{"content", piece}};
    const QJsonObject line{{"choices", QJsonArray{QJsonObject{{"delta", delta}}}}};
    return "data: " + QJsonDocument(line).toJson(QJsonDocument::Compact) + "\n\n";
}

// The end marker after which a chat-completions stream is complete.
const QByteArray kDone = "data: [DONE]\n\n";

class CloudEngineServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        PELKO_REQUIRE_TOOL("openssl");
        // The certificate is made in the test's temporary folder, and the server serves TLS with
        // it.
        const std::optional<test::LoopbackCertificate> certificate = test::makeLoopbackCertificate(temp.path());
        ASSERT_TRUE(certificate);
        server = std::make_unique<LocalWebServer>(certificate);
        ASSERT_TRUE(server->listening());
        // Only this HTTP object trusts the certificate. A second NetworkStreamingHttp without this
        // call refuses the server, as a later test shows.
        http.trustForTesting({certificate->certificate});
        config = {CloudVendor::custom, "gpt-test", server->url(kCloudChatPath).toString()};
        settings.setConfiguration(config);
        // save returns an empty value on success, so ASSERT_FALSE means the key was stored for
        // exactly this configuration.
        ASSERT_FALSE(keychain.save("sk-test", config));
    }

    // Streams one answer to its end.
    std::shared_ptr<test::AnswerReading> ask(const QString& prompt, const QString& instructions = "Be brief.",
                                      bool fresh = false)
    {
        AnswerStream stream = engine.stream(prompt, instructions, fresh);
        auto reading = test::startReading(stream);
        // EXPECT rather than ASSERT, so a stream that never ends is recorded but its reading is
        // still returned for the caller's checks.
        EXPECT_TRUE(test::processEventsUntil([reading] { return reading->ended; }));
        return reading;
    }

    test::TempDir temp;
    std::unique_ptr<LocalWebServer> server;
    Preferences prefs;
    FakeSecretStore secrets;
    CloudKeychain keychain{secrets};
    NetworkStreamingHttp http;
    // Members are built in declaration order. The engine needs http and keychain built before it,
    // and settings needs the engine, so moving a line up hands over an unbuilt object.
    CloudModelEngine engine{AssistantSettings(prefs), http, keychain};
    CloudSettings settings{AssistantSettings(prefs), engine};
    CloudConfiguration config;
};

TEST_F(CloudEngineServer, FollowUpsCarryTheHistoryUntilTheInstructionsOrTheModelChange)
{
    // The answer sets a cookie only to check below that no later request sends it back.
    server->answer(kCloudChatPath, {.body = chatEvent("Hi") + kDone, .headers = {"Set-Cookie: session=abc; Path=/"}});
    for (const test::FollowUpTurn& turn : test::followUpTurns()) {
        const auto reading = ask(turn.prompt, turn.instructions, turn.fresh);
        EXPECT_FALSE(reading->failure) << reading->failure->message.toStdString();
        EXPECT_EQ(test::sentMessages(server->bodies().last()), turn.sent) << turn.prompt;
    }
    // After the follow-up turns, the history holds only the last exchange, "four" and its answer
    // "Hi".
    EXPECT_EQ(engine.messages(), (std::vector<ChatMessage>{{"user", "four"}, {"assistant", "Hi"}}));

    config.model = "gpt-other";
    settings.setConfiguration(config);
    // Changing the model empties the history at once, so the next request carries only the system
    // line and the new prompt.
    EXPECT_TRUE(engine.messages().empty());
    ask("five", "B");
    EXPECT_EQ(test::sentMessages(server->bodies().last()), QStringList({"system: B", "user: five"}));
    EXPECT_EQ(QJsonDocument::fromJson(server->bodies().last()).object().value("model").toString(), "gpt-other");

    // The key travels as a bearer token; the server's cookie is never sent back.
    for (const QByteArray& head : server->heads()) {
        EXPECT_TRUE(head.startsWith("POST " + kCloudChatPath.toUtf8() + " HTTP/1.1\r\n"));
        EXPECT_TRUE(head.contains("\r\nAuthorization: Bearer sk-test")) << head.toStdString();
        EXPECT_TRUE(head.contains("\r\nAccept: text/event-stream")) << head.toStdString();
        // Lower-casing the head catches a Cookie header written in any case.
        EXPECT_FALSE(head.toLower().contains("\r\ncookie:")) << head.toStdString();
    }
}

TEST_F(CloudEngineServer, ElevenAnswersLaterTheLastTwentyEntriesAreSent)
{
    server->answer(kCloudChatPath, {.body = chatEvent("ok") + kDone});
    for (int i = 1; i <= 11; ++i)
        ASSERT_FALSE(ask(QString("p%1").arg(i))->failure);
    // Eleven exchanges give 22 messages, one user and one assistant message each.
    EXPECT_EQ(engine.messages().size(), 22u);
    ask("p12");
    QStringList expected{"system: Be brief."};
    for (int i = 2; i <= 11; ++i)
        expected << QString("user: p%1").arg(i) << "assistant: ok";
    expected << "user: p12";
    // The twelfth request carries 22 entries: the system line, the 20 entries of p2 to p11, and
    // p12. The p1 exchange is left out.
    EXPECT_EQ(test::sentMessages(server->bodies().last()), expected);
    EXPECT_EQ(engine.messages().size(), 22u);
    // The stored history stays at 22 messages, with p1's exchange dropped from the front.
    EXPECT_EQ(engine.messages().front(), (ChatMessage{"user", "p2"}));
}

TEST_F(CloudEngineServer, FailuresEndWithTheirTextsAndLeaveTheHistoryAlone)
{
    server->answer(kCloudChatPath, {.body = chatEvent("kept") + kDone});
    ask("before");
    const std::vector<ChatMessage> history = engine.messages();

    const QByteArray away = "Location: " + server->url("/elsewhere").toEncoded();
    // Answering at the redirect target means a followed redirect would show as a request to
    // "/elsewhere".
    server->answer("/elsewhere", {.body = chatEvent("followed") + kDone});
    struct Case {
        const char* name;
        LocalWebServer::Response answer;
        QStringList elements;
        QString text;
    };
    const QString general = "The API returned HTTP %1. Check your model's Chat Completions compatibility and account access.";
    // A 302 with a full stream still yields no elements. A missing end marker keeps the delivered
    // "half" but fails. A stream error keeps "a". A data line of 1,048,577 bytes fails on size.
    const std::vector<Case> cases = {
        {"a redirect", {.status = 302, .body = chatEvent("moved") + kDone, .headers = {away}}, {}, general.arg(302)},
        {"a permanent redirect", {.status = 308, .headers = {away}}, {}, general.arg(308)},
        {"a refused key", {.status = 401, .body = chatEvent("no") + kDone},
         {}, "The API rejected your key or permissions. Check the API key and model access in Settings."},
        {"a server error", {.status = 500, .body = "{}"}, {}, general.arg(500)},
        {"no end marker", {.body = chatEvent("half")}, {"half"},
         "The connection ended before the answer completed. Please retry."},
        {"the end marker before any text", {.body = kDone + chatEvent("late")}, {},
         "The connection ended before the answer completed. Please retry."},
        {"an error in the stream", {.body = chatEvent("a") + "data: {\"error\":{\"message\":\"overloaded\"}}\n\n" + kDone},
         {"a"}, "The provider returned an invalid response or reported a streaming error. Please retry."},
        {"a line over a mebibyte", {.body = "data: " + QByteArray(1024 * 1024 + 1, 'x') + "\n\n" + kDone}, {},
         "The response exceeded Pelko's size limit. Ask for a shorter answer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->answer(kCloudChatPath, c.answer);
        const qsizetype requestsBefore = server->requests().size();
        const auto reading = ask(c.name, "Be brief.");
        ASSERT_TRUE(reading->failure);
        EXPECT_EQ(reading->failure->message, c.text);
        EXPECT_EQ(reading->elements, c.elements);
        // No redirect is followed.
        EXPECT_EQ(server->requests().size(), requestsBefore + 1);
        // Every failure leaves the history as the successful "before" exchange set it.
        EXPECT_EQ(engine.messages(), history);
    }
    EXPECT_FALSE(server->requests().contains("/elsewhere"));

    // A line that is not JSON fails with the reader's own words.
    server->answer(kCloudChatPath, {.body = chatEvent("a") + "data: {\"choices\":[\n\n" + kDone});
    const auto broken = ask("broken");
    ASSERT_TRUE(broken->failure);
    EXPECT_EQ(broken->failure->source, AssistantError::Source::engine);
    EXPECT_FALSE(broken->failure->message.isEmpty());
    EXPECT_EQ(engine.messages(), history);
}

TEST_F(CloudEngineServer, TheKeyDecidesBeforeAnythingIsSent)
{
    server->answer(kCloudChatPath, {.body = chatEvent("x") + kDone});
    const QString configuration =
        "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS.";
    const QString keychainText = "Could not access the API key in the system keychain. Unlock your keychain and try again.";
    // The stored item is addressed directly so each row can damage the saved secret behind the
    // keychain's back.
    const SecretStore::Attributes item{{"service", "com.tovrin.pelko.ai"}, {"account", *CloudKeychain::account(config)}};
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString text;
    };
    const std::vector<Case> cases = {
        {"a key saved for a URL one character away",
         [&] {
             CloudConfiguration other = config;
             other.customURL += "/";
             settings.setConfiguration(other);
         },
         configuration},
        {"bytes that are not UTF-8", [&] { secrets.items[item].secret = "\xff\xfe key"; }, configuration},
        {"an empty key", [&] { secrets.items[item].secret = ""; }, configuration},
        {"a key with a line feed inside", [&] { secrets.items[item].secret = "sk\r\nX-Evil: 1"; }, configuration},
        {"a locked keyring", [&] { secrets.unavailable = "the item is locked"; }, keychainText},
        {"a plain http endpoint",
         [&] {
             CloudConfiguration plain = config;
             plain.customURL.replace("https://", "http://");
             settings.setConfiguration(plain);
         },
         configuration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the saved key, the original configuration and an unlocked keyring
        // before its own change.
        settings.setConfiguration(config);
        secrets.unavailable.reset();
        ASSERT_FALSE(keychain.save("sk-test", config));
        c.arrange();
        const auto reading = ask(c.name);
        ASSERT_TRUE(reading->failure);
        EXPECT_EQ(reading->failure->message, c.text);
    }
    // No row reached the server: every key and endpoint problem is caught before a request is
    // made.
    EXPECT_TRUE(server->requests().isEmpty());
    // Only the configuration decides readiness; the key is looked at when an answer starts.
    secrets.items.clear();
    settings.setConfiguration(config);
    // Even with every key removed, the configuration alone leaves no status message.
    EXPECT_FALSE(engine.statusMessage());
}

TEST_F(CloudEngineServer, ASecondAnswerOvertakesTheFirstAndAResetEndsOne)
{
    // Without a declared length, each piece follows the previous one after 40 ms, so the first
    // answer is still open when the second starts.
    server->answer(kCloudChatPath, {.declareLength = false,
                           .pieces = {chatEvent("a"), chatEvent("b"), chatEvent("c"), kDone},
                           .pieceDelayMs = 40});
    AnswerStream first = engine.stream("first", "i", false);
    const auto firstReading = test::startReading(first);
    ASSERT_TRUE(test::processEventsUntil([firstReading] { return !firstReading->elements.isEmpty(); }));
    AnswerStream second = engine.stream("second", "i", false);
    const auto secondReading = test::startReading(second);
    // The first stream has already ended when the second is started, before any event processing.
    ASSERT_TRUE(firstReading->ended);
    ASSERT_TRUE(firstReading->failure);
    EXPECT_EQ(firstReading->failure->source, AssistantError::Source::cancelled);
    ASSERT_TRUE(test::processEventsUntil([secondReading] { return secondReading->ended; }));
    EXPECT_FALSE(secondReading->failure);
    EXPECT_EQ(firstReading->elements, QStringList{"a"});
    EXPECT_EQ(secondReading->elements, QStringList({"a", "ab", "abc"}));
    // The overtaken exchange never entered the history, so the second went without it.
    EXPECT_EQ(test::sentMessages(server->bodies().last()), QStringList({"system: i", "user: second"}));
    EXPECT_EQ(engine.messages(), (std::vector<ChatMessage>{{"user", "second"}, {"assistant", "abc"}}));

    AnswerStream third = engine.stream("third", "i", false);
    const auto thirdReading = test::startReading(third);
    ASSERT_TRUE(test::processEventsUntil([thirdReading] { return !thirdReading->elements.isEmpty(); }));
    // reset ends the open stream at once and clears the history and instructions in use.
    engine.reset();
    ASSERT_TRUE(thirdReading->ended);
    EXPECT_EQ(thirdReading->failure->source, AssistantError::Source::cancelled);
    // Spinning for 300 ms gives the late pieces time to arrive; none of them may reach the ended
    // stream.
    test::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(thirdReading->elements, QStringList{"a"});
    EXPECT_TRUE(engine.messages().empty());
    EXPECT_TRUE(engine.instructionsInUse().isEmpty());
}

TEST_F(CloudEngineServer, AnAnswerOfExactlyTheLimitCompletesAndOneByteMoreFails)
{
    // Two-byte characters: the limit counts UTF-8 bytes, not characters.
    const QString half(262144 / 4, QChar(0xE9));
    // 65,536 copies of U+00E9 make 131,072 bytes, and four such events make exactly 524,288.
    const QByteArray exact = chatEvent(half) + chatEvent(half) + chatEvent(half) + chatEvent(half);
    struct Case {
        const char* name;
        QByteArray body;
        std::optional<QString> failure;
    };
    const std::vector<Case> cases = {
        {"exactly 524,288 bytes", exact + kDone, std::nullopt},
        {"one byte more", exact + chatEvent("x") + kDone,
         "The response exceeded Pelko's size limit. Ask for a shorter answer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->answer(kCloudChatPath, {.body = c.body});
        // Empty instructions and fresh start each row without the previous row's exchange.
        const auto reading = ask(c.name, "", true);
        EXPECT_EQ(reading->failure ? std::optional<QString>(reading->failure->message) : std::nullopt, c.failure);
        ASSERT_FALSE(reading->elements.isEmpty());
        // In the failing row, too, the last element holds exactly 524,288 bytes; the extra "x"
        // never reaches the consumer.
        EXPECT_EQ(reading->elements.last().toUtf8().size(), 524288);
    }
}

TEST_F(CloudEngineServer, AServerTheSystemDoesNotTrustIsNeverReached)
{
    server->answer(kCloudChatPath, {.body = chatEvent("x") + kDone});
    NetworkStreamingHttp untrusting;
    // This engine's HTTP layer was never given the test certificate, so the TLS handshake fails.
    CloudModelEngine strict(AssistantSettings(prefs), untrusting, keychain);
    prefs.setString("assistantProvider", "remote");
    test::UnreadyEngine none("none");
    // The router is built from five engines with strict in the fourth place. It is used here only
    // to turn the failure into text.
    const Intelligence router(AssistantSettings(prefs), {none, none, none, strict, none});
    AnswerStream stream = strict.stream("p", "", false);
    const auto reading = test::startReading(stream);
    ASSERT_TRUE(test::processEventsUntil([reading] { return reading->ended; }));
    ASSERT_TRUE(reading->failure);
    EXPECT_EQ(reading->failure->source, AssistantError::Source::transport);
    EXPECT_TRUE(router.describe(*reading->failure).startsWith("Could not reach the API provider: "));
    // An empty body list shows the request never got past the handshake.
    EXPECT_TRUE(server->bodies().isEmpty());
}

// The vendors with fixed endpoints cannot be pointed at a test server: their requests and
// answers go through an HTTP layer the test plays by hand.
TEST(CloudEngineVendors, TheMessagesFormatEndsAtItsStopEventAndAnAnswerThatIsNotHttpFails)
{
    Preferences prefs;
    FakeSecretStore secrets;
    CloudKeychain keychain(secrets);
    test::FakeStreamingHttp http;
    CloudModelEngine engine(AssistantSettings(prefs), http, keychain);
    CloudSettings settings(AssistantSettings(prefs), engine);
    const CloudConfiguration config{CloudVendor::anthropic, "claude-test", ""};
    settings.setConfiguration(config);
    ASSERT_FALSE(keychain.save("sk-ant", config));

    AnswerStream stream = engine.stream("hello", "Be brief.", false);
    const auto reading = test::startReading(stream);
    // The fake records the request when the stream starts, so its URL, headers and body can be
    // read before any answer.
    ASSERT_EQ(http.requests.size(), 1u);
    test::FakeStreamingHttp::Sent& sent = *http.requests.back();
    EXPECT_EQ(sent.request.url, QUrl("https://api.anthropic.com/v1/messages"));
    EXPECT_TRUE(sent.request.headers.contains(std::pair<QByteArray, QByteArray>("x-api-key", "sk-ant")));
    // In this format the instructions travel in a top-level "system" field and not as a message.
    EXPECT_EQ(QJsonDocument::fromJson(sent.request.body).object().value("system").toString(), "Be brief.");
    ASSERT_TRUE(sent.head(200));
    // The last delta lacks its closing blank line, so " there" is not yet delivered and the answer
    // stays open.
    ASSERT_TRUE(sent.data("event: message_start\ndata: {\"type\":\"message_start\",\"message\":{}}\n\n"
                          "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"delta\":"
                          "{\"type\":\"text_delta\",\"text\":\"Hi\"}}\n\n"
                          "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"delta\":"
                          "{\"type\":\"text_delta\",\"text\":\" there\"}}\n"));
    EXPECT_FALSE(reading->ended);
    // The stop event ends the answer; the call is dropped without waiting for the body's end.
    EXPECT_FALSE(sent.data("\nevent: message_stop\ndata: {\"type\":\"message_stop\"}\n\ndata: {\"type\":\"error\"}\n"));
    ASSERT_TRUE(reading->ended);
    EXPECT_FALSE(reading->failure);
    EXPECT_EQ(reading->elements, QStringList({"Hi", "Hi there"}));
    EXPECT_EQ(engine.messages(), (std::vector<ChatMessage>{{"user", "hello"}, {"assistant", "Hi there"}}));

    AnswerStream other = engine.stream("again", "Be brief.", false);
    const auto otherReading = test::startReading(other);
    // The history is sent as messages without a system entry, since the system text has its own
    // field.
    EXPECT_EQ(test::sentMessages(http.requests.back()->request.body),
              QStringList({"user: hello", "assistant: Hi there", "user: again"}));
    // A status of 0 is refused, and the answer fails with the general HTTP text for 0 while the
    // history stays at two messages.
    EXPECT_FALSE(http.requests.back()->head(0));
    ASSERT_TRUE(otherReading->ended);
    EXPECT_EQ(otherReading->failure->message,
              "The API returned HTTP 0. Check your model's Chat Completions compatibility and account access.");
    EXPECT_EQ(engine.messages().size(), 2u);

    // A consumer that stops listening drops the request at once.
    AnswerStream stopped = engine.stream("stop me", "Be brief.", false);
    ASSERT_TRUE(http.requests.back()->head(200));
    // Stopping after the head marks the fake request abandoned at once, and nothing enters the
    // history.
    stopped.stop();
    EXPECT_TRUE(http.requests.back()->abandoned);
    EXPECT_EQ(engine.messages().size(), 2u);
}

} // namespace
} // namespace pelko
