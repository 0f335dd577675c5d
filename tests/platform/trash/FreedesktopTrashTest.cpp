/*
 * Exercises FreedesktopTrash against a real temporary directory. TrashFixture lays out a home
 * trash path and a work folder under one TempDir, and gives the trash a FakeClock and a volumeTops
 * callback that reads the fixture's `volumes` list. Each test creates items with raw POSIX calls
 * and moves them with moveToTrash. It then checks the files, the info records and the items()
 * listing, and often undoes the move with restore. The helpers pass encoded byte paths, so names
 * that are not valid in the local encoding reach the trash unchanged. TrashRecord tests parseInfo
 * on text alone, with no files.
 */
#include "platform/linux/FreedesktopTrash.h"

#include "core/util/FakeClock.h"
#include "support/FilePermissions.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelko;
using pelko::test::TempDir;

namespace {

// Converts a QString path to the local 8-bit file name encoding, the form that both the trash and
// the POSIX helpers here take.
QByteArray bytes(const QString& path)
{
    return QFile::encodeName(path);
}

// Uses lstat, so a symbolic link counts as present even when its target is gone; only the path
// itself is tested.
bool exists(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Creates or truncates with mode 0644. The ASSERT_ macros return only from this helper, so a
// failure ends the helper but the calling test body goes on.
void writeBytes(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}

// Returns a sentinel text instead of failing, so a missing file shows up as a mismatched value in
// the caller's expectation.
QByteArray readBytes(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "<unreadable>";
    // Reads at most 64 KiB in one read call, which is enough for every content these tests write;
    // a failed read gives an empty array.
    QByteArray content(1 << 16, Qt::Uninitialized);
    const ssize_t got = ::read(fd, content.data(), size_t(content.size()));
    ::close(fd);
    return content.left(got < 0 ? 0 : got);
}

// Sorts a copy by trashedPath, so two listings compare equal whatever order items() returns them
// in.
std::vector<TrashedItem> byTrashedPath(std::vector<TrashedItem> items)
{
    std::sort(items.begin(), items.end(), [](const TrashedItem& a, const TrashedItem& b) { return a.trashedPath < b.trashedPath; });
    return items;
}

// A home trash in a temporary folder, items in another, and a clock in a fixed zone.
class TrashFixture : public ::testing::Test {
protected:
    // The clock reads a fixed UTC instant but reports in the Berlin zone. Records therefore show
    // local time, one hour ahead of the UTC reading at that instant.
    TrashFixture()
        : clock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), QTimeZone::utc()), QTimeZone("Europe/Berlin"))
    {
        // home is only a path here and nothing creates it; tests check that the trash creates it
        // on a move, and the volume tests check that it stays absent.
        home = bytes(root.path()) + "/data/Trash";
        work = bytes(root.path()) + "/work";
        QDir().mkpath(QFile::decodeName(work));
    }

    FreedesktopTrash::Options options()
    {
        FreedesktopTrash::Options o;
        o.homeTrash = home;
        o.clock = &clock;
        // Captures this, so the callback returns whatever `volumes` holds when the trash calls it,
        // not its value at options() time; the fixture must outlive the trash.
        o.volumeTops = [this] { return volumes; };
        return o;
    }

    // Writes a file below the work folder and returns its full path; any subfolder named in name
    // must already exist.
    QByteArray item(const QByteArray& name, const QByteArray& content = "content")
    {
        const QByteArray path = work + '/' + name;
        writeBytes(path, content);
        return path;
    }

    TempDir root;
    FakeClock clock;
    QByteArray home;
    QByteArray work;
    std::vector<QByteArray> volumes;
};

} // namespace

