/*
 * Holds the palette's observable state: mode, query, rows, selection, status line, answer text and
 * the loading flag. Each setter announces its field only when the value actually changes. `enter`
 * is the one path between screens: it stops work that belongs to the old screen, sets mode and
 * query with refresh held back, and then refreshes once. `refresh` cancels scheduled work by
 * advancing the generation, so late answers tagged with an older ticket are dropped. Async sources
 * go through `schedule` and come back through `deliver`, which merges rows and sets the status.
 * The chat, the translator and a native extension session push their own updates back through
 * `chatChanged`, `translationChanged` and `updateNativeResults`.
 */
#include "app/Model/PaletteModel.h"

#include "app/Model/Features.h"
#include "app/Model/Keywords.h"
#include "app/Model/PrivacyMode.h"
#include "app/Model/QueryHistory.h"
#include "app/Translation/UnavailableTranslation.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/storage/Customizations.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"
#include "core/text/Graphemes.h"
#include "core/text/NewlineTrim.h"
#include "core/util/Clock.h"
#include "core/util/NotificationCenter.h"

#include <QPointer>

#include <algorithm>

namespace pelko {
namespace {

// The stored preference is the inverse of `m_appsGrouped`: true means ungrouped, and a missing
// value reads as grouped.
constexpr const char* kUngroupedKey = "appsBrowserUngrouped";

// Sub-screens open over another screen through `push` and return through `back`. `enter` keeps
// both the return stack and a running native session for them.
bool isSubScreen(PaletteMode::Kind kind)
{
    return kind == PaletteMode::actions || kind == PaletteMode::setAlias || kind == PaletteMode::openWith;
}

QString lowerTrimmed(const QString& text) { return text.trimmed().toLower(); }

} // namespace

PaletteModel::PaletteModel(PaletteEnvironment env, QObject* parent) : QObject(parent), m_env(std::move(env))
{
    // Later code dereferences `m_env.sources` without checking it, so a missing provider is
    // replaced with the empty `m_noSources`.
    if (!m_env.sources)
        m_env.sources = &m_noSources;
    // Chat errors are worded by the assistant when one is configured; otherwise the error's own
    // message is shown.
    m_chat = std::make_unique<AssistantConversation>([this](const AssistantError& error) {
        return m_env.assistant ? m_env.assistant->describe(error) : error.message;
    });
    m_chat->onChange = [this] { chatChanged(); };
    // `m_history` always points either at the injected history or at one owned here. The
    // translation pointer below follows the same rule.
    if (m_env.chatHistory) {
        m_history = m_env.chatHistory;
    } else {
        m_ownHistory = std::make_unique<ChatHistory>(QString(), m_env.clock);
        m_history = m_ownHistory.get();
    }
    if (m_env.translation) {
        m_translation = m_env.translation;
    } else {
        m_ownTranslation = std::make_unique<UnavailableTranslation>();
        m_translation = m_ownTranslation.get();
    }
    m_translation->onChange = [this] { translationChanged(); };
    m_appsGrouped = !m_env.prefs.boolValue(QString::fromLatin1(kUngroupedKey)).value_or(false);

    if (NotificationCenter* center = m_env.notifications) {
        // Every observer checks the QPointer, so a notification that arrives after destruction
        // does nothing. The destructor also removes the tokens.
        QPointer<PaletteModel> self(this);
        // When the current mode's feature has been turned off, or a sub-screen is open, the
        // palette falls back to root. Otherwise it reruns the search so that rows of disabled
        // features drop out. A suspended palette ignores this, because `enter` refreshes again on
        // reopen.
        m_observers.push_back(center->observe(QString::fromLatin1(Features::kDidChange), [self](const QVariantMap&) {
            if (!self || self->m_isSuspended)
                return;
            const PaletteMode mode = self->m_mode;
            if (!self->featureAllows(mode) || isSubScreen(mode.kind()))
                self->enter(PaletteMode::root, QString());
            else
                self->refresh();
        }));
        m_observers.push_back(center->observe(QString::fromLatin1(PrivacyMode::kChanged), [self](const QVariantMap&) {
            if (!self || self->m_isSuspended)
                return;
            // Turning privacy on wipes the password session and any typed password query before
            // the screen is refreshed or left.
            if (self->privacyOn() && self->m_sessions.passwords)
                self->m_sessions.passwords->clear(true);
            if (self->privacyOn() && self->m_mode.kind() == PaletteMode::passwords)
                self->setQuery(QString());
            if (isSubScreen(self->m_mode.kind()))
                self->enter(PaletteMode::root, QString());
            else
                self->refresh();
        }));
        // An app-index rescan and a timer change only matter while their own list is on screen.
        m_observers.push_back(center->observe(QStringLiteral("pelkoAppIndexDidScan"), [self](const QVariantMap&) {
            if (self && self->m_mode.kind() == PaletteMode::apps)
                self->refresh();
        }));
        m_observers.push_back(center->observe(QStringLiteral("pelko.timersDidChange"), [self](const QVariantMap&) {
            if (self && self->m_mode.kind() == PaletteMode::timers)
                self->refresh();
        }));
    }
}

PaletteModel::~PaletteModel()
{
    // Stops the session, cancels the tasks and scheduled callbacks, and detaches the change
    // callbacks. An injected translation coordinator or chat must not call back into a destroyed
    // model.
    stopNativeSession();
    for (auto& [source, task] : m_tasks)
        task.cancel();
    m_env.scheduler.cancel(m_loadingTask);
    m_env.scheduler.cancel(m_translateTask);
    m_translation->onChange = nullptr;
    m_chat->onChange = nullptr;
    if (m_env.notifications)
        for (int token : m_observers)
            m_env.notifications->remove(token);
}

// ---- observable fields --------------------------------------------------------------------------

void PaletteModel::setMode(const PaletteMode& mode)
{
    if (m_mode == mode) {
        // Equality compares identities only, so the same row id with a newer title is stored
        // without announcing a mode change.
        m_mode = mode; // same identity; the payload may be newer
        return;
    }
    m_mode = mode;
    announce(Field::mode);
}

void PaletteModel::setSuspended(bool suspended)
{
    if (m_isSuspended == suspended)
        return;
    m_isSuspended = suspended;
    announce(Field::isSuspended);
}

void PaletteModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    announce(Field::isLoading);
}

void PaletteModel::setContactIntent(std::optional<ContactIntent> intent)
{
    if (m_contactIntent == intent)
        return;
    m_contactIntent = intent;
    announce(Field::contactIntent);
}

// Only stores and announces the query. `setQuery` adds the history-index reset and the refresh.
void PaletteModel::writeQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    announce(Field::query);
}

