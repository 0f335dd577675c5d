/*
 * Runs one process through the runner and mirrors its progress into fields that are read on the
 * main thread. The constructor starts the run and routes output updates to streamed and the result
 * to end. Both are posted back through a relay and dropped once the job is gone. end fixes the
 * status, the trimmed texts and the finish time once, then records the outcome, and for a clean
 * exit in the chosen project folder it also records a developer habit. cancel and the destructor
 * share the one cancellation source.
 */
#include "app/Tools/ShellJob.h"

#include "app/App/FirstHabitReporter.h"
#include "app/App/WorkflowOutcomes.h"
#include "core/i18n/Localization.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QMetaObject>
#include <QPointer>

namespace pelko {

namespace {

// The statuses other than "Exit N"; each is also its own translation key.
const char* const kTimedOut = Localization::translatable("Timed out");
const char* const kCancelled = Localization::translatable("Cancelled");
const char* const kFailed = Localization::translatable("Failed");
const char* const kRunning = Localization::translatable("Running");

// cleanPath makes equal folders compare equal whatever their spelling; for example, /home/me/proj/
// and /home/me/proj/./ both become /home/me/proj.
QString sameFolder(const QString& path)
{
    return QDir::cleanPath(path);
}

} // namespace

ShellJob::ShellJob(Services services, Launch launch)
    : m_services(std::move(services)), m_launch(std::move(launch)), m_started(m_services.clock.now()),
      m_status(QString::fromLatin1(kRunning))
{
    // The runner calls back on its own thread; both calls are posted to this thread through the
    // process-wide relay and find the job only if it still exists then.
    const std::shared_ptr<QObject> relay = detail::makeRelay(this);
    // guard becomes null when the job is destroyed, so calls posted to the relay that arrive later
    // do nothing.
    const QPointer<ShellJob> guard(this);
    ScriptRunner::Request request;
    request.program = m_launch.executable;
    request.arguments = m_launch.arguments;
    request.timeout = m_launch.timeout;
    request.directory = m_launch.directory;
    request.onOutput = [relay, guard](const QString& output, const QString& errorOutput) {
        QMetaObject::invokeMethod(relay.get(), [guard, output, errorOutput] {
            if (guard)
                guard->streamed(output, errorOutput);
        }, Qt::QueuedConnection);
    };
    // The token lets cancel and the destructor stop the process. The result travels back the same
    // way as the output does.
    m_services.runner.executeAsync(std::move(request), m_cancel.token(), [relay, guard](const ScriptRunner::Result& result) {
        QMetaObject::invokeMethod(relay.get(), [guard, result] {
            if (guard)
                guard->end(result);
        }, Qt::QueuedConnection);
    });
}

ShellJob::~ShellJob()
{
    // Callbacks still queued find the guard empty once this object is gone.
    m_cancel.cancel();
}

double ShellJob::seconds(const QDateTime& now) const
{
    // While the job runs, m_finished is empty and now is used instead. For example, 1,250 ms from
    // the start gives 1.25.
    return double(m_started.msecsTo(m_finished.value_or(now))) / 1000.0;
}

void ShellJob::cancel()
{
    // After the end nothing reads the token any more, so a cancel would have no effect.
    if (running())
        m_cancel.cancel();
}

QString ShellJob::statusOf(const ScriptRunner::Result& result, bool cancelled)
{
    // A result that carries output reports its own exit even when a cancel was asked for. Only a
    // result without output becomes Cancelled or Failed, depending on the token.
    if (const ScriptRunner::Output* output = result.outputIf())
        return output->timedOut ? QString::fromLatin1(kTimedOut) : QStringLiteral("Exit %1").arg(output->status);
    return QString::fromLatin1(cancelled ? kCancelled : kFailed);
}

QString ShellJob::displayStatus() const
{
    // The number is kept apart so the translated "Exit %1" key can be filled here, while m_status
    // keeps the untranslated English text.
    if (m_exitStatus)
        return Localization::string(QStringLiteral("Exit %1")).arg(*m_exitStatus);
    // The other statuses are their own English keys.
    return Localization::string(m_status);
}

QString ShellJob::tail(const QString& text)
{
    // Example: 70,000 characters keep the last 65,536. If that cut starts on the second half of a
    // surrogate pair, that half is dropped and 65,535 remain.
    if (text.size() <= kKeptCharacters)
        return text;
    QString kept = text.right(kKeptCharacters);
    if (kept.front().isLowSurrogate())
        kept.remove(0, 1);
    return kept;
}

void ShellJob::streamed(const QString& output, const QString& errorOutput)
{
    // An update that was on its way when the job ended would overwrite the final texts.
    if (!running())
        return;
    m_output = output;
    m_errorOutput = errorOutput;
    emit changed();
}

void ShellJob::end(const ScriptRunner::Result& result)
{
    if (!running())
        return;
    // The token tells a requested cancel apart from a runner failure only when the result carries
    // no output.
    m_status = statusOf(result, m_cancel.isCancelled());
    if (const ScriptRunner::Output* output = result.outputIf()) {
        // Only the final texts are trimmed; streamed updates are stored whole.
        m_output = tail(output->standardOutput);
        m_errorOutput = tail(output->standardError);
        // A timed-out run keeps no exit number, so displayStatus translates its English status
        // instead.
        if (!output->timedOut)
            m_exitStatus = output->status;
    } else {
        m_errorOutput = result.failure().description();
    }
    // This compares the English status, so only a normal exit with status 0 counts; a timeout,
    // cancel or failure never does.
    const bool success = m_status == QLatin1String("Exit 0");
    // The habit needs the job to have run in the folder the user chose. With no chooser, or no
    // chosen folder, nothing is recorded.
    if (success && m_services.chosenFolder) {
        if (const std::optional<QString> chosen = m_services.chosenFolder();
            chosen && sameFolder(*chosen) == sameFolder(m_launch.directory))
            m_services.habits.record(FirstHabit::developer);
    }
    // m_finished is set last among the fields, so running() stays true during the steps above and
    // turns false before observers are told.
    m_finished = m_services.clock.now();
    m_services.outcomes.record(success, seconds(*m_finished));
    emit changed();
}

} // namespace pelko
