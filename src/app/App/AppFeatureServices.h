#pragma once

#include "app/Model/BuiltinServices.h"

#include <functional>

namespace pelko {

class AppEnvironment;
class AppsSubsystem;
class CommandWindows;
class NewCommand;
class FileShelf;
class ProjectWorkspaceFeature;
struct SearchSources;
class TaskStore;
class WindowSnapping;

// The feature services of the built-in command table, answered by the parts of the app that
// exist: the app index and its grid, the project workspace's window, the task list, the file
// shelf, the shell jobs, the updater and quitting. The palette assembly fills the parts as it
// builds them (the shelf comes later, from the running app); a part that is absent, and every
// feature whose subsystem this build does not have, reads as not available, so its rows say so.
class AppFeatureServices final : public FeatureServices {
public:
    struct Parts {
        AppsSubsystem* apps = nullptr;
        // Only where its window can be shown (not in command-line mode).
        ProjectWorkspaceFeature* workspace = nullptr;
        TaskStore* tasks = nullptr;
        // The running app's environment (its reload hooks and updater); absent in command-line mode.
        AppEnvironment* environment = nullptr;
        // The search sources, whose script commands and snippets the diagnostics count.
        const SearchSources* sources = nullptr;
        // Windows can be shown: false in command-line mode, which has no app grid.
        bool windows = false;
        // An X11 session, which on Linux is what being trusted for posting keys and reading windows means.
        bool x11 = false;
        // Moves the window of the app the user came from; absent where other windows cannot be
        // reached (command-line mode).
        WindowSnapping* windowSnapping = nullptr;
        // The script commands' setup and diagnostics windows; absent in command-line mode.
        CommandWindows* commandWindows = nullptr;
        // Writes a new script command from the template and opens it in an editor.
        NewCommand* newCommand = nullptr;
        // Ends the app; empty where there is nothing to quit.
        std::function<void()> quit;
    };

    AppFeatureServices() = default;
    explicit AppFeatureServices(Parts parts) : m_parts(std::move(parts)) {}

    Parts& parts() { return m_parts; }
    // Opens the settings window on the page "settingsTab" names; empty where no window can be
    // shown (command-line mode), where the settings rows say they are not available.
    void setSettingsOpener(std::function<void()> open) { m_openSettings = std::move(open); }
    // The running app's file shelf; null detaches it (before it goes away).
    void setShelf(FileShelf* shelf) { m_shelf = shelf; }

    bool has(Capability capability) override;

    std::vector<SettingsPage> settingsPages() override;

    int openTaskCount() override;
    bool shelfVisible() override;
    int shelfItemCount() override;
    bool cameraPreviewOpen() override { return false; }
    bool dictationListening() override { return false; }
    bool accessibilityTrusted() override { return m_parts.x11; }
    bool updaterEnabled() override;
    int appCount() override;

    void showCapture(CaptureKind) override {}
    void showWindow(Window window) override;
    void showWindow(Window window, const ScriptCommand& command) override;
    void createCommand() override;
    void rescanApps() override;
    void runBrowserVerb(BrowserVerb) override {}
    void showOnboarding() override {}
    void pickColor() override {}
    void copyTextFromScreen() override {}
    void chooseRaycastExport() override {}
    void showAppGrid() override;
    void applyShelfVisibility() override;
    void showShelf() override;
    void toggleCameraPreview() override {}
    void startDictation() override {}
    void stopDictationAndPaste() override {}
    std::optional<QString> applyWindowPosition(const QString& position) override;
    void reloadCommandsSnippetsAndQuicklinks() override;
    void requestAccessibility() override {}
    void openSettings() override;
    void openCalendar() override {}
    void showWhatsNew() override {}
    void reportIssue() override {}
    QString diagnosticsText() override;
    void reportCrash(const QString&) override {}
    void checkForUpdates() override;
    void quit() override;

private:
    Parts m_parts;
    FileShelf* m_shelf = nullptr;
    std::function<void()> m_openSettings;
};

} // namespace pelko
