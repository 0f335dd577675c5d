// The task list: the capture syntax, the open order, undo and the file it is saved in.
#include "core/tasks/TaskStore.h"

#include "support/TestEnvironment.h"
#include "core/util/FakeClock.h"

#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// 2026-01-01 is a Thursday.
FakeClock thursdayNoon()
{
    // Noon in UTC on a Thursday, so weekday words and tomorrow land on known days.
    return FakeClock(QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc()));
}

TEST(TaskStore, CaptureSyntax)
{
    struct Case {
        const char* typed;
        const char* title;
        const char* area;
        int priority;
        bool flagged;
        std::optional<QDate> due;
        std::optional<QString> notes;
    };
    // !word sets the area with its first letter capitalised, and the area is Personal otherwise.
    // !high gives priority 3, while !med and !2 give 2. !! flags the task, even when joined to a
    // word, and text after a spaced // becomes notes. Counted from Thursday, tomorrow and friday
    // are the next day, monday is four days on and next week is seven.
    const Case cases[] = {
        {"buy milk", "buy milk", "Personal", 0, false, {}, {}},
        {"  call bank !WORK !! tomorrow // ask about the fee ", "call bank", "Work", 0, true, QDate(2026, 1, 2), "ask about the fee"},
        {"report !high friday", "report", "Personal", 3, false, QDate(2026, 1, 2), {}},
        {"review !Med next week", "review", "Personal", 2, false, QDate(2026, 1, 8), {}},
        {"!2 plan monday !home", "plan", "Home", 2, false, QDate(2026, 1, 5), {}},
        {"fix!low later", "fix later", "Low", 0, false, {}, {}}, // no priority without a space before it: an area
        {"todays news", "todays news", "Personal", 0, false, {}, {}},     // "today" inside a word
        {"note //  ", "note //", "Personal", 0, false, {}, {}},           // " // " needs a space after it
        {"paint !!fence today", "paint fence", "Personal", 0, true, QDate(2026, 1, 1), {}},
    };
    for (const Case& c : cases) {
        FakeClock clock = thursdayNoon();
        TaskStore store(QString(), clock);
        ASSERT_TRUE(store.add(QString::fromUtf8(c.typed))) << c.typed;
        const PelkoTask& task = store.tasks().back();
        EXPECT_EQ(task.title, QString::fromUtf8(c.title)) << c.typed;
        EXPECT_EQ(task.area, QString::fromUtf8(c.area)) << c.typed;
        EXPECT_EQ(task.priority, c.priority) << c.typed;
        EXPECT_EQ(task.flagged, c.flagged) << c.typed;
        EXPECT_EQ(task.due.has_value(), c.due.has_value()) << c.typed;
        if (task.due && c.due) {
            EXPECT_EQ(task.due->toTimeZone(QTimeZone::utc()).date(), *c.due) << c.typed;
        }
        EXPECT_EQ(task.notes, c.notes) << c.typed;
        EXPECT_EQ(task.created, clock.now());
    }

    FakeClock clock = thursdayNoon();
    TaskStore store(QString(), clock);
    EXPECT_FALSE(store.add("  !! !work  ")); // nothing left for a title
    EXPECT_TRUE(store.tasks().empty());
}

TEST(TaskStore, OpenOrder)
{
    FakeClock clock = thursdayNoon();
    TaskStore store(QString(), clock);
    // A minute between adds keeps creation times apart. Open order puts flagged tasks first, then
    // higher priority, then earlier due, then undated tasks newest first, which is why plain new
    // comes before plain old.
    for (const char* typed : {"plain old", "due later friday", "due soon today", "high !high", "flagged !!"}) {
        store.add(QString::fromUtf8(typed));
        clock.advance(std::chrono::minutes(1));
    }
    store.add("plain new");
    QStringList titles;
    for (const PelkoTask& task : store.open())
        titles.append(task.title);
    EXPECT_EQ(titles, (QStringList{"flagged", "high", "due soon", "due later", "plain new", "plain old"}));
}

