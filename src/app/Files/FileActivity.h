#pragma once

#include "app/Files/ConnectionRow.h"
#include "platform/FileOperations.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

class Clock;
class Trash;

// The one place the app changes the user's files on request and remembers how to change them
// back: moves and renames, moves to the trash and tag changes, each with an undo that lasts while
// the app runs (the newest 20), and one longer batch at a time with a step count. An undo first
// checks that every item is still as the operation left it (its stamp), that no name is taken and
// that nothing moves into itself; a failure part-way puts back what was done. Main thread only.
//
// Every operation returns none on success, else the message for the user (translated).
class FileActivity {
public:
    using Error = std::optional<QString>;
    using Pair = std::pair<QString, QString>; // (from, to)
    static constexpr int kHistoryLimit = 20;

    struct Entry {
        QString title{};
        std::function<Error()> undo{};
    };

    FileActivity(FileOperations& files, Trash& trash, const Clock& clock);

    // Told of every change the status card shows: a note for finished operations, undos and the
    // start of a batch, none for a bare refresh.
    std::function<void(const std::optional<QString>& note)> onChange{};

    Error move(const std::vector<Pair>& pairs, const QString& title);
    Error trash(const QStringList& paths, const QString& title);
    // Sets the tags of every item to exactly `values`.
    Error tags(const QStringList& paths, const QStringList& values);
    // Runs and removes the newest undo record; nothing when there is none.
    Error undo();

    // One batch with progress: refused while another runs. `operation` reports each finished step
    // through step() and ends by calling `done` (at once or later, on the main thread).
    using Done = std::function<void(Error)>;
    Error run(const QString& title, int steps, const std::function<void(Done done)>& operation);
    void step(const std::optional<QString>& message = std::nullopt);
    std::optional<QString> progressLabel() const;

    // The rows of the file activity card.
    std::vector<ConnectionRow> rows() const;

    const QString& message() const { return m_message; }
    bool running() const { return m_running; }
    int completed() const { return m_completed; }
    int total() const { return m_total; }
    const std::vector<Entry>& history() const { return m_history; }
    const std::optional<QDateTime>& finishedAt() const { return m_finishedAt; }

private:
    Error validate(const std::vector<Pair>& pairs) const;
    // Moves every pair; on a failure moves the done ones back, newest first, and names the items
    // that could not go back (where they are now).
    Error moveAll(const std::vector<Pair>& pairs, const QString& partialMessage);
    void remember(const QString& title, std::function<Error()> undo);
    void signal(const std::optional<QString>& note);

    FileOperations& m_files;
    Trash& m_trash;
    const Clock& m_clock;
    QString m_message{};
    bool m_running = false;
    int m_completed = 0;
    int m_total = 0;
    std::vector<Entry> m_history{};
    std::optional<QDateTime> m_finishedAt{};
};

} // namespace pelko
