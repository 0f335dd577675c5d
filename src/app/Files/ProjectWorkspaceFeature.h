#pragma once

#include "app/Files/ProjectWorkspaceActions.h"
#include "app/Files/ProjectWorkspaceView.h"
#include "core/files/ProjectWorkspace.h"

#include <memory>

namespace pelko {

class PaletteModel;
class Preferences;
class ProcessRunner;
class StartupNotification;
class RunningApps;
class UtilityWindows;

// The project workspace as the running app holds it: the one ProjectWorkspace (home folder at
// every launch), its folder actions on the palette model, and its window among the utility
// windows (absent in command-line mode, where the editor entry then does nothing). A terminal
// that runs in `running` is the one folders open in when none is chosen.
class ProjectWorkspaceFeature final {
public:
    ProjectWorkspaceFeature(Preferences& prefs, ProcessRunner& runner, StartupNotification& startup, PaletteModel& model,
                            UtilityWindows* windows,
                            QString home, RunningApps* running = nullptr);

    ProjectWorkspace& workspace() { return m_workspace; }
    ProjectWorkspaceActions& actions() { return *m_actions; }
    // Opens the Project Workspace window.
    void showWindow();

    // Filled by the subsystems that own them: the git entries of a folder, the developer-preset
    // controls of the window.
    std::function<std::vector<ExtraAction>(const QString& folder)> gitActions;
    std::function<QWidget*(QWidget* parent)> developerPreset;

private:
    ProjectWorkspace m_workspace;
    UtilityWindows* m_windows;
    std::unique_ptr<ProjectWorkspaceActions> m_actions;
};

} // namespace pelko