// Names that a shell or a line-based reader would trip over go to the trash and back unchanged.
TEST_F(TrashFixture, AwkwardNamesGoToTheHomeTrashAndBack)
{
    struct Case {
        QByteArray name;
        QByteArray encoded; // how the record's Path ends
    };
    // The expected tails show the record's percent-encoding. Space, newline, '%', '=', '#', '?',
    // '[' and ']' and the non-ASCII bytes here become %XX in upper-case hex, while '-' and letters
    // stay as they are. Invalid UTF-8 is encoded byte by byte instead of being refused.
    const Case cases[] = {
        {"plain.txt", "/plain.txt"},
        {"with spaces.txt", "/with%20spaces.txt"},
        {"line\nbreak", "/line%0Abreak"},
        {"-rf", "/-rf"},
        {"--", "/--"},
        {"caf\xc3\xa9", "/caf%C3%A9"},
        {"bad\xff\xfe", "/bad%FF%FE"},
        {"100%=ok#?", "/100%25%3Dok%23%3F"},
        {"[Trash Info]", "/%5BTrash%20Info%5D"},
    };
    FreedesktopTrash trash(options());
    for (const Case& c : cases) {
        // The trace shows the name percent-encoded, so newlines and invalid bytes print readably
        // when a case fails.
        SCOPED_TRACE(c.name.toPercentEncoding().constData());
        const QByteArray path = item(c.name, "data of " + c.name);
        const TrashOutcome moved = trash.moveToTrash(path);
        ASSERT_TRUE(moved.ok()) << moved.error.toStdString();
        EXPECT_FALSE(exists(path));
        EXPECT_EQ(moved.item->originalPath, path);
        // The trashed copy keeps the raw name under files/, and its record goes under info/ with
        // .trashinfo appended.
        EXPECT_EQ(moved.item->trashedPath, home + "/files/" + c.name);
        EXPECT_EQ(moved.item->infoPath, home + "/info/" + c.name + ".trashinfo");
        EXPECT_EQ(readBytes(moved.item->trashedPath), "data of " + c.name);

        const QByteArray record = readBytes(moved.item->infoPath);
        EXPECT_TRUE(record.startsWith("[Trash Info]\nPath=/")) << record.constData();
        // Ties the encoded Path to the DeletionDate line that follows it. The clock's UTC
        // 09:26:53, shown in the fixture's zone, is 10:26:53, written with no offset and no
        // fraction.
        EXPECT_TRUE(record.contains(c.encoded + "\nDeletionDate=2026-03-14T10:26:53\n")) << record.constData();
        // Exactly three newlines: the group header, Path and DeletionDate. An encoded newline in
        // the name must not add a fourth line.
        EXPECT_EQ(record.count('\n'), 3);

        // Each case restores its item before the next one starts, so the listing holds only the
        // current item.
        const std::vector<TrashedItem> listed = trash.items();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed.front(), *moved.item);

        // Restore must undo both halves of the move: the data returns to the original path, and
        // both the record and the trashed copy are gone.
        const TrashOutcome back = trash.restore(*moved.item);
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(readBytes(path), "data of " + c.name);
        EXPECT_FALSE(exists(moved.item->infoPath));
        EXPECT_FALSE(exists(moved.item->trashedPath));
        EXPECT_TRUE(trash.items().empty());
    }
}

TEST_F(TrashFixture, FoldersAndLinksMoveAsThemselves)
{
    FreedesktopTrash trash(options());
    const QByteArray folder = work + "/folder";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    writeBytes(folder + "/inner.txt", "inner");
    const QByteArray target = item("target.txt", "target");
    const QByteArray link = work + "/link";
    ASSERT_EQ(::symlink(target.constData(), link.constData()), 0);

    // The trailing slash is deliberate; the recorded original path comes back without it.
    const TrashOutcome movedFolder = trash.moveToTrash(folder + "/");
    ASSERT_TRUE(movedFolder.ok()) << movedFolder.error.toStdString();
    EXPECT_EQ(movedFolder.item->originalPath, folder);
    EXPECT_EQ(readBytes(movedFolder.item->trashedPath + "/inner.txt"), "inner");

    // The link itself is moved, not followed: lstat on the trashed path must still see a symbolic
    // link.
    const TrashOutcome movedLink = trash.moveToTrash(link);
    ASSERT_TRUE(movedLink.ok()) << movedLink.error.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(movedLink.item->trashedPath.constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readBytes(target), "target") << "the link's target stays";
}

