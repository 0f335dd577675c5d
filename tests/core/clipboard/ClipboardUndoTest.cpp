/*
 * Tests ClipboardUndo, which deletes clipboard entries from a ClipboardStore at once but keeps
 * them restorable for thirty seconds. Each test builds an UndoFixture whose FakeClock drives a
 * ManualScheduler, so time passes only when a test moves the clock or the scheduler. The fixture
 * records the image names the store evicts and how often the undo reports a change. It can also
 * make the clipboard table reject writes or reads, to check that errors leave pending deletions
 * intact.
 */
#include "core/clipboard/ClipboardStore.h"
#include "core/clipboard/ClipboardUndo.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace pelko {

namespace {

using namespace std::chrono_literals;
using Kind = ClipboardEntry::Kind;

struct UndoFixture {
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    std::shared_ptr<Database> db = std::make_shared<Database>();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(db, 1000);
    ClipboardUndo undo{clock, scheduler};
    // Image names passed to the store's eviction callback, in the order they were evicted.
    QStringList evicted;
    // Counts didChange calls. The tests show it fires on undo and on expiry, but not on
    // deleteEntry.
    int changes = 0;

    UndoFixture()
    {
        store->setOnEvict([this](const QStringList& names) { evicted += names; });
        undo.setDidChange([this] { ++changes; });
    }

    qint64 text(const QString& text)
    {
        // Moves the clock one second first, so each entry's timestamp is later than the one
        // before.
        clock.advance(1s);
        return store->insert(Kind::text, text, text, text.toUtf8(), std::nullopt, text.size(), clock.now());
    }
    qint64 image(const QString& name, const QByteArray& png)
    {
        clock.advance(1s);
        return store->insert(Kind::image, name, QStringLiteral("Image"), png, std::nullopt, png.size(), clock.now());
    }
    // Ids in the order store->all() returns them, used to see which entries came back.
    std::vector<qint64> ids()
    {
        std::vector<qint64> ids;
        for (const ClipboardEntry& entry : store->all())
            ids.push_back(entry.id);
        return ids;
    }
    // Every statement that changes the table fails from now on.
    void breakWrites()
    {
        // The triggers abort each INSERT, DELETE and UPDATE on the clipboard table with a Database
        // error.
        for (const char* event : {"INSERT", "DELETE", "UPDATE"})
            db->execute(QStringLiteral("CREATE TRIGGER broken_%1 BEFORE %1 ON clipboard BEGIN SELECT RAISE(ABORT, 'disk "
                                       "I/O error'); END")
                            .arg(QLatin1String(event)));
    }
    // After the rename any statement naming the clipboard table fails; mendReads renames it back.
    void breakReads() { db->execute(QStringLiteral("ALTER TABLE clipboard RENAME TO clipboard_gone")); }
    void mendReads() { db->execute(QStringLiteral("ALTER TABLE clipboard_gone RENAME TO clipboard")); }
};

} // namespace

