#pragma once

#include "core/commands/CommandResult.h"
#include "core/commands/ScriptCommand.h"
#include "core/process/ScriptRunner.h"
#include "core/util/CancellationToken.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace pelko {

class Clock;
class CommandDiagnostics;
class DeveloperActivity;
class ProcessRunner;

// Running a script command of the commands folder in list mode (the typed text as its single
// argument, its rows printed back) and in action mode ("--run" and the chosen row's argument).
// Both build the command's environment from its stored setup and refuse to start a command whose
// setup is incomplete; every attempt is recorded in the command diagnostics, and the running
// count is kept in the developer activity. What comes back is rows, or a failure whose text is
// ready for the status line.
namespace ScriptRunner {

inline constexpr double kDefaultListTimeout = 2.0;
inline constexpr double kMinimumListTimeout = 0.2;
inline constexpr double kMaximumListTimeout = 15.0;
inline constexpr double kActionTimeout = 15.0;

// What the runs use and report to. Build it on the main thread (where the diagnostics and the
// activity live); copies may travel to worker threads, and what they report is posted back and
// dropped once the diagnostics are gone.
class Services {
public:
    Services(ProcessRunner& processes, CommandDiagnostics& diagnostics, DeveloperActivity& activity, Clock& clock);

    ProcessRunner& processes() const { return *m_processes; }
    Clock& clock() const { return *m_clock; }
    // Runs `report` on the main thread with the diagnostics and the activity, while they exist.
    void post(std::function<void(CommandDiagnostics&, DeveloperActivity&)> report) const;

private:
    ProcessRunner* m_processes;
    Clock* m_clock;
    QPointer<CommandDiagnostics> m_diagnostics;
    DeveloperActivity* m_activity;
    std::shared_ptr<QObject> m_relay;
};

using ListOutcome = std::variant<std::vector<CommandResult>, Failure>;

// The limit of a list run: the manifest's listTimeout, 2 s when absent, within 0.2…15 s.
double listTimeout(const CommandManifest& manifest);
// The seconds of a time-out message: one decimal below 1 s ("0.2"), else the whole seconds,
// truncated ("2" for 2.9).
QString timeoutLabel(double seconds);
// The text of a non-zero exit: "<file> exited <status>", then ": " and the first line of
// standard error (else of standard output), collapsed and cut to 160 characters.
QString errorSummary(const ScriptCommand& command, const Output& output);

// Blocking: runs on the calling thread, which must not be the main thread (the attempt is
// recorded there). Cancelling `cancel` stops the script; the cancelled attempt is still recorded.
ListOutcome listNow(const Services& services, const ScriptCommand& command, const QString& query,
                    const CancellationToken& cancel);
std::optional<Failure> runNow(const Services& services, const ScriptCommand& command,
                              const std::optional<QString>& arg, const CancellationToken& cancel);

// The same on the shared background pool, from the main thread; `done` is called on `context`'s
// thread unless the context is gone or `cancel` was cancelled by then.
void list(QObject* context, const Services& services, const ScriptCommand& command, const QString& query,
          CancellationToken cancel, std::function<void(ListOutcome)> done);
void run(QObject* context, const Services& services, const ScriptCommand& command, const std::optional<QString>& arg,
         CancellationToken cancel, std::function<void(std::optional<Failure>)> done);

} // namespace ScriptRunner

} // namespace pelko