// Equal names never replace one another, neither items with records nor leftovers without.
TEST_F(TrashFixture, EqualNamesGetTheirOwnPlace)
{
    FreedesktopTrash trash(options());
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(home + "/files")));
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(home + "/info")));
    // Seeds a stray file with no record and a record with no file, both under numbered names the
    // trash would try next, so each must count as a taken name.
    writeBytes(home + "/files/report.2.pdf", "leftover without a record");
    writeBytes(home + "/info/report.3.pdf.trashinfo", "[Trash Info]\nPath=/elsewhere\n");

    std::vector<TrashedItem> moved;
    // Each of the three folders holds a report.pdf, so all three trashed names collide on the same
    // base name.
    for (const QByteArray folder : {"a", "b", "c"}) {
        ASSERT_EQ(::mkdir((work + '/' + folder).constData(), 0755), 0);
        const TrashOutcome outcome = trash.moveToTrash(item(folder + "/report.pdf", "report " + folder));
        ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
        moved.push_back(*outcome.item);
    }
    // The first keeps its name. The second tries report.2.pdf (a file) and report.3.pdf (a record)
    // and gets .4. The third also finds .4 taken and gets .5. The number always goes before the
    // extension.
    EXPECT_EQ(moved[0].trashedPath, home + "/files/report.pdf");
    EXPECT_EQ(moved[1].trashedPath, home + "/files/report.4.pdf");
    EXPECT_EQ(moved[2].trashedPath, home + "/files/report.5.pdf");
    // The seeded leftovers are untouched, and items() lists only the three moves; neither leftover
    // has both a file and a matching record.
    EXPECT_EQ(readBytes(home + "/files/report.2.pdf"), "leftover without a record");
    EXPECT_EQ(readBytes(home + "/info/report.3.pdf.trashinfo"), "[Trash Info]\nPath=/elsewhere\n");
    EXPECT_EQ(readBytes(moved[1].trashedPath), "report b");
    EXPECT_TRUE(byTrashedPath(trash.items()) == byTrashedPath(moved));
}

TEST_F(TrashFixture, LongNamesStayValidFileNames)
{
    FreedesktopTrash trash(options());
    // 200 ASCII bytes, 20 two-byte sequences and the 4-byte extension make 244 bytes. Adding ".2"
    // and the 10-byte .trashinfo ending gives 256, over the 255-byte name limit, so the second
    // name must be shortened.
    const QByteArray longName = QByteArray(200, 'x') + QByteArray("\xc3\xa9").repeated(20) + ".txt"; // 244 bytes
    const TrashOutcome first = trash.moveToTrash(item(longName, "1"));
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    ASSERT_EQ(::mkdir((work + "/again").constData(), 0755), 0);
    const TrashOutcome second = trash.moveToTrash(item("again/" + longName, "2"));
    ASSERT_TRUE(second.ok()) << second.error.toStdString();
    // Takes the file name after the last slash of the trashed path.
    const QByteArray name = second.item->trashedPath.mid(second.item->trashedPath.lastIndexOf('/') + 1);
    // The 10 covers the .trashinfo ending, so the record's file name must fit in 255 bytes as
    // well.
    EXPECT_LE(name.size() + 10, 255);
    // The stem is cut, not the suffix: the number and the extension stay at the end.
    EXPECT_TRUE(name.endsWith(".2.txt"));
    // Decoding and re-encoding changes the bytes if the cut fell inside a two-byte sequence.
    EXPECT_TRUE(QString::fromUtf8(name).toUtf8() == name) << "no UTF-8 sequence is cut";
}

TEST_F(TrashFixture, AMissingInfoFolderIsCreated)
{
    // Only files/ exists beforehand, so moveToTrash must create info/ itself.
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(home + "/files")));
    FreedesktopTrash trash(options());
    const TrashOutcome moved = trash.moveToTrash(item("note.txt"));
    ASSERT_TRUE(moved.ok()) << moved.error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat((home + "/info").constData(), &st), 0);
    // The created info folder must be private to the user, mode 0700.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(exists(moved.item->infoPath));
}

TEST_F(TrashFixture, RefusalsTouchNothing)
{
    struct Case {
        const char* what;
        QByteArray path;
        QString error;
    };
    FreedesktopTrash trash(options());
    // The seed move creates the home trash. This gives the "inside the trash" case a real trashed
    // file, and the listing starts at one item.
    ASSERT_TRUE(trash.moveToTrash(item("seed.txt")).ok()); // creates the home trash
    const QByteArray inTrash = home + "/files/seed.txt";
    // Most errors name only the last path component, while the top-folder and empty-path cases
    // name nothing. A path whose parent is a file is reported as missing.
    const Case cases[] = {
        {"missing", work + "/gone.txt", "gone.txt is no longer available."},
        {"below a file", work + "/seed.txt/x", "x is no longer available."},
        {"the trash", home, "Trash holds the trash folder, so it cannot be moved to the trash."},
        {"above the trash", bytes(root.path()) + "/data", "data holds the trash folder, so it cannot be moved to the trash."},
        {"inside the trash", inTrash, "seed.txt is already in the trash."},
        {"the top folder", "/", "The top folder of the file system cannot be moved to the trash."},
        {"nothing", "", "No file was given to move to the trash."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrashOutcome outcome = trash.moveToTrash(c.path);
        EXPECT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.error, c.error);
        // Every refusal leaves the listing at the single seed item.
        EXPECT_EQ(trash.items().size(), 1u);
    }
    EXPECT_TRUE(exists(inTrash));
}

