/*
 * Tests the file naming and moving rules. SafeFileOperations::destination turns a typed name into
 * a sibling path, move renames through a FileOperations object and never replaces another item,
 * and isSameFile compares the items on disk. OutputFile picks free names and publishes a temporary
 * file under one. FaultyFiles counts moves, runs a hook just before each one to stage a race, and
 * can make moves fail. CaseBlindFiles fakes a file system that ignores letter case.
 */
#include "app/Files/OutputFile.h"
#include "app/Files/SafeFileOperations.h"

#include "TransformFixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelko {
namespace {

using test::entries;
using test::FaultyFiles;
using test::readFile;
using test::TempDir;
using test::writeFile;

// The exact messages shown to the user for a refused name and for a name already taken.
const QString kBadName = QStringLiteral("Use a filename without slashes, colons, or null characters.");
const QString kTaken = QStringLiteral("An item with that name already exists. Nothing was replaced.");

// Accepted names are kept as typed, with spaces, a leading dash, a line break or three dots.
// Empty, ".", "..", and any name with a slash, colon or NUL is refused with kBadName.
TEST(SafeFileOperations, DestinationKeepsTheNameExactlyOrRefusesIt)
{
    struct Case {
        QString name;
        std::optional<QString> expected; // none: refused
    };
    const std::vector<Case> cases = {
        {QStringLiteral(" "), QStringLiteral("/data/ ")},
        {QStringLiteral(" padded .txt "), QStringLiteral("/data/ padded .txt ")},
        {QStringLiteral("-rf"), QStringLiteral("/data/-rf")},
        {QStringLiteral("line\nbreak"), QStringLiteral("/data/line\nbreak")},
        {QStringLiteral("noextension"), QStringLiteral("/data/noextension")},
        {QStringLiteral("..."), QStringLiteral("/data/...")},
        {QString(), std::nullopt},
        {QStringLiteral("."), std::nullopt},
        {QStringLiteral(".."), std::nullopt},
        {QStringLiteral("a/b"), std::nullopt},
        {QStringLiteral("a:b"), std::nullopt},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The result is a sibling of /data/old.txt, so every accepted name lands in /data.
        const PathOrError result = SafeFileOperations::destination(QStringLiteral("/data/old.txt"), c.name);
        if (c.expected) {
            EXPECT_TRUE(result.ok());
            EXPECT_EQ(result.path, *c.expected);
        } else {
            EXPECT_EQ(result.error, kBadName);
        }
    }
    // The parent of "/top" is the root, so the result is "/new" with no doubled slash.
    EXPECT_EQ(SafeFileOperations::destination(QStringLiteral("/top"), QStringLiteral("new")).path, QStringLiteral("/new"));
    // "sub/.." is folded in the path text: the parent of /data/sub/../f is /data, giving /data/g.
    EXPECT_EQ(SafeFileOperations::destination(QStringLiteral("/data/sub/../f"), QStringLiteral("g")).path, QStringLiteral("/data/g"));
}

TEST(SafeFileOperations, MoveNeverReplacesAnotherItem)
{
    TempDir dir;
    writeFile(dir.file("a.txt"), "first");
    writeFile(dir.file("b.txt"), "second");
    FaultyFiles files;

    // The taken name is found before any move is tried, so files.moves stays 0 and both files keep
    // their contents.
    EXPECT_EQ(SafeFileOperations::move(files, dir.file("a.txt"), dir.file("b.txt")), kTaken);
    EXPECT_EQ(readFile(dir.file("a.txt")), "first");
    EXPECT_EQ(readFile(dir.file("b.txt")), "second");
    EXPECT_EQ(files.moves, 0);

    // Onto its own path, also written another way: nothing happens on disk.
    EXPECT_EQ(SafeFileOperations::move(files, dir.file("a.txt"), dir.path() + QStringLiteral("/./sub/../a.txt")), std::nullopt);
    // The two spellings name the same item, so no move is made and no error is returned.
    EXPECT_EQ(files.moves, 0);

    // A real rename to a name with spaces and quotes carries the contents across and removes the
    // old name.
    EXPECT_EQ(SafeFileOperations::move(files, dir.file("a.txt"), dir.file("c d 'e'.txt")), std::nullopt);
    EXPECT_EQ(readFile(dir.file("c d 'e'.txt")), "first");
    EXPECT_FALSE(QFileInfo::exists(dir.file("a.txt")));
}

TEST(SafeFileOperations, ANameTakenDuringTheMoveIsReportedAndKept)
{
    TempDir dir;
    writeFile(dir.file("a.txt"), "mine");
    FaultyFiles files;
    // The hook fills the target just after the free-name check and just before the rename.
    files.beforeMove = [&](const QString&, const QString& to) { writeFile(to, "intruder"); };

    // The rename itself must not replace the new item: it reports kTaken and keeps both files as
    // they are.
    EXPECT_EQ(SafeFileOperations::move(files, dir.file("a.txt"), dir.file("b.txt")), kTaken);
    EXPECT_EQ(readFile(dir.file("a.txt")), "mine");
    EXPECT_EQ(readFile(dir.file("b.txt")), "intruder");
}

TEST(SafeFileOperations, AVanishedSourceGivesTheSystemsMessage)
{
    TempDir dir;
    writeFile(dir.file("a.txt"), "x");
    FaultyFiles files;
    // Removing the source just before the rename makes the system's rename fail.
    files.beforeMove = [](const QString& from, const QString&) { QFile::remove(from); };

    const std::optional<QString> failed = SafeFileOperations::move(files, dir.file("a.txt"), dir.file("b.txt"));
    ASSERT_TRUE(failed);
    // The error must be the system's own text, not the taken-name message, and the folder ends up
    // empty.
    EXPECT_NE(*failed, kTaken);
    EXPECT_FALSE(failed->isEmpty());
    EXPECT_EQ(entries(dir.path()), QStringList());
}

// A file system that ignores case reports the new spelling as the same file as the old one.
class CaseBlindFiles final : public FileOperations {
public:
    // Each move as "from -> to", so a test can see that exactly one rename happened.
    QStringList moved;
    // Every path looks present, so a move goes ahead only when isSameFile says both names are one
    // item.
    bool exists(const QString&) override { return true; }
    bool isSameFile(const QString& a, const QString& b) override { return a.compare(b, Qt::CaseInsensitive) == 0; }
    std::optional<QString> move(const QString& from, const QString& to) override
    {
        moved << from + QStringLiteral(" -> ") + to;
        return std::nullopt;
    }
    std::optional<FileStamp> stamp(const QString&, QString*) override { return std::nullopt; }
    std::optional<QStringList> tags(const QString&, QString*) override { return QStringList(); }
    std::optional<QString> setTags(const QString&, const QStringList&) override { return std::nullopt; }
};

// "report.txt" and "Report.txt" are one file here, so the taken target is not a clash and the
// rename still happens.
TEST(SafeFileOperations, ALetterCaseRenameGoesThroughWhereTheNamesAreOneFile)
{
    CaseBlindFiles files;
    EXPECT_EQ(SafeFileOperations::move(files, QStringLiteral("/v/report.txt"), QStringLiteral("/v/Report.txt")), std::nullopt);
    EXPECT_EQ(files.moved, QStringList{QStringLiteral("/v/report.txt -> /v/Report.txt")});
}

TEST(SafeFileOperations, SameFileIsTheItemOnDiskNotThePath)
{
    TempDir dir;
    writeFile(dir.file("a.txt"), "x");
    writeFile(dir.file("copy.txt"), "x");
    // A hard link shares the item on disk under a second name.
    ASSERT_EQ(::link(QFile::encodeName(dir.file("a.txt")).constData(), QFile::encodeName(dir.file("hard.txt")).constData()), 0);
    FaultyFiles files;
    EXPECT_TRUE(SafeFileOperations::isSameFile(files, dir.file("a.txt"), dir.file("hard.txt")));
    // A copy with equal bytes is a different item.
    EXPECT_FALSE(SafeFileOperations::isSameFile(files, dir.file("a.txt"), dir.file("copy.txt")));
    EXPECT_FALSE(SafeFileOperations::isSameFile(files, dir.file("a.txt"), dir.file("missing.txt")));
    // A missing path is never the same file, not even as itself.
    EXPECT_FALSE(SafeFileOperations::isSameFile(files, dir.file("missing.txt"), dir.file("missing.txt")));
}

// freeName swaps only the last extension (archive.tar.gz becomes archive.tar.png) and appends one
// to ".hidden", which has none. Counting puts "-2", "-3" before the extension, and the case of the
// source's extension does not matter.
TEST(OutputFile, FreeNameCountsUpBeforeTheExtension)
{
    struct Case {
        QString source;
        QString extension;
        QStringList existing;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("a.png"), QStringLiteral("jpg"), {}, QStringLiteral("a.jpg")},
        {QStringLiteral("a.png"), QStringLiteral("jpg"), {QStringLiteral("a.jpg"), QStringLiteral("a-2.jpg")}, QStringLiteral("a-3.jpg")},
        {QStringLiteral("a.png"), QStringLiteral("png"), {QStringLiteral("a.png")}, QStringLiteral("a-2.png")},
        {QStringLiteral("Merged.pdf"), QStringLiteral("pdf"), {QStringLiteral("Merged.pdf")}, QStringLiteral("Merged-2.pdf")},
        {QStringLiteral("archive.tar.gz"), QStringLiteral("png"), {}, QStringLiteral("archive.tar.png")},
        {QStringLiteral(".hidden"), QStringLiteral("png"), {}, QStringLiteral(".hidden.png")},
        {QStringLiteral("-x y.PNG"), QStringLiteral("jpg"), {QStringLiteral("-x y.jpg")}, QStringLiteral("-x y-2.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        TempDir dir;
        for (const QString& name : c.existing)
            writeFile(dir.file(name), "taken");
        EXPECT_EQ(OutputFile::freeName(dir.file(c.source), c.extension), dir.file(c.expected));
    }

    // A dangling link holds its name too.
    TempDir dir;
    // The link points nowhere, yet its name is taken, so the count moves on to a-2.jpg.
    ASSERT_EQ(::symlink("/nonexistent", QFile::encodeName(dir.file("a.jpg")).constData()), 0);
    EXPECT_EQ(OutputFile::freeName(dir.file("a.png"), QStringLiteral("jpg")), dir.file("a-2.jpg"));
}

TEST(OutputFile, PublishTakesTheNextNameWhenOneAppearsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    FaultyFiles files;
    // Only the first move meets an intruder, so the retry under the next name can succeed.
    int intrusions = 0;
    files.beforeMove = [&](const QString&, const QString& to) {
        if (intrusions++ == 0)
            writeFile(to, "intruder");
    };
    {
        // The OutputFile makes a temporary file in the folder, and the test fills it through
        // path().
        OutputFile output(dir.path());
        ASSERT_TRUE(output.isOpen());
        writeFile(output.path(), "content");
        const PathOrError published = output.publish(files, dir.file("out.txt"), QStringLiteral("txt"));
        // The first target was taken during the move, so publish goes on to out-2.txt and leaves
        // the intruder's out.txt alone.
        EXPECT_EQ(published.path, dir.file("out-2.txt"));
    }
    EXPECT_EQ(readFile(dir.file("out.txt")), "intruder");
    EXPECT_EQ(readFile(dir.file("out-2.txt")), "content");
    // Once output goes out of scope, only the two named files remain: no temporary file is left.
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("out-2.txt"), QStringLiteral("out.txt")}));
}

TEST(OutputFile, AFailedPublishRemovesTheTemporaryFile)
{
    TempDir dir;
    FaultyFiles files;
    // Every move returns this text, which publish must pass on as its error.
    files.failMoves = QStringLiteral("injected failure");
    {
        OutputFile output(dir.path());
        writeFile(output.path(), "content");
        EXPECT_EQ(output.publish(files, dir.file("out.txt"), QStringLiteral("txt")).error, QStringLiteral("injected failure"));
    }
    // After a failed publish and the end of the scope, the folder is empty, so the temporary file
    // is gone.
    EXPECT_EQ(entries(dir.path()), QStringList());
}

} // namespace
} // namespace pelko