void PaletteModel::setQuery(const QString& query)
{
    // Computed before `writeQuery`, which overwrites `m_query`.
    const bool unchanged = m_query == query;
    writeQuery(query);
    // Recall sets `m_isRecalling` so stepping through history keeps its index. Any other query
    // change sends the next `recallOlder` back to the start.
    if (!m_isRecalling)
        m_historyIndex = -1;
    // The ask screen does not search while typing. `m_suppressRefresh` lets `enter`, `suspend` and
    // `runAsk` set the query without starting a separate refresh.
    if (unchanged || m_suppressRefresh || m_mode.kind() == PaletteMode::ask)
        return;
    refresh();
}

void PaletteModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    announce(Field::selectedIndex);
    if (onSelectionChange)
        onSelectionChange();
}

const ResultItem* PaletteModel::selectedRow() const
{
    // Null for -1, for an index past the end, and always when there are no rows.
    if (m_selectedIndex < 0 || m_selectedIndex >= int(m_results.size()))
        return nullptr;
    return &m_results[size_t(m_selectedIndex)];
}

void PaletteModel::setStatusMessage(const std::optional<QString>& message)
{
    if (m_statusMessage != message) {
        m_statusMessage = message;
        announce(Field::statusMessage);
    }
    // A panel-suggested fix is looked up only for a real message and only when no action is set
    // yet. A null message clears the text but leaves any action in place.
    if (!message || m_statusAction)
        return;
    if (m_env.panel)
        setStatusAction(m_env.panel->fix(*message));
}

void PaletteModel::setStatusAction(std::optional<StatusAction> action)
{
    // Actions are not compared. The field is announced whenever an action was present or is now
    // present, so clearing an already-empty action is silent.
    const bool had = m_statusAction.has_value();
    m_statusAction = std::move(action);
    if (had || m_statusAction)
        announce(Field::statusAction);
}

void PaletteModel::setAnswerText(const std::optional<QString>& text)
{
    if (m_answerText == text)
        return;
    m_answerText = text;
    announce(Field::answerText);
}

void PaletteModel::setAnswerCaption(const std::optional<QString>& caption)
{
    if (m_answerCaption == caption)
        return;
    m_answerCaption = caption;
    announce(Field::answerCaption);
}

void PaletteModel::setAppsGrouped(bool grouped)
{
    if (m_appsGrouped != grouped) {
        m_appsGrouped = grouped;
        announce(Field::appsGrouped);
    }
    // The preference is written and the apps list refreshed even when the value did not change.
    m_env.prefs.setBool(QString::fromLatin1(kUngroupedKey), !grouped);
    if (m_mode.kind() == PaletteMode::apps)
        refresh();
}

void PaletteModel::setProcessAppsOnly(bool appsOnly)
{
    if (m_processAppsOnly != appsOnly) {
        m_processAppsOnly = appsOnly;
        announce(Field::processAppsOnly);
    }
    if (m_mode.kind() == PaletteMode::processes)
        refresh();
}

void PaletteModel::setProcessSort(ProcessSort sort)
{
    if (m_processSort != sort) {
        m_processSort = sort;
        announce(Field::processSort);
    }
    if (m_mode.kind() == PaletteMode::processes)
        refresh();
}

void PaletteModel::layoutChanged() const
{
    if (onLayoutChange)
        onLayoutChange();
}

bool PaletteModel::privacyOn() const { return PrivacyMode::isOn(m_env.prefs); }

bool PaletteModel::featureAllows(const PaletteMode& mode) const
{
    const std::optional<Feature> feature = Features::featureForMode(mode);
    // Modes with no feature attached are always allowed.
    return !feature || !Features(m_env.prefs).isDisabled(*feature);
}

bool PaletteModel::isNativeSessionMode(const PaletteMode& mode) const
{
    // A running session is reused only for a `nativeCommands` mode with a section, and only when
    // both the extension and the section match. A mode without a section never matches.
    return m_nativeSession && mode.kind() == PaletteMode::nativeCommands && mode.section()
           && mode.extension() == m_nativeSession->extension() && *mode.section() == m_nativeSession->section();
}

bool PaletteModel::showsNativeSession() const { return isNativeSessionMode(m_mode); }

void PaletteModel::stopNativeSession()
{
    if (!m_nativeSession)
        return;
    // Moved out first: stopping may publish nothing, but must not find itself still installed.
    const std::unique_ptr<NativeSession> session = std::move(m_nativeSession);
    session->stop();
}

void PaletteModel::refreshNativeSession()
{
    // A session for another extension or section is stopped before the sources are asked for a new
    // one bound to this model.
    if (!isNativeSessionMode(m_mode)) {
        stopNativeSession();
        m_nativeSession = m_env.sources->nativeSession(m_mode.extension(), *m_mode.section(), *this);
    }
    // If no session can be made, the screen is emptied and told it is unavailable, instead of
    // keeping the previous rows.
    if (!m_nativeSession) {
        setResults({});
        setStatusMessage(unavailableStatus());
        return;
    }
    // The rows arrive later, through updateNativeResults.
    m_nativeSession->load(m_query, false);
}

void PaletteModel::useSessions(FeatureSessions sessions)
{
    // Replaces the sessions and their callbacks. Each callback holds only a QPointer, so it does
    // nothing once the model is gone.
    m_sessions = sessions;
    QPointer<PaletteModel> self(this);
    if (SpeedTestSession* test = m_sessions.speedTest)
        test->onChange = [self, test] {
            // The speed test's own view reads the test; the palette only follows its spinner.
            if (!self || self->m_mode.kind() != PaletteMode::speedTest)
                return;
            self->setLoading(test->busy());
            self->layoutChanged();
        };
    if (PasswordSession* passwords = m_sessions.passwords) {
        passwords->onChange = [self] {
            if (self && self->m_mode.kind() == PaletteMode::passwords)
                self->refresh();
        };
        // Opening a password entry closes the palette.
        passwords->onOpen = [self] {
            if (self)
                self->hide();
        };
    }
    if (InspectorSession* inspector = m_sessions.inspector)
        inspector->onChange = [self] {
            if (self)
                self->layoutChanged();
        };
}

void PaletteModel::chatChanged()
{
    if (m_mode.kind() != PaletteMode::ask)
        return;
    const std::vector<AssistantConversation::Message>& messages = m_chat->messages();
    // Scans from the newest message back, so it returns the most recent text of that role, or
    // nullopt when there is none.
    auto last = [&](AssistantConversation::Message::Role role) -> std::optional<QString> {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->role == role)
                return it->text;
        return std::nullopt;
    };
    // Chat state is mirrored into the observable fields only while the ask screen is showing.
    setLoading(m_chat->isLoading());
    setAnswerText(last(AssistantConversation::Message::Role::assistant));
    const std::optional<QString> error = m_chat->error();
    setStatusMessage(error);
    // A failed prompt comes back into the empty field, to be sent again.
    if (error && m_query.isEmpty())
        m_chatDraft = last(AssistantConversation::Message::Role::user).value_or(QString());
    layoutChanged();
}

