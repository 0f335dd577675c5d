/*
 * Answers the built-in command table's questions and actions from whichever app parts were handed
 * in through Parts, plus the shelf and the settings opener set later. Each query checks its part
 * for null and falls back to a neutral answer (false, zero or a message), and each action does
 * nothing when its part is absent, so a row can say it is not available instead of failing. has()
 * is the one place that maps a capability to the parts it needs; showWindow and showAppGrid reuse
 * it where more than one part must be present.
 */
#include "app/App/AppFeatureServices.h"

#include "app/App/AppEnvironment.h"
#include "app/App/Updater.h"
#include "app/Apps/AppIndex.h"
#include "app/Apps/AppsSubsystem.h"
#include "app/Apps/LaunchpadWindow.h"
#include "app/Commands/CommandWindows.h"
#include "app/Commands/NewCommand.h"
#include "app/Files/FileShelf.h"
#include "app/Files/ProjectWorkspaceFeature.h"
#include "app/Shortcuts/ShortcutsIndex.h"
#include "app/Tools/ShellJobs.h"
#include "core/settings/SettingsPage.h"
#include "app/Windows/WindowSnapping.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/util/DebugLog.h"
#include "core/util/Feedback.h"
#include "platform/MachineInfo.h"
#include "core/tasks/TaskStore.h"

