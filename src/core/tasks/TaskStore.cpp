/*
 * Loads the task list from a JSON array file, keeps it in memory as `m_tasks`, and rewrites the
 * whole file through save() after every change that alters a task. add() turns typed text into a
 * task by peeling off notes, priority, flag, area and due day in that order, so each step sees
 * only what the earlier ones left. Completions, deletions and clearing completed tasks push a
 * before/after Change onto a bounded undo stack; undo() restores the "before" tasks only while the
 * tasks involved still match "after". Flag, priority and archive edits save but are not recorded
 * for undo.
 */
#include "core/tasks/TaskStore.h"

#include "core/calc/DateMath.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/ReferenceDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace pelko {

namespace {

// Each replace() pass turns every pair into one space, so longer runs need more passes: four
// spaces become two and then one.
QString collapseDoubleSpaces(QString text)
{
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return trimSpacesAndTabs(text);
}

// The id is written upper-case without braces, and dates as seconds from the reference date; `due`
// and `notes` appear only when set.
QJsonObject toJson(const PelkoTask& task)
{
    QJsonObject object{{"id", task.id.toString(QUuid::WithoutBraces).toUpper()},
                       {"title", task.title},
                       {"area", task.area},
                       {"flagged", task.flagged},
                       {"done", task.done},
                       {"created", ReferenceDate::secondsSince2001(task.created)},
                       {"priority", task.priority},
                       {"archived", task.archived}};
    if (task.due)
        object.insert("due", ReferenceDate::secondsSince2001(*task.due));
    if (task.notes)
        object.insert("notes", *task.notes);
    return object;
}

// A task without a parseable id or a string title is dropped (nullopt); other fields fall back to
// defaults, so a file missing "area" gives "Personal" and a priority of 9 is clamped to 3.
std::optional<PelkoTask> fromJson(const QJsonObject& object)
{
    PelkoTask task;
    task.id = QUuid::fromString(object.value("id").toString());
    if (task.id.isNull() || !object.value("title").isString())
        return std::nullopt;
    task.title = object.value("title").toString();
    task.area = object.value("area").toString(QStringLiteral("Personal"));
    task.flagged = object.value("flagged").toBool();
    task.done = object.value("done").toBool();
    task.created = ReferenceDate::fromSecondsSince2001(object.value("created").toDouble());
    task.priority = std::clamp(object.value("priority").toInt(), 0, 3);
    task.archived = object.value("archived").toBool();
    if (object.value("due").isDouble())
        task.due = ReferenceDate::fromSecondsSince2001(object.value("due").toDouble());
    if (object.value("notes").isString())
        task.notes = object.value("notes").toString();
    return task;
}

} // namespace

// Out-of-range priorities are clamped first, so 7 reads as "High" and -1 as none.
std::optional<QString> PelkoTask::priorityLabel() const
{
    switch (std::clamp(priority, 0, 3)) {
    case 1: return QStringLiteral("Low");
    case 2: return QStringLiteral("Medium");
    case 3: return QStringLiteral("High");
    default: return std::nullopt;
    }
}

// The list is read once here; there is no reload, so later edits to the file by others are
// overwritten at the next save.
TaskStore::TaskStore(QString path, const Clock& clock) : m_path(std::move(path)), m_clock(clock)
{
    load();
}

std::vector<PelkoTask> TaskStore::open() const
{
    std::vector<PelkoTask> out;
    for (const PelkoTask& task : m_tasks) {
        if (!task.done && !task.archived)
            out.push_back(task);
    }
    // stable_sort keeps stored order for ties. Example: two unflagged priority-2 tasks, one due
    // Friday and one with no due date: the dated one comes first; two without a due date order by
    // newer `created` first.
    std::stable_sort(out.begin(), out.end(), [](const PelkoTask& a, const PelkoTask& b) {
        if (a.flagged != b.flagged)
            return a.flagged;
        if (a.priority != b.priority)
            return a.priority > b.priority;
        if (a.due.has_value() != b.due.has_value())
            return a.due.has_value();
        if (a.due && *a.due != *b.due)
            return *a.due < *b.due;
        // Reached with both due dates equal or both absent; only the undated pair is ordered by
        // creation time.
        if (!a.due && a.created != b.created)
            return a.created > b.created;
        return false;
    });
    return out;
}

std::vector<PelkoTask> TaskStore::archived() const
{
    std::vector<PelkoTask> out;
    for (const PelkoTask& task : m_tasks) {
        if (task.archived && !task.done)
            out.push_back(task);
    }
    return out;
}

