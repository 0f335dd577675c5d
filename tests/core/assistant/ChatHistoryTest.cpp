/*
 * Tests ChatHistory end to end. It covers the title drawn from a conversation's first line, cut by
 * grapheme clusters, and archiving conversations newest first, at most ten, one entry per first
 * message. It also covers removal by id, reading damaged files as empty and then replacing them,
 * the stored date and id format, keeping the decoded list while the file's length and times are
 * unchanged, and owner-only permissions. The History helper gives each test its own file and a
 * fake clock, so dates can be compared exactly.
 */
#include "core/assistant/ChatHistory.h"

#include "core/text/Graphemes.h"
#include "core/util/FakeClock.h"
#include "support/Requirements.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace pelko {
namespace {

using Message = AssistantConversation::Message;
using Role = Message::Role;

// Each message gets a new random id, so equal texts still make distinct messages.
Message user(const QString& text)
{
    return Message{QUuid::createUuid(), Role::user, text};
}

Message assistant(const QString& text)
{
    return Message{QUuid::createUuid(), Role::assistant, text};
}

// A history in its own file in a fresh folder, on a clock the test moves.
struct History {
    QTemporaryDir dir;
    FakeClock clock;
    QString path = dir.filePath("pelko/chat-history.json");
    // Declared after path and clock, which it takes, since members are built in declaration order.
    ChatHistory history{path, clock};

