/*
 * Tests `ClipboardStore` on in-memory SQLite databases through `StoreFixture`, which records every
 * list of image file names the store hands to its `onEvict` callback. Those lists tell the owner
 * which image files no row names any longer, so many tests check exactly when they appear. They
 * appear on trim, final deletion and clear, and never on removal that can still be undone. Other
 * tests cover deduplication by a hash of kind and data, pinned-then-newest order, literal LIKE
 * characters and the trigram index, limits, failed trims, migration of an older table and opening
 * through `AppStores`. The last two tests cover `ClipboardImages` removing files from the image
 * folder.
 */
#include "core/clipboard/ClipboardImages.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace pelko {

namespace {

using Kind = ClipboardEntry::Kind;

// Instants as second offsets from a fixed base, so tests order rows with small integers; a
// negative offset is older than all the positive ones.
QDateTime at(int second)
{
    return QDateTime::fromSecsSinceEpoch(1'750'000'000 + second, QTimeZone::utc());
}

// A store on a private in-memory database that records what it hands to `onEvict`.
struct StoreFixture {
    // Each fixture owns its own database, so tests share no rows.
    std::shared_ptr<Database> db = std::make_shared<Database>();
    ClipboardStore store{db, 1000};
    std::vector<QStringList> evicted;

    StoreFixture()
    {
        // The callback only appends, so a test can compare the whole sequence of lists it
        // received.
        store.setOnEvict([this](const QStringList& names) { evicted.push_back(names); });
    }

    qint64 text(const QString& text, int second, std::optional<QString> app = std::nullopt)
    {
        // Content and preview are the text itself, the hashed data is its UTF-8 and the byte count
        // is that data's size.
        return store.insert(Kind::text, text, text, text.toUtf8(), app, text.toUtf8().size(), at(second));
    }
    qint64 image(const QString& fileName, const QByteArray& png, int second)
    {
        // An image row's content is its file name, while the hash comes from the PNG bytes, so two
        // names can hold the same picture.
        return store.insert(Kind::image, fileName, QStringLiteral("Image 10×10"), png, std::nullopt, png.size(), at(second));
    }
    std::vector<qint64> ids()
    {
        std::vector<qint64> ids;
        for (const ClipboardEntry& entry : store.all())
            ids.push_back(entry.id);
        return ids;
    }
};

// Feeds `input` to the program's standard input, and `closeWriteChannel` ends that input so tools
// such as sha256sum finish. A nonzero exit code is reported with the tool's error output.
QString runShell(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(ClipboardStore, RepeatedCopiesAreOneRowPerKindAndContent)
{
    StoreFixture f;
    const qint64 first = f.text(QStringLiteral("hello"), 0, QStringLiteral("Editor"));
    // The same kind and content give the same id; the row takes the latest copy time and the
    // latest known source app.
    EXPECT_EQ(f.text(QStringLiteral("hello"), 5, QStringLiteral("Terminal")), first);
    EXPECT_EQ(f.text(QStringLiteral("hello"), 9), first); // an unknown app keeps the known one
    const ClipboardEntry repeated = *f.store.entry(first);
    EXPECT_EQ(repeated.createdAt, at(9));
    EXPECT_EQ(repeated.sourceApp, QStringLiteral("Terminal"));
    EXPECT_EQ(f.store.count(), 1);

    // The kind is part of the hash: the same bytes as a file list are another row.
    const QString paths = QStringLiteral("hello");
    // The same bytes stored as a file list hash differently, so they make a second row.
    const qint64 files = f.store.insert(Kind::files, paths, paths, paths.toUtf8(), std::nullopt, 5, at(10));
    EXPECT_NE(files, first);
    EXPECT_EQ(f.store.count(), 2);

    // A repeated image written under a new name keeps the stored row and releases the new file;
    // the same name again releases nothing.
    const qint64 picture = f.image(QStringLiteral("a.png"), "PNG-bytes", 11);
    // The row keeps "a.png", and "b.png" is reported because no row names it.
    EXPECT_EQ(f.image(QStringLiteral("b.png"), "PNG-bytes", 12), picture);
    // Storing the same name again has nothing to release.
    EXPECT_EQ(f.image(QStringLiteral("a.png"), "PNG-bytes", 13), picture);
    EXPECT_EQ(f.store.entry(picture)->content, QStringLiteral("a.png"));
    EXPECT_EQ(f.evicted, (std::vector<QStringList>{{QStringLiteral("b.png")}}));
    EXPECT_EQ(f.store.count(), 3);
}

TEST(ClipboardStore, HashIsTheKindNameFollowedByTheData)
{
    PELKO_REQUIRE_TOOL("sha256sum");
    // The explicit length keeps the embedded NUL and the bytes after it.
    const QByteArray data = QByteArray("caf\xc3\xa9\0tail", 9);
    // The hash must equal sha256sum of the kind name followed by the raw data; the tool prints the
    // digest as its first space-separated field.
    const QString shell = runShell(QStringLiteral("sha256sum"), {}, QByteArray("text") + data);
    EXPECT_EQ(ClipboardStore::hash(Kind::text, data), shell.section(QLatin1Char(' '), 0, 0));
    EXPECT_NE(ClipboardStore::hash(Kind::files, data), ClipboardStore::hash(Kind::text, data));
}

TEST(ClipboardStore, TrimKeepsPinnedEntriesAndTheLimit)
{
    StoreFixture f;
    // With 50 pinned rows at a limit of 50, the only unpinned row after an insert is the new one.
    f.store.setLimit(50);
    for (int i = 0; i < 50; ++i)
        f.store.setPinned(f.text(QStringLiteral("pinned %1").arg(i), i), true);

    // Every row is pinned: a new image is stored, trimmed away at once, and its file released.
    const qint64 id = f.image(QStringLiteral("new.png"), "fresh", 100);
    EXPECT_GT(id, 0);
    EXPECT_FALSE(f.store.entry(id));
    EXPECT_EQ(f.store.count(), 50);
    EXPECT_EQ(f.evicted, (std::vector<QStringList>{{QStringLiteral("new.png")}}));
}

TEST(ClipboardStore, LoweringTheLimitTrimsTheOldestUnpinnedAtOnce)
{
    StoreFixture f;
    f.store.setLimit(10000);
    // One transaction around the 200 inserts.
    f.db->transaction([&] {
        for (int i = 0; i < 200; ++i)
            f.text(QStringLiteral("entry %1").arg(i), i);
    });
    // The image at -1 and the pinned text at -2 are older than every numbered entry.
    f.image(QStringLiteral("oldest.png"), "png", -1);
    const qint64 oldPinned = f.text(QStringLiteral("old but pinned"), -2);
    f.store.setPinned(oldPinned, true);

    f.store.setLimit(20000); // raising deletes nothing
    EXPECT_EQ(f.store.count(), 202);
    // Of 202 rows, the pinned one stays and the 49 newest unpinned fill the rest: entries 151 to
    // 199. The list ends with the oldest survivor, and only the image's file is released.
    f.store.setLimit(50);
    EXPECT_EQ(f.store.count(), 50);
    EXPECT_TRUE(f.store.entry(oldPinned));
    const std::vector<ClipboardEntry> all = f.store.all();
    EXPECT_EQ(all.back().content, QStringLiteral("entry 151"));
    EXPECT_EQ(f.evicted, (std::vector<QStringList>{{QStringLiteral("oldest.png")}}));
}

TEST(ClipboardStore, SearchTakesLikeCharactersLiterally)
{
    StoreFixture f;
    f.text(QStringLiteral("costs 50% more"), 1);
    f.text(QStringLiteral("500 items"), 2);
    f.text(QStringLiteral("axb"), 3);
    f.text(QStringLiteral("a_b"), 4);
    f.text(QStringLiteral("C:\\temp\\new"), 5);
    f.text(QStringLiteral("%_\\ all three"), 6);
    // The needle lies in the content past the preview, so search must read the content.
    const qint64 long_ = f.store.insert(Kind::text, QStringLiteral("preview only ... and deep inside: needle"),
                                        QStringLiteral("preview only"), "x", std::nullopt, 1, at(7));
    const qint64 picture = f.image(QStringLiteral("p.png"), "png", 8);
    // Image rows are found through their recognised text, not their file name.
    f.store.setImageText(picture, QStringLiteral("Invoice NUMBER 42"));

    struct Case {
        const char* query;
        std::vector<QString> contents; // newest first
    };
    const Case cases[] = {
        {"50%", {QStringLiteral("costs 50% more")}},
        {"a_b", {QStringLiteral("a_b")}},
        {"\\temp\\", {QStringLiteral("C:\\temp\\new")}},
        {"%_\\", {QStringLiteral("%_\\ all three")}},
        {"NEEDLE", {QStringLiteral("preview only ... and deep inside: needle")}},
        {"  invoice number \n", {QStringLiteral("p.png")}},
        {"p.png", {}}, // an image's file name is not its text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<QString> contents;
        for (const ClipboardEntry& entry : f.store.search(QString::fromUtf8(c.query), 600))
            contents.push_back(entry.content);
        EXPECT_EQ(contents, c.contents);
    }
    // A query of only white space returns the same as `recent` with the same limit.
    EXPECT_EQ(f.store.search(QStringLiteral(" \t\n "), 3), f.store.recent(3));
    // The limit caps a query that matches more rows.
    EXPECT_EQ(f.store.search(QStringLiteral("e"), 2).size(), 2u);
    (void)long_;
}

// Queries of three characters and more go through the trigram index: after every kind of change
// it must find exactly what a read of every entry finds, and its wider case folding must not
// widen the match.
TEST(ClipboardStore, IndexedSearchFollowsEveryChange)
{
    StoreFixture f;
    // The text has non-ASCII capitals to test case folding.
    f.text(QStringLiteral("Ärger über Öl"), 1);
    f.text(QStringLiteral("she said \"hi there\" twice"), 2);
    const qint64 picture = f.image(QStringLiteral("scan.png"), "scan", 3);
    f.store.setImageText(picture, QStringLiteral("first reading"));
    // The second text replaces the first in the index too.
    f.store.setImageText(picture, QStringLiteral("second reading"));
    const qint64 gone = f.text(QStringLiteral("deleted for good"), 4);
    f.store.deleteEntry(gone);
    const qint64 undone = f.text(QStringLiteral("taken and given back"), 5);
    // The row is restored from its undo record, so it must be searchable again.
    const auto deletion = f.store.removeForUndo(undone);
    ASSERT_TRUE(deletion);
    f.store.restore(*deletion);
    const qint64 pending = f.text(QStringLiteral("taken for now"), 6);
    // A removal still open for undo already hides the row from search.
    ASSERT_TRUE(f.store.removeForUndo(pending));
    f.text(QStringLiteral("copied twice"), 7);
    f.text(QStringLiteral("copied twice"), 8);

    struct Case {
        const char* query;
        std::vector<QString> contents; // newest first
    };
    // "ärger" and "ÜBER" find nothing because only ASCII letters fold across case. "d \"h" spans a
    // word break and a quote, and is still matched literally.
    const Case cases[] = {
        {"ärger", {}}, // like LIKE, only ASCII letters match across case
        {"Ärger", {QStringLiteral("Ärger über Öl")}},
        {"ÜBER", {}},
        {"\"hi there\"", {QStringLiteral("she said \"hi there\" twice")}},
        {"d \"h", {QStringLiteral("she said \"hi there\" twice")}},
        {"FIRST reading", {}},
        {"second READING", {QStringLiteral("scan.png")}},
        {"scan.png", {}},
        {"for good", {}},
        {"given back", {QStringLiteral("taken and given back")}},
        {"for now", {}},
        {"copied twice", {QStringLiteral("copied twice")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<QString> contents;
        for (const ClipboardEntry& entry : f.store.search(QString::fromUtf8(c.query), 600))
            contents.push_back(entry.content);
        EXPECT_EQ(contents, c.contents);
    }
    // Clearing with pinned rows included empties the index, and rows added afterwards are indexed
    // again.
    f.store.clear(true);
    EXPECT_TRUE(f.store.search(QStringLiteral("copied"), 600).empty());
    f.text(QStringLiteral("copied after the clear"), 9);
    EXPECT_EQ(f.store.search(QStringLiteral("copied"), 600).size(), 1u);
}

TEST(ClipboardStore, ReadsPinnedFirstThenNewestFirst)
{
    StoreFixture f;
    const qint64 a = f.text(QStringLiteral("a"), 1);
    const qint64 b = f.text(QStringLiteral("b"), 2);
    const qint64 c = f.text(QStringLiteral("c"), 3);
    f.store.setPinned(a, true);
    // The pinned row comes first, then the newest: c before b.
    EXPECT_EQ(f.ids(), (std::vector<qint64>{a, c, b}));
    EXPECT_EQ(f.store.recent(2).size(), 2u);
    ASSERT_EQ(f.store.pinned().size(), 1u);
    EXPECT_EQ(f.store.pinned().front().id, a);
    // Copying b again gives it the newest time, so it moves ahead of c.
    f.text(QStringLiteral("b"), 4); // copied again: newest
    EXPECT_EQ(f.ids(), (std::vector<qint64>{a, b, c}));
}

TEST(ClipboardStore, RowsWithOddValuesReadAsTheirDefaults)
{
    StoreFixture f;
    // Written straight into the table: an unknown kind, a fractional time and a pinned value of 2.
    f.db->execute(QStringLiteral("INSERT INTO clipboard (id, kind, content, preview, hash, created_at, pinned) VALUES "
                                 "(9223372036854775806, 'sound', 'x', 'x', 'h1', 1.5, 2)"));
    const ClipboardEntry odd = *f.store.entry(9223372036854775806);
    // They read back as text, not pinned and 1500 ms, since created_at holds seconds. Empty source
    // app and image text come back absent.
    EXPECT_EQ(odd.kind, Kind::text);
    EXPECT_FALSE(odd.pinned);
    EXPECT_EQ(odd.createdAt.toMSecsSinceEpoch(), 1500);
    EXPECT_FALSE(odd.sourceApp);
    EXPECT_FALSE(odd.imageText);

    // The id space ends: the last id is given out, the next insert fails and stores nothing.
    const qint64 last = f.text(QStringLiteral("last"), 1);
    // The store's next id is the largest qint64; after it the database can give no new id, so the
    // following insert throws and adds nothing.
    EXPECT_EQ(last, std::numeric_limits<qint64>::max());
    EXPECT_THROW(f.text(QStringLiteral("one too many"), 2), Database::Error);
    EXPECT_EQ(f.store.count(), 2);
}

TEST(ClipboardStore, KeepsTextsWholeAndPreviewsShort)
{
    StoreFixture f;
    // The explicit length keeps the embedded NUL inside the string.
    const QString withNul = QString::fromUtf16(u"before\0after", 12);
    // 50 MiB of 'x' with the needle only at the very end.
    const QString big = QString(50 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("needle");
    // 499 'e's followed by two emoji, each a surrogate pair, so the preview cut comes near a pair.
    const QString emojis = QString(499, QLatin1Char('e')) + QString::fromUtf16(u"\U0001F600\U0001F600");
    const qint64 nul = f.text(withNul, 1);
    const qint64 large = f.text(big, 2);
    const qint64 surrogates = f.text(emojis, 3);
    EXPECT_EQ(f.store.entry(nul)->content, withNul);
    EXPECT_EQ(f.store.entry(large)->content.size(), big.size());
    // A long text's preview is exactly `kPreviewLength` code units.
    EXPECT_EQ(f.store.entry(large)->preview.size(), ClipboardStore::kPreviewLength);
    // A cut never halves a character.
    EXPECT_EQ(f.store.entry(surrogates)->preview, QString(499, QLatin1Char('e')));
    const std::vector<ClipboardEntry> needle = f.store.search(QStringLiteral("needle"), 5);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_EQ(needle.front().id, large);
    // Found past the part a list gets, which is all a list reads.
    EXPECT_EQ(needle.front().content, big.left(ClipboardStore::kListedTextLength));
    const std::vector<ClipboardEntry> before = f.store.search(QStringLiteral("before"), 5);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before.front().id, nul);
}

TEST(ClipboardStore, DeletionsReportImagesOnlyWhenTheyAreFinal)
{
    StoreFixture f;
    const qint64 oldText = f.text(QStringLiteral("old text"), 1);
    const qint64 oldImage = f.image(QStringLiteral("old.png"), "old", 2);
    const qint64 pinnedImage = f.image(QStringLiteral("pinned.png"), "pinned", 3);
    f.store.setPinned(pinnedImage, true);
    const qint64 fresh = f.text(QStringLiteral("fresh"), 100);

    // Only the old text and old image are older than the cut-off and unpinned, so 2 rows go and
    // only the image's name is reported.
    EXPECT_EQ(f.store.deleteOlderThan(at(50)), 2);
    EXPECT_EQ(f.evicted, (std::vector<QStringList>{{QStringLiteral("old.png")}}));
    EXPECT_FALSE(f.store.entry(oldText));
    EXPECT_FALSE(f.store.entry(oldImage));
    EXPECT_EQ(f.store.deleteOlderThan(at(50)), 0);
    EXPECT_EQ(f.evicted.size(), 1u); // never an empty list

    // Deleting a text has no file to report.
    f.store.deleteEntry(fresh);
    EXPECT_EQ(f.evicted.size(), 1u);
    // A clear without pinned rows keeps the pinned image; the full clear removes it and reports
    // its file.
    f.store.clear(/*includePinned=*/false);
    EXPECT_TRUE(f.store.entry(pinnedImage));
    f.store.clear(/*includePinned=*/true);
    EXPECT_EQ(f.store.count(), 0);
    EXPECT_EQ(f.evicted.back(), QStringList{QStringLiteral("pinned.png")});
}

TEST(ClipboardStore, RestoreBringsAnEntryBackWhole)
{
    StoreFixture f;
    const qint64 first = f.text(QStringLiteral("first"), 1);
    const qint64 picture = f.image(QStringLiteral("pic.png"), "pic", 2);
    f.store.setPinned(picture, true);
    f.store.setImageText(picture, QStringLiteral("recognised"));
    f.text(QStringLiteral("third"), 3);
    const ClipboardEntry before = *f.store.entry(picture);

    // The undo record holds the whole entry and its hash, and the file is not released. A second
    // removal finds no row and returns nothing.
    const auto deletion = f.store.removeForUndo(picture);
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->entry, before);
    EXPECT_EQ(deletion->hash, ClipboardStore::hash(Kind::image, "pic"));
    EXPECT_TRUE(f.evicted.empty()); // the file stays while the deletion can be undone
    EXPECT_FALSE(f.store.removeForUndo(picture));

    // The restore gives back the same id, pin, image text and place; as the pinned row it comes
    // first.
    f.store.restore(*deletion);
    EXPECT_EQ(f.store.entry(picture), before);
    EXPECT_TRUE(f.evicted.empty());
    EXPECT_EQ(f.ids().front(), picture);
    (void)first;
}

TEST(ClipboardStore, RestoreAfterTheSameContentWasCopiedAgain)
{
    StoreFixture f;
    const qint64 picture = f.image(QStringLiteral("old.png"), "same", 1);
    f.store.setPinned(picture, true);
    f.store.setImageText(picture, QStringLiteral("text of the old copy"));
    const auto deletion = f.store.removeForUndo(picture);
    ASSERT_TRUE(deletion);
    // The same bytes are copied under a new name while the removal is open for undo, which creates
    // a new row.
    const qint64 again = f.image(QStringLiteral("new.png"), "same", 5);

    // The restore merges into the row with the same hash. That row keeps its newer content and
    // time and takes the pin and image text from the undo record. "old.png", which no row names
    // any more, is released.
    f.store.restore(*deletion);
    EXPECT_EQ(f.store.count(), 1);
    const ClipboardEntry kept = *f.store.entry(again);
    EXPECT_EQ(kept.content, QStringLiteral("new.png"));
    EXPECT_EQ(kept.createdAt, at(5));
    EXPECT_TRUE(kept.pinned);
    EXPECT_EQ(kept.imageText, QStringLiteral("text of the old copy"));
    EXPECT_EQ(f.evicted, (std::vector<QStringList>{{QStringLiteral("old.png")}}));

    // Discarding a deletion whose file a row still names releases nothing.
    const auto second = f.store.removeForUndo(again);
    // Another picture now holds the name "new.png", so discarding the earlier removal of that name
    // must not release the file.
    f.image(QStringLiteral("new.png"), "other bytes, same name", 6);
    f.store.discard(*second);
    EXPECT_EQ(f.evicted.size(), 1u);
}

TEST(ClipboardStore, ANewRowAndItsTrimStandOrFallTogether)
{
    StoreFixture f;
    f.store.setLimit(50);
    for (int i = 0; i < 50; ++i)
        f.text(QStringLiteral("entry %1").arg(i), i);
    // The trigger makes every delete fail, so the trim after any insert fails.
    f.db->execute(QStringLiteral("CREATE TRIGGER no_trim BEFORE DELETE ON clipboard BEGIN SELECT RAISE(ABORT, 'trim refused'); END"));

    // The insert and its trim fail together: the new row is rolled back, the count stays 50 and no
    // file is reported.
    EXPECT_THROW(f.image(QStringLiteral("new.png"), "new", 100), Database::Error);
    EXPECT_EQ(f.store.count(), 50);
    EXPECT_TRUE(f.store.search(QStringLiteral("Image"), 5).empty());
    EXPECT_TRUE(f.evicted.empty());

    // A failing trim after lowering the limit keeps the rows and the new limit.
    f.store.setLimit(10);
    // The new limit is kept even though the trim it starts is refused, and all 50 rows remain.
    EXPECT_EQ(f.store.limit(), 10);
    EXPECT_EQ(f.store.count(), 50);
}

TEST(ClipboardStore, AddsTheColumnsAnOlderTableLacks)
{
    PELKO_REQUIRE_TOOL("sqlite3");
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("old.sqlite"));
    // Creates the older eight-column table with one row, through the sqlite3 command-line tool.
    runShell(QStringLiteral("sqlite3"),
             {path, QStringLiteral("CREATE TABLE clipboard (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, "
                                   "content TEXT NOT NULL, preview TEXT NOT NULL, hash TEXT NOT NULL UNIQUE, "
                                   "created_at REAL NOT NULL, source_app TEXT, byte_count INTEGER NOT NULL DEFAULT 0);"
                                   "INSERT INTO clipboard (kind, content, preview, hash, created_at, source_app) "
                                   "VALUES ('text', 'kept', 'kept', 'h', 1700000000, 'Editor');")});

    // The file is opened twice: the first opening adds the columns, and the second must find them
    // in place and keep its data.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto db = std::make_shared<Database>(path);
        ClipboardStore store(db, 1000);
        // Column 1 of `table_info` is the column name.
        const auto columns = db->query(QStringLiteral("PRAGMA table_info(clipboard)"), {},
                                       [](const Database::Row& row) { return row.string(1).value_or(QString()); });
        // Ten columns after migration.
        EXPECT_EQ(columns.size(), 10u);
        const std::vector<ClipboardEntry> all = store.all();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all.front().content, QStringLiteral("kept"));
        EXPECT_EQ(all.front().sourceApp, QStringLiteral("Editor"));
        // Rows stored before the search index existed are in it.
        EXPECT_EQ(store.search(QStringLiteral("KEPT"), 5).size(), 1u);
        // A migrated row has no image text.
        EXPECT_FALSE(all.front().imageText);
        // The pin set on the first opening is kept by the second.
        EXPECT_EQ(all.front().pinned, opening == 1);
        // Pins the row so the second opening can check that the pin was written to the file.
        store.setPinned(all.front().id, true);
    }
}

TEST(ClipboardStore, OpensWithTheAppStoresOnTheFileAndInMemory)
{
    test::TempDir dir;
    FakeClock clock;
    Preferences preferences;
    // `AppStores::open` reads the clipboard limit from preferences.
    preferences.setInt(QStringLiteral("clipboardLimit"), 60);
    const QString path = dir.file(QStringLiteral("pelko.sqlite"));
    for (const QString& where : {path, QStringLiteral(":memory:")}) {
        SCOPED_TRACE(where.toStdString());
        qint64 id = 0;
        {
            const AppStores stores = AppStores::open(where, true, preferences, clock);
            ASSERT_TRUE(stores.clipboard);
            EXPECT_EQ(stores.clipboard->limit(), 60);
            id = stores.clipboard->insert(Kind::text, QStringLiteral("kept"), QStringLiteral("kept"), "kept", std::nullopt, 4,
                                          clock.now());
        }
        const AppStores reopened = AppStores::open(where, true, preferences, clock);
        // Only the file keeps the row; each ":memory:" opening starts with an empty database.
        EXPECT_EQ(reopened.clipboard->entry(id).has_value(), where == path);
    }
}

TEST(ClipboardImages, DeletesOnlyPlainNamesInsideTheFolder)
{
    test::TempDir dir;
    const QString images = dir.file(QStringLiteral("images"));
    test::writeFile(images + QStringLiteral("/a.png"), "a");
    test::writeFile(images + QStringLiteral("/a.png.thumb.png"), "a");
    test::writeFile(dir.file(QStringLiteral("x")), "outside");
    test::writeFile(dir.file(QStringLiteral("x.thumb.png")), "outside");

    // Only "a.png" and its ".thumb.png" companion go. Names with a path, "..", ".", an empty name
    // and a missing file leave everything else, and the folder itself, in place.
    ClipboardImages::remove(images, {QStringLiteral("a.png"), QStringLiteral("../x"), QStringLiteral(".."),
                                     QStringLiteral("."), QString(), QStringLiteral("missing.png")});
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("/a.png")));
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("/a.png.thumb.png")));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("x"))));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("x.thumb.png"))));
    EXPECT_TRUE(QDir(images).exists());
}

TEST(ClipboardImages, RemovesTheImagesNoRowNames)
{
    test::TempDir dir;
    const QString images = dir.file(QStringLiteral("images"));
    const QStringList files = {QStringLiteral("named.png"), QStringLiteral("named.png.thumb.png"),
                               QStringLiteral("orphan.png"), QStringLiteral("orphan.png.thumb.png"),
                               QStringLiteral("lonely.png.thumb.png"), QStringLiteral("notes.txt")};
    for (const QString& name : files)
        test::writeFile(images + QLatin1Char('/') + name, "x");

    // Three files go: "orphan.png", its thumbnail and the thumbnail whose image no row names. The
    // named image with its thumbnail and the non-image "notes.txt" stay.
    EXPECT_EQ(ClipboardImages::removeUnnamed(images, {QStringLiteral("named.png")}), 3);
    QStringList left = QDir(images).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("named.png"), QStringLiteral("named.png.thumb.png"), QStringLiteral("notes.txt")}));
}

} // namespace pelko