// Notes are split off first so that priority, flag, area and due words inside them stay untouched.
// Example: "Call Ann !high !work tomorrow // bring forms" gives title "Call Ann", priority 3, area
// "Work", due tomorrow's day and notes "bring forms".
bool TaskStore::add(const QString& typed)
{
    PelkoTask task;
    QString text = trimSpacesAndTabs(typed);

    if (const qsizetype note = text.indexOf(QLatin1String(" // ")); note >= 0) {
        const QString notes = trimSpacesAndTabs(text.mid(note + 4));
        if (!notes.isEmpty())
            task.notes = notes;
        text = text.left(note);
    }

    // For each token only its first occurrence is checked, and it must stand alone between spaces
    // or text ends; "!med" inside "!medium" fails the end check. The first token in table order
    // that qualifies wins.
    static const std::pair<const char*, int> priorities[] = {{"!high", 3}, {"!medium", 2}, {"!med", 2}, {"!low", 1},
                                                             {"!3", 3},    {"!2", 2},      {"!1", 1}};
    for (const auto& [token, level] : priorities) {
        const QLatin1String word(token);
        const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const qsizetype end = at + word.size();
        const bool startsClear = at == 0 || text.at(at - 1) == QLatin1Char(' ');
        const bool endsClear = end == text.size() || text.at(end) == QLatin1Char(' ');
        if (startsClear && endsClear) {
            task.priority = level;
            text.remove(at, word.size());
            break;
        }
    }
    // Removing a token can leave two spaces; collapsing them here keeps later word searches
    // working on single-spaced text.
    text = collapseDoubleSpaces(text);

    if (text.contains(QLatin1String("!!"))) {
        task.flagged = true;
        text.remove(QLatin1String("!!"));
    }

    // Runs after the priority step, so "!high" has already been removed and is never taken as the
    // area "High". Only the first "!word" counts; its case is normalised, "!WORK" giving "Work".
    static const QRegularExpression areaPattern(QStringLiteral("!(\\w+)"), QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch area = areaPattern.match(text); area.hasMatch()) {
        const QString word = area.captured(1);
        task.area = word.left(1).toUpper() + word.mid(1).toLower();
        text.remove(area.capturedStart(0), area.capturedLength(0));
    } else {
        task.area = QStringLiteral("Personal");
    }

    const QDateTime now = m_clock.now();
    const QTimeZone zone = m_clock.timeZone();
    static const char* const dueWords[] = {"today",    "tomorrow", "monday",   "tuesday", "wednesday",
                                           "thursday", "friday",   "saturday", "sunday",  "next week"};
    const QString lower = text.toLower();
    for (const char* dueWord : dueWords) {
        const QLatin1String word(dueWord);
        const qsizetype at = lower.indexOf(word);
        // Positions found in the lower-cased copy are used to cut `text`, which is only valid when
        // lower-casing did not change the length.
        if (at < 0 || lower.size() != text.size())
            continue;
        const qsizetype end = at + word.size();
        // A due word must not touch letters on either side, so "mondays" or "today's" is still
        // found and cut only when its neighbours are non-letters; "sunday" inside "sundays" is
        // skipped.
        if ((at > 0 && lower.at(at - 1).isLetter()) || (end < lower.size() && lower.at(end).isLetter()))
            continue;
        if (word == QLatin1String("next week")) {
            // "next week" is the start of today in the clock's zone plus seven days, not a
            // particular weekday.
            const QDateTime today = QDateTime(now.toTimeZone(zone).date(), QTime(0, 0), zone);
            task.due = today.addDays(7);
        } else {
            task.due = DateMath::parseDate(QString(word), now, zone);
        }
        text.remove(at, word.size());
        break;
    }

    // Splitting on spaces and rejoining removes the gaps left by the cuts above.
    task.title = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    if (task.title.isEmpty())
        return false;
    task.id = QUuid::createUuid();
    task.created = now;
    m_tasks.push_back(std::move(task));
    save();
    return true;
}

PelkoTask* TaskStore::find(const QUuid& id)
{
    auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const PelkoTask& task) { return task.id == id; });
    return it == m_tasks.end() ? nullptr : &*it;
}

// Keeps at most kUndoLimit (20) changes; the oldest is dropped when a 21st arrives.
void TaskStore::record(Change change)
{
    m_undo.push_back(std::move(change));
    if (m_undo.size() > size_t(kUndoLimit))
        m_undo.erase(m_undo.begin());
}

// Already-done tasks are skipped, so no undo entry is recorded for a repeated completion.
void TaskStore::complete(const QUuid& id)
{
    PelkoTask* task = find(id);
    if (!task || task->done)
        return;
    const PelkoTask before = *task;
    task->done = true;
    record({{before}, {*task}});
    save();
}

void TaskStore::toggleFlag(const QUuid& id)
{
    if (PelkoTask* task = find(id)) {
        task->flagged = !task->flagged;
        save();
    }
}

void TaskStore::setPriority(const QUuid& id, int priority)
{
    if (PelkoTask* task = find(id)) {
        task->priority = std::clamp(priority, 0, 3);
        save();
    }
}

void TaskStore::setArchived(const QUuid& id, bool archived)
{
    if (PelkoTask* task = find(id)) {
        task->archived = archived;
        save();
    }
}

