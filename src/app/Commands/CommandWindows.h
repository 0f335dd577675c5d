#pragma once

#include "app/Commands/CommandSetupView.h"
#include "core/commands/ScriptCommand.h"

#include <QString>

#include <functional>

namespace pelko {

class Clock;
class CommandDiagnostics;
class Preferences;
class UtilityWindows;

// Opens the script commands' own windows in the running app: the setup window of a command
// the palette or the command store names, and the diagnostics of this session's runs.
class CommandWindows final {
public:
    struct Context {
        UtilityWindows& windows;
        Clock& clock;
        Preferences& prefs;
        CommandDiagnostics& diagnostics;
        CommandSetupForm::Hooks setupHooks;
        CommandSetupView::ChoosePaths choose;
    };

    explicit CommandWindows(Context context) : m_context(std::move(context)) {}

    // Opens the one setup window on `command`, replacing the command it showed.
    void showSetup(const ScriptCommand& command);
    // Opens the "command-diagnostics" window with a fresh view (its reveal switch off).
    void showDiagnostics();

private:
    Context m_context;
};

} // namespace pelko
