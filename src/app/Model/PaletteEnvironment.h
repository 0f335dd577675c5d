#pragma once

#include "app/Model/NativeSession.h"
#include "app/Model/PaletteMode.h"
#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"
#include "core/commands/ScriptCommand.h"
#include "core/process/ScriptRunner.h"
#include "core/util/CancellationToken.h"
#include "platform/Availability.h"

#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace pelko {

class BuiltinCommandsCache;
class ChatHistory;
class Intelligence;
class PaletteModel;
class TranslationCoordinator;
// What to do with a contact chosen in the contacts mode: message, call, email, facetime, in
// this order (declared with the personal-data rows).
enum class ContactIntent;
class Clock;
class Customizations;
class NotificationCenter;
class Preferences;
class QueryLearning;
class Scheduler;
class ScreenUsageStore;
class UsageStore;

// The button beside the palette's status line.
struct StatusAction {
    QString title; // already localised
    std::function<void()> run;
};

// The palette's asynchronous providers: each runs off the main thread and answers once per start.
enum class AsyncSource {
    files,          // the file searches of root mode (and the explicit "find ..." search)
    developerFiles, // a project or hidden-file query of root mode
    contacts,       // the contact search of root mode
    script,         // the rows a list-mode script command prints
    places,
    personal,       // agenda, reminders and contacts modes
    menu,           // the front app's menu items
    remote,         // the notes index and the command store before they have loaded
    tabs,
    recent,
    browserHistory,
};

// What an asynchronous provider delivers.
struct AsyncAnswer {
    std::vector<ResultItem> rows{};
    bool append = false;                 // add to the rows on show instead of replacing them
    std::optional<QString> status{};     // the status line to show with the rows
    std::optional<StatusAction> statusAction{}; // the button beside `status`
    std::optional<QString> statusWhenEmpty{}; // the status line when no row is shown after the merge
    std::optional<StatusAction> actionWhenEmpty{}; // its button
    // Runs on the main thread when the answer is shown (not when it is dropped), before the rest
    // of it is applied: for rows that must be made from main-thread state.
    std::function<void(AsyncAnswer& answer)> complete{};
};

// Installs the script command behind a link as typed: answers once, on the main thread, with the
// installed command's name or why nothing was installed.
using CommandInstall = std::function<void(const QString& link,
                                          std::function<void(const std::variant<QString, ScriptRunner::Failure>& outcome)> done)>;

// What a list mode lists for a query, with the status line its source asks for.
struct ModeListing {
    std::vector<ResultItem> rows{};
    std::optional<QString> status{};
};

// What the nativeCommands mode needs of an installed extension.
struct InstalledExtension {
    QString title;
    // The one section the extension opens in straight away (it has only that one, and it does
    // not run at once); none: its list of commands shows.
    std::optional<QString> onlySection;
};

// A live topic card a root query names ("wifi", "bluetooth off").
struct ConnectionRequest {
    QString topic; // raw value of the topic
    QString title; // the topic's title
    QString filter;
    bool operator==(const ConnectionRequest&) const = default;
};

// Where the palette model gets its rows. Each subsystem (root search, quick answers, apps, the
// clipboard, the files, personal data, ...) fills in its own part; every question is pure
// virtual, so the app's sources answer each one themselves. Everything except search() is called
// on the main thread and must not block; search() runs on a worker thread and may block until its
// answer is ready (it should return early once the token is cancelled).
class PaletteSources {
public:
    struct QuickAnswers {
        std::vector<ResultItem> leading;  // above the ordinary results
        std::vector<ResultItem> trailing; // after them (the assistant row)
    };

    virtual ~PaletteSources() = default;

    // Root mode, in the order the model asks.
    virtual std::vector<ResultItem> guideRows(const QString& filter) = 0;
    virtual std::optional<std::pair<ScriptCommand, QString>> commandKeyword(const QString& query) = 0;
    virtual std::optional<std::pair<ContactIntent, QString>> contactIntent(const QString& query) = 0;
    virtual std::optional<ResultItem> writingAction(const QString& query) = 0;
    virtual std::optional<ResultItem> integrationCommand(const QString& query) = 0;
    virtual std::vector<ResultItem> emojiRows(const QString& name) = 0;
    virtual std::vector<ResultItem> emojiBrowse() = 0;
    // Whether the query asks for project or hidden files (started as AsyncSource::developerFiles).
    virtual bool isDeveloperFileQuery(const QString& query) = 0;
    virtual QuickAnswers quickAnswers(const QString& query) = 0;
    virtual std::vector<ResultItem> rootResults(const QString& query) = 0;
    // Adds the web-search row when no other row is left, removes it when others are there.
    virtual std::vector<ResultItem> reconcileWebSearch(std::vector<ResultItem> rows, const QString& query) = 0;

