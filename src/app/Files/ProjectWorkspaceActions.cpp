/*
 * Builds the actions-panel entries for a project folder and carries out the two entries that start
 * other programs. Each entry's action captures `this` and the folder, so this object must outlive
 * the entries it hands out. The editor is started through ProjectLaunch::editorRequests and
 * ProcessRunner::spawnDetached, with a startup-notification token begun first and cancelled on
 * every path where nothing starts. The terminal start is handed whole to
 * FileTransforms::startTerminal. Every effect on the palette or the window goes through a Hooks
 * member, and each hook is checked before it is called, so an empty hook turns that effect off.
 */
#include "app/Files/ProjectWorkspaceActions.h"

#include "app/Apps/AppLauncher.h"
#include "app/Files/FileTransforms.h"
#include "app/Files/ProjectLaunch.h"
#include "core/files/ProjectWorkspace.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"
#include "platform/StartupNotification.h"

#include <QFileInfo>

namespace pelko {

ProjectWorkspaceActions::ProjectWorkspaceActions(ProjectWorkspace& workspace, ProcessRunner& runner,
                                                 StartupNotification& startup, Hooks hooks)
    : m_workspace(workspace), m_runner(runner), m_startup(startup), m_hooks(std::move(hooks))
{
}

// Only the program's file name is announced as the binary: "/opt/tools/edit" gives "edit". The
// displayed name is the one passed in, and the icon, desktop entry and window class are left
// empty.
std::optional<QString> ProjectWorkspaceActions::beginLaunch(const QString& name, const QString& program)
{
    return m_startup.begin(StartupNotification::Launch{
        .name = name, .icon = {}, .binary = QFileInfo(program).fileName(), .desktopEntry = {}, .wmClass = {}});
}

std::vector<ExtraAction> ProjectWorkspaceActions::actions(const QString& folder)
{
    // The editor subtitle and the pin title are read once, when the entries are built. A later
    // change to either shows only after actions() is called again.
    const std::optional<QString> editor = m_workspace.preferences().stringValue(ProjectWorkspace::kEditorKey);
    const QString editorSubtitle = editor && !editor->isEmpty()
                                       ? ProjectWorkspace::toolName(*editor)
                                       : Localization::string(QStringLiteral("Choose an editor in Project Workspace"));
    const bool pinned = m_workspace.isPinned(folder);

    std::vector<ExtraAction> entries;
    entries.push_back({.id = QStringLiteral("project.editor"),
                       .title = Localization::string(QStringLiteral("Open in Preferred Editor")),
                       .subtitle = editorSubtitle,
                       .symbol = QStringLiteral("curlybraces"),
                       .action = [this, folder] { openInEditor(folder); }});
    entries.push_back({.id = QStringLiteral("project.context"),
                       .title = Localization::string(QStringLiteral("Use as Command Folder")),
                       .subtitle = folder,
                       .symbol = QStringLiteral("scope"),
                       .action = [this, folder] {
                           // The directory is set before root mode is entered, so the "> pwd"
                           // query arrives with the folder already changed.
                           m_workspace.setDirectory(folder);
                           if (m_hooks.enterRoot)
                               m_hooks.enterRoot(QStringLiteral("> pwd"));
                       }});
    entries.push_back({.id = QStringLiteral("project.pin"),
                       .title = pinned ? Localization::string(QStringLiteral("Unpin Project"))
                                       : Localization::string(QStringLiteral("Pin Project")),
                       .subtitle = std::nullopt,
                       .symbol = QStringLiteral("pin"),
                       .action = [this, folder] {
                           // The pin is toggled first and the palette refreshed after, so the
                           // refresh sees the new pin state.
                           m_workspace.togglePin(folder);
                           if (m_hooks.refresh)
                               m_hooks.refresh();
                       }});
    entries.push_back({.id = QStringLiteral("project.files"),
                       .title = Localization::string(QStringLiteral("Search Files in Project")),
                       .subtitle = folder,
                       .symbol = QStringLiteral("doc.text.magnifyingglass"),
                       .action = [this, folder] {
                           m_workspace.setDirectory(folder);
                           if (m_hooks.enterRoot)
                               m_hooks.enterRoot(QStringLiteral("project files "));
                       }});
    // The git entries sit between "Search Files in Project" and "Open Terminal Here". When the
    // hook is empty or returns nothing, the terminal entry follows the search entry directly.
    if (m_hooks.gitActions) {
        for (ExtraAction& git : m_hooks.gitActions(folder))
            entries.push_back(std::move(git));
    }
    entries.push_back({.id = QStringLiteral("project.terminal"),
                       .title = Localization::string(QStringLiteral("Open Terminal Here")),
                       .subtitle = folder,
                       .symbol = QStringLiteral("terminal"),
                       .action = [this, folder] { openTerminal(folder); }});
    return entries;
}

void ProjectWorkspaceActions::openInEditor(const QString& folder)
{
    // An unset key and an empty string both give an empty editor. No token is begun in that case,
    // but editorRequests is still asked, and for a missing editor it gives none, which leads to
    // the window.
    const QString editor = m_workspace.preferences().stringValue(ProjectWorkspace::kEditorKey).value_or(QString());
    // None as well when no editor is set or it is gone.
    const std::optional<QString> token =
        editor.isEmpty() ? std::nullopt : beginLaunch(ProjectWorkspace::toolName(editor), editor);
    const auto requests = ProjectLaunch::editorRequests(editor, folder, token.value_or(QString()));
    // With no requests, the token begun for a start that will not happen is cancelled. The log
    // line is skipped when no editor was set, and the Project Workspace window is shown in place
    // of the editor.
    if (!requests) {
        if (token)
            m_startup.cancel(*token);
        if (!editor.isEmpty())
            qCInfo(pelkoLog, "The preferred editor %s cannot be started; opening the project workspace", qPrintable(editor));
        if (m_hooks.showWindow)
            m_hooks.showWindow();
        return;
    }
    // Every request is tried even after one fails, and one success is enough. For example, with
    // two requests where the first fails and the second starts, `started` ends true and one
    // warning is logged.
    bool started = false;
    for (const DetachedRequest& request : *requests) {
        const DetachedLaunch launch = m_runner.spawnDetached(request);
        if (launch.ok())
            started = true;
        else
            qCWarning(pelkoLog, "Could not start the editor: %s", qPrintable(launch.failure->description()));
    }
    // Only when every request failed is the token cancelled and the generic launch failure
    // reported; the palette is not hidden on this path.
    if (!started) {
        if (token)
            m_startup.cancel(*token);
        if (m_hooks.report)
            m_hooks.report(AppLauncher::failureMessage());
        return;
    }
    // The palette is hidden only after at least one request started.
    if (m_hooks.hidePalette)
        m_hooks.hidePalette();
}

void ProjectWorkspaceActions::openTerminal(const QString& folder)
{
    // Unlike the editor, the palette is hidden before the start is tried, whatever the outcome.
    if (m_hooks.hidePalette)
        m_hooks.hidePalette();
    const FileTransforms::TerminalStart start = FileTransforms::startTerminal(
        m_runner, m_startup, m_workspace.preferences(), folder, m_hooks.runningApps, m_hooks.installed);
    switch (start.outcome) {
    case FileTransforms::TerminalStart::Outcome::started:
        break;
    // A missing terminal is only logged; no status message is reported.
    case FileTransforms::TerminalStart::Outcome::noTerminal:
        qCInfo(pelkoLog, "No terminal is installed");
        break;
    case FileTransforms::TerminalStart::Outcome::failed:
        qCWarning(pelkoLog, "Could not start the terminal: %s", qPrintable(start.failure));
        if (m_hooks.report)
            m_hooks.report(AppLauncher::failureMessage());
        break;
    }
}

} // namespace pelko
