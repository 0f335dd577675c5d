/*
 * Checks that FileActivity runs batches of moves, trash operations and tag changes, keeps an undo
 * history of at most twenty entries, and reports messages and progress. The fixture builds a fresh
 * temporary tree and hands the activity a FaultyFileOperations, a FreedesktopTrash and a
 * FakeClock. Tests choose which numbered move calls or tag writes fail, then read the disk or call
 * `files.real` to check where each file ended up. Throughout, the history grows only when an
 * operation finishes completely, and a refused or failed batch leaves the history as it was.
 */
#include "app/Files/FileActivity.h"

#include "core/util/FakeClock.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/fake/FaultyFileOperations.h"
#include "support/AttributeFolder.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

#include <fcntl.h>
#include <sys/stat.h>

namespace pelko {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Members are built in declaration order, so `activity` is declared last to receive `files`,
// `trash` and `clock` after they exist.
class FileActivityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each file's content is its own relative name, so a later `readFile(...) == "c.txt"`
        // proves the original file came back.
        for (const char* name : {"a.txt", "b.txt", "c.txt", "folder/inner.txt"})
            writeFile(dir.file(QString::fromUtf8(name)), QByteArray(name));
        // `dest` starts empty, so no move target exists until a test creates one.
        QDir().mkpath(dir.file("dest"));
    }

    // Only joins the name to the temporary folder; the path need not exist.
    QString at(const char* name) const { return dir.file(QString::fromUtf8(name)); }
    bool has(const char* name) const { return QFileInfo::exists(at(name)); }

    // Pairs are listed a, b, c, so numbered move calls 1 to 3 of a batch follow this order.
    std::vector<FileActivity::Pair> threeMoves() const
    {
        return {{at("a.txt"), at("dest/a.txt")}, {at("b.txt"), at("dest/b.txt")}, {at("c.txt"), at("dest/c.txt")}};
    }

    TempDir dir;
    FaultyFileOperations files;
    FreedesktopTrash trash;
    FakeClock clock;
    FileActivity activity{files, trash, clock};
};