void PaletteModel::resetChat()
{
    m_chat->stop();
    m_chat->setMessages({});
    m_chat->setError(std::nullopt);
    // Fired by hand so the ask screen sees the emptied conversation even though the chat object
    // was cleared directly.
    if (m_chat->onChange)
        m_chat->onChange();
}

void PaletteModel::discardChat()
{
    // The Ask screen takes a reopened chat out of the history; without this it would be gone
    // for good once the palette leaves it by any way but New Chat.
    if (m_chat->isRestored())
        m_history->archive(m_chat->messages());
    resetChat();
}

void PaletteModel::keepChatDraft()
{
    // Keeps the typed text as the draft. The one exception is an empty field after a failed
    // prompt, where the draft already set by `chatChanged` (the failed prompt) survives. An empty
    // field with no error clears the draft.
    if (!m_query.isEmpty() || !m_chat->error())
        m_chatDraft = m_query;
}

void PaletteModel::translationChanged()
{
    if (m_mode.kind() != PaletteMode::translate)
        return;
    const TranslationCoordinator& translation = *m_translation;
    setLoading(translation.isTranslating());
    setAnswerText(translation.result());
    setAnswerCaption(translation.caption());
    setStatusMessage(translation.error());
    // The answer rows are rebuilt from the translation state, and the selection goes back to the
    // first one.
    setResults(answerRows());
    setSelectedIndex(0);
    layoutChanged();
}

void PaletteModel::updateNativeResults(std::vector<ResultItem> rows, bool loading, const std::optional<QString>& status,
                                       const std::optional<QString>& selected)
{
    const int before = m_selectedIndex;
    setResults(std::move(rows));
    setLoading(loading);
    setStatusMessage(status);
    setStatusAction(std::nullopt);
    // The old index is kept but clamped to the new count unless the session names a row to select.
    // For example, index 5 with 3 rows gives 2; with no rows, min(5, -1) is -1 and the max below
    // turns it into 0.
    int index = std::min(before, int(m_results.size()) - 1);
    if (selected) {
        const auto found = std::find_if(m_results.begin(), m_results.end(),
                                        [&](const ResultItem& row) { return row.id == *selected; });
        if (found != m_results.end())
            index = int(found - m_results.begin());
    }
    setSelectedIndex(std::max(index, 0));
    layoutChanged();
}

// ---- navigation ---------------------------------------------------------------------------------

void PaletteModel::enter(const PaletteMode& mode, const QString& query, std::optional<ContactIntent> intent)
{
    if (!featureAllows(mode)) {
        // Root is entered first, because `enter` refreshes and that clears the status; the message
        // set afterwards survives. The action captures the preferences and panel pointers, not the
        // model.
        enter(PaletteMode::root, QString());
        PanelHost* host = m_env.panel;
        Preferences* prefs = &m_env.prefs;
        setStatus(Localization::string(QStringLiteral("This feature is off. Turn it on in Settings → Features.")),
                  StatusAction{Localization::string(QStringLiteral("Features")), [prefs, host] {
                                   prefs->setString(QStringLiteral("settingsTab"), QStringLiteral("features"));
                                   if (host)
                                       host->openSettings();
                               }});
        return;
    }
    setSuspended(false);
    // A sub-screen opens over the session's rows and comes back to them; its own mode keeps it too.
    if (!isSubScreen(mode.kind()) && !isNativeSessionMode(mode))
        stopNativeSession();
    // Leaving the speed test cancels it, and leaving passwords suspends that session, so neither
    // keeps running behind another screen.
    if (mode.kind() != PaletteMode::speedTest && m_sessions.speedTest)
        m_sessions.speedTest->cancel();
    if (mode.kind() != PaletteMode::passwords && m_sessions.passwords)
        m_sessions.passwords->suspend();
    // Any non-sub-screen navigation drops the return stack. The contact intent is kept only when
    // entering contacts.
    if (!isSubScreen(mode.kind())) {
        if (!m_returnStack.empty()) {
            m_returnStack.clear();
            announce(Field::returnStack);
        }
        setContactIntent(mode.kind() == PaletteMode::contacts ? intent : std::nullopt);
    }
    // The draft must be saved before `discardChat` empties the chat.
    if (m_mode.kind() == PaletteMode::ask)
        keepChatDraft();
    discardChat();
    cancelTranslation();
    // A pending menu fetch is cancelled and forgotten on every screen change.
    if (m_tasks.count(AsyncSource::menu)) {
        m_tasks[AsyncSource::menu].cancel();
        m_tasks.erase(AsyncSource::menu);
    }
    setAnswerText(std::nullopt);
    setAnswerCaption(std::nullopt);
    if (mode.kind() == PaletteMode::ask && m_env.assistant)
        m_env.assistant->resetConversation();
    // The translate mode keeps its text and result.
    if (mode.kind() != PaletteMode::translate)
        m_translation->clear();

    // Mode and query change together with refresh held back, so only the final `refresh` runs. An
    // ask screen entered without text gets the kept draft back.
    m_suppressRefresh = true;
    setMode(mode);
    setQuery(mode.kind() == PaletteMode::ask && query.isEmpty() ? m_chatDraft : query);
    m_suppressRefresh = false;
    setSelectedIndex(0);
    refresh();
}

void PaletteModel::push(const PaletteMode& mode, const QString& query)
{
    // The saved state survives only when `mode` is a sub-screen; otherwise `enter` clears the
    // stack it was just pushed onto.
    m_returnStack.push_back(ReturnState{m_mode, m_query, m_selectedIndex});
    announce(Field::returnStack);
    enter(mode, query);
}