TEST_F(TrashFixture, AnItemInAReadOnlyFolderStaysAndLeavesNoRecord)
{
    FreedesktopTrash trash(options());
    const QByteArray folder = work + "/locked";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    writeBytes(folder + "/kept.txt", "kept");
    // With write permission removed from its parent folder, the item cannot be unlinked from
    // there. The mode is restored right after the call.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    TrashOutcome outcome;
    test::whereFileModesBind([&] { outcome = trash.moveToTrash(folder + "/kept.txt"); });
    ::chmod(folder.constData(), 0755);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("kept.txt could not be moved to the trash: "))) << outcome.error.toStdString();
    EXPECT_EQ(readBytes(folder + "/kept.txt"), "kept");
    // A failed move must not leave a record behind, so the info folder stays empty.
    EXPECT_TRUE(QDir(QFile::decodeName(home + "/info")).isEmpty());
}

TEST_F(TrashFixture, RestoreNeverReplaces)
{
    FreedesktopTrash trash(options());
    const QByteArray path = item("draft.txt", "old");
    const TrashedItem moved = *trash.moveToTrash(path).item;

    // A new file now sits at the original path, so restore has to refuse instead of replacing it.
    writeBytes(path, "new");
    TrashOutcome back = trash.restore(moved);
    EXPECT_EQ(back.error, QStringLiteral("draft.txt already exists. Nothing was replaced."));
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(readBytes(moved.trashedPath), "old");
    ASSERT_EQ(::unlink(path.constData()), 0);

    const QByteArray folderItem = work + "/sub";
    ASSERT_EQ(::mkdir(folderItem.constData(), 0755), 0);
    const TrashedItem inSub = *trash.moveToTrash(item("sub/deep.txt")).item;
    // Removing the emptied parent folder takes away the folder that restore would return into. The
    // error names that folder by its full path, and the item stays in the trash.
    ASSERT_EQ(::rmdir(folderItem.constData()), 0);
    back = trash.restore(inSub);
    EXPECT_EQ(back.error, QStringLiteral("The folder %1 no longer exists. Nothing was moved.").arg(QFile::decodeName(folderItem)));
    EXPECT_TRUE(exists(inSub.trashedPath));

    // After a successful restore the same TrashedItem is stale. A second restore reports it as
    // gone from the trash and leaves the restored file alone.
    ASSERT_TRUE(trash.restore(moved).ok());
    back = trash.restore(moved);
    EXPECT_EQ(back.error, QStringLiteral("draft.txt is no longer in the trash."));
    EXPECT_EQ(readBytes(path), "old");
}

