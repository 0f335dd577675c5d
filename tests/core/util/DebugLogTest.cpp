/*
 * Tests the debug log writer. DebugLog::setPath picks the file, and each DebugLog::write appends
 * one line that starts with a UTC time stamp. A write whose target cannot be opened leaves the
 * file system as it found it, and lines written from many threads arrive whole. The fixture puts
 * the path back to an empty value after every case, so no later case writes into this case's
 * temporary folder. linesOf reads a log back and checks that every line ends with a line feed, the
 * last one included.
 */
#include "core/util/DebugLog.h"

#include "support/FilePermissions.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace pelko {
namespace {

class DebugLogTest : public ::testing::Test {
protected:
    void TearDown() override { DebugLog::setPath({}); }
    test::TempDir dir;
};

QStringList linesOf(const QString& path)
{
    QStringList lines = QString::fromUtf8(test::readFile(path)).split(QLatin1Char('\n'));
    // Splitting on '\n' leaves an empty string after a final line feed. Taking that string off
    // checks the terminator and keeps only real lines, so "a\nb\n" gives {a, b}.
    EXPECT_EQ(lines.takeLast(), QString()) << "the last line ends with a line feed";
    return lines;
}

} // namespace

TEST_F(DebugLogTest, FirstLineCreatesTheFileAndLaterLinesAppendDatedInUtc)
{
    const QString path = dir.file(QStringLiteral("debug.log"));
    DebugLog::setPath(path);
    DebugLog::write(QStringLiteral("first"));
    // The non-ASCII character checks that the line is stored as UTF-8, because linesOf decodes the
    // file as UTF-8.
    DebugLog::write(QStringLiteral("zweite Zeile \u00e4"));

    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 2);
    // The pattern requires a date, a time and a literal +0000 offset. A stamp in local time fails
    // to match, and captured(1) is then empty.
    const QRegularExpression dated(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\+0000 (.*)$"));
    EXPECT_EQ(dated.match(lines[0]).captured(1), QStringLiteral("first"));
    EXPECT_EQ(dated.match(lines[1]).captured(1), QStringLiteral("zweite Zeile \u00e4"));
    // The created file may carry neither the read bit nor the write bit for others.
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions());
}

TEST_F(DebugLogTest, DefaultsToTheApplicationSupportFolderAndNeverCreatesIt)
{
    // With no path set, the default file lies in a pelko folder.
    EXPECT_TRUE(DebugLog::path().endsWith(QStringLiteral("/pelko/debug.log")));

    const QString missing = dir.file(QStringLiteral("no-such-folder/debug.log"));
    DebugLog::setPath(missing);
    DebugLog::write(QStringLiteral("lost"));
    // A write to a path whose parent folder is missing must not create that folder.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("no-such-folder"))));
}

TEST_F(DebugLogTest, AnExistingLogThatCannotBeOpenedIsLeftAsItIs)
{
    // A folder where the log should be cannot be opened for appending, even by root.
    const QString blocked = dir.file(QStringLiteral("debug.log"));
    // A directory stands at the log's path, so an append to it fails whatever the process's rights
    // are.
    ASSERT_TRUE(QDir().mkpath(blocked));
    test::writeFile(blocked + QStringLiteral("/kept"), "old");
    DebugLog::setPath(blocked);
    DebugLog::write(QStringLiteral("dropped"));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_EQ(test::readFile(blocked + QStringLiteral("/kept")), QByteArray("old"));

    // A read-only log keeps its content.
    const QString readOnly = dir.file(QStringLiteral("readonly.log"));
    test::writeFile(readOnly, "earlier line\n");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    DebugLog::setPath(readOnly);
    // The write runs through test::whereFileModesBind, and in every case the earlier content must
    // stay byte for byte.
    test::whereFileModesBind([] { DebugLog::write(QStringLiteral("dropped")); });
    EXPECT_EQ(test::readFile(readOnly), QByteArray("earlier line\n"));
}

TEST_F(DebugLogTest, LinesFromManyThreadsStayWholeAndNoneIsLost)
{
    const QString path = dir.file(QStringLiteral("debug.log"));
    DebugLog::setPath(path);
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each line ends in 40 x characters, so a line torn apart or mixed with another thread's
        // line no longer matches the pattern below.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                DebugLog::write(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(QString(40, QLatin1Char('x'))));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const QRegularExpression line(QStringLiteral("^\\S+ \\S+ \\+0000 thread (\\d) line (\\d+) x{40}$"));
    std::set<std::pair<int, int>> seen;
    for (const QString& text : linesOf(path)) {
        const QRegularExpressionMatch m = line.match(text);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(text);
        seen.emplace(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // The set of (thread, line) pairs must hold 8 × 200 = 1600 entries. A lost line lowers the
    // count, and so does a repeated one, because the set merges it.
    EXPECT_EQ(seen.size(), size_t(kThreads * kLines));
}

} // namespace pelko
