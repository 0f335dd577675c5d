#pragma once

#include "app/Model/ContactIntent.h"
#include "app/Model/PaletteMode.h"
#include "core/assistant/AskPreset.h"
#include "core/assistant/AssistantSettings.h"
#include "core/dev/SshConfig.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

struct ScriptCommand;

// What the built-in command table reads from, and calls in, the rest of the app. Each subsystem
// implements its own interface; a missing one (null in BuiltinServices) contributes no rows of
// its own, and the fixed rows that would call it say "<title> is not available on this system.".

// The palette model and its panel controller.
class PaletteControl {
public:
    virtual ~PaletteControl() = default;
    virtual void enter(const PaletteMode& mode, const QString& query, std::optional<ContactIntent> intent = std::nullopt) = 0;
    // Shows the panel (when hidden) in the mode with the query.
    virtual void show(const PaletteMode& mode, const QString& query) = 0;
    virtual void hide() = 0;
    virtual void setQuery(const QString& query) = 0;
    virtual void setStatus(const QString& message) = 0;
    // The failure pattern: the root list with an empty query, the message on the status line with
    // the fix-it action its words call for.
    virtual void report(const QString& message) = 0;
    virtual void runAsk(const QString& prompt, const std::optional<AskPreset>& preset, bool freshConversation) = 0;
    virtual void setPrivacyMode(bool on) = 0;
};

// System actions, live connection topics, settings panes and keyboard input sources.
class SystemServices {
public:
    struct Action {
        QString id;
        QString title;
        std::optional<QString> subtitle;
        QString symbol;
        QStringList keywords;
        std::function<void()> run;
    };
    struct Topic {
        QString rawValue;
        QString title;
        QStringList aliases; // the first one opens the topic's card
    };
    struct Pane {
        QString name;
        QString url;
        QString symbol;
        QStringList keywords;
    };
    struct InputSource {
        QString id;
        QString name;
        bool isSelected = false;
        bool isLayout = true;
    };

    virtual ~SystemServices() = default;
    virtual std::vector<Action> actions() = 0;
    virtual std::vector<Topic> topics() = 0;
    virtual std::vector<Pane> panes() = 0;
    virtual void openPane(const Pane& pane) = 0;
    // Kept by the service for `maxAgeSeconds`; never blocks on a slow bus.
    virtual std::vector<InputSource> inputSources(int maxAgeSeconds) = 0;
    virtual std::optional<InputSource> nextInputSource() = 0;
    virtual bool selectInputSource(const QString& id) = 0;
};

// The assistant: readiness, presets and writing actions.
class AssistantServices {
public:
    using Provider = AssistantSettings::Provider;

    virtual ~AssistantServices() = default;
    // None when the chosen assistant can answer, else why it cannot.
    virtual std::optional<QString> statusMessage() = 0;
    virtual QString privacyNote() = 0;
    virtual Provider provider() = 0;
    virtual std::vector<AskPreset> presets() = 0;
    // Opens the review window of a writing action on `text` (empty: the front app's selection).
    virtual void openWritingAction(const QString& action, const QString& text) = 0;
};

// Clipboard text and its transforms.
class ClipboardServices {
public:
    struct Transform {
        QString id;
        QString title;
        std::optional<QString> subtitle;
        QString symbol;
    };

    virtual ~ClipboardServices() = default;
    virtual std::vector<Transform> transforms() = 0;
    // None when the transform does not apply to the text.
    virtual std::optional<QString> apply(const QString& transformId, const QString& text) = 0;
    // The clipboard's text when it has some that is not only white space.
    virtual std::optional<QString> clipboardText() = 0;
    // Replaces the clipboard with the text, then pastes it into the previous app.
    virtual void pasteText(const QString& text) = 0;
    // Replaces the clipboard with the text only.
    virtual void copyText(const QString& text) = 0;
};

// The installed built-in extensions.
class ExtensionServices {
public:
    struct QuickCommand {
        QString id;
        QString title;
        std::optional<QString> subtitle;
        QString symbol;
        // Runs the command; the returned text is its failure, shown on the status line.
        std::function<void(std::function<void(std::optional<QString> failure)> done)> run;
    };
    struct Extension {
        QString rawValue;
        QString title;
        QString detail;
        QString symbol;
        QString keyword;
        std::optional<QString> onlySection;
        QStringList sections;
        QStringList directSections;
        std::function<QString(const QString& section)> sectionTitle;
        std::vector<QuickCommand> quickCommands;
    };

    virtual ~ExtensionServices() = default;
    // Installed extensions in declaration order.
    virtual std::vector<Extension> installed() = 0;
    virtual void open(const QString& rawValue, const QString& query, const std::optional<QString>& section) = 0;
    virtual void runSection(const QString& rawValue, const QString& section) = 0;
};

