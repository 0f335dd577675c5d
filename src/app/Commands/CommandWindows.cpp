#include "app/Commands/CommandWindows.h"

namespace pelko {

void CommandWindows::showSetup(const ScriptCommand& command)
{
    CommandSetupView::showWindow(m_context.windows, command, m_context.clock, m_context.setupHooks, m_context.choose);
}

} // namespace pelko
