/*
 * Recorders that keep nothing and only log, once per kind: each first-run habit logs once, and
 * outcomes and timings each log only on their first call.
 */
#include "app/App/FirstHabitReporter.h"
#include "app/App/WorkflowOutcomes.h"

#include "core/util/Log.h"

#include <utility>

namespace pelko {

void UnrecordedFirstHabits::record(FirstHabit habit)
{
    // One bit per habit value: habit 3 gives bit 8, and a second record of habit 3 finds it set
    // and returns.
    const unsigned bit = 1u << unsigned(habit);
    if (m_logged & bit)
        return;
    m_logged |= bit;
    qCInfo(pelkoLog, "First-run habit %d is done, but this build has no onboarding to record it", int(habit));
}

void UnrecordedWorkflowOutcomes::record(bool, double)
{
    // std::exchange sets the flag and returns its old value, so only the first call reaches the
    // log.
    if (std::exchange(m_logged, true))
        return;
    qCInfo(pelkoLog, "Workflow outcomes are not recorded: this build has no usage totals to keep them");
}

void UnrecordedWorkflowTimings::record(Phase, double)
{
    if (std::exchange(m_logged, true))
        return;
    qCInfo(pelkoLog, "Workflow timings are not recorded: this build has no usage totals to keep them");
}

} // namespace pelko
