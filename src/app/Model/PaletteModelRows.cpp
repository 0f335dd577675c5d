// What the palette lists in each mode, the answer card's rows and the state the views derive.
#include "app/Model/PaletteModel.h"

#include "app/Model/Features.h"
#include "app/Model/PrivacyMode.h"
#include "app/Model/QueryHistory.h"
#include "core/files/TypedPath.h"
#include "core/i18n/Localization.h"
#include "core/i18n/QueryLocalization.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace pelko {
namespace {

// A feature counts as on unless Features reports it disabled. The const_cast exists only because
// Features is built from a non-const Preferences reference.
bool featureOn(const Preferences& prefs, Feature feature)
{
    return !Features(const_cast<Preferences&>(prefs)).isDisabled(feature);
}

// The file-search prefix the text begins with, when a non-blank rest follows it.
bool hasFileSearchPrefix(const QString& text)
{
    // Only the lowercased copy is compared with the prefixes. The rest is cut from the original
    // text at the prefix's length, so its case is kept. A prefix followed only by blanks does not
    // count, so typing just the prefix alone is not yet a file search.
    const QString lower = text.toLower();
    for (const QString& prefix : PaletteModel::fileSearchPrefixes())
        if (lower.startsWith(prefix) && !trimBlanks(text.mid(prefix.size())).isEmpty())
            return true;
    return false;
}

// The status line of a list mode whose rows are empty, where it has a fixed one.
std::optional<QString> emptyListStatus(PaletteMode::Kind kind)
{
    // Only these five list modes have a fixed empty-list line. Every other kind yields nullopt,
    // and the caller then sets no status.
    switch (kind) {
    case PaletteMode::layouts:
        return Localization::string(QStringLiteral("No saved layouts. Type a name and press Return to save the current windows."));
    case PaletteMode::timers:
        return Localization::string(QStringLiteral("Type a duration like 25m, or a time like 7:30am."));
    case PaletteMode::tasks:
        return Localization::string(QStringLiteral("Type a task and press Return. Add !work for an area, !! to flag it."));
    case PaletteMode::processes:
        return Localization::string(QStringLiteral("No process matches."));
    case PaletteMode::settingsPanes:
        return Localization::string(QStringLiteral("No settings pane matches."));
    default:
        return std::nullopt;
    }
}

} // namespace

// refreshRoot's true/false result is ignored here. Both paths either call closeRefresh themselves
// or hand off to enter().
void PaletteModel::refreshResults()
{
    // A branch that switches mode returns early: the new mode refreshed itself.
    if (m_mode.kind() == PaletteMode::root)
        refreshRoot();
    else
        refreshOther();
}

// Every finished refresh ends here. m_refreshedMode records which mode the current rows belong to,
// and the tabs, recent and browser-history branches of refreshOther compare against it.
// layoutChanged then tells the views to redraw.
void PaletteModel::closeRefresh()
{
    m_refreshedMode = m_mode;
    layoutChanged();
}