    // The rows of a list mode (apps, clipboard, snippets, actions, setAlias, openWith, shortcuts,
    // layouts, notes, directory, bookmarks, timers, tasks, processes, settingsPanes, screenTime,
    // windows, nativeCommands).
    virtual ModeListing modeRows(const PaletteMode& mode, const QString& query) = 0;

    // Asynchronous providers: the model starts only those provided.
    virtual bool provides(AsyncSource source) const = 0;
    // A provided source's answer that needs no waiting, asked on the main thread before the
    // model starts its search: when there is one, the model shows it at once and searches not.
    virtual std::optional<AsyncAnswer> answerAtOnce(AsyncSource source, const PaletteMode& mode, const QString& query) = 0;
    // Whether the notes or the directory mode still waits for its list (the notes index never
    // loaded, the command directory without entries): only then does the model start
    // AsyncSource::remote.
    virtual bool remoteListPending(const PaletteMode& mode) = 0;
    // What the install mode's Return runs; empty where this build cannot install commands, and
    // the mode then says that installing is not available.
    virtual CommandInstall commandInstaller() = 0;
    virtual AsyncAnswer search(AsyncSource source, const PaletteMode& mode, const QString& query,
                               const CancellationToken& token) = 0;

    // The view-facing state that other subsystems decide.
    virtual std::optional<ConnectionRequest> connectionRequest(const QString& query) = 0;
    virtual std::optional<QString> systemStatusTopic(const QString& query) = 0;
    virtual bool dashboardHasContent() = 0;
    // None when the assistant can answer, else why it cannot.
    virtual std::optional<QString> assistantStatus() = 0;
    // The assistant's privacy note, shown in the ask placeholder.
    virtual QString assistantPrivacyNote() = 0;
    // An installed extension's title by its raw value (the raw value where none is installed).
    virtual QString extensionTitle(const QString& rawValue) = 0;
    // The installed extension of a nativeCommands mode; none when it is not installed (the
    // mode then leads to the command store).
    virtual std::optional<InstalledExtension> installedExtension(const QString& rawValue) = 0;
    // The front app's name as the menu cache holds it; empty before its menus were read.
    virtual QString menuAppName() = 0;
    // A new live session for a section of an installed extension, publishing into `model`;
    // null where this build has no extension sessions (the mode then says it is not available).
    virtual std::unique_ptr<NativeSession> nativeSession(const QString& rawValue, const QString& section,
                                                         PaletteModel& model) = 0;
    // Whether a password manager is installed, and whether it is connected: the connect card
    // shows for one that is installed and not connected. This build has none, so neither; the
    // passwords mode says it is not available.
    virtual bool passwordsInstalled() = 0;
    virtual bool passwordsConnected() = 0;
    // The notes index as loaded (empty before it loaded).
    virtual std::vector<NoteEntry> notes() = 0;
    // One clipboard history entry; none when it is gone or the store failed.
    virtual std::optional<ClipboardEntry> clipboardEntry(qint64 id) = 0;
    // Deletes a clipboard entry so that it can be undone; false when that failed.
    virtual bool deleteClipboard(qint64 id) = 0;
};

