#pragma once

#include "app/Commands/ScriptListSource.h"
#include "app/Files/FileProviders.h"
#include "app/Files/RecentResults.h"
#include "app/Model/MenuProvider.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Model/RemoteListProvider.h"
#include "app/Quick/EmojiResults.h"
#include "app/Search/CommandGuide.h"
#include "app/Search/RootSearch.h"
#include "app/Search/SearchSources.h"
#include "app/Search/WebSearchFallback.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"

namespace pelko {

class CommandRegistrySource;
class ExtensionPalette;
class ClipboardHistory;
class PaletteModel;

// The palette's rows that search provides: root search for the root list, and the lists of the
// modes search owns (a row's actions panel, its set-alias mode, the open-with mode). The sources
// it reads are those of the search environment; subsystems that are not there list nothing.
class RootSearchPaletteSources : public PaletteSources {
public:
    explicit RootSearchPaletteSources(const SearchEnvironment& env) : m_env(env) {}

    // The model whose navigation the action rows use; the mode lists are empty without one.
    void setModel(PaletteModel* model) { m_model = model; }

    // The help guide, for "help" and "?".
    std::vector<ResultItem> guideRows(const QString& filter) override { return CommandGuide::rows(filter, m_env); }
    std::vector<ResultItem> rootResults(const QString& query) override { return RootSearch(m_env).results(query); }
    // The script commands whose keywords open them, once they are plugged in.
    CommandRegistrySource* scriptCommands = nullptr;
    std::optional<std::pair<ScriptCommand, QString>> commandKeyword(const QString& query) override;
    // The emoji mode's list: the typed name's hits, or the pinned and most used ones.
    std::vector<ResultItem> emojiRows(const QString& name) override { return EmojiResults::items(name, m_env); }
    std::vector<ResultItem> emojiBrowse() override { return EmojiResults::browse(m_env); }
    // The assistant's router, once it is plugged in; until then the ask mode says it is not
    // available and shows no privacy note.
    Intelligence* assistant = nullptr;
    std::optional<QString> assistantStatus() override
    {
        if (assistant)
            return assistant->statusMessage();
        return Localization::string(QStringLiteral("%1 is not available on this system."))
            .arg(Localization::string(QStringLiteral("Assistant")));
    }
    // The answer rows above and after root search, once the quick answers are plugged in.
    std::function<QuickAnswers(const QString& query)> quick;
    QuickAnswers quickAnswers(const QString& query) override { return quick ? quick(query) : QuickAnswers{}; }
    // The file searches of root mode, once file search is plugged in.
    FileProviders* files = nullptr;
    // The recent mode's files, once they are plugged in.
    RecentResults* recent = nullptr;
    // The menu mode's items of the app in front, once menus are plugged in.
    MenuProvider* menus = nullptr;
    // The notes and directory modes' lists before they loaded, once those are plugged in.
    RemoteListProvider* remoteLists = nullptr;
    // A list command's rows, once script commands are plugged in.
    ScriptListSource* scripts = nullptr;
    bool provides(AsyncSource source) const override
    {
        return (files && files->provides(source)) || (recent && source == AsyncSource::recent)
               || (menus && source == AsyncSource::menu) || (remoteLists && source == AsyncSource::remote)
               || (scripts && source == AsyncSource::script);
    }
    std::optional<AsyncAnswer> answerAtOnce(AsyncSource source, const PaletteMode& mode, const QString& query) override
    {
        (void)mode;
        (void)query;
        return menus && source == AsyncSource::menu ? menus->answerAtOnce() : std::nullopt;
    }
    bool remoteListPending(const PaletteMode& mode) override { return !remoteLists || remoteLists->pending(mode); }
    // The install mode's installer, once script commands are plugged in.
    CommandInstall installCommand;
    CommandInstall commandInstaller() override { return installCommand; }
    bool isDeveloperFileQuery(const QString& query) override { return files && files->isDeveloperFileQuery(query); }
    AsyncAnswer search(AsyncSource source, const PaletteMode& mode, const QString& query,
                       const CancellationToken& token) override
    {
        if (scripts && source == AsyncSource::script)
            return mode.scriptCommand() ? scripts->answer(*mode.scriptCommand(), query, token) : AsyncAnswer{};
        if (recent && source == AsyncSource::recent)
            return recent->answer(query, token);
        if (menus && source == AsyncSource::menu)
            return menus->search(query, token);
        if (remoteLists && source == AsyncSource::remote)
            return remoteLists->search(mode, query, token);
        return files && files->provides(source) ? files->search(source, query, token) : AsyncAnswer{};
    }
    // The apps mode's rows (typed text, grouped by category or not), once the app index is plugged in.
    std::function<std::vector<ResultItem>(const QString& query, bool grouped)> appModeRows;
    // The shortcuts mode's rows and status, once the user's shortcuts are plugged in.
    std::function<ModeListing(const QString& query)> shortcutModeRows;
    // The directory mode's rows and status, once the command directory is plugged in.
    std::function<ModeListing(const QString& query)> directoryRows;
    ModeListing modeRows(const PaletteMode& mode, const QString& query) override;
    // The clipboard history with its undo, once it is plugged in.
    ClipboardHistory* clipboardHistory = nullptr;
    std::optional<ClipboardEntry> clipboardEntry(qint64 id) override;
    bool deleteClipboard(qint64 id) override;
    // The live card a root query names, once the cards are plugged in.
    std::function<std::optional<ConnectionRequest>(const QString& query)> connection;
    std::optional<ConnectionRequest> connectionRequest(const QString& query) override
    {
        return connection ? connection(query) : std::nullopt;
    }
    // Whether the home dashboard has something to show, once the panel's dashboard exists.
    std::function<bool()> dashboardContent;
    bool dashboardHasContent() override { return dashboardContent && dashboardContent(); }