TEST(TaskStore, UndoRestoresOnlyWhatItsChangeLeft)
{
    FakeClock clock = thursdayNoon();
    TaskStore store(QString(), clock);
    store.add("one");
    store.add("two");
    const QUuid one = store.tasks()[0].id;
    const QUuid two = store.tasks()[1].id;

    // Completing and then clearing stacks two undo entries, which are undone newest first.
    store.complete(one);
    store.clearCompleted();
    EXPECT_EQ(store.tasks().size(), 1u);
    ASSERT_TRUE(store.undo()); // the cleared task comes back, still done
    ASSERT_EQ(store.tasks().size(), 2u);
    EXPECT_TRUE(store.tasks().back().done);
    ASSERT_TRUE(store.undo()); // and then open again
    EXPECT_FALSE(store.tasks().back().done);
    EXPECT_FALSE(store.undo());

    // Undo brings back the removed task itself, so three tasks stand: one, the new two and the
    // restored two.
    store.remove(two);
    store.add("two"); // another task of the same title is not the removed one
    EXPECT_TRUE(store.undo());
    EXPECT_EQ(store.tasks().size(), 3u);

    store.complete(one);
    store.toggleFlag(one); // changed after the completion: undo leaves it
    EXPECT_FALSE(store.undo());
    // Undo refuses, yet canUndo still reports the completion entry as held.
    EXPECT_TRUE(store.canUndo());

    // These add and remove pairs push more than kUndoLimit changes, and only kUndoLimit undos then
    // succeed.
    for (int i = 0; i < TaskStore::kUndoLimit + 5; ++i) {
        store.add("x");
        store.remove(store.tasks().back().id);
    }
    int undone = 0;
    while (store.undo())
        ++undone;
    EXPECT_EQ(undone, TaskStore::kUndoLimit);
}

TEST(TaskStore, SavesAndReadsItsFileAndKeepsAnUnreadableOneAside)
{
    test::TempDir dir;
    // The test creates no data directory before the store writes there.
    const QString path = dir.path() + "/data/tasks.json";
    FakeClock clock = thursdayNoon();
    {
        TaskStore store(path, clock);
        store.add("write report !work !high tomorrow // draft first");
        store.setArchived(store.tasks()[0].id, true);
    }
    TaskStore reread(path, clock);
    ASSERT_EQ(reread.tasks().size(), 1u);
    const PelkoTask& task = reread.tasks()[0];
    EXPECT_EQ(task.title, "write report");
    EXPECT_EQ(task.area, "Work");
    EXPECT_EQ(task.priority, 3);
    EXPECT_TRUE(task.archived);
    EXPECT_EQ(task.notes, "draft first");
    EXPECT_EQ(task.created, clock.now());
    EXPECT_EQ(reread.archived().size(), 1u);

    // A file that is not JSON is kept aside, unchanged, under .unreadable, and the store starts
    // empty. Its next add writes a fresh file that a new store can read.
    test::writeFile(path, "{not json");
    TaskStore broken(path, clock);
    EXPECT_TRUE(broken.tasks().empty());
    EXPECT_EQ(test::readFile(path + ".unreadable"), "{not json");
    broken.add("fresh");
    EXPECT_EQ(TaskStore(path, clock).tasks().size(), 1u);
}

// At 23:30 on the Thursday, a due day within one day of today reads Today, Tomorrow or Yesterday,
// and earlier days read as days overdue. Later days within the next six read as the weekday, and
// seven days on gives the day and short month.
TEST(TaskStore, DueLabels)
{
    const QDateTime now(QDate(2026, 1, 1), QTime(23, 30), QTimeZone::utc());
    struct Case {
        std::optional<QDate> due;
        std::optional<QString> label;
    };
    const Case cases[] = {
        {{}, {}},
        {QDate(2026, 1, 1), "Today"},
        {QDate(2026, 1, 2), "Tomorrow"},
        {QDate(2025, 12, 31), "Yesterday"},
        {QDate(2025, 12, 29), "3 days overdue"},
        {QDate(2026, 1, 3), "Saturday"},
        {QDate(2026, 1, 7), "Wednesday"},
        {QDate(2026, 1, 8), "8 Jan"},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> due = c.due ? std::optional<QDateTime>(QDateTime(*c.due, QTime(0, 0), QTimeZone::utc()))
                                                   : std::nullopt;
        EXPECT_EQ(TaskStore::dueLabel(due, now, QTimeZone::utc(), QLocale::c()), c.label);
    }
}

} // namespace
} // namespace pelko
