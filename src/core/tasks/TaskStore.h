#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

namespace pelko {

class Clock;

// One task of the task list.
struct PelkoTask {
    QUuid id{};
    QString title{};
    QString area{};
    bool flagged = false;
    std::optional<QDateTime> due{}; // the start of the day it is due
    bool done = false;
    QDateTime created{};
    std::optional<QString> notes{};
    int priority = 0; // 0 (none) to 3 (high)
    bool archived = false;

    // "Low", "Medium" or "High" for priority 1, 2 and 3; none for 0.
    std::optional<QString> priorityLabel() const;
    bool operator==(const PelkoTask&) const = default;
};

// The persisted task list: every task in stored order (new ones appended), saved as one JSON file
// after each change, with an undo stack of this run's completions and deletions. Operations on
// an id that no task has change nothing. Used from the main thread only.
class TaskStore final {
public:
    static constexpr int kUndoLimit = 20;

    // Reads `path` (absent or empty: an empty list). An empty path keeps the list in memory only.
    // A file that cannot be read as a task list is moved aside to "<path>.unreadable" so that the
    // next save does not replace what it held.
    TaskStore(QString path, const Clock& clock);

    const std::vector<PelkoTask>& tasks() const { return m_tasks; }
    // Neither done nor archived: flagged first, then higher priority, then those with a due date
    // (earliest first) before those without (most recently created first); ties in stored order.
    std::vector<PelkoTask> open() const;
    // Archived and not done, in stored order.
    std::vector<PelkoTask> archived() const;
    bool canUndo() const { return !m_undo.empty(); }

    // Adds a task typed as text: " // " starts its notes; "!high", "!medium", "!med", "!low", "!3",
    // "!2", "!1" set the priority; "!!" flags it; "!word" sets the area (default "Personal");
    // "today", "tomorrow", a weekday or "next week" sets the due day. False, and nothing added,
    // when no title is left.
    bool add(const QString& text);
    void complete(const QUuid& id);
    void toggleFlag(const QUuid& id);
    void setPriority(const QUuid& id, int priority);
    void setArchived(const QUuid& id, bool archived);
    void remove(const QUuid& id);
    void clearCompleted();
    // Restores the tasks of the last completion or deletion, when they are still as that change
    // left them; false (and nothing changed) when there is none or they changed since.
    bool undo();

    // Why the last save failed; none after a good one.
    const std::optional<QString>& saveError() const { return m_saveError; }

    // The label of a due day by whole days from today: "Today", "Tomorrow", "Yesterday",
    // "3 days overdue", the weekday name for 2 to 6 days ahead, else "14 Mar".
    static std::optional<QString> dueLabel(const std::optional<QDateTime>& due, const QDateTime& now,
                                           const QTimeZone& zone, const QLocale& locale);

private:
    struct Change {
        std::vector<PelkoTask> before;
        std::vector<PelkoTask> after;
    };

    PelkoTask* find(const QUuid& id);
    void record(Change change);
    void load();
    void save();

    QString m_path;
    const Clock& m_clock;
    std::vector<PelkoTask> m_tasks;
    std::vector<Change> m_undo;
    std::optional<QString> m_saveError;
};

} // namespace pelko