TEST_F(FileActivityTest, MovesAreCheckedBeforeAnythingIsTouched)
{
    // Occupies a destination for the "taken destination" case.
    writeFile(at("dest/taken.txt"), "other");
    struct Case {
        const char* what;
        std::vector<FileActivity::Pair> pairs;
        QString error;
    };
    // "dest/./x.txt" and "dest/x.txt" are expected to count as the same target, so the comparison
    // is on cleaned paths, not raw strings.
    const Case cases[] = {
        {"two items onto one name", {{at("a.txt"), at("dest/x.txt")}, {at("b.txt"), at("dest/./x.txt")}},
         "Two selected files would have the same name. Choose another destination or rename them first."},
        {"a missing source", {{at("gone.txt"), at("dest/gone.txt")}}, "gone.txt is no longer available."},
        {"a taken destination", {{at("a.txt"), at("dest/taken.txt")}}, "taken.txt already exists. Nothing was replaced."},
        {"a folder into itself", {{at("folder"), at("folder/sub")}}, "A folder cannot be moved into itself."},
        {"a folder and its contents", {{at("folder"), at("dest/folder")}, {at("folder/inner.txt"), at("dest/inner.txt")}},
         "Select the parent folder or its contents, rather than both."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `move` returns an optional message, and `std::nullopt` means success.
        EXPECT_EQ(activity.move(c.pairs, "Move"), c.error);
        // `files.moves` is never reset inside the loop, so zero after every case shows that no
        // case reached a single move call.
        EXPECT_EQ(files.moves, 0);
        EXPECT_TRUE(activity.history().empty());
    }
    // A name that only shares a prefix with a folder is no child of it.
    writeFile(at("folderish.txt"), "x");
    EXPECT_EQ(activity.move({{at("folder"), at("dest/folder")}, {at("folderish.txt"), at("dest/folderish.txt")}}, "Move"),
              std::nullopt);
}

TEST_F(FileActivityTest, MoveToTheSamePlaceDoesNothing)
{
    // "./a.txt" cleans to a.txt itself, so the pair is dropped and neither history nor the initial
    // message changes.
    EXPECT_EQ(activity.move({{at("a.txt"), at("./a.txt")}}, "Rename"), std::nullopt);
    EXPECT_TRUE(activity.history().empty());
    EXPECT_EQ(activity.message(), "No file operations yet.");
}

// Undo compares each moved file with a stamp (content, size, modification time) taken at move time
// and refuses if any differs.
TEST_F(FileActivityTest, MoveAndUndoWithStampChecks)
{
    ASSERT_EQ(activity.move(threeMoves(), "Move 3 items"), std::nullopt);
    EXPECT_TRUE(has("dest/a.txt") && has("dest/b.txt") && has("dest/c.txt"));
    EXPECT_EQ(activity.message(), "Move 3 items · Undo available");
    QString error;
    // The stamp is read through `files.real` right after the move, so its modification time can be
    // put back by hand below.
    const std::optional<FileStamp> recorded = files.real.stamp(at("dest/b.txt"), &error);
    ASSERT_TRUE(recorded);

    writeFile(at("dest/b.txt"), "edited afterwards");
    // The entry stays in history and dest/a.txt is still there, so the refusal happens before
    // anything is moved back.
    EXPECT_EQ(activity.undo(), "A moved file changed afterward. Undo stopped; your files were left in place.");
    EXPECT_EQ(activity.history().size(), 1u);
    EXPECT_TRUE(has("dest/a.txt"));

    // Back in its recorded state (content, size and modification time), the same undo goes on,
    // and now stops at the former name that another item took meanwhile.
    writeFile(at("dest/b.txt"), "b.txt");
    // The first timespec is the access time, left untouched by UTIME_OMIT; the second splits the
    // recorded nanoseconds, e.g. 5'000'000'007 gives 5 s and 7 ns.
    const timespec times[2] = {{0, UTIME_OMIT},
                               {time_t(*recorded->modifiedNanoseconds / 1'000'000'000),
                                long(*recorded->modifiedNanoseconds % 1'000'000'000)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(at("dest/b.txt")).constData(), times, 0), 0);
    writeFile(at("c.txt"), "new item at the old place");
    EXPECT_EQ(activity.undo(), "c.txt already exists. Nothing was replaced.");
    ASSERT_TRUE(QFile::remove(at("c.txt")));
    // This third try succeeds, which shows that both refused tries left every file at its
    // destination.
    EXPECT_EQ(activity.undo(), std::nullopt);
    // "c.txt" content proves the original came back, not the intruder that was removed.
    EXPECT_EQ(readFile(at("c.txt")), "c.txt");
}

// After a full undo the entry is gone and the message names the undone title.
TEST_F(FileActivityTest, UndoPutsMovedFilesBack)
{
    ASSERT_EQ(activity.move(threeMoves(), "Move 3 items"), std::nullopt);
    EXPECT_EQ(activity.undo(), std::nullopt);
    EXPECT_TRUE(has("a.txt") && has("b.txt") && has("c.txt"));
    EXPECT_FALSE(has("dest/a.txt"));
    EXPECT_EQ(activity.message(), "Undid: Move 3 items");
    EXPECT_TRUE(activity.history().empty());
    EXPECT_EQ(activity.undo(), std::nullopt); // an empty history does nothing
}

// A batch is all or nothing: on a failed move the finished moves are undone in reverse order.
TEST_F(FileActivityTest, AFailurePartWayRollsBackWithoutLosingAFile)
{
    struct Case {
        const char* what;
        std::set<int> failing; // move calls that fail: 1-3 forward, 4-5 the rollback of the 2nd and 1st
        std::optional<QString> error;
        std::vector<const char*> expectedPlaces;
    };
    // When the rollback itself fails, this prefix is followed by the paths of the files that were
    // left behind.
    const QString remain = "The operation failed and some files remain at: ";
    const Case cases[] = {
        {"third fails, rollback works", {3}, QStringLiteral("injected failure of move 3"), {"a.txt", "b.txt", "c.txt"}},
        {"third fails, the rollback of the second fails", {3, 4}, remain + "", {"a.txt", "dest/b.txt", "c.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting the counter restarts call numbering at 1, so the `failing` numbers refer to
        // this batch alone.
        files.moves = 0;
        files.failingMoves = c.failing;
        const FileActivity::Error error = activity.move(threeMoves(), "Move 3 items");
        ASSERT_TRUE(error.has_value());
        // With {3} the rollback succeeds and the injected error is returned as is; with {3, 4} the
        // rollback of b fails, so the message names dest/b.txt.
        const QString expected = c.failing.size() == 1 ? *c.error : remain + at("dest/b.txt");
        EXPECT_EQ(*error, expected);
        for (const char* place : c.expectedPlaces)
            EXPECT_TRUE(has(place)) << place;
        // c.txt never left its place, because move 3 failed.
        EXPECT_EQ(readFile(at("c.txt")), "c.txt");
        EXPECT_TRUE(activity.history().empty());
        // Put the tree back for the next case.
        files.failingMoves.clear();
        if (has("dest/b.txt")) {
            // Restores the tree through `files.real`, which bypasses the injected failures and is
            // not recorded by the activity.
            ASSERT_EQ(files.real.move(at("dest/b.txt"), at("b.txt")), std::nullopt);
        }
    }
}

TEST_F(FileActivityTest, AnUndoThatFailsPartWayIsRolledForwardAgain)
{
    ASSERT_EQ(activity.move(threeMoves(), "Move 3 items"), std::nullopt);
    files.moves = 0;
    files.failingMoves = {3, 4}; // the third move back fails, and so does re-doing the second
    const FileActivity::Error error = activity.undo();
    // Move 3 fails and re-doing b fails too, so b stays back at its former name, and that is the
    // path the message reports.
    EXPECT_EQ(error, "Undo was interrupted. Check files at: " + at("b.txt"));
    EXPECT_TRUE(has("dest/a.txt") && has("b.txt") && has("dest/c.txt"));
    // An undo that did not finish keeps its entry.
    EXPECT_EQ(activity.history().size(), 1u);
}

TEST_F(FileActivityTest, TrashAndUndoRemoveTheTrashRecord)
{
    // "./a.txt" collapses onto a.txt, so only two items reach the trash, as the count below
    // confirms.
    ASSERT_EQ(activity.trash({at("b.txt"), at("a.txt"), at("./a.txt")}, "Move 2 items to Trash"), std::nullopt);
    EXPECT_FALSE(has("a.txt") || has("b.txt"));
    const std::vector<TrashedItem> trashed = trash.items();
    ASSERT_EQ(trashed.size(), 2u);
    // Undo puts both items back and removes each trash info file and trashed copy, leaving the
    // trash list empty.
    EXPECT_EQ(activity.undo(), std::nullopt);
    EXPECT_TRUE(has("a.txt") && has("b.txt"));
    for (const TrashedItem& item : trashed) {
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(item.infoPath)));
        EXPECT_FALSE(QFileInfo::exists(item.trashedPathText()));
    }
    EXPECT_TRUE(trash.items().empty());

    // A missing item is refused with the same wording that `move` uses.
    EXPECT_EQ(activity.trash({at("gone.txt")}, "Trash"), "gone.txt is no longer available.");
}

TEST_F(FileActivityTest, TrashUndoRefusesAChangedItem)
{
    ASSERT_EQ(activity.trash({at("a.txt")}, "Trash a"), std::nullopt);
    // Changing the trashed copy makes undo refuse, and a.txt stays in the trash.
    writeFile(trash.items().at(0).trashedPathText(), "changed in the trash");
    EXPECT_EQ(activity.undo(), "An item in the Trash changed afterward. Undo stopped; nothing was moved.");
    EXPECT_FALSE(has("a.txt"));
}

TEST_F(FileActivityTest, TagsReplaceAndUndo)
{
    // Tags are user attributes, which the temporary folder's file system may not keep.
    test::AttributeFolder attributes;
    PELKO_REQUIRE(attributes.problem.isEmpty(), attributes.problem);
    const auto file = [&](const char* name) { return attributes.path + u'/' + QString::fromUtf8(name); };
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeFile(file(name), QByteArray(name));
    QString error;
    // A prior tag makes the undo prove that it restores the old list instead of clearing it.
    ASSERT_EQ(files.real.setTags(file("a.txt"), {"old"}), std::nullopt);
    ASSERT_EQ(activity.tags({file("a.txt"), file("b.txt")}, {"work", "urgent"}), std::nullopt);
    EXPECT_EQ(files.real.tags(file("b.txt"), &error), (QStringList{"work", "urgent"}));
    // The title comes from the activity and counts the items, not the caller's words.
    EXPECT_EQ(activity.history().back().title, "Tagged 2 item(s)");

    // Editing the content keeps the undo; reordering the tags does too.
    writeFile(file("a.txt"), "edited");
    // Reordering keeps the same set of tags, so the undo is still allowed.
    ASSERT_EQ(files.real.setTags(file("a.txt"), {"urgent", "work"}), std::nullopt);
    EXPECT_EQ(activity.undo(), std::nullopt);
    EXPECT_EQ(files.real.tags(file("a.txt"), &error), QStringList{"old"});
    // b had no tags before, so undo writes back an empty list.
    EXPECT_EQ(files.real.tags(file("b.txt"), &error), QStringList{});

    ASSERT_EQ(activity.tags({file("a.txt")}, {"x"}), std::nullopt);
    // An added tag makes the set differ from the recorded one, so undo is refused.
    ASSERT_EQ(files.real.setTags(file("a.txt"), {"x", "y"}), std::nullopt);
    EXPECT_EQ(activity.undo(), "A file or its tags changed afterward. Undo stopped.");

    // b's write fails and c ends with no tags, so a failed tag batch leaves no partial change.
    files.failingTagWrites = {file("b.txt")};
    EXPECT_EQ(activity.tags({file("c.txt"), file("b.txt")}, {"z"}), "injected failure of a tag write");
    EXPECT_EQ(files.real.tags(file("c.txt"), &error), QStringList{});
}

TEST_F(FileActivityTest, HistoryKeepsTheNewestTwentyAndRowsShowThem)
{
    // 21 moves overflow the cap of 20, so the oldest, n0, drops out and n1 becomes the front.
    for (int i = 0; i < 21; ++i) {
        const QString name = QStringLiteral("n%1.txt").arg(i);
        writeFile(dir.file(name), "x");
        ASSERT_EQ(activity.move({{dir.file(name), dir.file("dest/" + name)}}, "Move " + name), std::nullopt);
    }
    EXPECT_EQ(activity.history().size(), 20u);
    EXPECT_EQ(activity.history().front().title, "Move n1.txt");
    // Row 1 offers the newest undo; row 2 counts the entries and lists the five newest titles,
    // newest first.
    const std::vector<ConnectionRow> rows = activity.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].title, "Undo Move n20.txt");
    EXPECT_EQ(rows[2].title, "20 reversible changes this session");
    EXPECT_EQ(rows[2].detail, "Move n20.txt · Move n19.txt · Move n18.txt · Move n17.txt · Move n16.txt");
}

TEST_F(FileActivityTest, OneBatchAtATime)
{
    // The starter stores the Done callback so the test can end the batch later.
    FileActivity::Done finish;
    ASSERT_EQ(activity.run("Compress", 3, [&](FileActivity::Done done) { finish = done; }), std::nullopt);
    activity.step();
    activity.step();
    // 2 of 3 is 66.67 %, shown as 66, so the percentage is cut off rather than rounded.
    EXPECT_EQ(activity.progressLabel(), "2 of 3 · 66%");
    EXPECT_EQ(activity.run("Other", 1, [](FileActivity::Done) {}), "A file operation is already running.");
    EXPECT_EQ(activity.completed(), 2);
    // Finishing with an error ends the batch: running clears, total resets to 0, the message joins
    // title and error, and the progress label disappears.
    finish(QStringLiteral("disk full"));
    EXPECT_FALSE(activity.running());
    EXPECT_EQ(activity.total(), 0);
    EXPECT_EQ(activity.message(), "Compress · disk full");
    EXPECT_EQ(activity.progressLabel(), std::nullopt);
}

} // namespace
} // namespace pelko
