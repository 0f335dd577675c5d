#include "app/Commands/CommandDiagnostics.h"

#include "app/App/WorkflowOutcomes.h"
#include "core/commands/ScriptOutput.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"

#include <QStringList>

namespace pelko {

namespace {

constexpr int kShownLineNumbers = 8;

} // namespace

CommandDiagnostics::CommandDiagnostics(Clock& clock, WorkflowOutcomes& outcomes) : m_clock(clock), m_outcomes(outcomes)
{
}

QString CommandDiagnostics::lineNumbers(const std::vector<int>& lines)
{
    QStringList numbers;
    for (size_t i = 0; i < lines.size() && i < size_t(kShownLineNumbers); ++i)
        numbers << QString::number(lines[i]);
    return numbers.join(QStringLiteral(", "));
}

QString CommandDiagnostics::statusLabel(const QString& operation, const ScriptRunner::Output& output,
                                        const std::vector<int>& malformedLines)
{
    if (operation == kList && !malformedLines.empty())
        return QStringLiteral("Invalid JSON · line ") + lineNumbers(malformedLines);
    if (output.timedOut)
        return QStringLiteral("Timed out");
    return QStringLiteral("Exit ") + QString::number(output.status);
}

void CommandDiagnostics::record(const QString& command, const QString& operation, const QDateTime& started,
                                const ScriptRunner::Result& result)
{
    std::vector<int> malformed;
    if (const auto* output = result.outputIf(); output && operation == kList)
        malformed = ScriptOutput::malformedLines(output->standardOutput);
    record(command, operation, started, result, malformed);
}

void CommandDiagnostics::record(const QString& command, const QString& operation, const QDateTime& started,
                                const ScriptRunner::Result& result, const std::vector<int>& malformedLines)
{
    Entry entry;
    entry.id = QUuid::createUuid();
    entry.command = command;
    entry.operation = operation;
    entry.date = started;
    entry.duration = double(started.msecsTo(m_clock.now())) / 1000.0;
    bool succeeded = false;
    if (const auto* output = result.outputIf()) {
        succeeded = output->status == 0 && !output->timedOut;
        entry.status = statusLabel(operation, *output, malformedLines);
        entry.standardOutput = Graphemes::left(output->standardOutput, kStreamLimit);
        entry.standardError = Graphemes::left(output->standardError, kStreamLimit);
    } else {
        entry.status = QStringLiteral("Failed");
        // One message, kept whole.
        entry.standardError = result.failure().description();
    }
    add(std::move(entry), operation == kRun, succeeded);
}

void CommandDiagnostics::add(Entry entry, bool counted, bool succeeded)
{
    const double duration = entry.duration;
    m_entries.insert(m_entries.begin(), std::move(entry));
    if (m_entries.size() > size_t(kEntryLimit))
        m_entries.resize(size_t(kEntryLimit));
    emit changed();
    if (counted)
        m_outcomes.record(succeeded, duration);
}

void CommandDiagnostics::clear()
{
    if (m_entries.empty())
        return;
    m_entries.clear();
    emit changed();
}

} // namespace pelko
