/*
 * Opens a script command's setup window and the diagnostics window by handing each view's static
 * showWindow the context parts it needs.
 */
#include "app/Commands/CommandWindows.h"

#include "app/Commands/CommandDiagnosticsView.h"

namespace pelko {

void CommandWindows::showSetup(const ScriptCommand& command)
{
    CommandSetupView::showWindow(m_context.windows, command, m_context.clock, m_context.setupHooks, m_context.choose);
}

void CommandWindows::showDiagnostics()
{
    CommandDiagnosticsView::showWindow(m_context.windows, m_context.diagnostics, m_context.prefs, m_context.clock);
}

} // namespace pelko
