/*
 * Builds the tasks mode's rows from a TaskStore. An "Add" row appears for typed text that no
 * remaining open task already has as its title, followed by up to 40 task rows. With an empty
 * query there are also rows to open the archive, undo recent changes and clear completed tasks.
 * Each task row completes its task on the primary action and toggles the flag on the alternate,
 * and offers priority, archive and delete as extra actions. The closures capture the store and
 * palette model by pointer and the task by id, so the store and model must outlive the rows.
 */
#include "app/Search/TaskResults.h"

#include "app/Model/PaletteModel.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/Trim.h"
#include "core/tasks/TaskStore.h"
#include "core/text/SummaryLine.h"
#include "core/util/Clock.h"

namespace pelko {

namespace {

// Translates the English pattern, then puts the value in place of "%@": untranslated, "Priority:
// %@" with "High" gives "Priority: High".
QString filled(const char* english, const QString& value)
{
    return Localization::string(QString::fromUtf8(english)).replace(QStringLiteral("%@"), value);
}

ResultItem::Action run(std::function<void()> closure)
{
    return ResultItem::Action::run(std::move(closure));
}

const char* priorityName(int priority)
{
    // Out-of-range priorities are clamped: -1 gives "None", 7 gives "High".
    static const char* const names[] = {"None", "Low", "Medium", "High"};
    return names[std::clamp(priority, 0, 3)];
}

ResultItem taskRow(const PelkoTask& task, TaskStore& store, const SearchEnvironment& env, PaletteModel& model)
{
    // The subtitle collects area, priority label, due label and a 60-character notes summary, each
    // only when present, joined later by " · ".
    QStringList parts;
    if (!task.area.isEmpty())
        parts.append(task.area);
    if (auto label = task.priorityLabel())
        parts.append(*label);
    if (auto due = TaskStore::dueLabel(task.due, env.clock.now(), env.clock.timeZone(), env.clock.locale()))
        parts.append(*due);
    if (task.notes) {
        if (const QString line = summaryLine(*task.notes, 60); !line.isEmpty())
            parts.append(line);
    }

    // Archived takes precedence over priority 3, which takes precedence over flagged, so an
    // archived high-priority task shows the archive icon.
    const QString icon = task.archived         ? QStringLiteral("archivebox")
                         : task.priority == 3 ? QStringLiteral("exclamationmark.circle.fill")
                         : task.flagged       ? QStringLiteral("flag.fill")
                                              : QStringLiteral("circle");
    // Only the id and plain values are captured, so the closures do not refer to the task object,
    // which lives in a local vector.
    const QUuid id = task.id;
    TaskStore* tasks = &store;
    PaletteModel* palette = &model;
    // This is the priority the extra action will set, and it wraps: 3 becomes 0, 1 becomes 2. The
    // action's title names this next value, not the current one.
    const int next = (task.priority + 1) % 4;
    const bool archived = task.archived;

    std::vector<ExtraAction> extras;
    extras.push_back(ExtraAction{.id = QStringLiteral("priority"),
                                 .title = filled(Localization::translatable("Priority: %@"), QString::fromUtf8(priorityName(next))),
                                 .subtitle = Localization::string(QStringLiteral("Cycles none, low, medium, high")),
                                 .symbol = QStringLiteral("exclamationmark.circle"),
                                 .action = [tasks, palette, id, next] {
                                     tasks->setPriority(id, next);
                                     palette->hide();
                                 }});
    extras.push_back(ExtraAction{.id = QStringLiteral("archive"),
                                 .title = archived ? QStringLiteral("Unarchive") : QStringLiteral("Archive"),
                                 .subtitle = archived ? QStringLiteral("Back to the list")
                                                      : QStringLiteral("Out of the way, not done, not deleted"),
                                 .symbol = QStringLiteral("archivebox"),
                                 .action = [tasks, palette, id, archived] {
                                     // The flip uses the archived state at the time the row was
                                     // built.
                                     tasks->setArchived(id, !archived);
                                     palette->hide();
                                 }});
    extras.push_back(ExtraAction{.id = QStringLiteral("delete"),
                                 .title = Localization::string(QStringLiteral("Delete Task")),
                                 .subtitle = task.title + QStringLiteral(" · ") + Localization::string(QStringLiteral("Undo available during this session")),
                                 .symbol = QStringLiteral("trash"),
                                 .action = [tasks, palette, id] {
                                     tasks->remove(id);
                                     // After a delete the palette goes back to an empty tasks list
                                     // instead of hiding.
                                     palette->enter(PaletteMode::tasks, QString());
                                 }});

    // The id is the task's UUID without braces, in upper case, so it stays the same across
    // refreshes.
    return ResultItem{.id = QStringLiteral("task:") + id.toString(QUuid::WithoutBraces).toUpper(),
                      .title = task.flagged ? QStringLiteral("⚑ ") + task.title : task.title,
                      .subtitle = parts.isEmpty() ? std::nullopt : std::optional<QString>(parts.join(QStringLiteral(" · "))),
                      .icon = ItemIcon::symbol(icon),
                      .accessory = QStringLiteral("Complete"),
                      .action = run([tasks, id] { tasks->complete(id); }),
                      .alternateAction = [tasks, id] { tasks->toggleFlag(id); },
                      .alternateLabel = task.flagged ? QStringLiteral("Unflag") : QStringLiteral("Flag"),
                      .extraActions = std::move(extras),
                      .afterRun = ResultItem::AfterRun::refresh};
}

} // namespace

std::vector<ResultItem> TaskResults::results(const QString& query, TaskStore& store, const SearchEnvironment& env,
                                             PaletteModel& model)
{
    // Only spaces and tabs are trimmed.
    const QString text = trimSpacesAndTabs(query);
    std::vector<PelkoTask> shown = store.open();
    std::vector<ResultItem> rows;
    TaskStore* tasks = &store;
    PaletteModel* palette = &model;

    if (!text.isEmpty()) {
        const Fuzzy::Pattern pattern(text);
        // Open tasks whose title does not fuzzy-match the text are dropped.
        std::erase_if(shown, [&](const PelkoTask& task) { return !pattern.match(task.title); });
        const QString lower = text.toLower();
        // The Add row is suppressed when a remaining task's title equals the text ignoring case:
        // typing "buy milk" with "Buy Milk" listed shows no Add row.
        const bool exists = std::any_of(shown.begin(), shown.end(), [&](const PelkoTask& task) { return task.title.toLower() == lower; });
        if (!exists) {
            rows.push_back(ResultItem{
                .id = QStringLiteral("task:new"),
                .title = filled(Localization::translatable("Add “%@”"), text),
                .subtitle = Localization::string(QStringLiteral("!area sets an area, !! flags it, !high sets priority, a weekday sets a due date, // adds a note")),
                .icon = ItemIcon::symbol(QStringLiteral("plus.circle")),
                .accessory = QStringLiteral("Return"),
                .action = run([tasks, text] { tasks->add(text); }),
                .afterRun = ResultItem::AfterRun::clearAndRefresh});
        }
    }
    // Typing "archived" replaces the filtered open tasks with every archived task, unfiltered. An
    // Add row built above stays unless an open task is titled "archived".
    if (text.toLower() == QLatin1String("archived"))
        shown = store.archived();

    // At most 40 task rows are built.
    for (size_t i = 0; i < shown.size() && i < 40; ++i)
        rows.push_back(taskRow(shown[i], store, env, model));

    // The archive, undo and clear rows appear only with an empty query.
    if (text.isEmpty()) {
        if (const std::vector<PelkoTask> archived = store.archived(); !archived.empty()) {
            SearchDesktop* desktop = env.desktop;
            rows.push_back(ResultItem{.id = QStringLiteral("task:archived"),
                                      .title = Localization::string(QStringLiteral("Archived")),
                                      .subtitle = QString::number(archived.size()) +
                                                  QStringLiteral(" put aside · type “archived” to see them"),
                                      .icon = ItemIcon::symbol(QStringLiteral("archivebox")),
                                      .action = run([desktop] {
                                          // Without a desktop the archive row does nothing.
                                          if (desktop)
                                              desktop->showPalette(PaletteMode::tasks, QStringLiteral("archived"));
                                      })});
        }
        if (store.canUndo()) {
            // The undo row goes first, above all task rows.
            rows.insert(rows.begin(),
                        ResultItem{.id = QStringLiteral("task:undo"),
                                   .title = Localization::string(QStringLiteral("Undo Last Task Change")),
                                   .subtitle = Localization::string(QStringLiteral("Restore completed or deleted tasks · last 20 changes this session")),
                                   .icon = ItemIcon::symbol(QStringLiteral("arrow.uturn.backward")),
                                   .action = run([tasks, palette] {
                                       // When undo reports false, the status line explains instead
                                       // of refreshing.
                                       if (tasks->undo())
                                           palette->refresh();
                                       else
                                           palette->setStatus(Localization::string(QStringLiteral("This task changed afterward. Undo left your current tasks untouched.")),
                                                              std::nullopt);
                                   }),
                                   .primaryLabel = Localization::string(QStringLiteral("Undo"))});
        }
        // Completed tasks are counted over the whole store, not just the open tasks shown.
        const auto done = std::count_if(store.tasks().begin(), store.tasks().end(), [](const PelkoTask& task) { return task.done; });
        if (done > 0) {
            rows.push_back(ResultItem{.id = QStringLiteral("task:clear"),
                                      .title = Localization::string(QStringLiteral("Clear completed")),
                                      .subtitle = QString::number(done) + QLatin1Char(' ') + Localization::string(QStringLiteral("completed tasks · Undo available")),
                                      .icon = ItemIcon::symbol(QStringLiteral("trash")),
                                      .action = run([tasks] { tasks->clearCompleted(); }),
                                      .primaryLabel = Localization::string(QStringLiteral("Delete Completed Tasks")),
                                      .afterRun = ResultItem::AfterRun::refresh});
        }
    }
    return rows;
}

} // namespace pelko