// The feature subsystems' single actions and the live state the fixed rows show.
class FeatureServices {
public:
    enum class CaptureKind { note, reminder, event };
    // commandSetup is one command's window ("command-setup"): it goes through the overload that
    // names the command.
    enum class Window { projectWorkspace, shellJobs, commandDiagnostics, commandSetup };
    enum class BrowserVerb { closeOtherTabs, duplicateTab, newPrivateWindow };

    struct SettingsPage {
        QString rawValue; // the value written to "settingsTab"
        QString title;    // localised
        QString summary;  // localised
        QString symbol;
    };

    // What the fixed rows call on. A row whose capability is missing here says
    // "<title> is not available on this system." (or, for a feature the system lacks entirely,
    // is left out of the table).
    enum class Capability {
        capture,            // showCapture
        projectWorkspace,   // showWindow(projectWorkspace)
        shellJobs,          // showWindow(shellJobs)
        commandDiagnostics, // showWindow(commandDiagnostics)
        newCommand,         // createCommand
        appIndex,           // rescanApps, appCount
        browserVerbs,       // runBrowserVerb
        onboarding,         // showOnboarding
        colorPicker,        // pickColor
        screenText,         // copyTextFromScreen
        snippetImport,      // chooseRaycastExport
        appGrid,            // showAppGrid
        shelf,              // showShelf, applyShelfVisibility
        cameraPreview,      // toggleCameraPreview
        dictation,          // startDictation, stopDictationAndPaste
        windowPositions,    // applyWindowPosition
        reload,             // reloadCommandsSnippetsAndQuicklinks
        accessibility,      // requestAccessibility
        settings,           // openSettings
        whatsNew,           // showWhatsNew
        issueReport,        // reportIssue
        diagnostics,        // diagnosticsText
        crashReport,        // reportCrash
        quit,               // quit
        shortcuts,          // the user's shortcuts library (the shortcuts mode)
        timers,             // the timer store (the timers mode)
        calendar,           // openCalendar
    };

    virtual ~FeatureServices() = default;

    virtual bool has(Capability capability) = 0;

    // The settings window's pages in their order.
    virtual std::vector<SettingsPage> settingsPages() = 0;

    // State read while the table is built (cheap, in memory).
    virtual int openTaskCount() = 0;
    virtual bool shelfVisible() = 0;
    virtual int shelfItemCount() = 0;
    virtual bool cameraPreviewOpen() = 0;
    virtual bool dictationListening() = 0;
    virtual bool accessibilityTrusted() = 0;
    virtual bool updaterEnabled() = 0;
    virtual int appCount() = 0;

    virtual void showCapture(CaptureKind kind) = 0;
    virtual void showWindow(Window window) = 0;
    // The window of one script command, titled with its name and replaced per command.
    virtual void showWindow(Window window, const ScriptCommand& command) = 0;
    virtual void createCommand() = 0;
    virtual void rescanApps() = 0;
    virtual void runBrowserVerb(BrowserVerb verb) = 0;
    virtual void showOnboarding() = 0;
    virtual void pickColor() = 0;
    virtual void copyTextFromScreen() = 0;
    virtual void chooseRaycastExport() = 0;
    virtual void showAppGrid() = 0;
    virtual void applyShelfVisibility() = 0;
    virtual void showShelf() = 0;
    virtual void toggleCameraPreview() = 0;
    virtual void startDictation() = 0;
    virtual void stopDictationAndPaste() = 0;
    // None on success, else the message for a missing permission; other failures show nothing.
    virtual std::optional<QString> applyWindowPosition(const QString& position) = 0;
    virtual void reloadCommandsSnippetsAndQuicklinks() = 0;
    virtual void requestAccessibility() = 0;
    virtual void openSettings() = 0;
    // Opens the desktop's calendar app.
    virtual void openCalendar() = 0;
    virtual void showWhatsNew() = 0;
    virtual void reportIssue() = 0;
    virtual QString diagnosticsText() = 0;
    virtual void reportCrash(const QString& reportPath) = 0;
    virtual void checkForUpdates() = 0;
    virtual void quit() = 0;
};

// The next calendar event, as the meeting row needs it.
struct UpcomingEvent {
    QString title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    std::optional<QString> meetingUrl;
};

struct CrashReportInfo {
    QString path;
    QString fileName;
    QDateTime date;
    QString version;
};

// Inputs that come from slow places (files, calendars) and are gathered off the main thread.
// The table reads the last gathered copy and never waits for them.
struct SlowInputs {
    std::vector<SshHost> sshHosts;
    bool calendarAccess = false;
    std::vector<UpcomingEvent> eventsToday; // ordered by start
    std::optional<CrashReportInfo> newestCrash;
};

} // namespace pelko
