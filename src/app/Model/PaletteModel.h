#pragma once

#include "app/Model/BuiltinServices.h"
#include "app/Model/FeatureSessions.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Model/PaletteMode.h"
#include "app/Model/ResultItem.h"
#include "core/assistant/AssistantConversation.h"
#include "core/assistant/ChatHistory.h"
#include "core/process/ProcessGroups.h"
#include "core/translation/TranslationCoordinator.h"
#include "core/util/Async.h"
#include "core/util/CancellationToken.h"
#include "core/util/Scheduler.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

// One entry of the palette's back stack: the screen a sub-screen was opened from.
struct ReturnState {
    PaletteMode mode;
    QString query;
    int selected = 0;
};

// The screen-time card of the detail pane: one app's day, or the whole day's.
struct UsageDetail {
    struct Day {
        QString day; // "yyyy-MM-dd"
        qint64 seconds = 0;
        bool operator==(const Day&) const = default;
    };
    QString title;
    std::optional<QString> bundleID;
    qint64 todaySeconds = 0;
    int share = 0; // percent of the day's total
    std::vector<Day> series; // the last 14 days, oldest first
    bool operator==(const UsageDetail&) const = default;
};

// The palette's state machine: the mode, the typed query, the rows and the selected row, the
// status line, the answer card, the back stack and the asynchronous providers of the current
// query. The window only reads it and calls its operations; everything runs on the main thread.
//
// Every refresh and every hiding cancels the scheduled work and advances `generation()` by one; a
// provider's answer is applied only while the model exists, its task was not cancelled and the
// generation is unchanged. The rows are never masked here (privacy masking happens when drawn).
class PaletteModel final : public QObject, public PaletteControl {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    // The observable fields; `changed` names the one whose value changed.
    enum class Field {
        mode, isSuspended, query, results, selectedIndex, isLoading, statusMessage, statusAction,
        answerText, answerCaption, appsGrouped, contactIntent, returnStack, processAppsOnly, processSort,
    };

    static constexpr std::chrono::milliseconds kLoadingDelay{160};
    static constexpr int kLearnedQueryLength = 40;
    // The room beside the palette the detail pane needs.
    static constexpr double kDetailPaneWidth = 240;

    explicit PaletteModel(PaletteEnvironment env, QObject* parent = nullptr);
    ~PaletteModel() override;
    PaletteModel(const PaletteModel&) = delete;
    PaletteModel& operator=(const PaletteModel&) = delete;

    // State.
    const PaletteMode& mode() const { return m_mode; }
    bool isSuspended() const { return m_isSuspended; }
    const QString& query() const { return m_query; }
    void setQuery(const QString& query) override;
    const std::vector<ResultItem>& results() const { return m_results; }
    // Delivers rows: drops those of switched-off features and keeps the selection on the same id.
    void setResults(std::vector<ResultItem> rows);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    const ResultItem* selectedRow() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& statusMessage() const { return m_statusMessage; }
    // Writing applies the change rule: a message without an action gets the panel's fix-it action.
    void setStatusMessage(const std::optional<QString>& message);
    const std::optional<StatusAction>& statusAction() const { return m_statusAction; }
    void setStatusAction(std::optional<StatusAction> action);
    const std::optional<QString>& answerText() const { return m_answerText; }
    void setAnswerText(const std::optional<QString>& text);
    const std::optional<QString>& answerCaption() const { return m_answerCaption; }
    void setAnswerCaption(const std::optional<QString>& caption);
    bool appsGrouped() const { return m_appsGrouped; }
    // Stores "appsBrowserUngrouped" on every write; refreshes in apps mode.
    void setAppsGrouped(bool grouped);
    // The processes mode's two switches: apps (each with its helper processes) or every process,
    // ordered by CPU or by memory. Every model starts with apps by CPU; they are not stored. Every
    // write refreshes while the processes mode is shown, also when the value did not change.
    bool processAppsOnly() const { return m_processAppsOnly; }
    void setProcessAppsOnly(bool appsOnly);
    ProcessSort processSort() const { return m_processSort; }
    void setProcessSort(ProcessSort sort);
    const std::optional<ContactIntent>& contactIntent() const { return m_contactIntent; }
    quint64 generation() const { return m_generation.current(); }
    const std::vector<ReturnState>& returnStack() const { return m_returnStack; }
    int historyIndex() const { return m_historyIndex; }
    const QString& chatDraft() const { return m_chatDraft; }
    // The live session of the extension section shown last; kept while a sub-screen (actions,
    // alias, open with) is on top of it, dropped when another mode is entered or the palette hides.
    NativeSession* nativeSession() const { return m_nativeSession.get(); }
    // Whether the current mode is the native session's own.
    bool showsNativeSession() const;
    // Plugs in the live objects of other features and installs their change callbacks: the
    // speed test's busy flag becomes the spinner of its mode, a password-search change refreshes
    // its mode and an opened item hides the palette, and an inspector change lays the palette out.
    // Entering another mode cancels the speed test and suspends the password search; hiding
    // does both.
    void useSessions(FeatureSessions sessions);
    const FeatureSessions& sessions() const { return m_sessions; }
    // Where the native session delivers its rows: the rows, the spinner as it is, the status line
    // without an action, and the selection on the row with the id `selected`, else kept in
    // place as far as the rows reach.
    void updateNativeResults(std::vector<ResultItem> rows, bool loading, const std::optional<QString>& status,
                             const std::optional<QString>& selected);

