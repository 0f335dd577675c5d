#pragma once

#include "app/App/Headless.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Search/SearchSources.h"
#include "core/storage/AppStores.h"
#include "core/util/Paths.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class AccessibilitySwitch;
class AccessibleText;
class AIActions;
class PrimarySelection;
class SelectedText;
class ActiveWindows;
struct FrontApp;
class AppAssistant;
class AppEnvironment;
class AppFeatureServices;
class AppsSubsystem;
class BuiltinCommands;
class BuiltinCommandsCache;
class BuiltinTableSource;
class CalculatorMemory;
class Clipboard;
class ClipboardHistory;
class ClipboardMonitor;
class CommandRegistrySource;
class CommandStore;
class FileCards;
class FileManager;
class Volumes;
class Clock;
class ExtensionCatalog;
class ExtensionPalette;
class ExtensionRouter;
class IconLookup;
class InputMethod;
class KeyListener;
class ItemHotkeys;
class MediaPlayers;
class NetworkWebFetch;
class NotificationCenter;
class PaletteModel;
class ProjectWorkspace;
class Preferences;
class ProcessRunner;
class QuickAnswerSource;
class QuicklinkStore;
class QuicklinkStoreSource;
class RootSearchPaletteSources;
class Paster;
class SecureInput;
class SessionLock;
class SessionType;
class SnippetStore;
class SnippetStoreSource;
class StartupNotification;
class SecretStore;
class SyntheticKeys;
class TextExpander;
class TextRecognition;
class TimerScheduler;
class TableWarmUp;
class Trash;
class WindowFocus;
struct PlatformServices;

// Everything the palette runs on, put together in one place for the interactive app and the
// command-line mode alike: the built-in command table and its services, the calculator's memory,
// the search sources every subsystem plugs into, the search environment, root search as the
// palette's row source, and the palette model itself. The panel attaches later through
// setPanel(); until then the model runs without one.
//
// A subsystem plugs its source in with one line in plugSources() (PaletteAssembly.cpp): it builds
// its object with own<T>(...), which keeps it alive as long as the model, and sets its member of
// `sources`.
class PaletteAssembly final {
public:
    // What the assembly reads. `environment` is the running app's shared environment and is
    // absent in command-line mode.
    struct Context {
        Preferences& prefs;
        Clock& clock;
        NotificationCenter* notifications = nullptr;
        Paths paths;
        AppStores stores;
        Clipboard& clipboard;
        ProcessRunner& runner;
        AppEnvironment* environment = nullptr;
        // The desktop's trash, for the actions panel; absent in command-line mode.
        Trash* trash = nullptr;
        // The platform's icon lookup, for the app grid; absent in command-line mode.
        IconLookup* icons = nullptr;
        // The desktop's file manager, for revealing files; absent: the folder opens instead.
        FileManager* fileManager = nullptr;
        // The mounted drives, for the drives' rows; absent in command-line mode.
        Volumes* volumes = nullptr;
        // Announces app launches to the desktop; absent in command-line mode, which makes its
        // own on a connection of its own.
        StartupNotification* startup = nullptr;
        // Other apps' windows, for the window-size rows; absent in command-line mode.
        WindowFocus* windowFocus = nullptr;
        // The desktop's accessibility switch, for the menu mode's message; absent in
        // command-line mode (where no app is in front).
        AccessibilitySwitch* accessibility = nullptr;
        // Other apps' text objects and the X11 PRIMARY selection, for the writing actions and the
        // selected-text shortcut; absent in command-line mode.
        AccessibleText* accessibleText = nullptr;
        PrimarySelection* primarySelection = nullptr;
        // The active window and the key poster, for the extensions that drive desktop apps;
        // absent in command-line mode, which makes its own on a connection of its own.
        ActiveWindows* activeWindows = nullptr;
        SyntheticKeys* keys = nullptr;
        // Whether the session is locked, which pauses the clipboard history; absent in
        // command-line mode.
        SessionLock* sessionLock = nullptr;
        // Whether a password is typed somewhere; absent (command-line mode): nothing is typed
        // into other apps.
        SecureInput* secureInput = nullptr;
        // The kind of session, which says whether other apps' copies can be watched; absent:
        // the environment's variables tell.
        SessionType* session = nullptr;
        // The music players on the session bus; absent: the command-line mode's own.
        MediaPlayers* mediaPlayers = nullptr;
        // The session's typed keys and the input method, for the text expander; absent in
        // command-line mode, which has no expander.
        KeyListener* keyListener = nullptr;
        InputMethod* inputMethod = nullptr;
        // The desktop's keyring, for the assistant's API keys; absent: the command-line mode's own.
        SecretStore* secrets = nullptr;
        bool commandLine = false;
    };

