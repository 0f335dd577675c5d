/*
 * Drives LocalModelEngine against a FakeStreamingHttp whose one request the test answers by hand.
 * It sends a 200 head, then event lines, then the end. The tests check three limits: an answer
 * capped at kMaxAnswerBytes of UTF-8, a body line capped at one mebibyte, and a stop from inside
 * an element handler. Each also checks what the engine's message history keeps afterwards.
 */
#include "core/assistant/LocalModelEngine.h"

#include "FakeEngine.h"
#include "core/prefs/Preferences.h"
#include "support/FakeStreamingHttp.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::FakeStreamingHttp;

// Builds one streamed chat event line; the piece is pasted in raw, so only text without quotes or
// backslashes reads back unchanged.
QByteArray eventLine(const QString& piece)
{
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + piece.toUtf8() + "\"}}]}\n";
}

struct LocalEngine {
    LocalEngine()
    {
        prefs.setString("assistantModel", "m");
    }
    Preferences prefs;
    FakeStreamingHttp http;
    LocalModelEngine engine{AssistantSettings(prefs), http};
};

TEST(LocalModelEngine, AnswersAreCappedAtHalfAMebibyteOfUtf8)
{
    struct Case {
        const char* name;
        QString piece;
        int pieces;
        QString last; // sent after the pieces
        bool fails;
    };
    const QString kilo(1024, u'a');
    // Each piece below is 1024 UTF-8 bytes, so 512 pieces make exactly 524288 bytes, half a
    // mebibyte.
    const QString twoByteKilo(512, QChar(0xe9));  // é: 1024 bytes
    // 256 emoji of 4 bytes each also make 1024 bytes, though only 512 UTF-16 units.
    const QString fourByte = QString::fromUtf8("\xF0\x9F\x98\x80"); // one emoji: 4 bytes, 2 units
    const std::vector<Case> cases = {
        {"ascii, exactly the limit", kilo, 512, QString(), false},
        {"ascii, one more", kilo, 512, "b", true},
        {"two-byte letters, exactly the limit", twoByteKilo, 512, QString(), false},
        {"two-byte letters, one more", twoByteKilo, 511, twoByteKilo + "a", true},
        {"emoji, exactly the limit", fourByte.repeated(256), 512, QString(), false},
    };
    for (const Case& c : cases) {
        LocalEngine local;
        AnswerStream stream = local.engine.stream("long", "", false);
        auto read = std::make_shared<test::ReadAnswer>();
        // Each element replaces the last, because the engine hands over the whole answer so far,
        // not just the new piece.
        stream.read([read](const QString& text) { read->elements = {text}; },
                    [read](const std::optional<AssistantError>& failure) {
                        read->ended = true;
                        read->failure = failure;
                    });
        ASSERT_EQ(local.http.requests.size(), 1u);
        const std::shared_ptr<FakeStreamingHttp::Sent> sent = local.http.requests[0];
        sent->head(200);
        for (int i = 0; i < c.pieces; ++i)
            sent->data(eventLine(c.piece));
        if (!c.last.isEmpty())
            sent->data(eventLine(c.last));
        sent->end();
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(read->ended);
        if (c.fails) {
            ASSERT_TRUE(read->failure);
            EXPECT_EQ(read->failure->message, "The response exceeded Pelko's size limit. Ask for a shorter answer.");
            // Going over the cap abandons the transfer rather than reading the rest.
            EXPECT_TRUE(sent->abandoned);
            // A failed answer is no reply: the history keeps the prompt alone.
            EXPECT_EQ(local.engine.messages().size(), 2u);
        } else {
            EXPECT_FALSE(read->failure);
            ASSERT_EQ(read->elements.size(), 1);
            // At the limit the full answer is delivered, and it is also stored as the last
            // message.
            EXPECT_EQ(read->elements[0].toUtf8().size(), LocalModelEngine::kMaxAnswerBytes);
            EXPECT_EQ(local.engine.messages().back().content, read->elements[0]);
        }
    }
}

TEST(LocalModelEngine, ABodyLineOverAMebibyteFailsTheAnswer)
{
    LocalEngine local;
    AnswerStream stream = local.engine.stream("x", "", false);
    auto read = std::make_shared<test::ReadAnswer>();
    stream.read([](const QString&) {}, [read](const std::optional<AssistantError>& failure) {
        read->ended = true;
        read->failure = failure;
    });
    const std::shared_ptr<FakeStreamingHttp::Sent> sent = local.http.requests[0];
    sent->head(200);
    // Sixteen chunks of 64 KiB make exactly one mebibyte of one unbroken line; this is accepted,
    // and one more byte is refused.
    const QByteArray chunk(64 * 1024, ' ');
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(sent->data(chunk));
    EXPECT_FALSE(sent->data(" "));
    ASSERT_TRUE(read->failure);
    EXPECT_EQ(read->failure->message, LocalModelEngine::tooLongText());
}

TEST(LocalModelEngine, ATurnStoppedFromInsideAnElementRecordsWhatCameSoFar)
{
    LocalEngine local;
    // The stream is held by a shared_ptr so the element handler can stop it while it is
    // delivering.
    auto stream = std::make_shared<AnswerStream>(local.engine.stream("q", "i", false));
    QStringList seen;
    stream->read(
        [&seen, stream](const QString& text) {
            seen << text;
            if (seen.size() == 2)
                stream->stop();
        },
        [](const std::optional<AssistantError>&) { ADD_FAILURE() << "a stopped stream does not end"; });
    const std::shared_ptr<FakeStreamingHttp::Sent> sent = local.http.requests[0];
    sent->head(200);
    // All three events arrive in one chunk; stopping on the second keeps "c" from ever being
    // shown.
    sent->data(eventLine("a") + eventLine("b") + eventLine("c"));
    EXPECT_TRUE(sent->abandoned);
    EXPECT_EQ(seen, QStringList({"a", "ab"}));
    ASSERT_EQ(local.engine.messages().size(), 3u);
    // The third history entry holds only what was shown before the stop.
    EXPECT_EQ(local.engine.messages()[2], (LocalModelEngine::Message{"assistant", "ab"}));
}

} // namespace
} // namespace pelko
