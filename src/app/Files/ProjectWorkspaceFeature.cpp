/*
 * Wires the project workspace into the running palette. The constructor builds the
 * ProjectWorkspace from the preferences and the home folder, and turns PaletteModel calls into the
 * ProjectWorkspaceActions hooks. Those hooks capture `model` by reference and also capture `this`,
 * so both must outlive the actions. gitActions and developerPreset are read only when they are
 * used, so they may be filled after construction.
 */
#include "app/Files/ProjectWorkspaceFeature.h"

#include "app/Model/PaletteModel.h"

namespace pelko {

ProjectWorkspaceFeature::ProjectWorkspaceFeature(Preferences& prefs, ProcessRunner& runner, StartupNotification& startup,
                                                 PaletteModel& model, UtilityWindows* windows, QString home,
                                                 RunningApps* running)
    : m_workspace(prefs, std::move(home)), m_windows(windows)
{
    ProjectWorkspaceActions::Hooks hooks;
    hooks.enterRoot = [&model](const QString& query) { model.enter(PaletteMode::root, query); };
    hooks.refresh = [&model] { model.refresh(); };
    hooks.hidePalette = [&model] { model.hide(); };
    hooks.report = [&model](const QString& message) { model.setStatus(message); };
    hooks.showWindow = [this] { showWindow(); };
    hooks.runningApps = running;
    // The member gitActions is read at each call rather than copied here, so the git subsystem can
    // fill it later. While it is empty, a folder gets no git entries.
    hooks.gitActions = [this](const QString& folder) {
        return gitActions ? gitActions(folder) : std::vector<ExtraAction>();
    };
    m_actions = std::make_unique<ProjectWorkspaceActions>(m_workspace, runner, startup, std::move(hooks));
}

// Without utility windows this returns at once, so the editor fallback opens nothing.
// developerPreset is copied into the view's hooks at each call, so its current value is used.
void ProjectWorkspaceFeature::showWindow()
{
    if (!m_windows)
        return;
    ProjectWorkspaceView::Hooks hooks;
    hooks.developerPreset = developerPreset;
    ProjectWorkspaceView::showWindow(*m_windows, m_workspace, hooks);
}

} // namespace pelko
