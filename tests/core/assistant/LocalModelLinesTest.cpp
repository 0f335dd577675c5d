/*
 * Checks the pieces that make a local model request and read its reply. LocalModelEngine::delta
 * turns one streamed event line into its text piece or nothing. requestBody builds the JSON sent
 * to the server. BodyLines splits a byte stream that comes in arbitrary pieces into lines,
 * delivering each to a reader. That reader can stop the splitting, and so can a line over the size
 * limit.
 */
#include "core/assistant/BodyLines.h"
#include "core/assistant/LocalModelEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(LocalModelEngine, EachEventLineGivesItsPieceOrNothing)
{
    struct Case {
        QString line;
        std::optional<QString> piece;
    };
    // Leading spaces, tabs and a no-break space around "data:" are accepted. The prefix is
    // case-sensitive. Only the first choice is read. Empty, null or non-string content gives
    // nothing, as does any malformed JSON.
    const std::vector<Case> cases = {
        {R"(data: {"choices":[{"delta":{"content":"Hel"}}]})", "Hel"},
        {R"(data:{"choices":[{"delta":{"content":"lo"}}]})", "lo"},
        {"\t  data: \t{\"choices\":[{\"delta\":{\"content\":\" x \"}}]}  ", " x "},
        {QString::fromUtf8("data:\u00a0{\"choices\":[{\"delta\":{\"content\":\"nbsp\"}}]}"), "nbsp"},
        {R"(data: {"choices":[{"delta":{"role":"assistant","content":"a"},"finish_reason":null},{"delta":{"content":"b"}}]})", "a"},
        {"data: [DONE]", std::nullopt},
        {"data:[DONE]", std::nullopt},
        {"data: [DONE]  ", std::nullopt},
        {"DATA: {\"choices\":[{\"delta\":{\"content\":\"x\"}}]}", std::nullopt},
        {"event: message", std::nullopt},
        {": keep-alive", std::nullopt},
        {"", std::nullopt},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"\"}}]}", std::nullopt},
        {"data: {\"choices\":[{\"delta\":{\"content\":null}}]}", std::nullopt},
        {"data: {\"choices\":[{\"delta\":{}}]}", std::nullopt},
        {"data: {\"choices\":[{}]}", std::nullopt},
        {"data: {\"choices\":[]}", std::nullopt},
        {"data: {\"choices\":null}", std::nullopt},
        {"data: {\"id\":\"x\"}", std::nullopt},
        {"data: {\"choices\":[{\"delta\":{\"content\":7}}]}", std::nullopt},
        {"data: {\"choices\":[{\"delta\":\"text\"}]}", std::nullopt},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}, 3]}", std::nullopt},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"trunc", std::nullopt},
        {"data: not json", std::nullopt},
        {"data: [1,2]", std::nullopt},
        {"data:", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalModelEngine::delta(c.line), c.piece) << c.line.toStdString();
}

TEST(LocalModelEngine, InvalidUtf8InAPieceBecomesReplacementCharacters)
{
    // The literal is split so that "b" is not read as part of the \xff escape; the result is one
    // invalid byte between "a" and "b".
    const QByteArray line = "data: {\"choices\":[{\"delta\":{\"content\":\"a\xff" "b\"}}]}";
    // The invalid byte becomes U+FFFD, written here as its three UTF-8 bytes.
    EXPECT_EQ(LocalModelEngine::delta(QString::fromUtf8(line)), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
}

TEST(LocalModelEngine, TheBodyCarriesExactlyModelMessagesAndStream)
{
    // The model name keeps its spaces and the empty system message is kept, so nothing is trimmed
    // or dropped.
    const QByteArray body = LocalModelEngine::requestBody(
        " m ", {{"system", ""}, {"user", "hi \"there\""}, {"assistant", "hello"}, {"user", "again"}});
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // The object has exactly these three keys; QJsonObject lists its keys sorted.
    EXPECT_EQ(object.keys(), QStringList({"messages", "model", "stream"}));
    EXPECT_EQ(object.value("model").toString(), " m ");
    EXPECT_EQ(object.value("stream"), QJsonValue(true));
    const QJsonArray messages = object.value("messages").toArray();
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0].toObject(), (QJsonObject{{"role", "system"}, {"content", ""}}));
    EXPECT_EQ(messages[1].toObject(), (QJsonObject{{"role", "user"}, {"content", "hi \"there\""}}));
    EXPECT_EQ(messages[3].toObject().value("content").toString(), "again");
}

TEST(BodyLines, LinesEndAtLfCrLfOrCrWhereverThePiecesBreak)
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
        QList<QByteArray> lines;
    };
    const std::vector<Case> cases = {
        {"lf", {"a\nb\n"}, {"a", "b"}},
        {"crlf", {"a\r\nb\r\n"}, {"a", "b"}},
        {"cr", {"a\rb\r"}, {"a", "b"}},
        {"mixed with blank lines", {"a\n\nb\r\n\r\nc\r\rd"}, {"a", "", "b", "", "c", "", "d"}},
        {"crlf split between pieces", {"a\r", "\nb\r", "\n"}, {"a", "b"}},
        {"cr then a new line", {"a\r", "b\n"}, {"a", "b"}},
        {"a line over three pieces", {"da", "ta: x", "yz\n"}, {"data: xyz"}},
        {"last line without a break", {"a\nlast"}, {"a", "last"}},
        {"empty pieces", {"", "a", "", "\n"}, {"a"}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines;
        BodyLines split([&lines](QByteArrayView line) {
            lines << line.toByteArray();
            return true;
        });
        for (const QByteArray& piece : c.pieces)
            ASSERT_TRUE(split.feed(piece)) << c.name;
        split.finish();
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(BodyLines, ALineLongerThanTheLimitOverflows)
{
    // With a limit of 16 bytes, a 16-byte line fits and a 17-byte one overflows. The line is fed
    // in two pieces, so the limit applies to the joined length.
    for (const qsizetype length : {qsizetype(16), qsizetype(17)}) {
        QList<QByteArray> lines;
        BodyLines split([&lines](QByteArrayView line) {
            lines << line.toByteArray();
            return true;
        }, 16);
        const QByteArray line(length, 'x');
        const bool fed = split.feed(line.left(10)) && split.feed(line.mid(10) + "\nnext\n");
        EXPECT_EQ(fed, length == 16);
        EXPECT_EQ(split.overflowed(), length == 17);
        // After an overflow no line is delivered, not even the "next" that follows it.
        EXPECT_EQ(lines.size(), length == 16 ? 2 : 0);
    }
}

TEST(BodyLines, StopsWhenTheReaderSaysSo)
{
    QList<QByteArray> lines;
    BodyLines split([&lines](QByteArrayView line) {
        lines << line.toByteArray();
        // The reader refuses after the second line; "c" in the same piece is never delivered.
        return lines.size() < 2;
    });
    EXPECT_FALSE(split.feed("a\nb\nc\n"));
    // Once stopped, the splitter stays stopped for later pieces.
    EXPECT_FALSE(split.feed("d\n"));
    EXPECT_EQ(lines, QList<QByteArray>({"a", "b"}));
    // A stop asked for by the reader is not counted as an overflow.
    EXPECT_FALSE(split.overflowed());
}

} // namespace
} // namespace pelko
