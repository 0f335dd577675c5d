// The tasks mode's rows: capture, the task rows and their actions, undo, archived and clear.
#include "app/Search/TaskResults.h"

#include "SearchFixture.h"
#include "app/Model/PaletteModel.h"
#include "app/Search/RootSearchPaletteSources.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/tasks/TaskStore.h"
#include "core/util/ManualScheduler.h"
#include "core/util/NotificationCenter.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

class QuietPanel final : public PanelHost {
public:
    bool canPaste() const override { return false; }
    void pasteIntoPreviousApp() override {}
    void toggleQuickLook(const QString&) override {}
    bool isVisible() const override { return visible; }
    void show(const PaletteMode&, const QString&) override { visible = true; }
    void hide() override { visible = false; }
    std::optional<StatusAction> fix(const QString&) override { return std::nullopt; }
    void openSettings() override {}
    double spareWidth() const override { return 400; }
    bool visible = true;
};

// The tasks mode listed by the task rows through a palette model.
struct TaskWorld : testing::SearchWorld {
    // Runs on the world's clock, so it sees the same time as the store.
    ManualScheduler scheduler{&clock};
    NotificationCenter notifications;
    BuiltinCommandsCache cache;
    QuietPanel panel;
    TaskStore store{QString(), clock};

    struct Sources : NoPaletteSources {
        // No list of its own: the notes and directory modes always wait for theirs.
        bool remoteListPending(const PaletteMode&) override { return true; }
        CommandInstall commandInstaller() override { return {}; }
        TaskWorld* world = nullptr;
        // Lists rows only for the tasks mode, through the world's store, environment and model.
        // world must be set before the model asks for a listing.
        ModeListing modeRows(const PaletteMode& mode, const QString& query) override
        {
            if (mode.kind() != PaletteMode::tasks)
                return {};
            return {TaskResults::results(query, world->store, world->env, *world->model)};
        }
    } sources;
    // Created in the constructor body, after sources.world is set, because its environment takes
    // the addresses of sources and panel.
    std::unique_ptr<PaletteModel> model;

    TaskWorld()
    {
        // Fixes the time at noon UTC, so dates typed into tasks, such as "tomorrow", resolve the
        // same way on every run.
        clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc()));
        sources.world = this;
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = &notifications, .usage = &usage,
            .learning = &learning, .customizations = &customizations, .builtinCache = &cache, .sources = &sources,
            .panel = &panel});
    }

    // Asks TaskResults directly, bypassing the model's own listing, so each call reflects the
    // store as it is now.
    std::vector<ResultItem> rows(const QString& query) { return TaskResults::results(query, store, env, *model); }
    QStringList titles(const QString& query)
    {
        QStringList out;
        for (const ResultItem& row : rows(query))
            out.append(row.id.startsWith("task:") && row.id.size() == 41 ? row.title : row.id);
        return out;
    }
    // Finds the first task with exactly that title. A miss records a test failure and returns a
    // static empty task so the test can go on.
    const PelkoTask& task(const QString& title)
    {
        for (const PelkoTask& t : store.tasks())
            if (t.title == title)
                return t;
        ADD_FAILURE() << "no task " << title.toStdString();
        static const PelkoTask none;
        return none;
    }
};

TEST(TaskResults, RowsForEachKindOfText)
{
    struct Case {
        const char* query;
        QStringList expected;
    };
    // A partial match keeps the capture row, while an exact title match in any case drops it.
    // "archived" with spaces around it lists only archived tasks, after the capture row.
    const Case cases[] = {
        {"", {"task:undo", "⚑ Call bank", "Buy milk", "task:archived", "task:clear"}},
        {"  buy  ", {"task:new", "Buy milk"}},
        {"BUY MILK", {"Buy milk"}}, // same title in another case: no capture row
        {" Archived ", {"task:new", "Old idea"}},
        {"zzz", {"task:new"}},
    };
    // Each case builds a fresh world in which "Call bank !!" is expected to read as flagged, "Old
    // idea" is archived and "Done one" is completed. The empty text shows undo first, the flagged
    // task ahead of the open one, and the archived and clear rows last; neither the archived nor
    // the completed task is listed.
    for (const Case& c : cases) {
        TaskWorld w;
        w.store.add("Buy milk");
        w.store.add("Call bank !!");
        w.store.add("Old idea");
        w.store.add("Done one");
        w.store.setArchived(w.task("Old idea").id, true);
        w.store.complete(w.task("Done one").id);
        EXPECT_EQ(w.titles(QString::fromUtf8(c.query)), c.expected) << c.query;
    }

    // With no tasks at all, the empty text yields no rows, not even the archived or clear rows.
    TaskWorld empty;
    EXPECT_TRUE(empty.rows("").empty());
}

TEST(TaskResults, CaptureAddsTheTrimmedTextAndClearsTheField)
{
    TaskWorld w;
    // Surrounding spaces and the tab are trimmed. The capture title quotes the whole trimmed text,
    // while the stored task loses "!home", which becomes the area "Home", and also loses "friday".
    const std::vector<ResultItem> rows = w.rows("  pay rent !home friday \t");
    ASSERT_EQ(rows.front().id, "task:new");
    EXPECT_EQ(rows.front().title, "Add “pay rent !home friday”");
    EXPECT_EQ(rows.front().afterRun, ResultItem::AfterRun::clearAndRefresh);
    // Running the capture row adds the task to the store directly.
    rows.front().action();
    ASSERT_EQ(w.store.tasks().size(), 1u);
    EXPECT_EQ(w.store.tasks()[0].title, "pay rent");
    EXPECT_EQ(w.store.tasks()[0].area, "Home");
}