void TaskStore::remove(const QUuid& id)
{
    // Every task with this id is collected, in case the file held duplicates; `after` stays empty,
    // so undo later requires that none of them exists anymore.
    Change change;
    for (const PelkoTask& task : m_tasks) {
        if (task.id == id)
            change.before.push_back(task);
    }
    if (change.before.empty())
        return;
    record(std::move(change));
    std::erase_if(m_tasks, [&](const PelkoTask& task) { return task.id == id; });
    save();
}

void TaskStore::clearCompleted()
{
    // Same shape as remove(): all done tasks go into `before` with an empty `after`.
    Change change;
    for (const PelkoTask& task : m_tasks) {
        if (task.done)
            change.before.push_back(task);
    }
    if (change.before.empty())
        return;
    record(std::move(change));
    std::erase_if(m_tasks, [](const PelkoTask& task) { return task.done; });
    save();
}

// The top entry is only popped on success; when the check fails it stays, so canUndo() remains
// true and later undo() calls keep failing until the tasks match again.
bool TaskStore::undo()
{
    if (m_undo.empty())
        return false;
    const Change& change = m_undo.back();
    auto involved = [&](const PelkoTask& task) {
        return std::any_of(change.before.begin(), change.before.end(),
                           [&](const PelkoTask& before) { return before.id == task.id; });
    };
    // The tasks now carrying any id from `before`; for a completion this is the task as completed,
    // for a deletion it should be nothing.
    std::vector<PelkoTask> current;
    for (const PelkoTask& task : m_tasks) {
        if (involved(task))
            current.push_back(task);
    }
    // Compared as sets: each side's tasks all found on the other side.
    auto containsAll = [](const std::vector<PelkoTask>& a, const std::vector<PelkoTask>& b) {
        return std::all_of(a.begin(), a.end(), [&](const PelkoTask& t) { return std::find(b.begin(), b.end(), t) != b.end(); });
    };
    // Example: a task completed and then flagged no longer equals its `after` copy, so its
    // completion cannot be undone.
    if (!containsAll(current, change.after) || !containsAll(change.after, current))
        return false;
    std::erase_if(m_tasks, involved);
    // Restored tasks are appended, so they move to the end of stored order rather than back to
    // their old place.
    m_tasks.insert(m_tasks.end(), change.before.begin(), change.before.end());
    m_undo.pop_back();
    save();
    return true;
}

std::optional<QString> TaskStore::dueLabel(const std::optional<QDateTime>& due, const QDateTime& now,
                                           const QTimeZone& zone, const QLocale& locale)
{
    if (!due)
        return std::nullopt;
    const QDate day = due->toTimeZone(zone).date();
    // Whole calendar days in `zone`, not elapsed hours: a task due at the start of tomorrow is 1
    // even at 23:59 today. Example: now Monday, due Thursday gives 3 and the label "Thursday"; due
    // 10 days ahead gives "d MMM".
    const qint64 days = now.toTimeZone(zone).date().daysTo(day);
    if (days == 0)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Tomorrow");
    if (days == -1)
        return QStringLiteral("Yesterday");
    if (days <= -2)
        return QString::number(-days) + QStringLiteral(" days overdue");
    if (days <= 6)
        return locale.toString(day, QStringLiteral("dddd"));
    return locale.toString(day, QStringLiteral("d MMM"));
}

// Without a path or a file the list starts empty; a file that cannot be opened is logged and left
// in place.
void TaskStore::load()
{
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(pelkoLog, "Could not read the task list: %s", qPrintable(file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A blank file is an empty list, not a damaged one, so it is not moved aside.
    if (bytes.trimmed().isEmpty())
        return;
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        const QString aside = m_path + QStringLiteral(".unreadable");
        // QFile::rename does not overwrite, so an older ".unreadable" copy is removed first; only
        // the most recent unreadable file is kept.
        QFile::remove(aside);
        QFile::rename(m_path, aside);
        qCInfo(pelkoLog, "The task list could not be read and was moved to %s", qPrintable(aside));
        return;
    }
    // Entries that are not valid tasks are skipped one by one instead of rejecting the whole file.
    for (const QJsonValue& value : document.array()) {
        if (auto task = fromJson(value.toObject()))
            m_tasks.push_back(std::move(*task));
    }
}

void TaskStore::save()
{
    if (m_path.isEmpty())
        return;
    QJsonArray array;
    for (const PelkoTask& task : m_tasks)
        array.append(toJson(task));
    // Creates the folder on first save. QSaveFile writes to a temporary file and replaces the
    // target only on commit(), so a failed write leaves the previous file intact.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(array).toJson(QJsonDocument::Compact)) < 0 ||
        !file.commit()) {
        // The in-memory list keeps the change even when saving fails; the reason is held for
        // saveError() until a later save succeeds.
        m_saveError = file.errorString();
        qCInfo(pelkoLog, "Could not save the task list: %s", qPrintable(*m_saveError));
        return;
    }
    m_saveError.reset();
}

} // namespace pelko
