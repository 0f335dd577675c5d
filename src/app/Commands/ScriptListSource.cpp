/*
 * Turns one list run of a script command into a palette answer. answer() waits out the typing
 * pause on the worker thread, then runs the script through ScriptRunner::listNow. It hands the
 * outcome to a completion that builds rows only when the answer is shown. That completion records
 * the elapsed time, then shows either the recovery message with recoveryRows(), or the kill-app
 * rows followed by the printed rows reordered by pinnedFirst(). Row actions call back through this
 * object's Context, so the source has to outlive the answers it gives.
 */
#include "app/Commands/ScriptListSource.h"

#include "app/App/WorkflowOutcomes.h"
#include "core/commands/CommandRecovery.h"
#include "core/i18n/Localization.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"

#include <QThread>

#include <algorithm>

namespace pelko {

namespace {

// The pause is polled in 10 ms steps, so a cancellation is noticed within about one step; with the
// 80 ms pause that is at most eight sleeps.
constexpr int kPauseStepMs = 10;

} // namespace

ScriptListSource::ScriptListSource(Context context) : m_context(std::move(context)) {}

std::vector<CommandResult> ScriptListSource::pinnedFirst(std::vector<CommandResult> rows, const std::set<QString>& pins)
{
    // stable_partition keeps each group in the script's order: rows A, B (pinned), C become B, A,
    // C. A row without a path never counts as pinned.
    std::stable_partition(rows.begin(), rows.end(),
                          [&pins](const CommandResult& row) { return row.path && pins.count(*row.path) > 0; });
    return rows;
}

std::vector<ResultItem> ScriptListSource::recoveryRows(const ScriptCommand& command,
                                                       const ScriptRunner::Failure& failure) const
{
    // The same recovery is built again in answer() for the status message, so the message and
    // these rows come from the same failure.
    const CommandRecovery recovery(command, failure, true);
    // The actions capture a pointer to the context, not a copy, and run after this call returns,
    // so they need this source to still exist.
    const Context* context = &m_context;
    std::vector<ResultItem> rows;
    if (recovery.retryable) {
        ResultItem retry;
        retry.id = QStringLiteral("script.retry");
        retry.title = Localization::string(QStringLiteral("Retry"));
        retry.icon = ItemIcon::symbol(QStringLiteral("arrow.clockwise"));
        retry.action = ResultItem::Action::run([context] { context->refresh(); });
        rows.push_back(std::move(retry));
    }
    if (recovery.setupTitle) {
        ResultItem setup;
        setup.id = QStringLiteral("script.configure");
        setup.title = *recovery.setupTitle;
        setup.icon = ItemIcon::symbol(QStringLiteral("slider.horizontal.3"));
        setup.action = ResultItem::Action::run([context, command] { context->showSetup(command); });
        rows.push_back(std::move(setup));
    }
    // The details row is always added last, so a failed run never shows an empty list.
    ResultItem details;
    details.id = QStringLiteral("script.diagnostics");
    details.title = Localization::string(QStringLiteral("Details…"));
    details.subtitle = Localization::string(QStringLiteral("Inspect this command’s outcome"));
    details.icon = ItemIcon::symbol(QStringLiteral("stethoscope"));
    details.action = ResultItem::Action::run([context] { context->showDiagnostics(); });
    rows.push_back(std::move(details));
    return rows;
}

AsyncAnswer ScriptListSource::answer(const ScriptCommand& command, const QString& query,
                                     const CancellationToken& token) const
{
    // Timing starts before the pause, so the recorded time includes it.
    const auto begun = m_context.clock.monotonic();
    // Typing on within the pause cancels the token: the script is never started.
    for (int waited = 0; waited < kPauseMs && !token.isCancelled(); waited += kPauseStepMs)
        QThread::msleep(kPauseStepMs);
    // A cancellation during the pause gives a default-constructed answer and never starts the
    // script.
    if (token.isCancelled())
        return {};
    // The outcome is held in a shared_ptr that the completion captures, so the script's rows are
    // moved out only when the answer is shown.
    auto outcome = std::make_shared<ScriptRunner::ListOutcome>(ScriptRunner::listNow(m_context.services, command, query, token));

    AsyncAnswer answer;
    answer.complete = [this, command, query, begun, outcome](AsyncAnswer& shown) {
        const std::chrono::duration<double, std::milli> elapsed = m_context.clock.monotonic() - begun;
        m_context.timings.record(WorkflowTimings::Phase::commandResults, elapsed.count());
        const CommandManifest& manifest = command.manifest;
        if (const auto* failure = std::get_if<ScriptRunner::Failure>(outcome.get())) {
            shown.status = CommandRecovery(command, *failure, true).message;
            shown.rows = recoveryRows(command, *failure);
            return;
        }
        // Needs at least two graphemes after trimming; the untrimmed query goes on, so typing "fi"
        // asks for "kill fi". These rows are assigned first, so they sit above the script's rows.
        if (manifest.keyword == QStringLiteral("kill") && Graphemes::count(query.trimmed()) >= 2)
            shown.rows = m_context.killRows(QStringLiteral("kill ") + query);
        const std::vector<CommandResult> printed =
            pinnedFirst(std::get<std::vector<CommandResult>>(std::move(*outcome)), m_context.pins());
        for (size_t i = 0; i < printed.size(); ++i)
            shown.rows.push_back(m_context.item(printed[i], int(i), command));
        shown.statusWhenEmpty = manifest.emptyMessage.value_or(
            Localization::string(QStringLiteral("No matching results. Try a different query.")));
        // Configure is offered on an empty list only when the manifest declares a non-empty
        // configuration.
        if (manifest.configuration && !manifest.configuration->empty()) {
            const Context* context = &m_context;
            shown.actionWhenEmpty = StatusAction{Localization::string(QStringLiteral("Configure Command…")),
                                                 [context, command] { context->showSetup(command); }};
        }
    };
    return answer;
}

} // namespace pelko