    // The palette's one conversation, made with the model and never replaced: the ask mode
    // shows it and sends through it; its state is mirrored into the model while in ask mode.
    AssistantConversation& chat() { return *m_chat; }
    const AssistantConversation& chat() const { return *m_chat; }
    // Where a new chat archives the one it leaves.
    ChatHistory& chatHistory() { return *m_history; }
    // The translate mode's translator; its changes fill the answer card while in that mode.
    TranslationCoordinator& translation() { return *m_translation; }

    Callback onSelectionChange;
    Callback onLayoutChange;

    // Navigation.
    void enter(const PaletteMode& mode, const QString& query, std::optional<ContactIntent> intent = std::nullopt) override;
    void push(const PaletteMode& mode, const QString& query);
    bool back();
    void present(const QString& title, const QString& text);
    void showActions();
    void suspend();
    // The mode a root query's leading word switches to, with the rest of the query.
    std::optional<std::pair<PaletteMode, QString>> builtinKeyword(const QString& query) const;
    // Whether some keyword of the query field opens a mode of this kind.
    bool keywordOpens(PaletteMode::Kind kind) const;

    // Query and rows.
    void refresh();
    void select(int index);
    void moveSelection(int step);
    bool completeSelection();
    static int selection(const std::vector<QString>& ids, const std::optional<QString>& previousId, int fallback);

    // Running rows.
    void submit();
    void activateSelected(bool alternate);
    void perform(const ResultItem& row);
    void settle(const ResultItem& row);
    bool copySelectedValue();
    bool deleteSelected();
    void deleteClipboard(qint64 id);
    static QString stripFiller(const QString& rest, const PaletteMode& mode);
    static std::vector<ResultItem> rowsNamed(const QString& name, const std::vector<ResultItem>& rows);

    // Recall.
    bool recallOlder();
    bool recallNewer();

    // Status line and answer card.
    void setStatus(const QString& message, std::optional<StatusAction> action);
    // The text the status row shows.
    std::optional<QString> displayStatus() const;

    // View-facing derived state.
    QString placeholder() const;
    std::optional<QString> modeChip() const;
    bool showsDashboard() const;
    std::optional<ConnectionRequest> connectionRequest() const;
    std::optional<QString> systemStatusTopic() const;
    int visibleHeaderCount() const;
    bool showsNativeForm() const;
    bool showsPasswordSetup() const;
    bool showsDetail() const;
    std::optional<QString> inspectedFile() const;
    std::optional<qint32> inspectedPID() const;
    std::optional<ClipboardEntry> inspectedClipboard() const;
    std::optional<NoteEntry> inspectedNote() const;
    std::optional<UsageDetail> usageDetail() const;
    // True when the text, trimmed, starts with "~" or is "/" followed by more text.
    static bool looksLikePath(const QString& text);
    static std::optional<qint32> pid(const ResultItem* row);

    // Called by the clipboard undo when a deletion was made, undone or expired.
    void clipboardUndoChanged();

    // The rest of the palette control the built-in rows call.
    void show(const PaletteMode& mode, const QString& query) override;
    void hide() override;
    void setStatus(const QString& message) override { setStatus(message, std::nullopt); }
    void report(const QString& message) override;
    // Sends a prompt in the conversation: with a preset the model gets its instructions ahead of
    // the text, while the chat shows only the text. Without a ready assistant the text stays in
    // the query and the draft, and the status line says what is missing.
    void runAsk(const QString& prompt, const std::optional<AskPreset>& preset, bool freshConversation) override;
    // Archives the conversation, empties it and makes every engine forget its context.
    void newChat();
    // Reopens an archived chat: every engine forgets its context, the conversation shows the
    // entry's messages, and the entry leaves the history (it goes back in when the palette
    // leaves the chat, or by New Chat).
    void resumeChat(const ChatHistory::Entry& entry);
    // The router the chat sends through; null where this build has none.
    Intelligence* assistant() const { return m_env.assistant; }
    void setPrivacyMode(bool on) override;