TEST(ClipboardUndo, UndoesNewestFirstUnderTheOldIds)
{
    UndoFixture f;
    const qint64 a = f.text(QStringLiteral("a"));
    const qint64 b = f.image(QStringLiteral("b.png"), "b");
    const qint64 c = f.text(QStringLiteral("c"));
    f.store->setPinned(b, true);
    f.store->setImageText(b, QStringLiteral("seen"));
    const std::vector<ClipboardEntry> before = f.store->all();

    // Deletion removes the row at once, but reports no change until an undo or an expiry.
    f.undo.deleteEntry(a, f.store);
    f.undo.deleteEntry(b, f.store);
    f.undo.deleteEntry(c, f.store);
    f.undo.deleteEntry(12345, f.store); // gone already: nothing
    EXPECT_EQ(f.store->count(), 0);
    EXPECT_TRUE(f.undo.canUndo());
    EXPECT_EQ(f.changes, 0);

    // Undo restores the newest pending deletion: c first, then b, then a.
    f.undo.undo();
    EXPECT_EQ(f.ids(), (std::vector<qint64>{c}));
    f.undo.undo();
    EXPECT_EQ(f.ids(), (std::vector<qint64>{b, c}));
    f.undo.undo();
    // Restored entries keep their ids, pin and image text, so the full list equals the snapshot.
    EXPECT_EQ(f.store->all(), before);
    EXPECT_EQ(f.changes, 3);
    EXPECT_FALSE(f.undo.canUndo());
    f.undo.undo(); // nothing pending
    EXPECT_EQ(f.changes, 3);
    EXPECT_TRUE(f.evicted.isEmpty());
    // Once nothing is pending, no expiry timer remains scheduled.
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(ClipboardUndo, DeletionsBecomeFinalAfterThirtySeconds)
{
    UndoFixture f;
    const qint64 picture = f.image(QStringLiteral("p.png"), "p");
    const qint64 note = f.text(QStringLiteral("note"));
    f.undo.deleteEntry(picture, f.store);
    f.scheduler.advance(10s);
    f.undo.deleteEntry(note, f.store);

    // By the clock, not the timer: the clock alone moves past the first deadline.
    f.clock.advance(20s);
    EXPECT_TRUE(f.undo.canUndo());
    f.clock.advance(10s);
    // canUndo reports false at the note's deadline although no timer has run, so nothing is
    // evicted yet.
    EXPECT_FALSE(f.undo.canUndo());
    EXPECT_TRUE(f.evicted.isEmpty());

    // Undo expires what is due first: nothing is left to restore.
    f.undo.undo();
    EXPECT_EQ(f.store->count(), 0);
    // Both deletions expire, and only the image yields an evicted name.
    EXPECT_EQ(f.evicted, QStringList{QStringLiteral("p.png")});
}

TEST(ClipboardUndo, TheTimerReleasesImagesAndTellsThePalette)
{
    UndoFixture f;
    const qint64 picture = f.image(QStringLiteral("p.png"), "p");
    f.undo.deleteEntry(picture, f.store);
    f.scheduler.advance(29s);
    EXPECT_TRUE(f.evicted.isEmpty());
    EXPECT_EQ(f.changes, 0);
    // The timer fires exactly thirty seconds after the deletion, evicts the image and reports one
    // change.
    f.scheduler.advance(1s);
    EXPECT_EQ(f.evicted, QStringList{QStringLiteral("p.png")});
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(ClipboardUndo, AWallClockSetBackDoesNotKeepADeletion)
{
    UndoFixture f;
    const qint64 picture = f.image(QStringLiteral("p.png"), "p");
    f.undo.deleteEntry(picture, f.store);
    f.clock.setNow(f.clock.now().addSecs(-3600));
    // The timer decides, not the wall clock: a clock set back an hour still lets the deletion
    // become final at thirty seconds.
    f.scheduler.advance(30s);
    EXPECT_FALSE(f.undo.canUndo());
    EXPECT_EQ(f.evicted, QStringList{QStringLiteral("p.png")});
}

TEST(ClipboardUndo, AFailingStoreKeepsThePendingDeletions)
{
    UndoFixture f;
    const qint64 picture = f.image(QStringLiteral("p.png"), "p");
    const qint64 note = f.text(QStringLiteral("note"));
    f.undo.deleteEntry(picture, f.store);

    // Undo fails: the deletion stays, and a later undo succeeds.
    f.breakWrites();
    // The throw leaves the picture's deletion pending and reports no change.
    EXPECT_THROW(f.undo.undo(), Database::Error);
    EXPECT_THROW(f.undo.deleteEntry(note, f.store), Database::Error);
    EXPECT_TRUE(f.undo.canUndo());
    EXPECT_EQ(f.changes, 0);

    // The discard fails at 30 s and is retried every 5 s until it works.
    f.breakReads();
    f.scheduler.advance(30s);
    // The failed expiry still reports a change but evicts nothing.
    EXPECT_EQ(f.changes, 1);
    EXPECT_TRUE(f.evicted.isEmpty());
    EXPECT_THROW(f.undo.discardAll(), Database::Error);
    f.scheduler.advance(5s);
    EXPECT_EQ(f.changes, 2);
    // Each failed attempt reports a change and leaves exactly one retry scheduled.
    EXPECT_EQ(f.scheduler.pendingCount(), 1);
    f.mendReads();
    f.scheduler.advance(5s);
    EXPECT_EQ(f.changes, 3);
    // Once reads work again the retry succeeds, evicts the image and leaves no timer behind.
    EXPECT_EQ(f.evicted, QStringList{QStringLiteral("p.png")});
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(ClipboardUndo, DiscardAllMakesEveryDeletionFinal)
{
    UndoFixture f;
    const qint64 first = f.image(QStringLiteral("1.png"), "1");
    const qint64 second = f.image(QStringLiteral("2.png"), "2");
    const qint64 third = f.image(QStringLiteral("3.png"), "3");
    f.undo.deleteEntry(first, f.store);
    f.undo.deleteEntry(second, f.store);
    f.undo.deleteEntry(third, f.store);
    f.undo.undo();

    // Finalises the two deletions still pending and evicts them in deletion order; the undone
    // third entry stays in the store.
    f.undo.discardAll();
    EXPECT_EQ(f.evicted, (QStringList{QStringLiteral("1.png"), QStringLiteral("2.png")}));
    EXPECT_FALSE(f.undo.canUndo());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    EXPECT_EQ(f.ids(), (std::vector<qint64>{third}));
}

} // namespace pelko