// Another volume: its own trash at its top folder, with Paths relative to that folder.
TEST_F(TrashFixture, OtherVolumesUseTheirOwnTrash)
{
    // Each case prepares the volume's top folder differently and names where the trash should end
    // up below it.
    struct Case {
        const char* what;
        void (*prepare)(const QByteArray& top);
        QByteArray trashBelowTop; // empty: refused
    };
    const QByteArray uid = QByteArray::number(::getuid());
    // A shared .Trash is used, through a per-user subfolder, in the one case where it is a real
    // folder with the sticky bit. Without the sticky bit, or when .Trash is a link, the per-user
    // .Trash-<uid> at the top is used. When .Trash-<uid> itself is a link or a file, the move is
    // refused.
    const Case cases[] = {
        {"no shared trash", [](const QByteArray&) {}, ".Trash-" + uid},
        {"a sticky shared trash", [](const QByteArray& top) { ::mkdir((top + "/.Trash").constData(), 01777); ::chmod((top + "/.Trash").constData(), 01777); },
         ".Trash/" + uid},
        {"a shared trash without the sticky bit", [](const QByteArray& top) { ::mkdir((top + "/.Trash").constData(), 0777); },
         ".Trash-" + uid},
        {"a shared trash that is a link",
         [](const QByteArray& top) {
             ::mkdir((top + "/sticky").constData(), 01777);
             ::chmod((top + "/sticky").constData(), 01777);
             ::symlink((top + "/sticky").constData(), (top + "/.Trash").constData());
         },
         ".Trash-" + uid},
        {"an own trash that is a link",
         [](const QByteArray& top) {
             ::mkdir((top + "/elsewhere").constData(), 0700);
             ::symlink((top + "/elsewhere").constData(), (top + "/.Trash-" + QByteArray::number(::getuid())).constData());
         },
         {}},
        {"an own trash that is a file", [](const QByteArray& top) { writeBytes(top + "/.Trash-" + QByteArray::number(::getuid()), "x"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir volumeDir;
        const QByteArray top = bytes(volumeDir.path());
        c.prepare(top);
        ASSERT_EQ(::mkdir((top + "/photos").constData(), 0755), 0);
        const QByteArray path = top + "/photos/holiday 1.jpg";
        writeBytes(path, "jpeg");
        // volumes feeds the volumeTops callback that options() captured.
        volumes = {top};

        FreedesktopTrash::Options o = options();
        // Maps any path below this top folder to it, so the trash treats the item as being on
        // another volume.
        o.otherVolumeTop = [top](const QByteArray& p) -> std::optional<QByteArray> {
            return p.startsWith(top + '/') ? std::optional(top) : std::nullopt;
        };
        FreedesktopTrash trash(o);
        const TrashOutcome moved = trash.moveToTrash(path);
        if (c.trashBelowTop.isEmpty()) {
            EXPECT_EQ(moved.error, QStringLiteral("holiday 1.jpg is on a volume without a trash folder that can be used. Nothing was moved."));
            EXPECT_EQ(readBytes(path), "jpeg");
            // A refused move on another volume has no fallback: the home trash folder is never
            // created.
            EXPECT_FALSE(exists(home)) << "nothing falls back to the home trash";
            continue;
        }
        ASSERT_TRUE(moved.ok()) << moved.error.toStdString();
        const QByteArray trashFolder = top + '/' + c.trashBelowTop;
        EXPECT_EQ(moved.item->trashedPath, trashFolder + "/files/holiday 1.jpg");
        struct stat st {};
        ASSERT_EQ(::lstat(trashFolder.constData(), &st), 0);
        // Whichever layout is chosen, the trash folder has mode 0700 with no sticky or set-id
        // bits; lstat checks the folder itself, not a link's target.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        // On another volume the Path is relative to the top folder, has no leading slash, and is
        // still percent-encoded.
        EXPECT_TRUE(readBytes(moved.item->infoPath).contains("\nPath=photos/holiday%201.jpg\n"));
        const std::vector<TrashedItem> listed = trash.items();
        ASSERT_EQ(listed.size(), 1u);
        // The listing rebuilds the full original path from the relative Path and the volume's top
        // folder.
        EXPECT_EQ(listed.front().originalPath, path);
        ASSERT_TRUE(trash.restore(listed.front()).ok());
        EXPECT_EQ(readBytes(path), "jpeg");
    }
}

// parseInfo takes record text and returns the decoded Path with the parsed DeletionDate, or
// nothing when the [Trash Info] group has no Path.
TEST(TrashRecord, ReadsWhatOthersWrite)
{
    struct Case {
        QByteArray text;
        std::optional<QByteArray> path;
        QString date;
    };
    // Comment lines and CRLF endings are accepted and keys may come in any order. Keys in other
    // groups and unknown keys are ignored. A missing Path fails, while a bad date still gives the
    // path with an invalid date.
    const Case cases[] = {
        {"[Trash Info]\nPath=/a%20b\nDeletionDate=2004-08-31T22:32:08\n", "/a b", "2004-08-31T22:32:08"},
        {"# comment\n[Trash Info]\r\nDeletionDate=2004-08-31T22:32:08\r\nPath=rel/x\r\n", "rel/x", "2004-08-31T22:32:08"},
        {"[Other]\nPath=/wrong\n[Trash Info]\nPath=/right\nExtra=1\n", "/right", ""},
        {"[Trash Info]\nDeletionDate=2004-08-31T22:32:08\n", std::nullopt, ""},
        {"Path=/outside/the/group\n", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"[Trash Info]\nPath=%FF%0A\nDeletionDate=garbage\n", "\xff\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.constData());
        const auto parsed = FreedesktopTrash::parseInfo(c.text);
        ASSERT_EQ(parsed.has_value(), c.path.has_value());
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->first, *c.path);
        // An invalid date maps to an empty string, so "" in a case means no usable date.
        EXPECT_EQ(parsed->second.isValid() ? parsed->second.toString(Qt::ISODate) : QString(), c.date);
    }
}