    // The translate mode: a new target language (a suffix naming one leaves the query), and the
    // translation copied or pasted into the app the palette came from (nothing while it
    // translates or without a result).
    void chooseTranslationTarget(const QString& language);
    void copyTranslation();
    void pasteTranslation();
    static constexpr std::chrono::milliseconds kTranslationPause{350};

    // Moves to other stores (the storage retry replaces the in-memory ones); null ones are absent.
    void useStores(UsageStore* usage, QueryLearning* learning, Customizations* customizations,
                   ScreenUsageStore* screenUsage);
    ScreenUsageStore* screenUsage() const { return m_env.screenUsage; }

    // The explicit file-search prefixes of root mode, in the order they are tried.
    static const QStringList& fileSearchPrefixes();

signals:
    void changed(pelko::PaletteModel::Field field);

private:
    void setMode(const PaletteMode& mode);
    void setSuspended(bool suspended);
    void setLoading(bool loading);
    void setContactIntent(std::optional<ContactIntent> intent);
    void writeQuery(const QString& query);
    void announce(Field field) { emit changed(field); }
    void layoutChanged() const;

    void cancelScheduledWork();
    void markLoading(std::chrono::milliseconds delay);
    void finishLoading();
    void schedule(AsyncSource source, const QString& query);
    void deliver(AsyncSource source, AsyncAnswer answer);
    bool isRunning(AsyncSource source) const { return m_tasks.count(source) != 0; }

    void refreshResults();
    bool refreshRoot();
    void refreshOther();
    void closeRefresh();
    std::vector<ResultItem> answerRows() const;
    // "<mode> is not available on this system.", for a mode nothing in this build answers.
    QString unavailableStatus() const;
    void learn(const ResultItem& row);
    void recordUse(const ResultItem& row);
    void run(const ResultItem& row);
    bool featureAllows(const PaletteMode& mode) const;
    bool privacyOn() const;
    bool isNativeSessionMode(const PaletteMode& mode) const;
    void stopNativeSession();
    void refreshNativeSession();
    void chatChanged();
    // Stops the conversation and empties it, its error cleared; a chat reopened from the history
    // goes back into it first, as it stands, so that leaving it does not lose it.
    void discardChat();
    void resetChat();
    // On leaving ask mode: the query becomes the draft unless it is empty and the conversation
    // failed (the failed prompt is the draft already).
    void keepChatDraft();
    std::optional<QString> assistantReadiness() const;
    void scheduleTranslation(const QString& query);
    void cancelTranslation();
    void translationChanged();
    bool copiedTranslation();
    // Puts text on the clipboard; a refused copy keeps the palette open on its reason.
    bool copyOrSay(const QString& text);

    PaletteEnvironment m_env;
    // What a model made without sources asks: every list is still to come.
    NoPaletteSources m_noSources;

    PaletteMode m_mode = PaletteMode::root;
    bool m_isSuspended = true;
    QString m_query;
    int m_historyIndex = -1;
    bool m_isRecalling = false;
    std::optional<QString> m_selectionAnchor;
    std::optional<QString> m_refreshedQuery;
    std::vector<ResultItem> m_results;
    int m_selectedIndex = 0;
    bool m_isLoading = false;
    Scheduler::Handle m_loadingTask = 0;
    std::optional<PaletteMode> m_refreshedMode;
    std::optional<QString> m_statusMessage;
    std::optional<StatusAction> m_statusAction;
    std::optional<QString> m_answerText;
    std::optional<QString> m_answerCaption;
    bool m_appsGrouped = true;
    bool m_processAppsOnly = true;
    ProcessSort m_processSort = ProcessSort::cpu;
    std::optional<ContactIntent> m_contactIntent;
    bool m_suppressRefresh = false;
    QString m_chatDraft;
    Generation m_generation;
    std::vector<ReturnState> m_returnStack;
    std::map<AsyncSource, CancellationSource> m_tasks;
    std::vector<int> m_observers;
    std::vector<int> m_prefObservers;
    std::unique_ptr<NativeSession> m_nativeSession;
    FeatureSessions m_sessions;
    std::unique_ptr<AssistantConversation> m_chat;
    std::unique_ptr<ChatHistory> m_ownHistory;
    ChatHistory* m_history = nullptr;
    std::unique_ptr<TranslationCoordinator> m_ownTranslation;
    TranslationCoordinator* m_translation = nullptr;
    // The pending translation request: its pause, and a number that a cancel moves on so that a
    // language list that loads after the cancel sends nothing.
    Scheduler::Handle m_translateTask = 0;
    quint64 m_translateTicket = 0;
};

} // namespace pelko
