/*
 * Implements the palette-source calls that forward to optional subsystems, and the lists of the
 * modes search owns. Each forwarder checks its subsystem pointer and, when it is null, gives an
 * empty answer, the raw value, or false, so an unplugged subsystem lists nothing instead of
 * failing. modeRows switches on the mode's kind and builds a ModeListing: rows plus an optional
 * status line that says why a list is empty. Every mode depends on the model given through
 * setModel, and any mode not handled by the switch falls through to an empty listing.
 */
#include "app/Search/RootSearchPaletteSources.h"

#include "app/Commands/CommandRegistrySource.h"
#include "app/Clipboard/ClipboardHistory.h"
#include "app/Extensions/ExtensionPalette.h"
#include "app/Model/PaletteModel.h"

#include "app/Search/ActionRows.h"
#include "app/Search/ClipboardResults.h"
#include "app/Search/ExtraResults.h"
#include "app/Search/SnippetResults.h"
#include "app/Search/TaskResults.h"
#include "core/i18n/Localization.h"
#include "platform/ProcessList.h"

namespace pelko {

// Without the script-command registry no keyword opens a command.
std::optional<std::pair<ScriptCommand, QString>> RootSearchPaletteSources::commandKeyword(const QString& query)
{
    return scriptCommands ? scriptCommands->keywordMatch(query) : std::nullopt;
}

// Without the extension palette the raw value is shown as its own title.
QString RootSearchPaletteSources::extensionTitle(const QString& rawValue)
{
    return extensions ? extensions->title(rawValue) : rawValue;
}

std::optional<InstalledExtension> RootSearchPaletteSources::installedExtension(const QString& rawValue)
{
    // Without the extension palette nothing counts as installed.
    return extensions ? extensions->installedExtension(rawValue) : std::nullopt;
}

std::unique_ptr<NativeSession> RootSearchPaletteSources::nativeSession(const QString& rawValue, const QString& section,
                                                                       PaletteModel& model)
{
    // The returned session is owned by the caller; a null pointer means no extension can serve
    // this section.
    return extensions ? extensions->session(rawValue, section, model) : nullptr;
}

// The model check comes before the switch, so without a model every mode is empty with no status,
// even modes that read nothing from the model.
ModeListing RootSearchPaletteSources::modeRows(const PaletteMode& mode, const QString& query)
{
    if (!m_model)
        return {};
    switch (mode.kind()) {
    case PaletteMode::nativeCommands:
        return extensions ? extensions->modeRows(mode, query) : ModeListing{};
    case PaletteMode::actions:
        // The actions and set-alias modes need the row they act on; a mode that carries none lists
        // nothing.
        return {mode.row() ? ActionRows::rows(*mode.row(), query, m_env, *m_model) : std::vector<ResultItem>{}};
    case PaletteMode::setAlias:
        return {mode.row() ? ActionRows::aliasRows(*mode.row(), m_env, *m_model) : std::vector<ResultItem>{}};
    case PaletteMode::openWith: {
        // The unfiltered list is built a second time only when the filtered one is empty. For
        // example, if "xyz" matches nothing but some app opens the file, the list stays empty with
        // no status.
        ModeListing listing{ActionRows::openWithRows(mode.text(), query, m_env)};
        // A list that is empty before any filter is a file no app opens, not a query that matched none.
        if (listing.rows.empty() && ActionRows::openWithRows(mode.text(), QString(), m_env).empty())
            listing.status = Localization::string(QStringLiteral("No installed app opens this file."));
        return listing;
    }
    case PaletteMode::apps:
        // The grouped flag comes from the model, so the same query can list by category or flat.
        return {appModeRows ? appModeRows(query, m_model->appsGrouped()) : std::vector<ResultItem>{}};
    case PaletteMode::shortcuts:
        return shortcutModeRows ? shortcutModeRows(query) : ModeListing{};
    case PaletteMode::directory:
        // An unset directory provider reports the directory as unavailable instead of showing an
        // empty list.
        if (!directoryRows)
            return {{}, Localization::string(QStringLiteral("%1 is not available on this system."))
                            .arg(Localization::string(QStringLiteral("Store")))};
        return directoryRows(query);
    case PaletteMode::bookmarks: {
        BookmarkSource* bookmarks = m_env.sources.bookmarks;
        if (!bookmarks)
            return {{}, Localization::string(QStringLiteral("%1 is not available on this system."))
                            .arg(Localization::string(QStringLiteral("Browser Bookmarks")))};
        ModeListing listing{BookmarkResults::results(query, m_env)};
        // An empty result gets one of two statuses. If the store has no bookmarks at all, the
        // status names the browsers that are read, joined with ", ". Otherwise it is a plain
        // no-match.
        if (listing.rows.empty())
            listing.status = bookmarks->bookmarks().empty()
                                 ? Localization::string(QStringLiteral("No bookmarks found. Pelko reads %1."))
                                       .arg(bookmarks->browsers().join(QStringLiteral(", ")))
                                 : Localization::string(QStringLiteral("No bookmark matches."));
        return listing;
    }
    case PaletteMode::clipboard: {
        // A read failure sets a status but keeps whatever rows came back. The undo row goes in
        // front so it sits at the top, and it holds the raw history pointer, so the history must
        // outlive the row.
        std::vector<ResultItem> rows = ClipboardResults::results(query, m_env);
        std::optional<QString> status;
        if (clipboardHistory && clipboardHistory->lastSearchFailed())
            status = Localization::string(QStringLiteral("The clipboard history could not be read."));
        if (clipboardHistory && clipboardHistory->canUndo()) {
            ClipboardHistory* history = clipboardHistory;
            rows.insert(rows.begin(), ClipboardResults::undoItem(m_env, [history] { return history->undo(); }));
        }
        return {std::move(rows), status};
    }
    case PaletteMode::processes: {
        ProcessList* processes = m_env.processes;
        // The checks run in order: no process list, then a list that is unavailable, then, for the
        // apps-only view, running apps that cannot be told apart. The first failing check supplies
        // the status.
        if (!processes)
            return {{}, Localization::string(QStringLiteral("Processes cannot be listed on this system."))};
        if (const Availability available = processes->availability(); !available)
            return {{}, available.reason};
        AppSource& apps = m_env.apps();
        // The apps view lists the processes of running apps: where none can be told, it says why.
        if (m_model->processAppsOnly()) {
            if (const Availability running = apps.runningAppsAvailability(); !running)
                return {{}, running.reason};
        }
        // Maps a process id to its app's name and path, or to nothing. The lambda captures the app
        // source by reference and is used only during the rows call below.
        const auto appOf = [&apps](std::int32_t pid) -> std::optional<ProcessResults::App> {
            if (const AppEntry* app = apps.appOfProcess(pid))
                return ProcessResults::App{app->name, app->path};
            return std::nullopt;
        };
        // The apps-only filter and the sort order both come from the model, and the process list
        // is sampled fresh on every call.
        return {ProcessResults::rows(processes->sample(), query, m_model->processAppsOnly(), m_model->processSort(), appOf)};
    }
    case PaletteMode::settingsPanes: {
        SettingsPanes* settingsPanes = m_env.settingsPanes;
        // Same pattern as processes: a missing service gives a fixed status, an unavailable one
        // gives its own reason.
        if (!settingsPanes)
            return {{}, Localization::string(QStringLiteral("Settings panels cannot be opened on this system."))};
        if (const Availability available = settingsPanes->availability(); !available)
            return {{}, available.reason};
        return {SettingsPaneResults::results(query, *settingsPanes, m_env)};
    }
    case PaletteMode::snippets:
        return {SnippetResults::results(query, m_env)};
    case PaletteMode::screenTime:
        // Reads the usage data the model holds, so this list changes only as the model's data
        // changes.
        return {ScreenUsageResults::results(query, m_env, m_model->screenUsage())};
    case PaletteMode::tasks:
        // Without a task store the list is empty with no status.
        return {m_env.tasks ? TaskResults::results(query, *m_env.tasks, m_env, *m_model) : std::vector<ResultItem>{}};
    case PaletteMode::timers:
    case PaletteMode::layouts:
    case PaletteMode::windows:
    case PaletteMode::passwords: {
        // No timer store, saved window layouts, window switcher or password manager exist yet:
        // the mode says so instead of taking input it cannot act on.
        const QString title = mode.kind() == PaletteMode::timers    ? Localization::string(QStringLiteral("Timers and Alarms"))
                              : mode.kind() == PaletteMode::layouts ? Localization::string(QStringLiteral("Window Layouts"))
                              : mode.kind() == PaletteMode::windows ? Localization::string(QStringLiteral("Switch Window"))
                                                                    : QStringLiteral("1Password");
        return {{}, Localization::string(QStringLiteral("%1 is not available on this system.")).arg(title)};
    }
    default:
        // Any other kind (root, emoji, files and the like) is listed elsewhere, so it is empty
        // here.
        return {};
    }
}

std::optional<ClipboardEntry> RootSearchPaletteSources::clipboardEntry(qint64 id)
{
    return clipboardHistory ? clipboardHistory->entry(id) : std::nullopt;
}

bool RootSearchPaletteSources::deleteClipboard(qint64 id)
{
    // Gives false when there is no history, the same answer as a failed delete.
    return clipboardHistory && clipboardHistory->deleteEntry(id);
}

} // namespace pelko
