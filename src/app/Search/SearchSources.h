#pragma once

#include "app/Model/BuiltinCommands.h"
#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"
#include "core/commands/ScriptCommand.h"
#include "core/snippets/SnippetExpander.h"
#include "platform/Availability.h"
#include "platform/Trash.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class BuiltinCommandsCache;
class CalculatorMemory;
class ItemHotkeys;
class ProcessList;
class SettingsPanes;
class TaskStore;
class Clock;
class Customizations;
class Preferences;
class QueryLearning;
class UsageStore;

// A row with the score root search ranks it by: higher first, equal scores by row id.
struct ScoredRow {
    ResultItem item;
    double score = 0;
};

// The sources that root search, the mode lists and the item catalog read. Each is a small
// interface. A source the running app must have (the apps, the built-in table, the files, the
// emoji) is checked by the assembly; where one is absent (a test of the rows alone) a stand-in
// answers with nothing and refuses every action. Every source is pure virtual: a source of a
// subsystem that does not exist yet is left null, and its rows are not offered. Every call is made on the main thread and must answer from memory: root
// search calls them on every keystroke.

class AppSource {
public:
    virtual ~AppSource() = default;
    virtual const std::vector<AppEntry>& apps() = 0;
    // The entry with this usage key among apps(); none when there is none.
    virtual const AppEntry* app(const QString& usageKey);
    // Whether the app has rows in the app-actions list.
    virtual bool hasActions(const AppEntry& app) = 0;
    virtual void launch(const AppEntry& app) = 0;
    // The app actions and verbs for a query, with their own scores.
    virtual std::vector<ScoredRow> actionRows(const QString& query) = 0;

    // What the actions panel of an app row offers: the app's own action rows, in order, and
    // the management of the app (running, pinned, hidden, uninstalled).
    virtual std::vector<ResultItem> appActions(const AppEntry& app) = 0;
    virtual bool isRunning(const AppEntry& app) = 0;
    // The app whose running process has this id (one of its windows names the process), none
    // when the process shows no window or its program matches no desktop entry.
    virtual const AppEntry* appOfProcess(qint64 pid) = 0;
    // Whether running apps can be told at all (their windows need an X11 session).
    virtual Availability runningAppsAvailability() = 0;
    virtual void hideRunning(const AppEntry& app) = 0;
    virtual void quitRunning(const AppEntry& app) = 0;
    virtual bool isPinned(const AppEntry& app) = 0;
    virtual void togglePin(const AppEntry& app) = 0;
    virtual void hideFromResults(const AppEntry& app) = 0;
    // Asks first, then moves the app and its leftovers to the trash.
    virtual void uninstall(const AppEntry& app) = 0;
};

class ShortcutSource {
public:
    virtual ~ShortcutSource() = default;
    virtual const std::vector<UserShortcut>& shortcuts() = 0;
    virtual ResultItem item(const UserShortcut& shortcut, const std::vector<int>& highlights)
    {
        return ResultItem{.id = QStringLiteral("shortcut:") + shortcut.id, .title = shortcut.name,
                          .usageKey = QStringLiteral("shortcut:") + shortcut.id, .highlights = highlights};
    }
};

class AppShortcutSource {
public:
    virtual ~AppShortcutSource() = default;
    virtual const std::vector<AppShortcutEntry>& entries() = 0;
    virtual const AppShortcutEntry* entry(const QString& key);
    virtual ResultItem item(const AppShortcutEntry& entry, const std::vector<int>& highlights)
    {
        return ResultItem{.id = entry.key, .title = entry.title, .subtitle = entry.appName, .usageKey = entry.key,
                          .highlights = highlights};
    }
};

// The browsers' bookmarks. Absent where no browser's bookmarks can be read: the bookmarks mode
// then says that it is not available.
class BookmarkSource {
public:
    virtual ~BookmarkSource() = default;
    // Loads the index on first use, and again once it is a minute old.
    virtual const std::vector<Bookmark>& bookmarks() = 0;
    // The browsers whose bookmark files are read, by their display names, for the empty
    // bookmarks mode to name.
    virtual QStringList browsers() = 0;
};

class NoteSource {
public:
    virtual ~NoteSource() = default;
    virtual const std::vector<NoteEntry>& notes() = 0;
    virtual ResultItem item(const NoteEntry& note, const std::vector<int>& highlights)
    {
        return ResultItem{.id = QStringLiteral("note:") + note.id, .title = note.title,
                          .usageKey = QStringLiteral("note:") + note.id, .highlights = highlights};
    }
};

// The snippet store and the snippet expander.
class SnippetSource {
public:
    virtual ~SnippetSource() = default;
    // In file order.
    virtual const std::vector<Snippet>& snippets() = 0;
    // The fields the user fills in, and the body with their values in place.
    virtual std::vector<SnippetField> fields(const QString& body) = 0;
    virtual QString fill(const QString& body, const QHash<QString, QString>& values) = 0;
    // Placeholders such as the date or the clipboard, expanded at the moment of pasting with the
    // source's clock, and where the caret belongs after pasting.
    virtual SnippetExpander::Expansion expand(const QString& body, const std::optional<QString>& clipboard) = 0;
};