namespace pelko {

namespace {

// Calling an empty std::function throws std::bad_function_call, so every optional hook goes
// through this check.
void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

} // namespace

bool AppFeatureServices::has(Capability capability)
{
    switch (capability) {
    case Capability::projectWorkspace: return m_parts.workspace != nullptr;
    case Capability::appIndex: return m_parts.apps != nullptr;
    case Capability::appGrid: return m_parts.apps && m_parts.windows;
    case Capability::shelf: return m_shelf != nullptr;
    // Either half is enough: reloadCommandsSnippetsAndQuicklinks handles the environment's reload
    // hooks and the app index's scan separately.
    case Capability::reload: return m_parts.apps || m_parts.environment;
    case Capability::quit: return bool(m_parts.quit);
    // apps is tested first because shortcuts() is reached through it.
    case Capability::shortcuts: return m_parts.apps && m_parts.apps->shortcuts().isAvailable();
    case Capability::settings: return bool(m_openSettings);
    case Capability::commandDiagnostics: return m_parts.commandWindows != nullptr;
    // All three must hold: the environment, its shell jobs (null until the palette assembly hands
    // them in), and windows; showWindow relies on this check before it dereferences shellJobs().
    case Capability::shellJobs: return m_parts.environment && m_parts.environment->shellJobs() && m_parts.windows;
    case Capability::windowPositions: return m_parts.windowSnapping != nullptr;
    case Capability::diagnostics: return true;
    case Capability::newCommand: return m_parts.newCommand != nullptr;
    // Subsystems this build does not have yet.
    case Capability::capture:
    case Capability::browserVerbs:
    case Capability::onboarding:
    case Capability::colorPicker:
    case Capability::screenText:
    case Capability::snippetImport:
    case Capability::cameraPreview:
    case Capability::dictation:
    case Capability::accessibility:
    case Capability::whatsNew:
    case Capability::issueReport:
    case Capability::crashReport:
    case Capability::timers:
    case Capability::calendar:
        return false;
    }
    // Reached only for a value outside the listed cases, which then reads as not available.
    return false;
}

std::vector<FeatureServices::SettingsPage> AppFeatureServices::settingsPages()
{
    std::vector<SettingsPage> out;
    // One plain record per page, in the order allCases() gives, copying raw value, title, summary
    // and symbol.
    for (const pelko::SettingsPage page : pelko::SettingsPage::allCases())
        out.push_back({page.rawValue(), page.title(), page.summary(), page.symbol()});
    return out;
}

void AppFeatureServices::openSettings()
{
    call(m_openSettings);
}

std::optional<QString> AppFeatureServices::applyWindowPosition(const QString& position)
{
    // Without snapping the caller still gets text: the localized "Window" fills the template,
    // giving "Window is not available on this system."
    if (!m_parts.windowSnapping)
        return Localization::string(QStringLiteral("%1 is not available on this system.")).arg(Localization::string(QStringLiteral("Window")));
    return m_parts.windowSnapping->apply(position);
}

int AppFeatureServices::openTaskCount()
{
    // Counts the tasks open() returns; zero when no task store was handed in.
    return m_parts.tasks ? int(m_parts.tasks->open().size()) : 0;
}

bool AppFeatureServices::shelfVisible()
{
    return m_shelf && m_shelf->isVisibleSetting();
}

int AppFeatureServices::shelfItemCount()
{
    return m_shelf ? m_shelf->count() : 0;
}

bool AppFeatureServices::updaterEnabled()
{
    return m_parts.environment && m_parts.environment->updater().isEnabled();
}

int AppFeatureServices::appCount()
{
    return m_parts.apps ? int(m_parts.apps->index().apps().size()) : 0;
}

void AppFeatureServices::showWindow(Window window)
{
    // The three checks are independent; any other window value, such as commandSetup without its
    // command, does nothing here.
    if (window == Window::projectWorkspace && m_parts.workspace)
        m_parts.workspace->showWindow();
    if (window == Window::shellJobs && has(Capability::shellJobs))
        m_parts.environment->shellJobs()->show();
    if (window == Window::commandDiagnostics && m_parts.commandWindows)
        m_parts.commandWindows->showDiagnostics();
}

void AppFeatureServices::showWindow(Window window, const ScriptCommand& command)
{
    // Only commandSetup needs the command; every other window goes to the one-argument overload.
    if (window != Window::commandSetup)
        return showWindow(window);
    if (m_parts.commandWindows)
        m_parts.commandWindows->showSetup(command);
}

void AppFeatureServices::createCommand()
{
    if (m_parts.newCommand)
        m_parts.newCommand->create();
}

void AppFeatureServices::rescanApps()
{
    if (m_parts.apps)
        m_parts.apps->index().rescan();
}

void AppFeatureServices::showAppGrid()
{
    if (has(Capability::appGrid))
        m_parts.apps->grid().show();
}

void AppFeatureServices::applyShelfVisibility()
{
    if (m_shelf)
        m_shelf->applySettings();
}

void AppFeatureServices::showShelf()
{
    if (m_shelf)
        m_shelf->show();
}

void AppFeatureServices::reloadCommandsSnippetsAndQuicklinks()
{
    // The hooks run in the order commands, snippets, quicklinks, skipping empty ones; the app
    // index scans afterwards, and each half runs whenever its own part exists.
    if (m_parts.environment) {
        const AppEnvironment::Sources& sources = m_parts.environment->sources();
        call(sources.reloadCommands);
        call(sources.reloadSnippets);
        call(sources.reloadQuicklinks);
    }
    if (m_parts.apps)
        m_parts.apps->index().scan();
}

QString AppFeatureServices::diagnosticsText()
{
    // The computer does not change while the app runs.
    static const MachineInfo machine = readMachineInfo();
    const SearchSources* sources = m_parts.sources;
    // Script commands and snippets count zero when the sources or their store are missing, and a
    // log that cannot be read becomes an empty string through value_or.
    return Feedback::diagnostics(Feedback::DiagnosticFacts{
        .version = QStringLiteral(PELKO_VERSION),
        .build = {}, // a Linux build carries no build number
        .system = machine.system,
        .model = machine.model,
        .processor = machine.processor,
        // On X11 posting keys, reading windows and reading the screen need no grant.
        .accessibility = m_parts.x11,
        .screenRecording = m_parts.x11,
        .commands = sources && sources->commands ? int(sources->commands->commands().size()) : 0,
        .snippets = sources && sources->snippets ? int(sources->snippets->snippets().size()) : 0,
        // This build keeps no crash reports of its own yet.
        .crash = std::nullopt,
        .log = Feedback::readLog(DebugLog::path()).value_or(QString())});
}

void AppFeatureServices::checkForUpdates()
{
    if (m_parts.environment)
        m_parts.environment->updater().checkForUpdates();
}

void AppFeatureServices::quit()
{
    call(m_parts.quit);
}

} // namespace pelko
