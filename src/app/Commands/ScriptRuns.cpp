/*
 * Runs script commands on the calling worker thread and turns the process result into rows or a
 * Failure whose text is ready for the status line. executeScript builds the environment from the
 * command's setup and refuses an incomplete setup. It launches through the ProcessRunner and posts
 * the attempt's record and the activity's start and end to the main thread through Services::post.
 * listNow and runNow then check the runner's failure, the time-out and the exit status in that
 * order, and for a list also malformed lines, before parsing. list and run wrap them in runAsync
 * for callers on the main thread.
 */
#include "app/Commands/ScriptRuns.h"

#include "app/App/DeveloperActivity.h"
#include "app/Commands/CommandDiagnostics.h"
#include "core/commands/CommandSetup.h"
#include "core/commands/ScriptOutput.h"
#include "core/text/SummaryLine.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "platform/ProcessRunner.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace pelko::ScriptRunner {

namespace {

// The longest error detail kept in a non-zero exit message.
constexpr int kSummaryLimit = 160;
constexpr size_t kMalformedShown = 8;

// One attempt: the runner's result, and for a list run's output the malformed line numbers
// (read here, off the main thread, and shared by the diagnostics and the failure text).
struct Attempt {
    Result result;
    std::vector<int> malformed;
};

Attempt executeScript(const Services& services, const ScriptCommand& command, const QStringList& arguments,
                      const QString& query, double timeout, const CancellationToken& cancel)
{
    const QString fileName = command.fileName();
    CommandSetup::Result<ChildEnvironment> environment = CommandSetup::environment(command, query);
    // A configuration that cannot be read fails before anything is recorded or started.
    if (!environment.ok())
        return {Failure(QStringLiteral("Could not read command configuration: ") + environment.error,
                        Failure::Kind::configuration),
                {}};
    // An incomplete setup is recorded under kSetup with the current time, and the script is not
    // launched.
    const QStringList issues = CommandSetup::issues(command, *environment.value);
    if (!issues.isEmpty()) {
        Failure refused(issues.join(QLatin1Char(' ')), Failure::Kind::setup);
        const QDateTime now = services.clock().now();
        services.post([fileName, now, refused](CommandDiagnostics& diagnostics, DeveloperActivity&) {
            diagnostics.record(fileName, CommandDiagnostics::kSetup, now, refused);
        });
        return {refused, {}};
    }
    // A run given up before its launch (the user typed on) starts nothing and is not an attempt.
    if (cancel.isCancelled())
        return {ScriptRunner::cancelled(), {}};

    // Taken just before launch, so the recorded attempt starts with the run itself.
    const QDateTime started = services.clock().now();
    // scriptStarted is posted before the launch and scriptEnded after it, both queued to the same
    // relay, so they reach the main thread in that order.
    services.post([](CommandDiagnostics&, DeveloperActivity& activity) { activity.scriptStarted(); });
    Request request;
    request.program = command.path;
    request.arguments = arguments;
    request.query = query;
    request.timeout = timeout;
    request.customEnvironment = std::move(*environment.value);
    Attempt attempt{services.processes().execute(request, cancel), {}};
    // A list run's first argument is the query; runNow puts "--run" first.
    const bool listing = arguments.value(0) != QStringLiteral("--run");
    // Malformed lines are read only when the runner produced output for a listing, here off the
    // main thread.
    if (const Output* output = attempt.result.outputIf(); output && listing)
        attempt.malformed = ScriptOutput::malformedLines(output->standardOutput);
    // The attempt is captured by value, so the record posted to the main thread outlives this
    // function.
    services.post([fileName, started, listing, attempt](CommandDiagnostics& diagnostics, DeveloperActivity& activity) {
        activity.scriptEnded();
        diagnostics.record(fileName, listing ? CommandDiagnostics::kList : CommandDiagnostics::kRun, started,
                           attempt.result, attempt.malformed);
    });
    return attempt;
}

} // namespace

Services::Services(ProcessRunner& processes, CommandDiagnostics& diagnostics, DeveloperActivity& activity, Clock& clock)
    : m_processes(&processes), m_clock(&clock), m_diagnostics(&diagnostics), m_activity(&activity),
      m_relay(detail::makeRelay(&diagnostics))
{
}

void Services::post(std::function<void(CommandDiagnostics&, DeveloperActivity&)> report) const
{
    // The activity lives beside the diagnostics (both belong to the app's environment).
    QMetaObject::invokeMethod(m_relay.get(), [diagnostics = m_diagnostics, activity = m_activity, report] {
        // m_diagnostics is a QPointer that becomes null when the diagnostics are destroyed, so a
        // report that arrives later is dropped.
        if (diagnostics)
            report(*diagnostics, *activity);
    }, Qt::QueuedConnection);
}