    explicit PaletteAssembly(Context context);
    // The interactive app: the environment's preferences, clock, notifications, paths and stores
    // (empty until bootstrap; see useStores()), the platform clipboard. Fills the environment's
    // palette hooks (show, hide, isVisible, mode, setStatus) and its refreshPalette source.
    PaletteAssembly(AppEnvironment& environment, PlatformServices& services, ProcessRunner& runner);
    ~PaletteAssembly();
    PaletteAssembly(const PaletteAssembly&) = delete;
    PaletteAssembly& operator=(const PaletteAssembly&) = delete;

    PaletteModel& model() { return *m_model; }
    BuiltinCommands& builtins() { return *m_builtins; }
    CalculatorMemory& calculatorMemory() { return *m_memory; }
    Scheduler& scheduler();
    const SearchEnvironment& searchEnvironment() const { return *m_searchEnv; }
    SearchDesktop& desktop();
    const Context& context() const { return m_context; }
    // The live cards of the file topics (cloud transfers, file activity, the search check).
    FileCards& fileCards() { return *m_fileCards; }
    // The quick answers and the services their rows hand work to.
    QuickAnswerSource& quickAnswers() { return *m_quick; }
    // The clipboard history with its undo: the palette's clipboard rows, Ctrl+Z in the clipboard
    // mode and the settling of pending deletions at termination.
    ClipboardHistory& clipboardHistory() { return *m_clipboardHistory; }
    // The monitor that records copies into that history: made by the environment's bootstrap
    // (again after the storage retry), absent before and in command-line mode.
    ClipboardMonitor* clipboardMonitor() const { return m_clipboardMonitor.get(); }
    // The expander of snippet keywords typed in other apps: made by the environment's bootstrap,
    // started by the launch; absent before and in command-line mode. The snippet editor's switch
    // calls its start() and stop().
    TextExpander* textExpander() const { return m_textExpander.get(); }
    // The one way the palette's rows paste into the previous app.
    Paster& paster() { return *m_paster; }
    // The built-in table's feature services; the running app hands its file shelf in here.
    AppFeatureServices& features() { return *m_features; }
    // The app's one network fetch: the command installer and the command directory share it.
    NetworkWebFetch& webFetch() { return *m_webFetch; }
    // The palette's one command store: the settings window's store grid and the directory mode's
    // rows switch, install and remove through it.
    CommandStore& commandStore() { return *m_commandStore; }
    // The built-in extensions in the palette, with the sessions of their sections.
    ExtensionPalette& extensions() { return *m_extensions; }
    // The one source of the extensions' rows, where each extension's row builder is registered.
    ExtensionRouter& extensionRows() { return *m_extensionRows; }
    // The assistant: its router and engines, which the palette's readers answer from.
    AppAssistant& assistant() { return *m_assistant; }
    // The stores of the snippets and quicklinks files, which the palette lists and the settings
    // page edits; absent until the environment's bootstrap has created them.
    SnippetStore* snippetStore() const;
    QuicklinkStore* quicklinkStore() const;
    // The writing actions' review window and the front app's selected text; absent in
    // command-line mode.
    AIActions* writingActions() const { return m_writingActions.get(); }
    SelectedText* selectedText() const { return m_selectedText.get(); }

    // The panel that shows the model, or null to run without one. The assembly keeps no
    // ownership; the panel detaches (setPanel(nullptr)) before it goes away.
    void setPanel(PanelHost* panel);
    PanelHost* panel() const;
    // Where the model asks whether the home dashboard has content; empty (no content) to detach.
    void setDashboardContent(std::function<bool()> hasContent);

    // Moves the model and the search rows to other stores: after bootstrap, and after the
    // storage retry replaced the in-memory ones.
    void useStores(const AppStores& stores);
    // Where the actions panel registers a newly assigned item hotkey; null: it waits for the
    // next start.
    void useItemHotkeys(ItemHotkeys* hotkeys);

    // Builds the large tables of the answers (emoji names, places, dictionaries) on the app's
    // pool; until each is built its answers are left out, and the palette shows them once it
    // lands. The interactive app starts it once its event loop runs; the command-line mode has
    // none and builds a table when its query needs it.
    void warmUp();

    // The hooks that the running app must have filled once it is put together, by name; empty
    // when every one is. The sources of subsystems this build does not have are not among them:
    // left empty, those say that their feature is not available.
    QStringList unfilledHooks() const;