bool PaletteModel::back()
{
    // Escape is handled in this order: a busy native form, an embedded pane, the native command
    // hierarchy, the return stack, and finally root. It returns false only when the palette is
    // already at root with nothing to undo.
    if (m_nativeSession && isNativeSessionMode(m_mode)) {
        // A saving form keeps its pane; otherwise Escape leaves the pane before the mode.
        if (m_nativeSession->formBusy())
            return true;
        if (m_nativeSession->embedded()) {
            m_nativeSession->closeEmbedded();
            return true;
        }
    }
    if (m_mode.kind() == PaletteMode::nativeCommands) {
        // From a section to the extension's list of commands, from that list (or from the only
        // section of an extension that has no list) to the store.
        const std::optional<InstalledExtension> extension = m_env.sources->installedExtension(m_mode.extension());
        if (m_mode.section() && extension && !extension->onlySection)
            enter(PaletteMode::nativeCommandsFor(m_mode.extension()), QString());
        else
            enter(PaletteMode::directory, QString());
        return true;
    }
    if (!m_returnStack.empty()) {
        const ReturnState entry = m_returnStack.back();
        m_returnStack.pop_back();
        // The stack is copied aside because `enter` of a non-sub-screen mode clears it, and it is
        // put back afterwards.
        std::vector<ReturnState> remaining = m_returnStack;
        enter(entry.mode, entry.query);
        m_returnStack = std::move(remaining);
        announce(Field::returnStack);
        // The saved selection is clamped to the restored rows. For example, a saved 7 with 4 rows
        // gives 3, and with no rows it gives 0.
        setSelectedIndex(std::clamp(entry.selected, 0, std::max(int(m_results.size()) - 1, 0)));
        return true;
    }
    if (m_mode.kind() == PaletteMode::root)
        return false;
    enter(PaletteMode::root, QString());
    return true;
}

void PaletteModel::present(const QString& title, const QString& text)
{
    const PaletteMode mode = PaletteMode::answerTitled(title);
    // The panel is shown first. The answer screen is entered only when it is not already showing
    // with this title or the palette is asleep; otherwise the text just replaces the current
    // answer.
    if (m_env.panel)
        m_env.panel->show(mode, QString());
    if (!(m_mode == mode) || m_isSuspended)
        enter(mode, QString());
    setAnswerText(text);
    setResults(answerRows());
    layoutChanged();
}

void PaletteModel::showActions()
{
    const ResultItem* row = selectedRow();
    // Password rows never get an actions screen. Pressing the shortcut again inside the actions
    // screen closes it.
    if (m_mode.kind() == PaletteMode::passwords || !row)
        return;
    if (m_mode.kind() == PaletteMode::actions) {
        back();
        return;
    }
    push(PaletteMode::actionsFor(*row), QString());
}

void PaletteModel::suspend()
{
    // Only the first call does anything. The chat draft is kept before `discardChat` empties the
    // chat, and mode and query are reset together with refresh held back, which leaves root with
    // no rows.
    if (m_isSuspended)
        return;
    setSuspended(true);
    stopNativeSession();
    if (m_sessions.speedTest)
        m_sessions.speedTest->cancel();
    if (m_sessions.passwords)
        m_sessions.passwords->suspend();
    if (m_mode.kind() == PaletteMode::ask)
        keepChatDraft();
    cancelScheduledWork();
    for (auto& [source, task] : m_tasks)
        task.cancel();
    m_tasks.clear();
    discardChat();
    m_translation->clear();
    if (!m_returnStack.empty()) {
        m_returnStack.clear();
        announce(Field::returnStack);
    }
    setContactIntent(std::nullopt);
    m_suppressRefresh = true;
    setMode(PaletteMode::root);
    setQuery(QString());
    m_suppressRefresh = false;
    setResults({});
    setAnswerText(std::nullopt);
    setAnswerCaption(std::nullopt);
}

void PaletteModel::cancelScheduledWork()
{
    for (AsyncSource source : {AsyncSource::script, AsyncSource::files, AsyncSource::developerFiles}) {
        auto it = m_tasks.find(source);
        if (it != m_tasks.end()) {
            it->second.cancel();
            m_tasks.erase(it);
        }
    }
    m_env.scheduler.cancel(m_loadingTask);
    m_loadingTask = 0;
    setLoading(false);
    setStatusMessage(std::nullopt);
    setStatusAction(std::nullopt);
    // Advancing the generation makes every ticket handed out earlier stale, so answers and spinner
    // callbacks scheduled before this point are dropped.
    m_generation.advance();
    cancelTranslation();
    for (auto& [source, task] : m_tasks)
        task.cancel();
    m_tasks.clear();
}

std::optional<std::pair<PaletteMode, QString>> PaletteModel::builtinKeyword(const QString& query) const
{
    // "apps" and the speed-test phrases must match the whole trimmed query. Keyword-table words
    // only need to be a prefix of the lowercased query.
    const QString trimmed = lowerTrimmed(query);
    if (trimmed == QLatin1String("apps"))
        return std::pair{PaletteMode(PaletteMode::apps), QString()};
    static const QStringList speedWords{QStringLiteral("speedtest"), QStringLiteral("speed test"),
                                        QStringLiteral("internet speed"), QStringLiteral("internet speed test")};
    if (speedWords.contains(trimmed))
        return std::pair{PaletteMode(PaletteMode::speedTest), QString()};
    const QString lowered = query.toLower();
    const Keywords keywords(m_env.prefs, m_env.builtinCache, m_env.synonyms);
    for (const Keywords::Pair& pair : keywords.table()) {
        if (!lowered.startsWith(pair.word))
            continue;
        // The ask keyword is skipped whenever the sources report an assistant status, as are modes
        // whose feature is off. The first remaining table entry wins.
        if (pair.mode.kind() == PaletteMode::ask && m_env.sources->assistantStatus())
            continue;
        if (!featureAllows(pair.mode))
            continue;
        // Whatever follows the keyword becomes the new query, with filler words for list modes
        // removed.
        return std::pair{pair.mode, stripFiller(query.mid(pair.word.size()), pair.mode)};
    }
    return std::nullopt;
}

bool PaletteModel::keywordOpens(PaletteMode::Kind kind) const
{
    // Apps and the speed test always have their fixed phrases, whatever the table holds.
    if (kind == PaletteMode::apps || kind == PaletteMode::speedTest)
        return true;
    const Keywords keywords(m_env.prefs, m_env.builtinCache, m_env.synonyms);
    const std::vector<Keywords::Pair> table = keywords.table();
    return std::any_of(table.begin(), table.end(), [kind](const Keywords::Pair& pair) { return pair.mode.kind() == kind; });
}

// ---- query, refresh and delivery ------------------------------------------------------------------

void PaletteModel::refresh()
{
    if (m_isSuspended)
        return;
    // A refresh with the same query and mode keeps the selected row's id as an anchor so
    // `setResults` can restore it. Any other change clears the rows at once so stale ones never
    // linger.
    const bool reload = m_refreshedQuery && *m_refreshedQuery == m_query && m_refreshedMode && *m_refreshedMode == m_mode;
    if (reload) {
        const ResultItem* row = selectedRow();
        m_selectionAnchor = row ? std::optional<QString>(row->id) : std::nullopt;
    } else {
        m_selectionAnchor.reset();
        setResults({});
    }
    m_refreshedQuery = m_query;
    cancelScheduledWork();
    // Scheduled work is cancelled before the new search starts, so answers to the old query cannot
    // land in the new list.
    refreshResults();
}

