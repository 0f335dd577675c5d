#include "app/Search/SearchSources.h"

#include "core/i18n/Localization.h"

#include "core/search/ItemKey.h"
#include "core/util/Log.h"

#include <QFileInfo>
#include <QUrl>

namespace pelko {

QString AppEntry::usageKey() const
{
    // Delegates to ItemKey::app with both the desktop id and the path, so the key's format is
    // defined in one place.
    return ItemKey::app(desktopId, path);
}

QString Bookmark::host() const
{
    QString host = QUrl(url).host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

// Linear scan that recomputes each entry's key and returns the first match, or null. The pointer
// points into the source's vector and stays valid only while that vector is unchanged.
const AppEntry* AppSource::app(const QString& usageKey)
{
    for (const AppEntry& entry : apps()) {
        if (entry.usageKey() == usageKey)
            return &entry;
    }
    return nullptr;
}

const AppShortcutEntry* AppShortcutSource::entry(const QString& key)
{
    // Same first-match linear scan, with the same pointer lifetime, matching the stored key
    // exactly.
    for (const AppShortcutEntry& candidate : entries()) {
        if (candidate.key == key)
            return &candidate;
    }
    return nullptr;
}

bool FileSource::exists(const QString& path)
{
    // True for directories as well as files.
    return QFileInfo::exists(path);
}

ResultItem FileSource::item(const QString& path)
{
    // One key serves as both the row id and its usage key, so a file's recorded uses follow its
    // path. The title is the last path component: "/home/u/a.txt" gives "a.txt".
    const QString key = ItemKey::make(ItemKey::kFile, path);
    return ResultItem{.id = key, .title = QFileInfo(path).fileName(), .subtitle = path, .icon = ItemIcon::file(path),
                      .usageKey = key, .filePath = path};
}

void SearchDesktop::copyAndHide(const QString& text)
{
    // A failed copy leaves the palette open, so the user still sees it.
    if (copyText(text))
        hidePalette();
}

void SearchDesktop::pasteText(const QString& text)
{
    // Pasting finishes only after a successful copy; otherwise nothing is pasted.
    if (copyText(text))
        finishPaste();
}

namespace {

// Stands in where a search environment was built without a desktop (benchmarks, tests of the
// rows alone): it refuses every call and logs the ones that have no answer to give.
class NoDesktop final : public SearchDesktop {
public:
    void hidePalette() override { refuse("hide the palette"); }
    void showPalette(const PaletteMode&, const QString&) override { refuse("show the palette"); }
    void enter(const PaletteMode&, const QString&) override { refuse("enter a mode"); }
    // The status has nowhere to show, so the message itself goes to the log.
    void setStatus(const QString& message) override { qCInfo(pelkoLog, "No desktop to show: %s", qPrintable(message)); }
    // Refusing the copy means copyAndHide and pasteText neither hide the palette nor paste.
    Availability copyText(const QString&) override { return Availability::no(QStringLiteral("No desktop to copy to.")); }
    // Concealed text goes through the same refusal.
    Availability copyConcealedText(const QString& text) override { return copyText(text); }
    std::optional<QString> clipboardText() override { return std::nullopt; }
    void open(const QString&) override { refuse("open"); }
    void reveal(const QString&) override { refuse("reveal"); }
    void openWith(const QString&, const QString&) override { refuse("open with"); }
    bool canPaste() override { return false; }
    // With no paste possible, the paste action is labelled as a copy.
    QString pasteLabel() override { return Localization::string(QStringLiteral("Copy")); }
    bool writeClipboard(const ClipboardEntry&) override { return false; }
    void finishPaste() override { refuse("paste"); }
    void deleteClipboard(qint64) override { refuse("delete a clipboard entry"); }
    // Every confirmation counts as declined, so script rows that ask first never run here.
    bool confirm(const QString&, const QString&, const QString&) override { return false; }
    std::optional<QHash<QString, QString>> askFields(const QString&, const std::vector<SnippetField>&) override
    {
        return std::nullopt;
    }
    void toggleQuickLook(const QString&) override { refuse("preview"); }
    void copyFile(const QString&) override { refuse("copy a file"); }
    void openSettings() override { refuse("open the settings"); }
    std::vector<Application> applicationsFor(const QString&) override { return {}; }
    bool startBreak(bool, int) override { return false; }
    void runScript(const ScriptCommand&, const std::optional<QString>&) override { refuse("run a script"); }

private:
    // Refusals are logged at info level and have no other effect.
    static void refuse(const char* what) { qCInfo(pelkoLog, "No desktop to %s", what); }
};

// Stands in where the app index is not plugged in: no apps, and every action refused.
class NoApps final : public AppSource {
public:
    const std::vector<AppEntry>& apps() override { return m_none; }
    bool hasActions(const AppEntry&) override { return false; }
    void launch(const AppEntry& app) override { refuse("launch", app); }
    std::vector<ScoredRow> actionRows(const QString&) override { return {}; }
    std::vector<ResultItem> appActions(const AppEntry&) override { return {}; }
    bool isRunning(const AppEntry&) override { return false; }
    const AppEntry* appOfProcess(qint64) override { return nullptr; }
    // The processes mode's apps-only view shows this reason as its status.
    Availability runningAppsAvailability() override
    {
        return Availability::no(QStringLiteral("Running apps cannot be told apart here."));
    }
    void hideRunning(const AppEntry& app) override { refuse("hide", app); }
    void quitRunning(const AppEntry& app) override { refuse("quit", app); }
    bool isPinned(const AppEntry&) override { return false; }
    void togglePin(const AppEntry& app) override { refuse("pin", app); }
    void hideFromResults(const AppEntry& app) override { refuse("hide from results", app); }
    void uninstall(const AppEntry& app) override { refuse("uninstall", app); }

private:
    static void refuse(const char* what, const AppEntry& app)
    {
        qCInfo(pelkoLog, "No app index to %s %s", what, qPrintable(app.name));
    }
    const std::vector<AppEntry> m_none;
};

// Stands in where no browser's bookmarks can be read.
class NoBookmarks final : public BookmarkSource {
public:
    const std::vector<Bookmark>& bookmarks() override { return m_none; }
    QStringList browsers() override { return {}; }

private:
    const std::vector<Bookmark> m_none;
};

// No clipboard history: it lists nothing, so no entry can be asked for or pinned.
class NoClipboard final : public ClipboardSource {
public:
    std::optional<std::vector<ClipboardEntry>> search(const QString&, int) override { return std::vector<ClipboardEntry>{}; }
    bool setPinned(qint64, bool) override { return false; }
    std::optional<ClipboardEntry> entry(qint64) override { return std::nullopt; }
};

// The stand-ins of the sources the environment leaves null: each lists nothing, so none of its
// rows is offered and nothing can be asked of it.
class NoShortcuts final : public ShortcutSource {
public:
    const std::vector<UserShortcut>& shortcuts() override { return m_none; }

private:
    const std::vector<UserShortcut> m_none;
};

class NoAppShortcuts final : public AppShortcutSource {
public:
    const std::vector<AppShortcutEntry>& entries() override { return m_none; }

private:
    const std::vector<AppShortcutEntry> m_none;
};

class NoNotes final : public NoteSource {
public:
    const std::vector<NoteEntry>& notes() override { return m_none; }

private:
    const std::vector<NoteEntry> m_none;
};

// Lists no snippet, so nothing is ever filled or expanded through it; asked anyway, it hands
// the text back as it is.
class NoSnippets final : public SnippetSource {
public:
    const std::vector<Snippet>& snippets() override { return m_none; }
    std::vector<SnippetField> fields(const QString&) override { return {}; }
    // Filling ignores the values and returns the body unchanged.
    QString fill(const QString& body, const QHash<QString, QString>&) override { return body; }
    SnippetExpander::Expansion expand(const QString& body, const std::optional<QString>&) override { return {body, 0}; }

private:
    const std::vector<Snippet> m_none;
};

class NoQuicklinks final : public QuicklinkSource {
public:
    const std::vector<Quicklink>& quicklinks() override { return m_none; }

private:
    const std::vector<Quicklink> m_none;
};

class NoEmoji final : public EmojiSource {
public:
    std::vector<Hit> search(const QString&, int) override { return {}; }
    std::optional<ResultItem> item(const QString&) override { return std::nullopt; }
};

class NoCommands final : public CommandSource {
public:
    const std::vector<ScriptCommand>& commands() override { return m_none; }
    bool isListCommand(const ScriptCommand&) override { return false; }

private:
    const std::vector<ScriptCommand> m_none;
};

class NoCompanions final : public CompanionSource {
public:
    std::vector<Match> matches(const QString&) override { return {}; }
    std::optional<ResultItem> row(const QString&, const QString&) override { return std::nullopt; }
};

class NoAnswers final : public AnswerSource {
public:
    std::optional<ResultItem> writingAction(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> integrationCommand(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> extensionSuggestion(const QString&) override { return std::nullopt; }
    std::optional<QString> connectionTopic(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> tipRow() override { return std::nullopt; }
};

// Without the file manager's source a file row still shows, but offers no actions of its own
// and moves to the trash through the trash service alone.
class NoFileManager final : public FileSource {
public:
    std::vector<ExtraAction> projectActions(const QString&) override { return {}; }
    std::vector<ExtraAction> fileActions(const QString&) override { return {}; }
    // No trash outcome is reported from here.
    std::optional<TrashOutcome> trash(const QString&, const QString&) override { return std::nullopt; }
};

class NoBuiltins final : public BuiltinSource {
public:
    const std::vector<BuiltinCommands::Builtin>& all() override { return m_none; }

private:
    const std::vector<BuiltinCommands::Builtin> m_none;
};

// The source, or the stand-in of its kind when it is absent.
template <typename Standin, typename Source>
Source& orStandin(Source* source)
{
    static Standin none;
    return source ? *source : none;
}

} // namespace

// Each accessor resolves its source on every call, so a source plugged in later is picked up.
AppSource& SearchEnvironment::apps() const { return orStandin<NoApps>(sources.apps); }
ShortcutSource& SearchEnvironment::shortcuts() const { return orStandin<NoShortcuts>(sources.shortcuts); }
AppShortcutSource& SearchEnvironment::appShortcuts() const { return orStandin<NoAppShortcuts>(sources.appShortcuts); }
BookmarkSource& SearchEnvironment::bookmarks() const { return orStandin<NoBookmarks>(sources.bookmarks); }
NoteSource& SearchEnvironment::notes() const { return orStandin<NoNotes>(sources.notes); }
SnippetSource& SearchEnvironment::snippets() const { return orStandin<NoSnippets>(sources.snippets); }
QuicklinkSource& SearchEnvironment::quicklinks() const { return orStandin<NoQuicklinks>(sources.quicklinks); }
ClipboardSource& SearchEnvironment::clipboard() const { return orStandin<NoClipboard>(sources.clipboard); }
EmojiSource& SearchEnvironment::emoji() const { return orStandin<NoEmoji>(sources.emoji); }
CommandSource& SearchEnvironment::commands() const { return orStandin<NoCommands>(sources.commands); }
CompanionSource& SearchEnvironment::companions() const { return orStandin<NoCompanions>(sources.companions); }
AnswerSource& SearchEnvironment::answers() const { return orStandin<NoAnswers>(sources.answers); }
FileSource& SearchEnvironment::files() const { return orStandin<NoFileManager>(sources.files); }
BuiltinSource& SearchEnvironment::builtins() const { return orStandin<NoBuiltins>(sources.builtins); }
SearchDesktop& SearchEnvironment::ui() const
{
    static NoDesktop none;
    return desktop ? *desktop : none;
}

} // namespace pelko
