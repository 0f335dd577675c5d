#pragma once

#include "app/Commands/CommandSetupView.h"
#include "core/commands/ScriptCommand.h"

#include <QString>

#include <functional>

namespace pelko {

class Clock;
class UtilityWindows;

// Opens the script commands' own windows in the running app: the setup window of a command
// the palette or the command store names.
class CommandWindows final {
public:
    struct Context {
        UtilityWindows& windows;
        Clock& clock;
        CommandSetupForm::Hooks setupHooks;
        CommandSetupView::ChoosePaths choose;
    };

    explicit CommandWindows(Context context) : m_context(std::move(context)) {}

    // Opens the one setup window on `command`, replacing the command it showed.
    void showSetup(const ScriptCommand& command);

private:
    Context m_context;
};

} // namespace pelko