void PaletteModel::setResults(std::vector<ResultItem> rows)
{
    const ResultItem* selected = selectedRow();
    // With nothing selected, for example after refresh emptied the list, the anchor supplies the
    // id to look for.
    const std::optional<QString> previous = selected ? std::optional<QString>(selected->id) : m_selectionAnchor;
    const QSet<Feature> disabled = Features(m_env.prefs).disabled();
    // Rows belonging to disabled features are removed here, so no source needs to filter them
    // itself.
    if (!disabled.isEmpty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const ResultItem& row) { return !Features::allows(row, disabled); }),
                   rows.end());
    m_results = std::move(rows);
    announce(Field::results);
    std::vector<QString> ids;
    ids.reserve(m_results.size());
    for (const ResultItem& row : m_results)
        ids.push_back(row.id);
    setSelectedIndex(selection(ids, previous, 0));
    // The anchor is dropped only once a non-empty list arrives, so an empty interim delivery does
    // not lose it.
    if (!m_results.empty())
        m_selectionAnchor.reset();
}

// For ids [a, b, c], previous "b" gives 1. A missing previous id with fallback 5 gives min(2, 5) =
// 2. Empty ids give max(0, -1) = 0.
int PaletteModel::selection(const std::vector<QString>& ids, const std::optional<QString>& previousId, int fallback)
{
    if (previousId) {
        const auto it = std::find(ids.begin(), ids.end(), *previousId);
        if (it != ids.end())
            return int(it - ids.begin());
    }
    return std::max(0, std::min(int(ids.size()) - 1, fallback));
}

void PaletteModel::markLoading(std::chrono::milliseconds delay)
{
    // The spinner shows only after the delay and only if no cancel or refresh advanced the
    // generation meanwhile. A quick answer calls `finishLoading` first and no spinner ever
    // appears.
    const quint64 ticket = m_generation.current();
    m_env.scheduler.cancel(m_loadingTask);
    QPointer<PaletteModel> self(this);
    m_loadingTask = m_env.scheduler.after(delay, [self, ticket] {
        if (!self || !self->m_generation.isCurrent(ticket))
            return;
        self->m_loadingTask = 0;
        self->setLoading(true);
        self->layoutChanged();
    });
}

void PaletteModel::finishLoading()
{
    m_env.scheduler.cancel(m_loadingTask);
    m_loadingTask = 0;
    setLoading(false);
}

void PaletteModel::schedule(AsyncSource source, const QString& query)
{
    PaletteSources* sources = m_env.sources;
    // A source this build lacks sets the unavailable status, but only on a non-root screen that
    // has no rows and no status yet.
    if (!sources->provides(source)) {
        // A mode whose provider this build does not have says so rather than stay empty.
        if (m_mode.kind() != PaletteMode::root && m_results.empty() && !m_statusMessage)
            setStatusMessage(unavailableStatus());
        return;
    }
    // A synchronous answer replaces any search still running for the same source.
    if (std::optional<AsyncAnswer> now = sources->answerAtOnce(source, m_mode, query)) {
        if (auto running = m_tasks.find(source); running != m_tasks.end()) {
            running->second.cancel();
            m_tasks.erase(running);
        }
        deliver(source, std::move(*now));
        return;
    }
    const quint64 ticket = m_generation.current();
    // The file search pauses before it asks the index and then appends, so it shows no spinner.
    if (source != AsyncSource::files)
        markLoading(kLoadingDelay);
    // One task per source: rescheduling cancels the old token and starts a fresh
    // CancellationSource.
    auto [it, inserted] = m_tasks.try_emplace(source);
    if (!inserted) {
        it->second.cancel();
        it->second = CancellationSource();
    }
    // The search closure captures sources, mode and query by value, so it searches for the state
    // at the time it was scheduled, not whatever is current when it runs.
    const PaletteMode mode = m_mode;
    runAsync(this, it->second.token(), m_generation, ticket,
             [sources, source, mode, query](const CancellationToken& token) {
                 return sources->search(source, mode, query, token);
             },
             [this, source](AsyncAnswer answer) { deliver(source, std::move(answer)); });
}

void PaletteModel::deliver(AsyncSource source, AsyncAnswer answer)
{
    if (answer.complete) {
        // The hook is moved out of the answer before it is called, so it runs once and the answer
        // passed to it no longer carries it.
        const auto complete = std::move(answer.complete);
        complete(answer);
    }
    m_tasks.erase(source);
    if (source != AsyncSource::files)
        finishLoading();
    {
        std::vector<ResultItem> rows;
        // Example: shown rows a and b, answer rows b (section S), c, d. Then b is skipped, c takes
        // S, and d keeps its own section. The heading comes from the answer's first row even when
        // that row was skipped.
        if (answer.append) {
            // Appended rows never repeat a row already shown; the first one kept carries the
            // answer's section heading.
            rows = m_results;
            QSet<QString> shown;
            for (const ResultItem& row : rows)
                shown.insert(row.id);
            const std::optional<QString> section = answer.rows.empty() ? std::nullopt : answer.rows.front().section;
            bool first = true;
            for (ResultItem& row : answer.rows) {
                if (shown.contains(row.id))
                    continue;
                shown.insert(row.id);
                if (std::exchange(first, false))
                    row.section = section;
                rows.push_back(std::move(row));
            }
        } else {
            rows = std::move(answer.rows);
        }
        // Only on root do file and contact results get reconciled with the web-search row against
        // the current query.
        if ((source == AsyncSource::files || source == AsyncSource::contacts) && m_mode.kind() == PaletteMode::root)
            rows = m_env.sources->reconcileWebSearch(std::move(rows), m_query);
        setResults(std::move(rows));
    }
    // An explicit status always applies, together with its action if it has one. The empty-list
    // status is used only when there is no explicit status and the merged list came out empty.
    if (answer.status) {
        if (answer.statusAction)
            setStatusAction(std::move(answer.statusAction));
        setStatusMessage(answer.status);
    }
    else if (answer.statusWhenEmpty && m_results.empty()) {
        setStatusAction(answer.actionWhenEmpty);
        setStatusMessage(answer.statusWhenEmpty);
    }
    layoutChanged();
}

void PaletteModel::select(int index)
{
    if (index < 0 || index >= int(m_results.size()))
        return;
    setSelectedIndex(index);
}