    // A writing action or an integration the text names, from the answer source; root search
    // gives the same rows as its only answer.
    std::optional<ResultItem> writingAction(const QString& query) override { return m_env.answers().writingAction(query); }
    std::optional<ResultItem> integrationCommand(const QString& query) override
    {
        return m_env.answers().integrationCommand(query);
    }

    // The built-in extensions: their titles, which are installed, the nativeCommands mode's
    // rows and its sections' sessions, once they are plugged in (until then none is installed).
    ExtensionPalette* extensions = nullptr;
    QString extensionTitle(const QString& rawValue) override;
    std::optional<InstalledExtension> installedExtension(const QString& rawValue) override;
    std::unique_ptr<NativeSession> nativeSession(const QString& rawValue, const QString& section,
                                                 PaletteModel& model) override;

    // The web-search row that ends a root list nothing else answered; the card checks are this
    // source's own.
    std::vector<ResultItem> reconcileWebSearch(std::vector<ResultItem> rows, const QString& query) override
    {
        return WebSearchFallback::reconcile(std::move(rows), query, {.prefs = m_env.prefs, .desktop = m_env.ui(), .cards = *this});
    }

    // What this build has no subsystem for answers as such: no contacts to write to, no system
    // status cards, no password manager and no notes index.
    std::optional<std::pair<ContactIntent, QString>> contactIntent(const QString&) override { return std::nullopt; }
    std::optional<QString> systemStatusTopic(const QString&) override { return std::nullopt; }
    bool passwordsInstalled() override { return false; }
    bool passwordsConnected() override { return false; }
    std::vector<NoteEntry> notes() override { return {}; }
    QString assistantPrivacyNote() override { return assistant ? assistant->privacyNote() : QString(); }
    // No menu is read yet (there is no menu reader), so no app's name is known.
    QString menuAppName() override { return {}; }

private:
    const SearchEnvironment& m_env;
    PaletteModel* m_model = nullptr;
};

} // namespace pelko
