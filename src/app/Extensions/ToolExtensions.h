#pragma once

#include "app/Extensions/EditorExtension.h"
#include "platform/ProcessList.h"

#include <memory>

namespace pelko {

class Clock;
class ExtensionRouter;
class KeepAwake;

// The extensions that work on this computer itself: the code editors, Homebrew, the maps
// search and keep-awake. Registers their row builders in the router; the services they use must
// outlive it.
class ToolExtensions {
public:
    struct Context {
        ProcessRunner& runner;
        const Clock& clock;
        QString home;
        QString configHome;
        // Absent: keep-awake says that it is not available on this system.
        KeepAwake* keepAwake = nullptr;
        // Absent: the editors list no menu commands.
        MenuBarReader* menus = nullptr;
        const AccessibilitySwitch* accessibility = nullptr;
        RunningApps* running = nullptr;
        // The process list the editors search for a running editor; absent: none is searched.
        std::unique_ptr<ProcessList> processes{};
        std::function<std::optional<ExtensionCommand>(const QString& message)> fixIt{};
    };

    explicit ToolExtensions(Context context);
    ~ToolExtensions();
    ToolExtensions(const ToolExtensions&) = delete;
    ToolExtensions& operator=(const ToolExtensions&) = delete;

    void registerIn(ExtensionRouter& router);

private:
    struct Processes;

    Context m_context;
    std::shared_ptr<Processes> m_processes;
    LocalExtensions::Editor m_vscode;
    LocalExtensions::Editor m_cursor;
};

} // namespace pelko