class QuicklinkSource {
public:
    virtual ~QuicklinkSource() = default;
    virtual const std::vector<Quicklink>& quicklinks() = 0;
};

// The clipboard history store.
class ClipboardSource {
public:
    virtual ~ClipboardSource() = default;
    // Matches preview, text and recognised image text; pinned first, then newest first. None on
    // a storage error.
    virtual std::optional<std::vector<ClipboardEntry>> search(const QString& text, int limit) = 0;
    // False when the store failed.
    virtual bool setPinned(qint64 id, bool pinned) = 0;
    // One entry whole (search() may cut a long text); none when it is gone or the store failed.
    virtual std::optional<ClipboardEntry> entry(qint64 id) = 0;
};

class EmojiSource {
public:
    struct Hit {
        QString character;
        ResultItem item;
    };
    virtual ~EmojiSource() = default;
    virtual std::vector<Hit> search(const QString& query, int limit) = 0;
    // The row of one emoji; none for a text that is not one.
    virtual std::optional<ResultItem> item(const QString& character) = 0;
};

class CommandSource {
public:
    virtual ~CommandSource() = default;
    virtual const std::vector<ScriptCommand>& commands() = 0;
    virtual bool isListCommand(const ScriptCommand& command) = 0;
    virtual ItemIcon icon(const ScriptCommand& command) { (void)command; return ItemIcon::symbol(QStringLiteral("terminal")); }
};

// The maker's companion apps that the query suggests.
class CompanionSource {
public:
    struct Match {
        QString rawValue;
        QString desktopId; // the app row this suggestion stands for
        ResultItem item;
    };
    virtual ~CompanionSource() = default;
    virtual std::vector<Match> matches(const QString& query) = 0;
    // The row of an installed companion app for a stored key; none when not installed.
    virtual std::optional<ResultItem> row(const QString& rawValue, const QString& query) = 0;
};

// Rows that answer a query alone, and the few single suggestions of other subsystems.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    virtual std::optional<ResultItem> writingAction(const QString& query) = 0;
    virtual std::optional<ResultItem> integrationCommand(const QString& query) = 0;
    virtual std::optional<ResultItem> extensionSuggestion(const QString& query) = 0;
    // The raw value of the connection topic the query names ("wifi"), if any.
    virtual std::optional<QString> connectionTopic(const QString& query) = 0;
    virtual std::optional<ResultItem> tipRow() = 0;
};

class FileSource {
public:
    virtual ~FileSource() = default;
    virtual bool exists(const QString& path);
    virtual ResultItem item(const QString& path);
    virtual std::vector<ExtraAction> projectActions(const QString& path) = 0;
    // The file manager's actions for one file (tags, compress, ...), in order.
    virtual std::vector<ExtraAction> fileActions(const QString& path) = 0;
    // Moves a file to the trash through the file activity history, which records the undo under
    // `title`. None: there is no history, and the caller uses the trash service directly.
    virtual std::optional<TrashOutcome> trash(const QString& path, const QString& title) = 0;
};

class BuiltinSource {
public:
    virtual ~BuiltinSource() = default;
    virtual const std::vector<BuiltinCommands::Builtin>& all() = 0;
};

// The built-in command table as a source.
class BuiltinTableSource final : public BuiltinSource {
public:
    explicit BuiltinTableSource(BuiltinCommands& table) : m_table(table) {}
    const std::vector<BuiltinCommands::Builtin>& all() override { return m_table.all(); }

private:
    BuiltinCommands& m_table;
};