    QStringList titles() const
    {
        QStringList out;
        for (const ChatHistory::Entry& entry : history.all())
            out << entry.title;
        return out;
    }
    // Writes raw bytes over the file to test damaged data; the caller must create the folder
    // first.
    void store(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Returns empty bytes when the file cannot be opened.
    QByteArray stored() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST(ChatHistory, TitleIsTheFirstNonEmptyLineCutToEightyCharacters)
{
    struct Case {
        const char* name;
        QString text;
        QString title;
    };
    const QString hundred(100, u'x');
    const QString accented = QStringLiteral("e\u0301");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Blank lines are skipped, but a line of spaces is not. The cut counts grapheme clusters: 100
    // copies of "e" plus a combining accent become 80 clusters (160 code units), and the family
    // sequence counts as one. U+2028, U+2029, U+0085, a lone CR, VT and FF each end a line, and
    // text made only of breaks gives an empty title.
    const Case cases[] = {
        {"blank first line", "\n\nWhat is 2+2?\nMore", "What is 2+2?"},
        {"spaces only", "   \nSecond", "   "},
        {"100 characters", hundred, QString(80, u'x')},
        {"combining marks", accented.repeated(100), accented.repeated(80)},
        {"emoji sequences", family.repeated(100), family.repeated(80)},
        {"line separator", QStringLiteral("One\u2028Two"), "One"},
        {"paragraph separator", QStringLiteral("\u2029One\u2029Two"), "One"},
        {"next line", QStringLiteral("One\u0085Two"), "One"},
        {"lone carriage return", "\rOne\rTwo", "One"},
        {"vertical tab and form feed", "\v\fOne\fTwo", "One"},
        {"only line breaks", "\n\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatHistory::title(c.text), c.title);
    }
}

// Every character sequence of the Unicode break tests, placed as the 80th character of a first
// line: the title ends exactly after that sequence's first character.
TEST(ChatHistory, TitleCutsWhereTheUnicodeGraphemeTestsBreak)
{
    const QString path = QStringLiteral("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    PELKO_REQUIRE(QFile::exists(path), QStringLiteral("unicode-data is not installed"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Controls break on both sides, so 79 of them are 79 characters whatever follows.
    const QString lead(79, QChar(0x0001));
    int checked = 0;
    int wrong = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Drops anything after "#" and trims the line. What remains is hex code points separated
        // by break marks.
        const QByteArray line = raw.left(raw.indexOf('#')).trimmed();
        if (line.isEmpty())
            continue;
        // Holds one grapheme per entry; a break mark starts a new one unless the current one is
        // still empty.
        QStringList characters{QString()};
        bool skip = false;
        for (const QByteArray& token : line.split(' ')) {
            if (token.isEmpty())
                continue;
            if (token == "\xC3\xB7") { // ÷: a break
                if (!characters.back().isEmpty())
                    characters << QString();
                continue;
            }
            if (token == "\xC3\x97") // ×: no break
                continue;
            // Anything that is not a mark is a code point in hex.
            const char32_t code = token.toUInt(nullptr, 16);
            // Line breaks end the first line before the cut. Qt 6.4's tables break before the
            // spacing mark U+0903 where this file does not; the titles follow Qt.
            skip = skip || (code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029
                   || code == 0x0903;
            characters.back() += QString::fromUcs4(&code, 1);
        }
        // Samples containing a line break, or the spacing mark, are not checked.
        if (skip)
            continue;
        // The expected title is the 79 controls plus only the sample's first grapheme, since
        // exactly 80 clusters fit.
        const QString sample = characters.join(QString());
        ++checked;
        // Every wrong cut is counted, but only the first ten are printed.
        if (ChatHistory::title(lead + sample) != lead + characters.front() && ++wrong <= 10)
            ADD_FAILURE() << "cut inside " << line.toStdString();
    }
    // Guards against a file that parsed into too few samples to be a real check.
    EXPECT_GT(checked, 400);
    EXPECT_EQ(wrong, 0);
}

TEST(ChatHistory, ArchivesTheNonBlankMessagesNewestFirst)
{
    History h;
    // A conversation with no user message is not archived, and no file is written.
    h.history.archive({assistant("Only the assistant")});
    EXPECT_TRUE(h.history.all().empty());
    EXPECT_FALSE(QFile::exists(h.path));

    // Blank messages of either role are dropped, so two of the four remain. The title comes from
    // the first non-blank user message.
    h.history.archive({user("   "), user("First question"), assistant(" \n "), assistant("Answer")});
    ASSERT_EQ(h.history.all().size(), 1u);
    const ChatHistory::Entry& entry = h.history.all().front();
    EXPECT_EQ(entry.title, "First question");
    EXPECT_EQ(entry.date, h.clock.now());
    ASSERT_EQ(entry.messages.size(), 2u);
    EXPECT_EQ(entry.messages[1].text, "Answer");

    // The eleventh archive drops the oldest.
    for (int i = 2; i <= 11; ++i) {
        // A second between archives keeps each entry's date distinct.
        h.clock.advance(std::chrono::seconds(1));
        h.history.archive({user(QStringLiteral("Question %1").arg(i))});
    }
    const QStringList titles = h.titles();
    ASSERT_EQ(titles.size(), 10);
    // Newest first: "Question 11" is at the front and "Question 2" at the back, so "First
    // question" was the one dropped.
    EXPECT_EQ(titles.front(), "Question 11");
    EXPECT_EQ(titles.back(), "Question 2");
}

TEST(ChatHistory, OneEntryPerFirstMessageNotPerTitle)
{
    History h;
    const QString starter = QStringLiteral("Summarize this in a few short sentences:");
    h.history.archive({user(starter + "\n\nFirst clipboard"), assistant("One")});
    h.history.archive({user(starter + "\n\nSecond clipboard"), assistant("Two")});
    // Two different first messages keep two entries, even though their titles are equal.
    EXPECT_EQ(h.titles(), QStringList({starter, starter}));

    h.history.archive({user("Same question"), assistant("Old answer")});
    // A repeated first message replaces its earlier entry: three entries remain, and the front one
    // carries the new answer.
    h.history.archive({user("Same question"), assistant("New answer")});
    const std::vector<ChatHistory::Entry>& all = h.history.all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front().title, "Same question");
    EXPECT_EQ(all.front().messages.back().text, "New answer");
}

TEST(ChatHistory, RemoveKeepsTheOthersInTheirOrder)
{
    History h;
    for (const char* question : {"a", "b", "c"})
        h.history.archive({user(question)});
    const QUuid middle = h.history.all()[1].id;
    // Removing an unknown id changes nothing.
    h.history.remove(QUuid::createUuid());
    EXPECT_EQ(h.titles(), QStringList({"c", "b", "a"}));
    h.history.remove(middle);
    EXPECT_EQ(h.titles(), QStringList({"c", "a"}));
}

TEST(ChatHistory, UnreadableDataReadsAsNoChatsAndIsReplaced)
{
    // One well-formed entry's JSON, which several cases build on.
    const QByteArray valid = R"({"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","title":"t","date":1,"messages":[]})";
    struct Case {
        const char* name;
        QByteArray bytes;
        std::size_t entries;
    };
    // Any fault in the data rejects the whole file, including one bad message in an otherwise
    // valid file (here a message without an id). Ids written in lower case are still accepted.
    const Case cases[] = {
        {"garbage", "not json at all", 0},
        {"an object", "{" + valid.mid(1), 0},
        {"no date", R"([{"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","title":"t","messages":[]}])", 0},
        {"a date as text", R"([{"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","title":"t","date":"1","messages":[]}])", 0},
        {"a title as number", R"([{"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5B","title":1,"date":1,"messages":[]}])", 0},
        {"one bad message", "[" + valid + R"(,{"id":"6F1E2A3B-4C5D-4E6F-8A9B-0C1D2E3F4A5C","title":"t","date":1,"messages":[{"role":"user","text":"x"}]}])", 0},
        {"10 MB of garbage", QByteArray(10 * 1024 * 1024, '['), 0},
        {"lower-case ids", R"([{"id":"6f1e2a3b-4c5d-4e6f-8a9b-0c1d2e3f4a5b","title":"t","date":1,"messages":[{"id":"6f1e2a3b-4c5d-4e6f-8a9b-0c1d2e3f4a5c","role":"user","text":"x"}]}])", 1},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        History h;
        QDir().mkpath(QFileInfo(h.path).absolutePath());
        h.store(c.bytes);
        EXPECT_EQ(h.history.all().size(), c.entries);
        // Archiving over unreadable data replaces it with a file that decodes, holding the
        // surviving entries plus the new one.
        h.history.archive({user("Fresh")});
        EXPECT_EQ(h.history.all().size(), c.entries + 1);
        EXPECT_EQ(ChatHistory::decode(h.stored())->size(), c.entries + 1);
    }
}

TEST(ChatHistory, DatesAreSecondsSince2001)
{
    History h;
    // 978307200000 ms is the reference instant the test's name refers to. Adding 86400500 ms puts
    // the clock 86400.5 seconds after it, which must be stored as a plain number.
    h.clock.setNow(QDateTime::fromMSecsSinceEpoch(978307200000 + 86400500, QTimeZone::utc()));
    h.history.archive({user("When")});
    const QJsonArray array = QJsonDocument::fromJson(h.stored()).array();
    ASSERT_EQ(array.size(), 1);
    const QJsonObject object = array.first().toObject();
    EXPECT_DOUBLE_EQ(object.value("date").toDouble(), 86400.5);
    // Ids are written as 36 upper-case hex digits and dashes, without braces.
    EXPECT_TRUE(object.value("id").toString().contains(QRegularExpression("^[0-9A-F-]{36}$")));

    ChatHistory reread(h.path, h.clock);
    ASSERT_EQ(reread.all().size(), 1u);
    // A new reader decodes an equal entry, the half second included.
    EXPECT_EQ(reread.all().front(), h.history.all().front());
    EXPECT_EQ(reread.all().front().date, h.clock.now());
}

TEST(ChatHistory, ServesTheDecodedListUntilTheFileChanges)
{
    History h;
    h.history.archive({user("Kept")});
    ChatHistory reader(h.path, h.clock);
    ASSERT_EQ(reader.all().size(), 1u);

    // The same bytes' length and time in place: the list is not read again.
    struct stat before {};
    // The file's times are saved, to be put back after overwriting.
    ASSERT_EQ(::stat(QFile::encodeName(h.path).constData(), &before), 0);
    // Same length, different bytes: if the file were read again, it would decode as no chats.
    QByteArray garbage(h.stored().size(), ' ');
    {
        QFile file(h.path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(garbage);
    }
    // The saved access and modification times are restored, so only the content differs.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(h.path).constData(), times, 0), 0);
    EXPECT_EQ(reader.all().size(), 1u);

    // Another writer replaced the file: read again.
    h.history.archive({user("Second")});
    // A real archive changes the file, so the reader decodes it again and sees both entries.
    EXPECT_EQ(reader.all().size(), 2u);
}

TEST(ChatHistory, TheFileIsTheUsersOnly)
{
    History h;
    h.history.archive({user("Private")});
    // Qt reports the User flags as well when the current user owns the file, so both pairs are
    // expected; group and others get nothing.
    EXPECT_EQ(QFile::permissions(h.path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser);
}

} // namespace
} // namespace pelko