// The query is tested against one reading after another, and the first reading that matches wins.
// The method returns true when it filled the rows and closed the refresh. It returns false when it
// switched mode through enter(), because the new mode then ran its own refresh.
bool PaletteModel::refreshRoot()
{
    PaletteSources& sources = *m_env.sources;
    const QString query = m_query;

    // Help guide.
    const QString english = QueryLocalization::toEnglish(query).toLower();
    if (query == QLatin1String("?") || english == QLatin1String("help") || english.startsWith(QLatin1String("help "))) {
        // "?" passes an empty filter. For "help currency", mid(4) leaves " currency", which trims
        // to "currency". Any filter therefore comes from the English form, not from the typed
        // text.
        const QString filter = query == QLatin1String("?") ? QString() : trimBlanks(english.mid(4));
        setResults(sources.guideRows(filter));
        if (m_results.empty())
            setStatusMessage(Localization::string(QStringLiteral("No guide entry matches. Try help translation or help currency.")));
        closeRefresh();
        return true;
    }
    // Command keywords are tried before built-in keywords, so a command keyword shadows a built-in
    // one with the same text. The keyword's second part becomes the new mode's query.
    if (auto keyword = sources.commandKeyword(query)) {
        enter(PaletteMode::commandFor(keyword->first), keyword->second);
        return false;
    }
    if (auto keyword = builtinKeyword(query)) {
        enter(keyword->first, keyword->second);
        return false;
    }
    // Contact intents such as "call …" are recognized only while the personal feature is on.
    // Otherwise the query falls through to the later readings.
    if (featureOn(m_env.prefs, Feature::personal)) {
        if (auto intent = sources.contactIntent(query)) {
            enter(PaletteMode::contacts, intent->second, intent->first);
            return false;
        }
    }
    // A matching writing action replaces the whole list with that single row.
    if (auto row = sources.writingAction(query)) {
        setResults({*row});
        closeRefresh();
        return true;
    }
    if (auto row = sources.integrationCommand(query)) {
        setResults({*row});
        closeRefresh();
        return true;
    }
    // At least two graphemes are required, so a lone ":" does not open the emoji list. For
    // ":smile", mid(1) searches "smile". Counting graphemes rather than code units means ":" plus
    // one multi-code-point emoji already qualifies.
    if (featureOn(m_env.prefs, Feature::emoji) && query.startsWith(u':') && Graphemes::count(query) >= 2) {
        setResults(sources.emojiRows(query.mid(1)));
        if (m_results.empty())
            setStatusMessage(Localization::string(QStringLiteral("No emoji named like that")));
        closeRefresh();
        return true;
    }
    // This branch only schedules the developer-file search and sets no rows itself.
    if (sources.isDeveloperFileQuery(query) && featureOn(m_env.prefs, Feature::files)) {
        schedule(AsyncSource::developerFiles, query);
        closeRefresh();
        return true;
    }

    // Quick answers come in two groups. Leading rows go before the root results and trailing rows
    // go after them.
    const PaletteSources::QuickAnswers answers = sources.quickAnswers(query);

    // The prefix test uses the trimmed query, so leading blanks do not hide a prefix. rowsNamed
    // and the scheduled file search still receive the query as typed.
    if (hasFileSearchPrefix(trimBlanks(query))) {
        setResults(rowsNamed(query, sources.rootResults(query)));
        schedule(AsyncSource::files, query);
        closeRefresh();
        return true;
    }

    // The final order is leading answers, then root results, then trailing answers. The root
    // results are moved rather than copied.
    std::vector<ResultItem> rows = answers.leading;
    std::vector<ResultItem> found = sources.rootResults(query);
    rows.insert(rows.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    rows.insert(rows.end(), answers.trailing.begin(), answers.trailing.end());
    setResults(std::move(rows));

    // A calculator row in first place, or any leading quick answer, means the query reads as an
    // answer. In that case no file or contact search is started.
    const bool calculatorLeads = !m_results.empty() && m_results.front().id == QLatin1String("calc");
    if (!calculatorLeads && answers.leading.empty()) {
        schedule(AsyncSource::files, query);
        schedule(AsyncSource::contacts, query);
    }
    // Web-search rows are reconciled only when no file search is running after the steps above.
    if (!isRunning(AsyncSource::files))
        setResults(sources.reconcileWebSearch(m_results, query));
    closeRefresh();
    return true;
}

// Each non-root mode fills its rows here. The `listed` helper uses the listing's own status when
// it has one. It falls back to the fixed empty-list line only when there are no rows and the
// listing gave no status.
void PaletteModel::refreshOther()
{
    PaletteSources& sources = *m_env.sources;
    const QString query = m_query;
    const PaletteMode::Kind kind = m_mode.kind();
    auto listed = [&] {
        ModeListing listing = sources.modeRows(m_mode, query);
        setResults(std::move(listing.rows));
        if (listing.status)
            setStatusMessage(listing.status);
        else if (m_results.empty())
            if (auto status = emptyListStatus(kind))
                setStatusMessage(status);
    };

    switch (kind) {
    // Root rows come from refreshRoot, so this branch returns without closing a refresh.
    case PaletteMode::root:
        return;
    // Ask mode shows no rows. The loading flag mirrors the chat. A chat error takes precedence
    // over the assistant-readiness message.
    case PaletteMode::ask:
        setResults({});
        setLoading(m_chat->isLoading());
        if (std::optional<QString> status = m_chat->error() ? m_chat->error() : assistantReadiness())
            setStatusMessage(status);
        break;
    case PaletteMode::command:
        setResults({});
        schedule(AsyncSource::script, query);
        break;
    case PaletteMode::answer:
        setResults(answerRows());
        break;
    // An extension that is no longer installed sends the user to the store directory with an empty
    // query.
    case PaletteMode::nativeCommands: {
        const std::optional<InstalledExtension> extension = sources.installedExtension(m_mode.extension());
        if (!extension) {
            enter(PaletteMode::directory, QString());
            return;
        }
        // An extension with a single section skips its section list. It re-enters that section
        // directly and keeps the typed query.
        if (!m_mode.section() && extension->onlySection) {
            enter(PaletteMode::nativeCommandsFor(m_mode.extension(), extension->onlySection), query);
            return;
        }
        // The "Connection" section is never shown here. It bounces back to the extension's top
        // level with an empty query.
        if (m_mode.section() == QStringLiteral("Connection")) {
            enter(PaletteMode::nativeCommandsFor(m_mode.extension()), QString());
            return;
        }
        if (m_mode.section())
            refreshNativeSession();
        else
            listed();
        break;
    }
    case PaletteMode::places:
        setResults({});
        schedule(AsyncSource::places, query);
        break;
    case PaletteMode::speedTest:
        // The speed test does not exist yet.
        setResults({});
        setStatusMessage(unavailableStatus());
        break;
    case PaletteMode::installCommand:
        // The placeholder asks for the link; a build without an installer says so at once.
        setResults({});
        if (!m_env.sources->commandInstaller())
            setStatusMessage(unavailableStatus());
        break;
    // With privacy on, this branch returns through layoutChanged rather than closeRefresh, so
    // m_refreshedMode keeps its previous value. Otherwise an existing password session is resumed
    // before the list is built.
    case PaletteMode::passwords:
        setResults({});
        if (privacyOn()) {
            setStatusMessage(Localization::string(QStringLiteral("Turn off Privacy Mode to search 1Password.")));
            layoutChanged();
            return;
        }
        if (m_sessions.passwords)
            m_sessions.passwords->resume();
        listed();
        break;
    case PaletteMode::emoji:
        // A blank query browses emoji. Any other query searches them and reports when nothing
        // matches.
        if (trimBlanks(query).isEmpty()) {
            setResults(sources.emojiBrowse());
        } else {
            setResults(sources.emojiRows(query));
            if (m_results.empty())
                setStatusMessage(Localization::string(QStringLiteral("No emoji named like that")));
        }
        break;
    // Any answer already held is shown as card rows while the translation for the new query is
    // scheduled.
    case PaletteMode::translate:
        setResults(answerRows());
        scheduleTranslation(query);
        break;
    case PaletteMode::menu:
        setResults({});
        schedule(AsyncSource::menu, query);
        break;
    case PaletteMode::agenda:
    case PaletteMode::reminders:
    case PaletteMode::contacts:
        setResults({});
        schedule(AsyncSource::personal, query);
        break;
    case PaletteMode::notes:
    // Local rows appear at once. A remote fetch is added only when sources report one is pending
    // for this mode.
    case PaletteMode::directory:
        listed();
        if (sources.remoteListPending(m_mode))
            schedule(AsyncSource::remote, query);
        break;
    case PaletteMode::tabs:
    case PaletteMode::recent:
    case PaletteMode::browserHistory:
        // Rows are cleared only when the previous refresh was for a different mode, or when there
        // was none. For example, with m_refreshedMode = tabs and m_mode = tabs, typing keeps the
        // old rows on screen while the new search runs.
        if (!m_refreshedMode || !(*m_refreshedMode == m_mode))
            setResults({});
        schedule(kind == PaletteMode::tabs ? AsyncSource::tabs
                 : kind == PaletteMode::recent ? AsyncSource::recent : AsyncSource::browserHistory,
                 query);
        break;
    default:
        // actions, setAlias, openWith, apps, clipboard, snippets, shortcuts, layouts, bookmarks,
        // timers, tasks, processes, settingsPanes, screenTime, windows
        listed();
        break;
    }
    closeRefresh();
}

// The answer card is empty while there is no answer text, while that text is empty, or while
// loading. Answer mode gets the localized "Paste". Translate gets "Paste Translation", and any
// other kind gets "Paste Answer".
std::vector<ResultItem> PaletteModel::answerRows() const
{
    if (!m_answerText || m_answerText->isEmpty() || m_isLoading)
        return {};
    const QString text = *m_answerText;
    const bool isTranslate = m_mode.kind() == PaletteMode::translate;
    const QString pasteTitle = m_mode.kind() == PaletteMode::answer ? Localization::string(QStringLiteral("Paste"))
                               : isTranslate                        ? QStringLiteral("Paste Translation")
                                                                    : QStringLiteral("Paste Answer");
    PanelHost* panel = m_env.panel;
    // The row actions call copyOrSay on the model through this raw pointer. The rows therefore
    // must not outlive the model.
    PaletteModel* self = const_cast<PaletteModel*>(this);
    // The text is captured by value, so each row acts on the answer as it was when the rows were
    // built.
    auto copied = [self, text] { return self->copyOrSay(text); };
    // The panel hides only after a successful copy, and only when there is a panel.
    auto copyAndHide = [copied, panel] {
        if (copied() && panel)
            panel->hide();
    };
    // Pasting first copies the text. It goes into the previous app only if that copy succeeded.
    auto paste = [copied, panel] {
        if (copied() && panel)
            panel->pasteIntoPreviousApp();
    };
    std::vector<ResultItem> rows;
    // Return runs paste. The row's alternate action copies and hides instead.
    rows.push_back(ResultItem{.id = QStringLiteral("answer.paste"),
                              .title = pasteTitle,
                              .subtitle = Localization::string(QStringLiteral("Into the app you came from")),
                              .icon = ItemIcon::symbol(QStringLiteral("arrow.down.doc")),
                              .accessory = QStringLiteral("⏎"),
                              .action = ResultItem::Action::run(paste),
                              .alternateAction = copyAndHide});
    // Both actions of the Copy row copy and hide, so either way of choosing it behaves alike.
    rows.push_back(ResultItem{.id = QStringLiteral("answer.copy"),
                              .title = Localization::string(QStringLiteral("Copy")),
                              .icon = ItemIcon::symbol(QStringLiteral("doc.on.doc")),
                              .accessory = QStringLiteral("Ctrl+⏎"),
                              .action = ResultItem::Action::run(copyAndHide),
                              .alternateAction = copyAndHide});
    // Translate mode adds a third row naming the target language. Choosing it hides the panel
    // before opening Settings.
    if (isTranslate) {
        rows.push_back(ResultItem{
            .id = QStringLiteral("answer.language"),
            .title = Localization::string(QStringLiteral("Translating to %@"))
                         .replace(QStringLiteral("%@"), m_translation->name(m_translation->target())),
            .subtitle = Localization::string(QStringLiteral("Add “to french” after the text, or change the default in Settings")),
            .icon = ItemIcon::symbol(QStringLiteral("globe")),
            .action = ResultItem::Action::run([panel] {
                if (panel) {
                    panel->hide();
                    panel->openSettings();
                }
            })});
    }
    return rows;
}

// The first rule that applies wins. In Privacy Mode any status message is replaced, but "Running…"
// and the empty-mode lines are still shown. No line is given while rows or an answer exist. After
// that, the per-mode text depends on whether the query is empty; an empty root query shows
// nothing.
std::optional<QString> PaletteModel::displayStatus() const
{
    if (privacyOn() && m_statusMessage)
        return Localization::string(QStringLiteral("Status details hidden in Privacy Mode."));
    if (m_statusMessage)
        return m_statusMessage;
    if (m_isLoading)
        return QStringLiteral("Running…");
    if (!m_results.empty() || m_answerText)
        return std::nullopt;
    const bool empty = m_query.isEmpty();
    switch (m_mode.kind()) {
    case PaletteMode::root:
        return empty ? std::nullopt : std::optional<QString>(Localization::string(QStringLiteral("No results. Try a different name or keyword.")));
    case PaletteMode::apps:
        return empty ? QStringLiteral("No apps available yet.") : QStringLiteral("No apps match your search.");
    case PaletteMode::clipboard:
        return empty ? QStringLiteral("Your clipboard history is empty. Copy something to get started.")
                     : QStringLiteral("No clipboard entries match.");
    case PaletteMode::snippets:
        return empty ? QStringLiteral("No snippets yet. Add one in Settings.") : QStringLiteral("No snippets match.");
    default:
        return std::nullopt;
    }
}

QString PaletteModel::placeholder() const
{
    const PaletteMode::Kind kind = m_mode.kind();
    // The format goes through Localization::string before "%@" is replaced by the title of the row
    // this mode was opened from. If there is no such row, the title is empty.
    auto titled = [&](const char* format) {
        const ResultItem* row = m_mode.row();
        return Localization::string(QString::fromUtf8(format)).replace(QStringLiteral("%@"), row ? row->title : QString());
    };
    switch (kind) {
    case PaletteMode::ask:
        // Ask mode's placeholder depends on its state. A follow-up prompt appears once an answer
        // exists. A preset means it works on the clipboard. Otherwise the placeholder carries the
        // privacy note from sources.
        if (m_answerText)
            return QStringLiteral("Ask a follow-up…");
        if (m_mode.preset())
            return QStringLiteral("Working on the clipboard…");
        return QStringLiteral("Ask anything — ") + m_env.sources->assistantPrivacyNote() + QStringLiteral("…");
    case PaletteMode::command:
        // A script's own manifest subtitle takes precedence over the generic "Search <name>…".
        if (const ScriptCommand* command = m_mode.scriptCommand()) {
            if (command->manifest.subtitle)
                return *command->manifest.subtitle;
            return QStringLiteral("Search ") + command->manifest.name + QStringLiteral("…");
        }
        return QStringLiteral("Search…");
    case PaletteMode::actions: return titled(Localization::translatable("Actions for %@…"));
    case PaletteMode::setAlias: return titled(Localization::translatable("Type an alias for %@, then press Return"));
    case PaletteMode::openWith: return Localization::string(QStringLiteral("Choose an app…"));
    case PaletteMode::answer: return Localization::string(QStringLiteral("Return pastes, Ctrl+⏎ copies"));
    case PaletteMode::nativeCommands:
        return m_mode.section() ? Localization::string(QStringLiteral("Search or enter details…")) : Localization::string(QStringLiteral("Choose a command…"));
    case PaletteMode::root: return Localization::string(QStringLiteral("Search, or type ? for examples…"));
    case PaletteMode::apps:
    case PaletteMode::screenTime: return Localization::string(QStringLiteral("Filter apps…"));
    case PaletteMode::places: return Localization::string(QStringLiteral("Places, addresses, businesses…"));
    case PaletteMode::speedTest: return Localization::string(QStringLiteral("Press Return to start an internet speed test"));
    case PaletteMode::passwords: return Localization::string(QStringLiteral("Search 1Password titles or vaults…"));
    case PaletteMode::clipboard: return Localization::string(QStringLiteral("Search clipboard history…"));
    case PaletteMode::snippets: return Localization::string(QStringLiteral("Search snippets…"));
    case PaletteMode::emoji: return Localization::string(QStringLiteral("Search emoji…"));
    case PaletteMode::translate: return Localization::string(QStringLiteral("Type text to translate, add “to spanish” to choose a language…"));
    case PaletteMode::shortcuts: return Localization::string(QStringLiteral("Search your Shortcuts…"));
    case PaletteMode::menu: {
        const QString app = m_env.sources->menuAppName();
        return QStringLiteral("Search menu items of ") + (app.isEmpty() ? QStringLiteral("the front app") : app)
               + QStringLiteral("…");
    }
    case PaletteMode::agenda: return Localization::string(QStringLiteral("Search the next 7 days…"));
    case PaletteMode::reminders: return Localization::string(QStringLiteral("Search reminders, or type a new one and press Return…"));
    case PaletteMode::contacts: {
        if (!m_contactIntent)
            return QStringLiteral("Search contacts…");
        // The intent's integer value indexes this array. Values 0 to 3 must match the order that
        // modeChip's switch uses: message, call, email, and then the last verb.
        static const char* const verbs[] = {"message", "call", "email", "facetime"};
        return QStringLiteral("Who do you want to ") + QString::fromLatin1(verbs[int(*m_contactIntent)])
               + QLatin1Char('?');
    }
    case PaletteMode::installCommand: return Localization::string(QStringLiteral("Paste the URL of a command script, then press Return"));
    case PaletteMode::layouts: return Localization::string(QStringLiteral("Pick a layout to restore, or type a name to save the current windows…"));
    case PaletteMode::notes: return Localization::string(QStringLiteral("Search your notes…"));
    case PaletteMode::directory: return Localization::string(QStringLiteral("Search the store…"));
    case PaletteMode::bookmarks: return Localization::string(QStringLiteral("Search browser bookmarks…"));
    case PaletteMode::timers: return Localization::string(QStringLiteral("Type a duration like 10m, or a time like 7:30, then press Return…"));
    case PaletteMode::tasks: return Localization::string(QStringLiteral("Search tasks, or type a new one and press Return…"));
    case PaletteMode::processes: return Localization::string(QStringLiteral("Search running processes…"));
    case PaletteMode::settingsPanes: return Localization::string(QStringLiteral("Search Settings…"));
    case PaletteMode::tabs: return Localization::string(QStringLiteral("Search open browser tabs…"));
    case PaletteMode::recent: return Localization::string(QStringLiteral("Filter files you used recently…"));
    case PaletteMode::windows: return Localization::string(QStringLiteral("Search open windows by title or app…"));
    case PaletteMode::browserHistory: return Localization::string(QStringLiteral("Search pages you visited…"));
    }
    // This is returned for any kind the switch does not list.
    return QString();
}

QString PaletteModel::unavailableStatus() const
{
    // The mode chip names the unavailable feature. When the chip is nullopt, PaletteMode::name is
    // used instead. For example, speedTest gives "Speed Test is not available on this system."
    return Localization::string(QStringLiteral("%1 is not available on this system.")).arg(modeChip().value_or(PaletteMode::name(m_mode.kind())));
}

std::optional<QString> PaletteModel::modeChip() const
{
    using K = PaletteMode;
    switch (m_mode.kind()) {
    case K::ask:
        return m_mode.preset() ? m_mode.preset()->title : Localization::string(QStringLiteral("Ask AI"));
    case K::command:
        return m_mode.scriptCommand() ? std::optional<QString>(m_mode.scriptCommand()->manifest.name) : std::nullopt;
    case K::answer:
        return m_mode.text();
    case K::nativeCommands:
    {
        const QString title = m_env.sources->extensionTitle(m_mode.extension());
        // The chip reads "<extension title> · <section>" inside a section, and the title alone
        // otherwise.
        return m_mode.section() ? title + QStringLiteral(" · ") + *m_mode.section() : title;
    }
    case K::root: {
        // This repeats the file-prefix test on m_query as typed, without trimming it first. The
        // chip shows "Files" while that test holds.
        const QString lower = m_query.toLower();
        for (const QString& prefix : fileSearchPrefixes())
            if (lower.startsWith(prefix) && !trimBlanks(m_query.mid(prefix.size())).isEmpty())
                return Localization::string(QStringLiteral("Files"));
        return std::nullopt;
    }
    case K::contacts:
        if (!m_contactIntent)
            return QStringLiteral("Contacts");
        switch (int(*m_contactIntent)) {
        case 0: return QStringLiteral("Message");
        case 1: return QStringLiteral("Call");
        case 2: return QStringLiteral("Email");
        default: return QStringLiteral("FaceTime");
        }
    default:
        break;
    }
    // The table is built once. A kind missing from it maps to "", so the chip becomes an empty
    // string rather than nullopt.
    static const QHash<int, const char*> labels{
        {K::actions, Localization::translatable("Actions")},
        {K::setAlias, Localization::translatable("Alias")},
        {K::openWith, Localization::translatable("Open With")},
        {K::apps, Localization::translatable("Apps")},
        {K::places, Localization::translatable("Maps")},
        {K::speedTest, Localization::translatable("Speed Test")},
        {K::passwords, Localization::translatable("1Password")},
        {K::clipboard, Localization::translatable("Clipboard")},
        {K::snippets, Localization::translatable("Snippets")},
        {K::emoji, Localization::translatable("Emoji")},
        {K::translate, Localization::translatable("Translate")},
        {K::shortcuts, Localization::translatable("Shortcuts")},
        {K::menu, Localization::translatable("Menu")},
        {K::agenda, Localization::translatable("Agenda")},
        {K::reminders, Localization::translatable("Reminders")},
        {K::installCommand, Localization::translatable("Install")},
        {K::layouts, Localization::translatable("Layouts")},
        {K::notes, Localization::translatable("Notes")},
        {K::directory, Localization::translatable("Store")},
        {K::bookmarks, Localization::translatable("Bookmarks")},
        {K::timers, Localization::translatable("Timers")},
        {K::tasks, Localization::translatable("Tasks")},
        {K::processes, Localization::translatable("Activity Monitor")},
        {K::settingsPanes, Localization::translatable("Settings")},
        {K::screenTime, Localization::translatable("Screen time")},
        {K::tabs, Localization::translatable("Tabs")},
        {K::recent, Localization::translatable("Recent")},
        {K::windows, Localization::translatable("Windows")},
        {K::browserHistory, Localization::translatable("History")},
    };
    return Localization::string(QString::fromUtf8(labels.value(m_mode.kind(), "")));
}

bool PaletteModel::showsDashboard() const
{
    // The dashboard shows only in root mode with a blank query, while not suspended. The
    // "dashboard" preference must not be false (an unset value counts as on), and sources must
    // report content.
    return !m_isSuspended && m_mode.kind() == PaletteMode::root && trimBlanks(m_query).isEmpty()
           && m_env.prefs.boolValue(QStringLiteral("dashboard")).value_or(true) && m_env.sources->dashboardHasContent();
}

std::optional<ConnectionRequest> PaletteModel::connectionRequest() const
{
    // Connection requests are read only from the root query, and only while built-in search is on.
    if (m_mode.kind() != PaletteMode::root || !SearchSettings(m_env.prefs).searchBuiltins())
        return std::nullopt;
    return m_env.sources->connectionRequest(m_query);
}

std::optional<QString> PaletteModel::systemStatusTopic() const
{
    // A connection request takes precedence, so a query never yields both it and a system-status
    // topic.
    if (m_mode.kind() != PaletteMode::root || !SearchSettings(m_env.prefs).searchBuiltins() || connectionRequest())
        return std::nullopt;
    return m_env.sources->systemStatusTopic(m_query);
}

// Only section headers among the first eight rows are counted. With ten rows whose headers sit at
// positions 0, 5 and 9, the result is 2.
int PaletteModel::visibleHeaderCount() const
{
    int count = 0;
    for (size_t i = 0; i < m_results.size() && i < 8; ++i)
        if (m_results[i].section)
            ++count;
    return count;
}

std::optional<QString> PaletteModel::inspectedFile() const
{
    const ResultItem* row = selectedRow();
    // Rows without a file path and .desktop entries never count as an inspected file.
    if (!row || !row->filePath || row->filePath->endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    // A file is inspected only in the recent-files list, or in root while the query itself looks
    // like a path.
    if (m_mode.kind() == PaletteMode::recent || (m_mode.kind() == PaletteMode::root && looksLikePath(m_query)))
        return row->filePath;
    return std::nullopt;
}

// The id must be "proc:" followed by at least one ASCII digit and nothing else. QChar::isDigit
// also accepts non-ASCII digits, so the 0x7f test is what limits them to ASCII. "proc:123" gives
// 123, while "proc:", "proc:-1" and "proc:12a" give nullopt. A value too large for qint32 fails
// toInt and also gives nullopt.
std::optional<qint32> PaletteModel::pid(const ResultItem* row)
{
    if (!row || !row->id.startsWith(QLatin1String("proc:")))
        return std::nullopt;
    const QStringView rest = QStringView(row->id).mid(5);
    if (rest.isEmpty())
        return std::nullopt;
    for (QChar c : rest)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
    bool ok = false;
    const qint32 value = rest.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

// Only the processes mode has a PID. The selected row's PID comes first, and failing that, the
// first row in the list that carries one.
std::optional<qint32> PaletteModel::inspectedPID() const
{
    if (m_mode.kind() != PaletteMode::processes)
        return std::nullopt;
    if (auto selected = pid(selectedRow()))
        return selected;
    for (const ResultItem& row : m_results)
        if (auto first = pid(&row))
            return first;
    return std::nullopt;
}

bool PaletteModel::looksLikePath(const QString& text)
{
    return TypedPath::looksLikePath(text);
}

bool PaletteModel::showsNativeForm() const
{
    // A native form shows only when a native session is shown and that session is embedded.
    return showsNativeSession() && m_nativeSession->embedded();
}

bool PaletteModel::showsPasswordSetup() const
{
    // Setup is offered only when the password app is installed but not connected, and never in
    // Privacy Mode.
    return m_mode.kind() == PaletteMode::passwords && m_env.sources->passwordsInstalled()
           && !m_env.sources->passwordsConnected() && !privacyOn();
}

bool PaletteModel::showsDetail() const
{
    if (privacyOn())
        return false;
    // Without a panel the spare width is NaN.
    const double spare = m_env.panel ? m_env.panel->spareWidth() : std::nan("");
    // A spare width that is not a number fails this test too.
    if (!(spare >= kDetailPaneWidth))
        return false;
    // When the width allows, the kind decides. Root needs something to inspect. Processes always
    // qualifies. The other listed kinds need rows, and notes also need stored notes.
    switch (m_mode.kind()) {
    case PaletteMode::root:
        return connectionRequest() || systemStatusTopic() || inspectedFile();
    case PaletteMode::processes:
        return true;
    case PaletteMode::places:
    case PaletteMode::clipboard:
    case PaletteMode::screenTime:
    case PaletteMode::recent:
        return !m_results.empty();
    case PaletteMode::notes:
        return !m_results.empty() && !m_env.sources->notes().empty();
    default:
        return false;
    }
}

std::optional<ClipboardEntry> PaletteModel::inspectedClipboard() const
{
    if (m_mode.kind() != PaletteMode::clipboard)
        return std::nullopt;
    const ResultItem* row = selectedRow();
    if (!row || !row->id.startsWith(QLatin1String("clip:")))
        return std::nullopt;
    // Unlike pid(), an optional sign is accepted here. The anchored pattern requires the whole
    // rest to be decimal. "clip:42" looks up 42, "clip:+7" looks up 7, and "clip:4a" gives
    // nullopt. A value that overflows qint64 fails toLongLong and also gives nullopt.
    const QStringView rest = QStringView(row->id).mid(5);
    static const QRegularExpression decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!decimal.match(rest.toString()).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 id = rest.toLongLong(&ok);
    return ok ? m_env.sources->clipboardEntry(id) : std::nullopt;
}

std::optional<NoteEntry> PaletteModel::inspectedNote() const
{
    if (m_mode.kind() != PaletteMode::notes)
        return std::nullopt;
    const ResultItem* row = selectedRow();
    if (!row || !row->id.startsWith(QLatin1String("note:")))
        return std::nullopt;
    // Note ids are compared as strings after "note:", and the first note with an equal id is
    // returned.
    const QString id = row->id.mid(5);
    for (const NoteEntry& note : m_env.sources->notes())
        if (note.id == id)
            return note;
    return std::nullopt;
}

std::optional<UsageDetail> PaletteModel::usageDetail() const
{
    // Screen-time details exist only in that mode, and only with a usage store. The total is the
    // sum of all of today's entries.
    if (m_mode.kind() != PaletteMode::screenTime || !m_env.screenUsage)
        return std::nullopt;
    constexpr int kSeriesDays = 14;
    const QDateTime now = m_env.clock.now();
    const QTimeZone zone = m_env.clock.timeZone();
    const std::vector<UsageEntry> today = m_env.screenUsage->entries(now);
    qint64 total = 0;
    for (const UsageEntry& entry : today)
        total += entry.seconds;
    // Store day totals are copied into the detail's day series, keeping their order.
    auto series = [](const std::vector<ScreenUsageStore::DayTotal>& totals) {
        std::vector<UsageDetail::Day> days;
        days.reserve(totals.size());
        for (const ScreenUsageStore::DayTotal& t : totals)
            days.push_back({t.day, t.seconds});
        return days;
    };

    const ResultItem* row = selectedRow();
    // An app row's id is "usage:" plus its bundle id. The summary and break rows are excluded, so
    // they fall through to the overall detail.
    if (row && row->id.startsWith(QLatin1String("usage:")) && row->id != QLatin1String("usage:summary")
        && row->id != QLatin1String("usage:break")) {
        // The share is the app's part of today's total. For example, 1 of 8 seconds is 12.5 %,
        // which becomes 13. A bundle that is not among today's entries gives nullopt rather than
        // the summary.
        const QString bundle = row->id.mid(6);
        for (const UsageEntry& entry : today) {
            if (entry.bundleID != bundle)
                continue;
            // Rounded to the nearest percent, halves away from zero.
            const int share = total == 0 ? 0 : int(std::llround(double(entry.seconds) * 100.0 / double(total)));
            return UsageDetail{.title = entry.name,
                               .bundleID = bundle,
                               .todaySeconds = entry.seconds,
                               .share = share,
                               .series = series(m_env.screenUsage->dailyTotals(bundle, kSeriesDays, now, zone))};
        }
        return std::nullopt;
    }
    // With no app row selected, the detail covers all apps. Its share is fixed at 100, and its
    // series is the overall 14-day total.
    return UsageDetail{.title = Localization::string(QStringLiteral("Screen time")),
                       .bundleID = std::nullopt,
                       .todaySeconds = total,
                       .share = 100,
                       .series = series(m_env.screenUsage->dailyTotals(kSeriesDays, now, zone))};
}

} // namespace pelko