TEST(TaskResults, TaskRowDetails)
{
    TaskWorld w;
    // One entry carries an area, priority !2, a due word and a note after "//" that spans two
    // lines; only the note's first line reaches the subtitle.
    w.store.add("Plan trip !work !2 tomorrow // book the train\nand the hotel");
    w.store.add("Urgent !!");
    // Priority 3 is the top level, so the priority action offered next wraps to None.
    w.store.setPriority(w.task("Urgent").id, 3);
    w.store.add("Shelved");
    w.store.setPriority(w.task("Shelved").id, 3);
    w.store.setArchived(w.task("Shelved").id, true);

    const std::vector<ResultItem> open = w.rows("");
    ASSERT_EQ(open.size(), 3u); // two tasks and the archived row
    // The flagged task leads the list, with the flag sign, a filled exclamation icon and "Unflag"
    // as its alternate action.
    EXPECT_EQ(open[0].title, "⚑ Urgent");
    EXPECT_EQ(open[0].icon, ItemIcon::symbol("exclamationmark.circle.fill"));
    EXPECT_EQ(open[0].alternateLabel, "Unflag");
    EXPECT_EQ(open[0].extraActions[0].title, "Priority: None"); // High cycles back
    // Area, priority, due date and the note's first line, joined with " · ".
    EXPECT_EQ(open[1].subtitle, "Work · Medium · Tomorrow · book the train");
    EXPECT_EQ(open[1].icon, ItemIcon::symbol("circle"));
    EXPECT_EQ(open[1].id, "task:" + w.task("Plan trip").id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(open[1].accessory, "Complete");
    // The archived row counts the shelved task but does not list it.
    EXPECT_EQ(open[2].subtitle, "1 put aside · type “archived” to see them");

    const std::vector<ResultItem> archived = w.rows("archived");
    // The capture row comes first, then the archived task, whose second extra action reads
    // "Unarchive".
    ASSERT_EQ(archived.size(), 2u);
    EXPECT_EQ(archived[1].icon, ItemIcon::symbol("archivebox"));
    EXPECT_EQ(archived[1].extraActions[1].title, "Unarchive");
}

TEST(TaskResults, ActionsChangeTheStore)
{
    TaskWorld w;
    w.store.add("Write");
    const QUuid id = w.task("Write").id;
    // Once the store can undo, an undo row heads the list and pushes the task row to index 1.
    auto row = [&] { return w.rows("")[w.store.canUndo() ? 1 : 0]; };

    row().alternateAction();
    EXPECT_TRUE(w.task("Write").flagged);
    // The first extra action steps the priority from 0 to 1 and, as the next check shows, hides
    // the panel.
    row().extraActions[0].action();
    EXPECT_EQ(w.task("Write").priority, 1);
    EXPECT_FALSE(w.panel.visible);
    row().extraActions[1].action();
    EXPECT_TRUE(w.task("Write").archived);
    // Unarchived straight through the store, so the delete below starts from an open task.
    w.store.setArchived(id, false);

    w.panel.visible = true;
    // Entering the tasks mode with text lets the test see how the delete resets the model's mode
    // and query.
    w.model->enter(PaletteMode::tasks, "wr");
    row().extraActions[2].action(); // delete: back to the list of the empty text, headed by undo
    EXPECT_TRUE(w.store.tasks().empty());
    EXPECT_EQ(w.model->mode(), PaletteMode(PaletteMode::tasks));
    EXPECT_EQ(w.model->query(), "");
    ASSERT_FALSE(w.model->results().empty());
    EXPECT_EQ(w.model->results()[0].id, "task:undo");

    // Running undo from the model's list brings the deleted task back.
    w.model->results()[0].action();
    ASSERT_EQ(w.store.tasks().size(), 1u);
    w.rows("")[0].action(); // complete
    EXPECT_TRUE(w.task("Write").done);
    w.store.toggleFlag(id); // changed after the completion
    const std::vector<ResultItem> rows = w.rows("");
    EXPECT_EQ(rows.back().id, "task:clear");
    // The clear row counts completed tasks and notes that undo is still possible.
    EXPECT_EQ(rows.back().subtitle, "1 completed tasks · Undo available");
    // Undoing the completion meets a task changed since then, so it reports that in the status
    // line and leaves the task done.
    rows.front().action();
    EXPECT_EQ(w.model->statusMessage(), "This task changed afterward. Undo left your current tasks untouched.");
    EXPECT_TRUE(w.task("Write").done);
}

TEST(TaskResults, ShowsAtMostFortyTasks)
{
    TaskWorld w;
    for (int i = 0; i < 45; ++i)
        w.store.add("Task " + QString::number(i));
    // There are 45 tasks, but the list stops at 40. A query matching all of them adds the capture
    // row on top of the 40.
    EXPECT_EQ(w.rows("").size(), 40u);
    EXPECT_EQ(w.rows("task").size(), 41u); // with the capture row
}

} // namespace
} // namespace pelko