    // Command-line mode: true once the first app scan has finished; absent without an app index.
    std::function<bool()> appScanFinished;
    // Command-line mode: a live topic card; absent where no card source exists.
    std::function<Headless::LiveCard(const QString& topic)> liveCard;

    // Keeps an object of a plugged-in source alive as long as the assembly (it goes after the
    // model) and returns it.
    template <class T, class... Args>
    T& own(Args&&... args)
    {
        auto part = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *part;
        m_parts.push_back(std::move(part));
        return ref;
    }

private:
    class Desktop;
    class PanelRelay;

    // Every subsystem's search source; one line each.
    void plugSources(SearchSources& sources);
    // Running script commands: their list rows in the palette and their runs from rows.
    void plugScripts(AppsSubsystem& apps, ProjectWorkspace& workspace);
    // The built-in extensions: the catalogue, the open and enable rows, the extension modes.
    ExtensionPalette& plugExtensions();
    // The extensions that run tools of this computer: the code editors, Homebrew, maps, keep-awake.
    void plugToolExtensions(AppsSubsystem& apps);
    // The command directory: the store, the directory mode's rows and their refresh.
    void plugDirectory(CommandRegistrySource& commands, Trash& trash);
    // The rows of the extensions that drive desktop apps and browsers.
    void plugAppExtensions(AppsSubsystem& apps, bool x11);
    // The media and generator extensions' row builders: Spotify, the QR code and test data.
    void plugMediaExtensions(AppsSubsystem& apps, QuickAnswerSource& quick);
    void fillEnvironmentHooks(AppEnvironment& environment);
    void makePaster();
    // The writing actions and the selected-text reader of the running app.
    void plugWritingActions(AppEnvironment& environment);
    // An app's display name in the app index; none when the index has no entry for it.
    std::optional<QString> appName(const FrontApp& app) const;
    // A monitor on the environment's clipboard store, not started.
    std::unique_ptr<ClipboardMonitor> makeClipboardMonitor(AppEnvironment& environment);
    // The text expander on the platform's key listener and key poster; none without them.
    std::unique_ptr<TextExpander> makeTextExpander(AppEnvironment& environment);

    Context m_context;
    std::unique_ptr<TimerScheduler> m_scheduler;
    // Declared before the parts that fetch through it, so it outlives them.
    std::unique_ptr<NetworkWebFetch> m_webFetch;
    std::unique_ptr<BuiltinCommandsCache> m_builtinCache;
    // The command-line mode's own keyring client; it outlives the assistant that reads it.
    std::unique_ptr<SecretStore> m_ownSecrets;
    // Declared before the readers that answer from it, after the cache its settings clear.
    std::unique_ptr<AppAssistant> m_assistant;
    std::unique_ptr<CalculatorMemory> m_memory;
    std::unique_ptr<PanelRelay> m_panel;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<Paster> m_paster;
    std::vector<std::shared_ptr<void>> m_parts;
    FileCards* m_fileCards = nullptr;
    TableWarmUp* m_warmUp = nullptr; // absent in command-line mode
    QuickAnswerSource* m_quick = nullptr;
    ExtensionCatalog* m_catalogue = nullptr;
    ExtensionPalette* m_extensions = nullptr;
    ExtensionRouter* m_extensionRows = nullptr;
    ClipboardHistory* m_clipboardHistory = nullptr;
    AppsSubsystem* m_apps = nullptr;
    TextRecognition* m_textRecognition = nullptr;
    bool m_x11 = false;
    CommandStore* m_commandStore = nullptr;
    SnippetStoreSource* m_snippets = nullptr;
    QuicklinkStoreSource* m_quicklinks = nullptr;
    std::unique_ptr<SearchEnvironment> m_searchEnv;
    std::unique_ptr<RootSearchPaletteSources> m_rootSources;
    std::unique_ptr<PaletteModel> m_model;
    std::unique_ptr<AppFeatureServices> m_features;
    std::unique_ptr<BuiltinCommands> m_builtins;
    std::unique_ptr<BuiltinTableSource> m_builtinSource;
    std::unique_ptr<ClipboardMonitor> m_clipboardMonitor;
    // After the monitor, which its pending steps resume.
    std::unique_ptr<TextExpander> m_textExpander;
    std::unique_ptr<AIActions> m_writingActions;
    std::unique_ptr<SelectedText> m_selectedText;
    // The SSH rows' terminal start; plugSources() fills it once the startup notification is there.
    std::function<std::optional<QString>(const QStringList& command)> m_runInTerminal;
};

} // namespace pelko