void PaletteModel::moveSelection(int step)
{
    const int count = int(m_results.size());
    if (count == 0)
        return;
    // The selection wraps in both directions. For example, count 4, index 0, step -1 gives ((-1 %
    // 4) + 4) % 4 = 3.
    setSelectedIndex(((m_selectedIndex + step) % count + count) % count);
}

bool PaletteModel::completeSelection()
{
    const ResultItem* row = selectedRow();
    if (!row)
        return false;
    const QString q = trimBlanks(m_query);
    // No completion happens for formula rows, fallback and guide rows, a title the query already
    // equals, or a title the query does not fuzzy-match. Returns false so the caller can use the
    // key another way.
    if (q.isEmpty() || row->title.startsWith(u'=') || row->id.startsWith(QLatin1String("fallback."))
        || row->id.startsWith(QLatin1String("guide:")) || row->title.compare(q, Qt::CaseInsensitive) == 0
        || !Fuzzy::match(q, row->title))
        return false;
    setQuery(row->title);
    return true;
}

// ---- running rows ---------------------------------------------------------------------------------

void PaletteModel::submit()
{
    switch (m_mode.kind()) {
    case PaletteMode::speedTest:
        return; // the speed test starts itself through its own source
    case PaletteMode::passwords:
        // While privacy mode is on, Enter does nothing on the password screen.
        if (privacyOn())
            return;
        activateSelected(false);
        return;
    case PaletteMode::ask: {
        if (m_chat->isLoading())
            return;
        // Sending does nothing while an answer is streaming or when the trimmed prompt is empty.
        const QString prompt = NewlineTrim::trimmed(m_query);
        if (prompt.isEmpty())
            return;
        // The preset shapes only the first message; later ones continue the conversation.
        const bool fresh = m_chat->messages().empty();
        runAsk(prompt, fresh ? m_mode.preset() : std::nullopt, fresh);
        return;
    }
    case PaletteMode::setAlias: {
        // The alias is stored lowercased and needs a row with a usage key. The stack is cleared
        // before hiding, so nothing sends the palette back to the actions screen afterwards.
        const QString alias = trimBlanks(m_query).toLower();
        const ResultItem* row = m_mode.row();
        if (alias.isEmpty() || !row || !row->usageKey)
            return;
        if (m_env.customizations)
            m_env.customizations->setAlias(alias, *row->usageKey);
        if (!m_returnStack.empty()) {
            m_returnStack.clear();
            announce(Field::returnStack);
        }
        hide();
        return;
    }
    case PaletteMode::installCommand: {
        const QString link = trimBlanks(m_query);
        if (link.isEmpty())
            return;
        // Without an installer the status says so and nothing is attempted.
        const CommandInstall install = m_env.sources->commandInstaller();
        if (!install) {
            setStatus(unavailableStatus(), std::nullopt);
            return;
        }
        setLoading(true);
        layoutChanged();
        // Not one of the cancellable tasks: a refresh or a new query does not stop an
        // installation, and its answer is shown whatever the palette did meanwhile.
        install(link, [model = QPointer<PaletteModel>(this)](const std::variant<QString, ScriptRunner::Failure>& outcome) {
            if (!model)
                return;
            model->finishLoading();
            if (const auto* failure = std::get_if<ScriptRunner::Failure>(&outcome)) {
                model->setStatus(failure->description(), std::nullopt);
                return;
            }
            model->enter(PaletteMode::root, QString());
            model->setStatus(Localization::string(QStringLiteral("Installed “%@”. Type its name to run it."))
                                 .replace(QStringLiteral("%@"), std::get<QString>(outcome)),
                             std::nullopt);
        });
        return;
    }
    default:
        activateSelected(false);
    }
}

void PaletteModel::learn(const ResultItem& row)
{
    // Learning only happens on root, for rows with a usage key, and for a non-empty query of at
    // most kLearnedQueryLength graphemes.
    if (m_mode.kind() != PaletteMode::root || !row.usageKey || !m_env.learning)
        return;
    const QString q = trimBlanks(m_query);
    if (q.isEmpty() || Graphemes::count(q) > kLearnedQueryLength)
        return;
    m_env.learning->record(q, *row.usageKey, m_env.clock.now());
}

void PaletteModel::recordUse(const ResultItem& row)
{
    if (row.usageKey && m_env.usage)
        m_env.usage->record(*row.usageKey, m_env.clock.now());
}

void PaletteModel::run(const ResultItem& row)
{
    // A row that opens a mode only navigates: no use is recorded and it does not settle.
    if (const PaletteMode* mode = row.action.mode()) {
        enter(*mode, QString());
        return;
    }
    recordUse(row);
    row.action();
    settle(row);
}

void PaletteModel::activateSelected(bool alternate)
{
    if (m_mode.kind() == PaletteMode::translate) {
        // On the translate screen Enter pastes the translation and the alternate key copies it,
        // whatever row is selected.
        if (alternate)
            copyTranslation();
        else
            pasteTranslation();
        return;
    }
    const ResultItem* selected = selectedRow();
    if (!selected)
        return;
    const ResultItem row = *selected; // the action may replace the rows
    if (!Features(m_env.prefs).allows(row))
        return;
    learn(row);
    // Root queries go into query history, which `recallOlder` later reads.
    if (m_mode.kind() == PaletteMode::root)
        QueryHistory::record(m_env.prefs, m_query);
    // An alternate action records use but skips `settle`, so the list is left as it is.
    if (alternate && row.alternateAction) {
        recordUse(row);
        row.alternateAction();
        return;
    }
    run(row);
}

void PaletteModel::perform(const ResultItem& row)
{
    const Features features(m_env.prefs);
    // The feature is checked by usage key, falling back to the id, and a row that opens a disabled
    // mode is ignored too.
    if (!features.allows(row.usageKey.value_or(row.id)))
        return;
    if (const PaletteMode* mode = row.action.mode(); mode && !featureAllows(*mode))
        return;
    learn(row);
    run(row);
}

void PaletteModel::settle(const ResultItem& row)
{
    if (row.afterRun == ResultItem::AfterRun::nothing)
        return;
    const bool visible = m_env.panel && m_env.panel->isVisible();
    // Refreshes only when someone can see the result: a visible panel or the command line.
    if (!visible && !m_env.commandLine)
        return;
    // Clearing a non-empty query refreshes through `setQuery`. With an empty query, a plain
    // refresh is done instead.
    if (row.afterRun == ResultItem::AfterRun::clearAndRefresh && !m_query.isEmpty())
        setQuery(QString());
    else
        refresh();
}