double listTimeout(const CommandManifest& manifest)
{
    // NaN falls back to the default, because clamp would pass it through unchanged; 30 becomes 15
    // and 0.05 becomes 0.2.
    const double seconds = manifest.listTimeout.value_or(kDefaultListTimeout);
    if (std::isnan(seconds))
        return kDefaultListTimeout;
    return std::clamp(seconds, kMinimumListTimeout, kMaximumListTimeout);
}

QString timeoutLabel(double seconds)
{
    if (seconds < 1.0)
        return QString::asprintf("%.1f", seconds);
    return QString::number(qint64(std::trunc(seconds)));
}

QString errorSummary(const ScriptCommand& command, const Output& output)
{
    // Standard error is preferred; standard output is used only when standard error yields an
    // empty summary.
    QString detail = summaryLine(output.standardError, kSummaryLimit);
    if (detail.isEmpty())
        detail = summaryLine(output.standardOutput, kSummaryLimit);
    // For example "weather.py exited 2: KeyError: 'city'", or only "weather.py exited 2" when both
    // streams are empty.
    QString text = command.fileName() + QStringLiteral(" exited ") + QString::number(output.status);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return text;
}

ListOutcome listNow(const Services& services, const ScriptCommand& command, const QString& query,
                    const CancellationToken& cancel)
{
    const double timeout = listTimeout(command.manifest);
    Attempt attempt = executeScript(services, command, {query}, query, timeout, cancel);
    // A failure reported by the runner itself is returned unchanged.
    if (const Failure* failure = attempt.result.failureIf())
        return *failure;
    const Output& output = attempt.result.output();
    // Checked before the status, so a timed-out run is reported as a time-out whatever its status.
    if (output.timedOut)
        return Failure(command.fileName() + QStringLiteral(" took longer than ") + timeoutLabel(timeout)
                           + QStringLiteral("s"),
                       Failure::Kind::timeout);
    if (output.status != 0)
        return Failure(errorSummary(command, output), Failure::Kind::execution);
    // One malformed line fails the whole list, even when the other lines would parse.
    if (!attempt.malformed.empty()) {
        QStringList numbers;
        for (size_t i = 0; i < attempt.malformed.size() && i < kMalformedShown; ++i)
            numbers << QString::number(attempt.malformed[i]);
        return Failure(QStringLiteral("Malformed result JSON on line(s) ") + numbers.join(QStringLiteral(", "))
                           + QStringLiteral(". Open Command Diagnostics for details."),
                       Failure::Kind::invalidOutput);
    }
    return ScriptOutput::parse(output.standardOutput);
}

std::optional<Failure> runNow(const Services& services, const ScriptCommand& command,
                              const std::optional<QString>& arg, const CancellationToken& cancel)
{
    // When present, the argument follows "--run"; without one the script gets only "--run", and an
    // empty query goes to the environment.
    QStringList arguments{QStringLiteral("--run")};
    if (arg)
        arguments << *arg;
    const Attempt attempt = executeScript(services, command, arguments, arg.value_or(QString()), kActionTimeout, cancel);
    if (const Failure* failure = attempt.result.failureIf())
        return *failure;
    const Output& output = attempt.result.output();
    if (output.timedOut)
        return Failure(command.fileName() + QStringLiteral(" --run took longer than 15s"), Failure::Kind::timeout);
    if (output.status != 0)
        return Failure(errorSummary(command, output), Failure::Kind::execution);
    return std::nullopt;
}

void list(QObject* context, const Services& services, const ScriptCommand& command, const QString& query,
          CancellationToken cancel, std::function<void(ListOutcome)> done)
{
    // The services, command and query are copied into the worker task; runAsync decides whether
    // done is called, and on which thread.
    runAsync(context, std::move(cancel),
             [services, command, query](const CancellationToken& token) { return listNow(services, command, query, token); },
             [done = std::move(done)](ListOutcome outcome) { done(std::move(outcome)); });
}

void run(QObject* context, const Services& services, const ScriptCommand& command, const std::optional<QString>& arg,
         CancellationToken cancel, std::function<void(std::optional<Failure>)> done)
{
    runAsync(context, std::move(cancel),
             [services, command, arg](const CancellationToken& token) { return runNow(services, command, arg, token); },
             [done = std::move(done)](std::optional<Failure> failure) { done(std::move(failure)); });
}

} // namespace pelko::ScriptRunner
