#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class ProcessRunner;
class ProjectWorkspace;
class RunningApps;
class StartupNotification;

// The actions-panel entries the project workspace offers for any folder row: open it in the
// preferred editor, make it the command folder, pin or unpin it, search its files, the git entries,
// and open a terminal there.
class ProjectWorkspaceActions final {
public:
    struct Hooks {
        // Switches the palette to root mode with the query.
        std::function<void(const QString& query)> enterRoot;
        std::function<void()> refresh;
        std::function<void()> hidePalette;
        // Shows a failure on the palette's status line.
        std::function<void(const QString& message)> report;
        // Opens the Project Workspace window.
        std::function<void()> showWindow;
        // The git integration's entries for a folder; none outside a repository.
        std::function<std::vector<ExtraAction>(const QString& folder)> gitActions;
        // Answers whether a terminal's executable is installed (the PATH by default).
        std::function<bool(const QString& executable)> installed;
        // The apps running now, whose terminal is preferred; null: none is.
        RunningApps* runningApps = nullptr;
    };

    // `startup` announces the editor's and the terminal's launches to the desktop.
    ProjectWorkspaceActions(ProjectWorkspace& workspace, ProcessRunner& runner, StartupNotification& startup, Hooks hooks);

    // The entries in their fixed order; titles and the pin state as of now.
    std::vector<ExtraAction> actions(const QString& folder);

    // "Open in Preferred Editor": the editor when one is set and still there, else the window.
    void openInEditor(const QString& folder);
    void openTerminal(const QString& folder);

private:
    std::optional<QString> beginLaunch(const QString& name, const QString& program);

    ProjectWorkspace& m_workspace;
    ProcessRunner& m_runner;
    StartupNotification& m_startup;
    Hooks m_hooks;
};

} // namespace pelko