bool PaletteModel::copySelectedValue()
{
    const ResultItem* row = selectedRow();
    if (!row)
        return false;
    QString value = row->title;
    const QString subtitle = row->subtitle.value_or(QString()).trimmed();
    // A file path wins, then an http or https subtitle, and otherwise the title is copied.
    if (row->filePath)
        value = *row->filePath;
    else if (subtitle.startsWith(QLatin1String("http://")) || subtitle.startsWith(QLatin1String("https://")))
        value = subtitle;
    // Concealed rows go through their own copy function, which is chosen here.
    const auto& copy = row->concealed ? m_env.copyConcealedText : m_env.copyText;
    const Availability copied = copy ? copy(value) : Availability::no(QStringLiteral("Nothing can be copied here."));
    if (!copied) {
        setStatus(copied.reason, std::nullopt);
        // Returns true whenever a row exists, even if the copy failed, since the failure is shown
        // in the status.
        return true;
    }
    setStatus(Localization::string(QStringLiteral("Copied")) + QStringLiteral(" · ") + Graphemes::left(value, 60),
              std::nullopt);
    return true;
}

bool PaletteModel::deleteSelected()
{
    const ResultItem* row = selectedRow();
    if (!row || !row->onDelete)
        return false;
    // Rows with ids like "clip:42" are deleted through the sources; `mid(5)` skips "clip:" and
    // gives 42. A non-numeric tail falls through to the row's own delete.
    if (row->id.startsWith(QLatin1String("clip:"))) {
        bool ok = false;
        const qint64 id = QStringView(row->id).mid(5).toLongLong(&ok);
        if (ok) {
            deleteClipboard(id);
            return true;
        }
    }
    // The callback is copied out because `refresh` replaces the rows that `row` points into.
    const auto onDelete = row->onDelete;
    const int old = m_selectedIndex;
    onDelete();
    refresh();
    // The same index stays selected, clamped to the new list, so deleting the last row selects the
    // one above it.
    setSelectedIndex(std::min(old, std::max(int(m_results.size()) - 1, 0)));
    return true;
}

void PaletteModel::deleteClipboard(qint64 id)
{
    if (!m_env.sources->deleteClipboard(id)) {
        setStatus(Localization::string(
                      QStringLiteral("Could not delete this entry. Your clipboard history has been kept.")),
                  std::nullopt);
        return;
    }
    const int old = m_selectedIndex;
    refresh();
    setSelectedIndex(std::min(old, std::max(int(m_results.size()) - 1, 0)));
}

QString PaletteModel::stripFiller(const QString& rest, const PaletteMode& mode)
{
    const QString t = lowerTrimmed(rest);
    const PaletteMode::Kind kind = mode.kind();
    // "pelko" after the ask keyword counts as no prompt at all.
    if (kind == PaletteMode::ask && t == QLatin1String("pelko"))
        return QString();
    using K = PaletteMode;
    static const std::vector<K::Kind> listModes{
        K::recent, K::browserHistory, K::tabs, K::windows, K::notes, K::bookmarks, K::processes,
        K::agenda, K::reminders, K::contacts, K::shortcuts, K::menu, K::clipboard, K::snippets,
        K::layouts, K::timers, K::tasks, K::settingsPanes, K::screenTime};
    if (std::find(listModes.begin(), listModes.end(), kind) == listModes.end())
        return rest;
    QStringList filler{QStringLiteral("items"), QStringLiteral("list"), QStringLiteral("entries"),
                       QStringLiteral("all"), QStringLiteral("everything")};
    if (kind == K::recent)
        filler << QStringLiteral("files") << QStringLiteral("file") << QStringLiteral("documents") << QStringLiteral("docs");
    if (kind == K::browserHistory || kind == K::clipboard)
        filler << QStringLiteral("history");
    // Only a whole trimmed filler phrase is dropped. For example, recent with " Files " becomes
    // "files" and yields an empty query, while "files today" is kept unchanged.
    return filler.contains(t) ? QString() : rest;
}

std::vector<ResultItem> PaletteModel::rowsNamed(const QString& name, const std::vector<ResultItem>& rows)
{
    const QString q = trimBlanks(name).toLower();
    std::vector<ResultItem> named;
    // A case-insensitive title prefix match. An empty name keeps every row.
    for (const ResultItem& row : rows)
        if (row.title.toLower().startsWith(q))
            named.push_back(row);
    return named;
}

// ---- recall -------------------------------------------------------------------------------------

bool PaletteModel::recallOlder()
{
    if (m_mode.kind() != PaletteMode::root)
        return false;
    // Recall starts only from an empty field with the first row selected. Once recalling, each
    // press moves one entry further down the stored list.
    if (m_historyIndex < 0 && (!m_query.isEmpty() || m_selectedIndex != 0))
        return false;
    const QStringList list = QueryHistory::all(m_env.prefs);
    // At the end of the list it still returns true when already recalling, and false when there
    // was nothing to recall.
    if (m_historyIndex + 1 >= list.size())
        return m_historyIndex >= 0;
    ++m_historyIndex;
    m_isRecalling = true;
    setQuery(list.at(m_historyIndex));
    m_isRecalling = false;
    return true;
}

bool PaletteModel::recallNewer()
{
    if (m_mode.kind() != PaletteMode::root || m_historyIndex < 0)
        return false;
    --m_historyIndex;
    m_isRecalling = true;
    // Stepping past index 0 restores the empty field.
    if (m_historyIndex >= 0)
        setQuery(QueryHistory::all(m_env.prefs).value(m_historyIndex));
    else
        setQuery(QString());
    m_isRecalling = false;
    return true;
}

// ---- status line ----------------------------------------------------------------------------------

void PaletteModel::setStatus(const QString& message, std::optional<StatusAction> action)
{
    // A status message ends the script task's token, so its late output cannot overwrite the
    // message. The entry itself stays in `m_tasks`.
    if (auto it = m_tasks.find(AsyncSource::script); it != m_tasks.end())
        it->second.cancel();
    setLoading(false);
    setStatusMessage(message);
    setStatusAction(std::move(action));
    layoutChanged();
}

void PaletteModel::clipboardUndoChanged()
{
    if (m_mode.kind() != PaletteMode::clipboard)
        return;
    const ResultItem* row = selectedRow();
    // The selected id is remembered across the refresh. If it is gone, the old index is kept,
    // clamped by `selection`.
    const std::optional<QString> remembered = row ? std::optional<QString>(row->id) : std::nullopt;
    refresh();
    std::vector<QString> ids;
    for (const ResultItem& r : m_results)
        ids.push_back(r.id);
    setSelectedIndex(selection(ids, remembered, m_selectedIndex));
}

// ---- palette control for the built-in rows ------------------------------------------------------------

