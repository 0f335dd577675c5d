#include "core/snippets/SnippetStore.h"

#include "core/snippets/SnippetFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace pelko {
namespace {

QStringList namesOf(const SnippetStore& store)
{
    QStringList names;
    for (const Snippet& snippet : store.snippets())
        names << snippet.name;
    return names;
}

// Sets the file's modification time to the second and nanosecond given.
void setModified(const QString& path, qint64 seconds, long nanoseconds)
{
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(SnippetStore, FollowsTheFileAsItComesAndGoes)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("snippets.md"));
    SnippetStore store(path);
    EXPECT_TRUE(store.snippets().empty());
    EXPECT_FALSE(store.lastModified());

    // Absent: an empty list and no time; asking again changes nothing.
    store.reload();
    EXPECT_TRUE(store.snippets().empty());
    EXPECT_FALSE(store.lastModified());

    // Present: read, with the file's time to the nanosecond.
    test::writeFile(path, "## A\na\n");
    setModified(path, 1'800'000'000, 100);
    store.reloadIfChanged();
    EXPECT_EQ(namesOf(store), QStringList{"A"});
    EXPECT_EQ(store.lastModified(), std::optional<qint64>(1'800'000'000'000'000'100));

    // A rewrite within the same second still counts.
    test::writeFile(path, "## B\nb\n");
    setModified(path, 1'800'000'000, 100);
    store.reloadIfChanged();
    EXPECT_EQ(namesOf(store), QStringList{"A"}) << "an unchanged time is not read again";
    setModified(path, 1'800'000'000, 101);
    store.reloadIfChanged();
    EXPECT_EQ(namesOf(store), QStringList{"B"});

    // Deleted while running: the next check empties the list, later checks do nothing.
    ASSERT_TRUE(QFile::remove(path));
    store.reloadIfChanged();
    EXPECT_TRUE(store.snippets().empty());
    EXPECT_FALSE(store.lastModified());
    store.reloadIfChanged();
    EXPECT_TRUE(store.snippets().empty());

    // Back again, even with the time it had before it went.
    test::writeFile(path, "## C\nc\n");
    setModified(path, 1'800'000'000, 101);
    store.reloadIfChanged();
    EXPECT_EQ(namesOf(store), QStringList{"C"});
}

TEST(SnippetStore, ReadsWhatItCanAndRewritesNothing)
{
    struct Case {
        const char* what;
        QByteArray contents;
        QStringList names;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), {}},
        {"invalid UTF-8", QByteArray("## A\na\n## B\n\xff\xfe broken\n"), {}},
        {"Latin-1", QByteArray("## Gr\xfc\xdf" "e\nx\n"), {}},
        {"byte-order mark", QByteArray("\xEF\xBB\xBF## First\nx\n## Second\ny"), {"First", "Second"}},
        {"CRLF line ends", QByteArray("intro\r\n## One\r\nkeyword: ;1\r\nbody\r\n"), {"One"}},
    };
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("snippets.md"));
    for (const Case& c : cases) {
        test::writeFile(path, c.contents);
        SnippetStore store(path);
        store.reload();
        EXPECT_EQ(namesOf(store), c.names) << c.what;
        EXPECT_TRUE(store.lastModified()) << c.what;
        EXPECT_FALSE(store.createDefaultIfMissing()) << c.what;
        EXPECT_EQ(test::readFile(path), c.contents) << c.what;
    }
}

TEST(SnippetStore, WritesTheStarterFileOnlyWhereNoneIs)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("snippets.md"));
    SnippetStore store(path);
    ASSERT_TRUE(store.createDefaultIfMissing());
    EXPECT_EQ(test::readFile(path), SnippetFile::defaultContents().toUtf8());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"snippets.md"})
        << "no temporary file is left behind";
    store.reload();
    EXPECT_EQ(namesOf(store), (QStringList{"Shrug", "Today", "Reply"}));

    // Once there, it is the user's: never written again.
    test::writeFile(path, "## Mine\nx\n");
    EXPECT_FALSE(store.createDefaultIfMissing());
    EXPECT_EQ(test::readFile(path), QByteArray("## Mine\nx\n"));

    // A dangling symbolic link is something at the path too.
    const QString link = dir.file(QStringLiteral("linked.md"));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("nowhere.md")), link));
    EXPECT_FALSE(SnippetStore(link).createDefaultIfMissing());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("nowhere.md"))));

    // A missing folder: nothing is written, and nothing is reported as written.
    EXPECT_FALSE(SnippetStore(dir.file(QStringLiteral("missing/snippets.md"))).createDefaultIfMissing());
}

TEST(SnippetStore, ANamedPipeAtThePathReadsAsNoFile)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("snippets.md"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    SnippetStore store(path);
    store.reload(); // must not wait for a writer
    EXPECT_TRUE(store.snippets().empty());
}

} // namespace
} // namespace pelko
