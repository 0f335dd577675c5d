/*
 * Tests ShelfItems, a list of file paths stored in prefs under kKey. add() takes dropped URLs and
 * returns how many it added plus one refusal message for each URL it rejects with a reason. Each
 * change writes the whole list back, and a new ShelfItems on the same prefs reads it again.
 * Loading drops paths whose files are gone, repeats and empty entries, but the stored list stays
 * as it was until the shelf next changes.
 */
#include "core/files/ShelfItems.h"

#include "core/prefs/Preferences.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// Builds a local file URL from an absolute path.
QUrl fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

TEST(ShelfItems, KeepsFilesOnceInTheOrderTheyCameAndStoresThemWhole)
{
    TempDir dir;
    writeFile(dir.file("b.txt"), "b");
    writeFile(dir.file("a.txt"), "a");
    QDir().mkpath(dir.file("folder"));
    Preferences prefs;
    ShelfItems items(prefs);

    // Both files are new, so both are added in the order given: b before a, not sorted by name.
    const ShelfItems::AddOutcome first = items.add({fileUrl(dir.file("b.txt")), fileUrl(dir.file("a.txt"))});
    EXPECT_EQ(first.added, 2);
    // The same file again, spelled another way, and a folder.
    const ShelfItems::AddOutcome second =
        items.add({QUrl::fromLocalFile(dir.path() + "/./b.txt"), QUrl::fromLocalFile(dir.path() + "//a.txt"),
                   fileUrl(dir.file("folder") + "/")});
    // Only the folder is added. The ./b.txt and //a.txt spellings resolve to paths already on the
    // shelf and are skipped without a refusal, and the folder is stored without its trailing
    // slash.
    EXPECT_EQ(second.added, 1);
    EXPECT_TRUE(second.refused.isEmpty());

    const QStringList expected{dir.file("b.txt"), dir.file("a.txt"), dir.file("folder")};
    EXPECT_EQ(items.paths(), expected);
    // The stored list equals the in-memory list, and a fresh ShelfItems on the same prefs reloads
    // the same three paths.
    EXPECT_EQ(prefs.stringListValue(ShelfItems::kKey), expected);
    EXPECT_EQ(ShelfItems(prefs).paths(), expected);

    items.clear();
    EXPECT_TRUE(items.isEmpty());
    // clear() stores an empty list rather than removing the key.
    EXPECT_EQ(prefs.stringListValue(ShelfItems::kKey), QStringList());
}

TEST(ShelfItems, FilesGoneWhileQuitAreDroppedAtLoadButStayStoredUntilTheShelfChanges)
{
    TempDir dir;
    writeFile(dir.file("kept"), "k");
    writeFile(dir.file("new"), "n");
    Preferences prefs;
    // Four stored entries: a missing file, a path written twice and an empty string. Only one copy
    // of kept survives loading.
    prefs.setStringList(ShelfItems::kKey, {dir.file("gone"), dir.file("kept"), dir.file("kept"), QString()});

    ShelfItems items(prefs);
    EXPECT_EQ(items.paths(), QStringList{dir.file("kept")});
    // Loading does not rewrite prefs: all four stored entries remain until the shelf changes.
    EXPECT_EQ(prefs.stringListValue(ShelfItems::kKey)->size(), 4);

    items.add({fileUrl(dir.file("new"))});
    // The first change writes the cleaned list plus the new file, so the missing, repeated and
    // empty entries leave prefs.
    EXPECT_EQ(prefs.stringListValue(ShelfItems::kKey), (QStringList{dir.file("kept"), dir.file("new")}));
}

TEST(ShelfItems, AStoredValueOfAnotherTypeReadsAsAnEmptyShelf)
{
    Preferences prefs;
    // A plain string under the key is not read as a one-item list, even when it names an existing
    // file.
    prefs.setString(ShelfItems::kKey, QStringLiteral("/etc/hostname"));
    EXPECT_TRUE(ShelfItems(prefs).isEmpty());
}