void PaletteModel::show(const PaletteMode& mode, const QString& query)
{
    // With a panel, the panel decides how to show the mode; without one, the model enters it
    // directly.
    if (m_env.panel)
        m_env.panel->show(mode, query);
    else
        enter(mode, query);
}

void PaletteModel::hide()
{
    if (m_env.panel)
        m_env.panel->hide();
}

void PaletteModel::report(const QString& message)
{
    enter(PaletteMode::root, QString());
    setStatusMessage(message);
    layoutChanged();
}

// A value means the assistant cannot answer and gives the reason; nullopt means it can.
std::optional<QString> PaletteModel::assistantReadiness() const
{
    if (!m_env.assistant)
        return Localization::string(QStringLiteral("%1 is not available on this system."))
            .arg(Localization::string(QStringLiteral("The assistant's chat")));
    return m_env.assistant->statusMessage();
}

void PaletteModel::runAsk(const QString& prompt, const std::optional<AskPreset>& preset, bool freshConversation)
{
    // No assistant can answer: the text stays where it was typed and the readiness says why.
    if (assistantReadiness()) {
        // The prompt is put back without a refresh and kept as the draft, so nothing typed is
        // lost.
        m_suppressRefresh = true;
        setQuery(prompt);
        m_suppressRefresh = false;
        m_chatDraft = prompt;
        setStatus(assistantReadiness().value_or(Localization::string(QStringLiteral("Choose an assistant in Settings."))),
                  std::nullopt);
        return;
    }
    if (m_chat->isLoading())
        return;
    if (freshConversation)
        resetChat();
    // With a preset, the assistant receives its instructions, then "\n\nText:\n", then the prompt,
    // while the chat shows only the prompt.
    const QString request = preset ? preset->instructions + QStringLiteral("\n\nText:\n") + prompt : prompt;
    m_chatDraft.clear();
    m_suppressRefresh = true;
    setQuery(QString());
    m_suppressRefresh = false;
    setResults({});
    Intelligence* assistant = m_env.assistant;
    m_chat->send(prompt, [assistant, request, freshConversation] {
        return assistant->stream(request, QString::fromLatin1(Intelligence::kDefaultInstructions), freshConversation,
                                 std::nullopt);
    });
}

void PaletteModel::newChat()
{
    m_chatDraft.clear();
    // Unlike `discardChat`, this always archives the current conversation, restored or not.
    m_history->archive(m_chat->messages());
    resetChat();
    if (m_env.assistant)
        m_env.assistant->resetConversation();
    m_suppressRefresh = true;
    setQuery(QString());
    m_suppressRefresh = false;
    setAnswerText(std::nullopt);
    setStatusMessage(assistantReadiness());
    layoutChanged();
}

void PaletteModel::resumeChat(const ChatHistory::Entry& entry)
{
    if (m_env.assistant)
        m_env.assistant->resetConversation();
    m_chat->restore(entry.messages);
    // The entry leaves the history while it is open. `discardChat` archives it again if the
    // palette leaves it.
    m_history->remove(entry.id);
    layoutChanged();
}

void PaletteModel::scheduleTranslation(const QString& query)
{
    const QString text = NewlineTrim::trimmed(query);
    // The old result is cleared at once, so an empty text leaves nothing shown.
    m_translation->clear();
    if (text.isEmpty())
        return;
    // Every keystroke refreshes and so cancels this: only a pause sends text to the translator.
    cancelTranslation();
    const quint64 ticket = m_translateTicket;
    QPointer<PaletteModel> self(this);
    // Two stages, each checked against the ticket: after the pause, the supported languages are
    // loaded; then the text is requested only if no cancel came in between.
    m_translateTask = m_env.scheduler.after(kTranslationPause, [self, ticket, text] {
        if (!self || self->m_translateTicket != ticket)
            return;
        self->m_translateTask = 0;
        self->m_translation->loadSupportedIfNeeded([self, ticket, text] {
            if (self && self->m_translateTicket == ticket)
                self->m_translation->request(text);
        });
    });
}

void PaletteModel::cancelTranslation()
{
    m_env.scheduler.cancel(m_translateTask);
    m_translateTask = 0;
    // Bumping the ticket makes both pending stages of `scheduleTranslation` stale, even a language
    // load already in flight.
    ++m_translateTicket;
}

void PaletteModel::chooseTranslationTarget(const QString& language)
{
    m_translation->setTargetOverride(language);
    // A target-language suffix in the query is removed once the language has been chosen
    // explicitly.
    if (const std::optional<std::pair<QString, QString>> stripped = m_translation->stripTargetSuffix(m_query))
        setQuery(stripped->first);
    refresh();
}

bool PaletteModel::copiedTranslation()
{
    // Nothing is copied while a translation is loading or when the result is missing or empty, so
    // the panel stays open.
    if (m_isLoading)
        return false;
    const std::optional<QString> result = m_translation->result();
    if (!result || result->isEmpty())
        return false;
    return copyOrSay(*result);
}

bool PaletteModel::copyOrSay(const QString& text)
{
    const Availability done = m_env.copyText ? m_env.copyText(text)
                                             : Availability::no(QStringLiteral("Nothing can be copied here."));
    // A failed copy shows its reason in the status and returns false, so callers keep the panel
    // open.
    if (!done)
        setStatus(done.reason, std::nullopt);
    return bool(done);
}

void PaletteModel::copyTranslation()
{
    if (copiedTranslation() && m_env.panel)
        m_env.panel->hide();
}

void PaletteModel::pasteTranslation()
{
    if (copiedTranslation() && m_env.panel)
        m_env.panel->pasteIntoPreviousApp();
}

void PaletteModel::setPrivacyMode(bool on)
{
    PrivacyMode::setOn(m_env.prefs, on, m_env.notifications, m_env.builtinCache);
}

void PaletteModel::useStores(UsageStore* usage, QueryLearning* learning, Customizations* customizations,
                             ScreenUsageStore* screenUsage)
{
    // Replaces all four stores at once; a null pointer turns that store's use off, because each
    // caller checks it.
    m_env.screenUsage = screenUsage;
    m_env.usage = usage;
    m_env.learning = learning;
    m_env.customizations = customizations;
}

const QStringList& PaletteModel::fileSearchPrefixes()
{
    // Each prefix ends with a space, so a prefix matches only when the word is followed by a
    // space. The list is built once.
    static const QStringList prefixes{QStringLiteral("find "),  QStringLiteral("search files "),
                                      QStringLiteral("search file "), QStringLiteral("files "),
                                      QStringLiteral("file "),  QStringLiteral("locate file ")};
    return prefixes;
}

} // namespace pelko
