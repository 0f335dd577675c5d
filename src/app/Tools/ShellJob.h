#pragma once

#include "core/process/ScriptRunner.h"
#include "core/util/CancellationToken.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class Clock;
class FirstHabitReporter;
class ProcessRunner;
class WorkflowOutcomes;

// One background run of an executable in a folder, with its output streamed while it runs, a
// time limit and cancellation. The outcome stays in memory: the Shell Jobs window shows it, and
// so can any other view that made a job of its own (a job does not need to belong to ShellJobs).
//
// Main thread: every field is read and written there. The process runs on a thread of the
// runner's; its progress and its end are posted back here.
class ShellJob final : public QObject {
    Q_OBJECT
public:
    // What a job runs on and reports to; every part is required and must outlive the job.
    struct Services {
        ProcessRunner& runner;
        Clock& clock;
        FirstHabitReporter& habits;
        WorkflowOutcomes& outcomes;
        // The project folder the user chose, none while none is chosen (the home folder serves).
        std::function<std::optional<QString>()> chosenFolder;
    };

    struct Launch {
        QString title; // for a typed command, the command line itself
        QString executable;
        QStringList arguments; // passed unchanged, never through a shell
        QString directory;
        double timeout = 300.0; // seconds
    };

    // The last this many characters of each stream are kept once a job ends.
    static constexpr qsizetype kKeptCharacters = 65'536;

    // Starts the run at once.
    ShellJob(Services services, Launch launch);
    // A job still running is cancelled; its end is then never recorded.
    ~ShellJob() override;
    ShellJob(const ShellJob&) = delete;
    ShellJob& operator=(const ShellJob&) = delete;

    const QUuid& id() const { return m_id; }
    const QString& title() const { return m_launch.title; }
    const QString& directory() const { return m_launch.directory; }
    const QDateTime& started() const { return m_started; }
    // Standard output as last received.
    const QString& output() const { return m_output; }
    // Standard error as last received, or the runner's text when the run failed.
    const QString& errorOutput() const { return m_errorOutput; }
    // "Running", then "Exit N", "Timed out", "Cancelled" or "Failed" (English; the views
    // translate it).
    const QString& status() const { return m_status; }
    // The status as the user reads it, translated.
    QString displayStatus() const;
    const std::optional<QDateTime>& finished() const { return m_finished; }
    // True until the end is recorded, also after a cancel that has not reached the process yet.
    bool running() const { return !m_finished.has_value(); }
    // Seconds from the start to the end, or to `now` while it runs.
    double seconds(const QDateTime& now) const;

    // Stops the process tree; the job then ends "Cancelled". Nothing once it has ended.
    void cancel();

    // The status of a run that ended with `result`: what a job shows once it has.
    static QString statusOf(const ScriptRunner::Result& result, bool cancelled);
    // The last kKeptCharacters characters, never starting inside a surrogate pair.
    static QString tail(const QString& text);

signals:
    // Any field changed: new output, or the end.
    void changed();

private:
    void streamed(const QString& output, const QString& errorOutput);
    void end(const ScriptRunner::Result& result);

    Services m_services;
    Launch m_launch;
    QUuid m_id = QUuid::createUuid();
    QDateTime m_started;
    QString m_output;
    QString m_errorOutput;
    QString m_status;
    std::optional<std::int32_t> m_exitStatus; // set with an "Exit N" status
    std::optional<QDateTime> m_finished;
    CancellationSource m_cancel;
};

} // namespace pelko
