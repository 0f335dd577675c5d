/*
 * Checks AssistantConversation, which holds the message list, a loading flag and an error, and
 * fills an assistant reply from an answer stream. send appends the user's message and an empty
 * reply, then asks the given factory for a stream. Each element the engine yields replaces the
 * reply's whole text, and finish or fail ends loading. stop and restore fence off the old stream
 * so its late elements change nothing. The tests play the engine through AnswerSink, check the
 * messages after each step and count onChange calls.
 */
#include "core/assistant/AssistantConversation.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Message = AssistantConversation::Message;
using Role = Message::Role;

// A conversation whose replies come from streams the test fills by hand.
struct Chat {
    Chat()
    {
        // Counts every onChange call, so the tests can check how many updates the conversation
        // reported.
        chat.onChange = [this] { ++changes; };
    }
    // Sends the text and returns the engine's side of its stream.
    std::shared_ptr<AnswerSink> send(const QString& text)
    {
        std::shared_ptr<AnswerSink> sink;
        // The factory runs only when send accepts the text, so sink stays null for blank text or
        // while a reply is streaming. streams counts the factories actually called.
        chat.send(text, [&sink, this] {
            ++streams;
            // make gives the stream the conversation reads and the sink the test writes into.
            auto [stream, made] = AnswerStream::make();
            sink = made;
            return std::move(stream);
        });
        return sink;
    }
    std::vector<std::pair<Role, QString>> said() const
    {
        std::vector<std::pair<Role, QString>> out;
        for (const Message& message : chat.messages())
            out.emplace_back(message.role, message.text);
        return out;
    }

    // The describer turns an AssistantError into the error text the chat shows. Its prefix lets
    // the tests tell described errors from fixed ones.
    AssistantConversation chat{[](const AssistantError& error) { return "described: " + error.message; }};
    int changes = 0;
    int streams = 0;
};

using Said = std::vector<std::pair<Role, QString>>;

TEST(AssistantConversation, EachElementReplacesTheWholeReply)
{
    Chat c;
    std::shared_ptr<AnswerSink> sink = c.send("Hi");
    EXPECT_TRUE(c.chat.isLoading());
    EXPECT_EQ(c.said(), (Said{{Role::user, "Hi"}, {Role::assistant, ""}}));
    // Sending is one change: the user message and the empty reply arrive together.
    EXPECT_EQ(c.changes, 1);
    for (const QString& element : {QStringLiteral("He"), QStringLiteral("Hello"), QStringLiteral("Hello there")})
        sink->yield(element);
    // Each of the three elements is one change, so 1 + 3 = 4, and finishing adds a fifth.
    EXPECT_EQ(c.changes, 4);
    EXPECT_EQ(c.said(), (Said{{Role::user, "Hi"}, {Role::assistant, "Hello there"}}));
    sink->finish();
    EXPECT_FALSE(c.chat.isLoading());
    EXPECT_EQ(c.chat.error(), std::nullopt);
    EXPECT_EQ(c.said(), (Said{{Role::user, "Hi"}, {Role::assistant, "Hello there"}}));
    EXPECT_EQ(c.changes, 5);
}