// Answers every question with nothing: no rows, no providers, every list still to come, and no
// installer. The model's stand-in before it is given sources, and the base of the sources a test
// fills in only in part.
class NoPaletteSources : public PaletteSources {
public:
    std::vector<ResultItem> guideRows(const QString&) override { return {}; }
    std::optional<std::pair<ScriptCommand, QString>> commandKeyword(const QString&) override { return {}; }
    std::optional<std::pair<ContactIntent, QString>> contactIntent(const QString&) override { return {}; }
    std::optional<ResultItem> writingAction(const QString&) override { return {}; }
    std::optional<ResultItem> integrationCommand(const QString&) override { return {}; }
    std::vector<ResultItem> emojiRows(const QString&) override { return {}; }
    std::vector<ResultItem> emojiBrowse() override { return {}; }
    bool isDeveloperFileQuery(const QString&) override { return false; }
    QuickAnswers quickAnswers(const QString&) override { return {}; }
    std::vector<ResultItem> rootResults(const QString&) override { return {}; }
    std::vector<ResultItem> reconcileWebSearch(std::vector<ResultItem> rows, const QString&) override { return rows; }
    ModeListing modeRows(const PaletteMode&, const QString&) override { return {}; }
    bool provides(AsyncSource) const override { return false; }
    std::optional<AsyncAnswer> answerAtOnce(AsyncSource, const PaletteMode&, const QString&) override { return {}; }
    bool remoteListPending(const PaletteMode&) override { return true; }
    CommandInstall commandInstaller() override { return {}; }
    AsyncAnswer search(AsyncSource, const PaletteMode&, const QString&, const CancellationToken&) override { return {}; }
    std::optional<ConnectionRequest> connectionRequest(const QString&) override { return {}; }
    std::optional<QString> systemStatusTopic(const QString&) override { return {}; }
    bool dashboardHasContent() override { return false; }
    std::optional<QString> assistantStatus() override { return {}; }
    QString assistantPrivacyNote() override { return {}; }
    QString extensionTitle(const QString& rawValue) override { return rawValue; }
    std::optional<InstalledExtension> installedExtension(const QString&) override { return {}; }
    QString menuAppName() override { return {}; }
    std::unique_ptr<NativeSession> nativeSession(const QString&, const QString&, PaletteModel&) override { return {}; }
    bool passwordsInstalled() override { return false; }
    bool passwordsConnected() override { return false; }
    std::vector<NoteEntry> notes() override { return {}; }
    std::optional<ClipboardEntry> clipboardEntry(qint64) override { return {}; }
    bool deleteClipboard(qint64) override { return false; }
};

// The palette panel as the model sees it.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    virtual bool isVisible() const = 0;
    virtual void show(const PaletteMode& mode, const QString& query) = 0;
    virtual void hide() = 0;
    // Whether a paste into the app that was in front when the palette opened can be typed now.
    virtual bool canPaste() const = 0;
    // The second half of a paste, the data already on the clipboard: hides the palette and types
    // the paste into the app that was in front, or tells the user to paste.
    virtual void pasteIntoPreviousApp() = 0;
    // Opens or closes the preview of a file beside the palette.
    virtual void toggleQuickLook(const QString& path) = 0;
    // The fix-it button for a message (a permission to grant, a settings page), or none.
    virtual std::optional<StatusAction> fix(const QString& message) = 0;
    // Opens the settings window on the page stored under "settingsTab"; where there is none
    // yet, says so on the status line.
    virtual void openSettings() = 0;
    // The width the palette's screen area leaves beside the palette, in device-independent
    // pixels; not a number while unknown. The detail pane needs 240.
    virtual double spareWidth() const = 0;
};

// What the palette model needs of the shared environment. The environment fills it; tests fill it
// with fakes. References must outlive the model; null pointers are services not present.
struct PaletteEnvironment {
    Preferences& prefs;
    Clock& clock;
    Scheduler& scheduler;
    NotificationCenter* notifications = nullptr;
    UsageStore* usage = nullptr;
    QueryLearning* learning = nullptr;
    Customizations* customizations = nullptr;
    // Read by the screen-time detail; absent: no screen usage is recorded.
    ScreenUsageStore* screenUsage = nullptr;
    BuiltinCommandsCache* builtinCache = nullptr;
    PaletteSources* sources = nullptr;
    PanelHost* panel = nullptr;
    // The assistant's router, which the ask mode's chat sends through; absent: the chat says it
    // is not available.
    Intelligence* assistant = nullptr;
    // Where finished chats are archived; absent: the model keeps a history in memory.
    ChatHistory* chatHistory = nullptr;
    // The translator of the translate mode; absent: one that says translation is not available.
    TranslationCoordinator* translation = nullptr;
    // The palette language's extra words for a keyword entry ("mode.timers").
    std::function<QStringList(const QString& key)> synonyms{};
    // Puts text on the clipboard; the refusal's reason where it cannot.
    std::function<Availability(const QString& text)> copyText{};
    // Puts a secret on the clipboard with the password-manager hint; absent: secrets are not copied.
    std::function<Availability(const QString& text)> copyConcealedText{};
    // True when the app runs in command-line mode: rows then apply their after-run policy while
    // the panel is hidden.
    bool commandLine = false;
};

} // namespace pelko
