#pragma once

#include "core/process/ScriptRunner.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <vector>

namespace pelko {

class Clock;
class WorkflowOutcomes;

// The in-memory log of this session's last script-command attempts: list runs, action runs and
// setup refusals, with their outcome, duration and the first part of what the script printed.
// Nothing is written to disk, and neither the query nor the environment of a run is kept.
// Lives on the main thread; the app has one, owned by AppEnvironment.
class CommandDiagnostics final : public QObject {
    Q_OBJECT

public:
    static constexpr int kEntryLimit = 20;
    // Per stream, in user-perceived characters.
    static constexpr int kStreamLimit = 8192;
    // The caller's operation names.
    static inline const QString kList = QStringLiteral("List");
    static inline const QString kRun = QStringLiteral("Run");
    static inline const QString kSetup = QStringLiteral("Setup");

    struct Entry {
        QUuid id;          // fresh for every entry
        QString command;   // the script's file name
        QString operation; // kList, kRun or kSetup
        QDateTime date;    // when the attempt started
        double duration = 0; // seconds from `date` to the recording
        QString status;    // "Exit 0", "Timed out", "Invalid JSON · line 2, 5", "Failed"
        QString standardOutput; // cut to kStreamLimit; empty for a failure
        QString standardError;  // cut to kStreamLimit; a failure's whole text

        bool operator==(const Entry&) const = default;
    };

    // `clock` gives the recording time; `outcomes` counts the "Run" attempts.
    CommandDiagnostics(Clock& clock, WorkflowOutcomes& outcomes);

    // Newest first, at most kEntryLimit.
    const std::vector<Entry>& entries() const { return m_entries; }

    // Makes one entry of the runner's result (an Output or a Failure, unchanged) and puts it
    // first. The malformed line numbers of a list run's output are read here.
    void record(const QString& command, const QString& operation, const QDateTime& started,
                const ScriptRunner::Result& result);
    // The same with the malformed line numbers of the output already read (by a worker that
    // parsed it anyway), so that a large output is not read again on the main thread.
    void record(const QString& command, const QString& operation, const QDateTime& started,
                const ScriptRunner::Result& result, const std::vector<int>& malformedLines);

    void clear();

    // The outcome label of an Output; the malformed-lines label of a list run comes first.
    static QString statusLabel(const QString& operation, const ScriptRunner::Output& output,
                               const std::vector<int>& malformedLines);
    // Up to the first eight numbers joined by ", ".
    static QString lineNumbers(const std::vector<int>& lines);

signals:
    void changed();

private:
    void add(Entry entry, bool counted, bool succeeded);

    Clock& m_clock;
    WorkflowOutcomes& m_outcomes;
    std::vector<Entry> m_entries;
};

} // namespace pelko