TEST(AssistantConversation, AReplyWithoutTextEndsInTheNoAnswerError)
{
    struct Case {
        const char* name;
        QStringList elements;
    };
    const Case cases[] = {{"no element", {}}, {"only empty elements", {"", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chat chat;
        std::shared_ptr<AnswerSink> sink = chat.send("Question");
        for (const QString& element : c.elements)
            sink->yield(element);
        sink->finish();
        // The empty reply is removed, and the fixed no-answer error is set in its place.
        EXPECT_EQ(chat.said(), (Said{{Role::user, "Question"}}));
        EXPECT_EQ(chat.chat.error(), "No answer came back. Try sending your message again.");
        EXPECT_FALSE(chat.chat.isLoading());
    }
}

TEST(AssistantConversation, AFailureKeepsThePartialTextAndWordsTheError)
{
    Chat c;
    std::shared_ptr<AnswerSink> sink = c.send("Question");
    sink->yield("Part");
    sink->fail(AssistantError::failure("the server went away"));
    EXPECT_EQ(c.said(), (Said{{Role::user, "Question"}, {Role::assistant, "Part"}}));
    EXPECT_EQ(c.chat.error(), "described: the server went away");
    EXPECT_FALSE(c.chat.isLoading());

    // A failure before any text leaves no empty reply behind; the next send clears the error.
    sink = c.send("Again");
    sink->fail(AssistantError::failure("down"));
    // The messages are Question, Part and Again, so the failed reply to Again left nothing behind.
    EXPECT_EQ(c.said().size(), 3u);
    EXPECT_EQ(c.chat.error(), "described: down");
    sink = c.send("Third");
    EXPECT_EQ(c.chat.error(), std::nullopt);
}

TEST(AssistantConversation, StopKeepsWhatArrivedAndFencesOffLateElements)
{
    Chat c;
    std::shared_ptr<AnswerSink> first = c.send("One");
    first->fail(AssistantError::failure("x"));
    std::shared_ptr<AnswerSink> sink = c.send("Two");
    // The error is set after send, so the test can see that stopping leaves it untouched.
    c.chat.setError(QStringLiteral("kept"));
    sink->yield("Pa");
    sink->yield("Part");
    c.chat.stop();
    EXPECT_TRUE(sink->isStopped()) << "the engine is told to give up";
    EXPECT_FALSE(c.chat.isLoading());
    EXPECT_EQ(c.chat.error(), "kept");
    // The failed first send kept only its user message, and the stopped reply keeps its last
    // element.
    const Said stopped{{Role::user, "One"}, {Role::user, "Two"}, {Role::assistant, "Part"}};
    EXPECT_EQ(c.said(), stopped);
    const int changes = c.changes;
    sink->yield("Partial late");
    sink->finish();
    EXPECT_EQ(c.said(), stopped);
    // Late elements after stop neither change the messages nor report a change.
    EXPECT_EQ(c.changes, changes);

    // Stopped before any element: the empty reply goes.
    Chat early;
    std::shared_ptr<AnswerSink> quiet = early.send("Hello");
    early.chat.stop();
    EXPECT_EQ(early.said(), (Said{{Role::user, "Hello"}}));
    quiet->yield("late");
    EXPECT_EQ(early.said(), (Said{{Role::user, "Hello"}}));
}

TEST(AssistantConversation, RestoreWhileStreamingShowsExactlyTheGivenMessages)
{
    Chat c;
    std::shared_ptr<AnswerSink> sink = c.send("Old");
    sink->yield("Old rep");
    c.chat.setError(QStringLiteral("old error"));
    const std::vector<Message> archived{{QUuid::createUuid(), Role::user, "Earlier"},
                                        {QUuid::createUuid(), Role::assistant, ""}};
    // restore replaces the messages outright, ends loading, clears the error and marks the chat
    // restored. The stream still open from Old is no longer read.
    c.chat.restore(archived);
    EXPECT_EQ(c.chat.messages(), archived);
    EXPECT_FALSE(c.chat.isLoading());
    EXPECT_EQ(c.chat.error(), std::nullopt);
    EXPECT_TRUE(c.chat.isRestored());
    sink->yield("Old reply grows");
    sink->finish();
    EXPECT_EQ(c.chat.messages(), archived);

    // A restored chat stays marked while it goes on; the owner emptying it ends the mark.
    c.send("More")->finish();
    EXPECT_TRUE(c.chat.isRestored());
    c.chat.setMessages({});
    EXPECT_FALSE(c.chat.isRestored());
}

TEST(AssistantConversation, SendsNothingWhileStreamingOrForBlankText)
{
    Chat c;
    // Whitespace-only text is refused: no message, no change and no stream requested.
    EXPECT_EQ(c.send(" \n\t\r\n "), nullptr);
    EXPECT_TRUE(c.chat.messages().empty());
    EXPECT_EQ(c.changes, 0);

    std::shared_ptr<AnswerSink> sink = c.send("  hi  ");
    // Accepted text is stored untrimmed.
    EXPECT_EQ(c.said(), (Said{{Role::user, "  hi  "}, {Role::assistant, ""}}));
    EXPECT_EQ(c.send("second"), nullptr);
    EXPECT_EQ(c.streams, 1);
    EXPECT_EQ(c.chat.messages().size(), 2u);
}

TEST(AssistantConversation, AStreamThatAnswersAtOnceIsReadToItsEnd)
{
    Chat c;
    // A stream whose elements are already in it when send gets it is read to its end before send
    // returns.
    c.chat.send("Hi", [] {
        auto [stream, sink] = AnswerStream::make();
        sink->yield("Hello");
        sink->finish();
        return std::move(stream);
    });
    EXPECT_EQ(c.said(), (Said{{Role::user, "Hi"}, {Role::assistant, "Hello"}}));
    EXPECT_FALSE(c.chat.isLoading());

    // failing gives a stream that fails at once, so the error is described and loading ends.
    c.chat.send("Refused", [] { return AnswerStream::failing(AssistantError::failure("no")); });
    EXPECT_EQ(c.chat.error(), "described: no");
    EXPECT_FALSE(c.chat.isLoading());
}

TEST(AssistantConversation, ObserversHearOnlyRealChanges)
{
    Chat c;
    std::vector<AssistantConversation::Field> spy;
    QObject::connect(&c.chat, &AssistantConversation::changed, [&spy](AssistantConversation::Field field) { spy.push_back(field); });
    // Writing values the chat already holds emits no changed signal.
    c.chat.setError(std::nullopt);
    c.chat.setMessages({});
    EXPECT_TRUE(spy.empty());
    EXPECT_EQ(c.changes, 0) << "the owner's own writes do not call onChange";

    std::shared_ptr<AnswerSink> sink = c.send("Hi");
    spy.clear();
    sink->yield("Same");
    // The second identical element emits no signal, yet onChange ran for each element: one for
    // send plus two for the yields makes 3.
    sink->yield("Same");
    EXPECT_EQ(spy, std::vector{AssistantConversation::Field::messages});
    EXPECT_EQ(c.changes, 3);
}

TEST(AssistantConversation, ALateElementAfterTheConversationIsGoneIsHarmless)
{
    std::shared_ptr<AnswerSink> sink;
    {
        Chat c;
        sink = c.send("Hi");
    }
    // Destroying the conversation stops its stream, and the sink then takes further yield and
    // finish calls without effect.
    EXPECT_TRUE(sink->isStopped());
    sink->yield("late");
    sink->finish();
}

TEST(AssistantConversationMessage, JsonKeepsIdRoleAndText)
{
    const Message message{QUuid::fromString(QStringLiteral("6f1e2a3b-4c5d-4e6f-8a9b-0c1d2e3f4a5b")), Role::assistant,
                          "Line one\nline \"two\""};
    const QJsonObject json = message.toJson();
    // The id is written in upper case without braces.
    EXPECT_EQ(json.value("id").toString(), "6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B");
    EXPECT_EQ(json.value("role").toString(), "assistant");
    EXPECT_EQ(Message::fromJson(json), message);

    struct Case {
        const char* name;
        const char* json;
        bool reads;
    };
    // fromJson accepts an id written without braces in either case, and needs id, role and text,
    // with the text a string. An unknown role such as system is refused.
    const Case cases[] = {
        {"lower-case id", R"({"id":"6f1e2a3b-4c5d-4e6f-8a9b-0c1d2e3f4a5b","role":"user","text":"a"})", true},
        {"nil id", R"({"id":"00000000-0000-0000-0000-000000000000","role":"user","text":"a"})", true},
        {"no role", R"({"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","text":"a"})", false},
        {"no text", R"({"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","role":"user"})", false},
        {"no id", R"({"role":"user","text":"a"})", false},
        {"unknown role", R"({"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","role":"system","text":"a"})", false},
        {"text not a string", R"({"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","role":"user","text":1})", false},
        {"id in braces", R"({"id":"{6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B}","role":"user","text":"a"})", false},
        {"id not a UUID", R"({"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4AZZ","role":"user","text":"a"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonDocument document = QJsonDocument::fromJson(c.json);
        ASSERT_TRUE(document.isObject());
        EXPECT_EQ(Message::fromJson(document.object()).has_value(), c.reads);
    }
}

} // namespace
} // namespace pelko