TEST(ShelfItems, AFileThatVanishesWhileShownStaysListedAsMissing)
{
    TempDir dir;
    writeFile(dir.file("one"), "1");
    writeFile(dir.file("two"), "2");
    Preferences prefs;
    ShelfItems items(prefs);
    items.add({fileUrl(dir.file("one")), fileUrl(dir.file("two"))});
    ASSERT_TRUE(QFile::remove(dir.file("one")));

    // The removed file is still counted. exists() is false for it and for index 2, which is past
    // the end of a two-item shelf.
    EXPECT_EQ(items.count(), 2);
    EXPECT_FALSE(items.exists(0));
    EXPECT_TRUE(items.exists(1));
    EXPECT_FALSE(items.exists(2));
    // existingPaths() keeps only the paths whose files are still present.
    EXPECT_EQ(items.existingPaths(), QStringList{dir.file("two")});
}

TEST(ShelfItems, ALinkWhoseTargetWentAwayIsStillAnItem)
{
    TempDir dir;
    // A symlink whose target does not exist is added, and exists(0) is true, so the link itself is
    // what counts.
    ASSERT_EQ(::symlink("/nonexistent/target", QFile::encodeName(dir.file("dangling")).constData()), 0);
    Preferences prefs;
    ShelfItems items(prefs);
    EXPECT_EQ(items.add({fileUrl(dir.file("dangling"))}).added, 1);
    EXPECT_TRUE(items.exists(0));
}

TEST(ShelfItems, HostileDropsAreParkedExactlyOrRefusedWithAReason)
{
    TempDir dir;
    struct Case {
        const char* what;
        QString fileName;    // created in the folder when not empty
        QString url;         // the URL as a drop carries it; "%DIR%" is the folder
        bool parked;
        QString reasonPart;  // part of the refusal; empty: skipped silently
    };
    // Names with quotes, a leading dash, a newline or a percent sign are stored verbatim. Web
    // links, relative file URLs and an empty URL are skipped silently. Another host, bytes that
    // are not UTF-8, a NUL byte or a missing file are refused with a message containing
    // reasonPart.
    const Case cases[] = {
        {"spaces and quotes", "my \"quoted\" 'file' .txt", {}, true, {}},
        {"a leading dash", "-rf", {}, true, {}},
        {"a newline in the name", "two\nlines", {}, true, {}},
        {"a percent sign", "100%.txt", {}, true, {}},
        {"a web link", {}, "https://example.org/file.txt", false, {}},
        {"a relative file URL", {}, "file:notes.txt", false, {}},
        {"another computer", {}, "file://elsewhere.example/etc/passwd", false, "another computer"},
        {"a name that is not UTF-8", {}, "file://%DIR%/bad-%FF%FE", false, "not valid text"},
        {"a NUL byte", {}, "file://%DIR%/nul%00name", false, "not valid text"},
        {"a file that does not exist", {}, "file://%DIR%/missing.txt", false, "no longer exists"},
        {"an empty URL", {}, "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences prefs;
        ShelfItems items(prefs);
        QUrl url;
        QString path;
        if (!c.fileName.isEmpty()) {
            path = dir.file(c.fileName);
            writeFile(path, "x");
            url = QUrl::fromLocalFile(path);
        } else {
            // %DIR% is replaced in the URL text before parsing, so the folder's path becomes the
            // path of the file URL.
            url = QUrl(QString(c.url).replace(QStringLiteral("%DIR%"), dir.path()));
        }
        const ShelfItems::AddOutcome outcome = items.add({url});
        EXPECT_EQ(outcome.added, c.parked ? 1 : 0);
        if (c.parked) {
            EXPECT_EQ(items.paths(), QStringList{path});
            EXPECT_TRUE(items.exists(0));
            EXPECT_EQ(prefs.stringListValue(ShelfItems::kKey), QStringList{path});
        } else {
            EXPECT_TRUE(items.isEmpty());
            // A skipped or refused drop must not create the prefs key at all.
            EXPECT_FALSE(prefs.contains(ShelfItems::kKey));
        }
        if (c.reasonPart.isEmpty()) {
            EXPECT_TRUE(outcome.refused.isEmpty()) << outcome.refused.join(' ').toStdString();
        } else {
            // A rejected URL yields exactly one message.
            ASSERT_EQ(outcome.refused.size(), 1);
            EXPECT_TRUE(outcome.refused.first().contains(c.reasonPart)) << outcome.refused.first().toStdString();
        }
    }
}

} // namespace
} // namespace pelko