// What rows do on the desktop: hide and show the palette, the clipboard, opening things, running
// scripts, asking the user. Every call is the assembly's to fill; none has a default, so a desktop
// that cannot do something here says so (a refused copy answers with its reason, a question that
// cannot be asked answers no) instead of quietly doing nothing.
class SearchDesktop {
public:
    virtual ~SearchDesktop() = default;
    virtual void hidePalette() = 0;
    virtual void showPalette(const PaletteMode& mode, const QString& query) = 0;
    virtual void enter(const PaletteMode& mode, const QString& query) = 0;
    virtual void setStatus(const QString& message) = 0;
    // Puts the text on the clipboard. A refused copy (no display) shows its reason in the status
    // line and answers with it, so that the caller stops there.
    virtual Availability copyText(const QString& text) = 0;
    // A secret (a generated password, PIN or token, a row marked concealed): copied with the
    // password-manager hint, so that clipboard histories leave it out. Refusals as copyText.
    virtual Availability copyConcealedText(const QString& text) = 0;
    virtual std::optional<QString> clipboardText() = 0;
    // xdg-open of a URL or a file.
    virtual void open(const QString& target) = 0;
    virtual void reveal(const QString& path) = 0;
    virtual void openWith(const QString& appPath, const QString& filePath) = 0;
    // Whether a paste into the previously active app can work now.
    virtual bool canPaste() = 0;
    // The title of the paste action of rows and of the detail pane: "Paste into <app>", "Paste"
    // or "Copy" (translated).
    virtual QString pasteLabel() = 0;
    // Puts a history entry back on the clipboard; false when its file or image is gone.
    virtual bool writeClipboard(const ClipboardEntry& entry) = 0;
    // The second half of a paste, the data already on the clipboard: hides the palette and pastes
    // into the previously active app, or tells the user to paste where that cannot be done.
    virtual void finishPaste() = 0;
    virtual void deleteClipboard(qint64 id) = 0;
    // Asks the user; false when they decline or where no dialog can be shown.
    virtual bool confirm(const QString& title, const QString& message, const QString& button) = 0;
    // Asks for a snippet's field values; none when cancelled or where no dialog can be shown.
    virtual std::optional<QHash<QString, QString>> askFields(const QString& name, const std::vector<SnippetField>& fields) = 0;
    virtual void toggleQuickLook(const QString& path) = 0;
    // Puts the file itself on the clipboard, so that a paste pastes the file.
    virtual void copyFile(const QString& path) = 0;
    // Opens the settings window on the page stored under "settingsTab".
    virtual void openSettings() = 0;
    struct Application {
        QString path; // its .desktop file
        QString name;
        bool operator==(const Application&) const = default;
    };
    // The apps that can open a file, in the desktop's order.
    virtual std::vector<Application> applicationsFor(const QString& path) = 0;
    // Starts a break now (strict: covering every screen); false where breaks cannot be shown.
    virtual bool startBreak(bool strict, int minutes) = 0;
    // Runs a script command in the background: success shows a short confirmation, failure
    // reopens the palette with the recovery message.
    virtual void runScript(const ScriptCommand& command, const std::optional<QString>& arg) = 0;

    // Copies, then hides the palette; a refused copy keeps the palette open on its reason.
    void copyAndHide(const QString& text);
    // Copies, then pastes into the previous app; a refused copy keeps the palette open on its reason.
    void pasteText(const QString& text);
};

struct SearchSources {
    AppSource* apps = nullptr;
    ShortcutSource* shortcuts = nullptr;
    AppShortcutSource* appShortcuts = nullptr;
    BookmarkSource* bookmarks = nullptr;
    NoteSource* notes = nullptr;
    SnippetSource* snippets = nullptr;
    QuicklinkSource* quicklinks = nullptr;
    ClipboardSource* clipboard = nullptr;
    EmojiSource* emoji = nullptr;
    CommandSource* commands = nullptr; // absent: the command registry is not loaded
    CompanionSource* companions = nullptr;
    AnswerSource* answers = nullptr;
    FileSource* files = nullptr;
    BuiltinSource* builtins = nullptr;
};

// Everything the search rows read and call. References and pointers must outlive the calls;
// null sources answer with nothing. Without a desktop every desktop call is refused: copies
// answer that no desktop is there, questions answer no, and the rest is logged.
struct SearchEnvironment {
    Preferences& prefs;
    const Clock& clock;
    CalculatorMemory& memory;
    UsageStore* usage = nullptr;
    QueryLearning* learning = nullptr;
    Customizations* customizations = nullptr; // absent: alias steps are skipped
    SearchSources sources{};
    SearchDesktop* desktop = nullptr;
    Trash* trash = nullptr;                 // absent: nothing can be moved to the trash
    ItemHotkeys* itemHotkeys = nullptr;     // absent: a new item hotkey waits for the next start
    BuiltinCommandsCache* builtinCache = nullptr;
    // The sources of the processes, settings-panes and tasks modes; absent: the mode is unavailable.
    ProcessList* processes = nullptr;
    SettingsPanes* settingsPanes = nullptr;
    TaskStore* tasks = nullptr;
    QString imagesFolder{}; // clipboard images and their ".thumb.png" thumbnails
    // The palette language's extra words for a built-in id or "mode." + mode.
    std::function<QStringList(const QString& key)> synonyms{};

    AppSource& apps() const;
    ShortcutSource& shortcuts() const;
    AppShortcutSource& appShortcuts() const;
    BookmarkSource& bookmarks() const;
    NoteSource& notes() const;
    SnippetSource& snippets() const;
    QuicklinkSource& quicklinks() const;
    ClipboardSource& clipboard() const;
    EmojiSource& emoji() const;
    CommandSource& commands() const;
    CompanionSource& companions() const;
    AnswerSource& answers() const;
    FileSource& files() const;
    BuiltinSource& builtins() const;
    SearchDesktop& ui() const;
};

} // namespace pelko
