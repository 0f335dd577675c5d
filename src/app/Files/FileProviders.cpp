/*
 * Serves the palette's two asynchronous file providers: an index search for plain or prefixed
 * queries, and a developer name walk for project or hidden-file queries. search() dispatches by
 * source; the index path checks settings and a minimum length, waits the debounce pause, then runs
 * the FileSearchWorker built in the constructor and turns hits into rows. A cancelled token ends
 * either path with no rows. In the index path, status lines are set only for explicitly prefixed
 * searches.
 */
#include "app/Files/FileProviders.h"

#include "app/Model/Features.h"
#include "app/Search/SearchSources.h"
#include "core/prefs/Preferences.h"
#include "core/files/DeveloperFileSearch.h"
#include "core/files/FileSearch.h"
#include "core/i18n/Localization.h"
#include "core/search/SearchSettings.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"
#include "platform/CloudProvider.h"

#include <condition_variable>
#include <mutex>

namespace pelko {
namespace {

// Sleeps for `delay` unless the token is cancelled first; true when it was not.
bool pause(std::chrono::milliseconds delay, const CancellationToken& token)
{
    // The state is shared with the cancel callback, so the mutex and condition stay alive as long
    // as the callback holds them, even past this return.
    auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    const int id = token.onCancel([state] {
        // Locking before notifying keeps the wake-up from landing between the waiter's cancel
        // check and its wait.
        std::lock_guard lock(state->first);
        state->second.notify_all();
    });
    {
        std::unique_lock lock(state->first);
        // The predicate ends the wait early on cancellation and absorbs spurious wake-ups;
        // otherwise it returns after `delay`.
        state->second.wait_for(lock, delay, [&] { return token.isCancelled(); });
    }
    token.removeCallback(id);
    // Read after the callback is removed, so a cancel arriving just as the delay runs out still
    // counts.
    return !token.isCancelled();
}

QString unsupportedNote(const QStringList& operators)
{
    // Operators fill the %@ place comma-separated, e.g. "kind" and "date" become "kind, date".
    return Localization::string(QStringLiteral("The file index on this computer cannot search by %@, so that part of the query was left out."))
        .replace(QStringLiteral("%@"), operators.join(QStringLiteral(", ")));
}

} // namespace

FileProviders::FileProviders(Context context) : m_context(std::move(context))
{
    // Only pointers and a copy of home go into the worker's search function, so it reads no member
    // of this object; the cloud folder and current time are read anew for each search.
    IndexBackend* index = &m_context.index;
    const Clock* clock = &m_context.clock;
    CloudProvider* cloud = m_context.cloud;
    const QString home = m_context.home;
    m_worker = std::make_unique<FileSearchWorker>(
        [index, clock, cloud, home](const QString& text, const FileSearch::Options& options,
                                    const CancellationToken& token) {
            return FileSearch::searchOutcome(text, options, *index,
                                             FileSearch::Context{.home = home, .now = clock->now(), .token = token,
                                                                 .cloudFolder = cloud ? cloud->folder() : std::nullopt});
        });
}

bool FileProviders::provides(AsyncSource source) const
{
    return source == AsyncSource::files || source == AsyncSource::developerFiles;
}

bool FileProviders::isDeveloperFileQuery(const QString& query) const
{
    return DeveloperFileSearch::parse(query).has_value();
}

std::optional<QString> FileProviders::explicitText(const QString& query)
{
    const QString trimmed = query.trimmed();
    const QString lowered = trimmed.toLower();
    // Matching uses the lowered text, but the remainder is cut from the trimmed original, so its
    // case survives: "Find  Report.pdf" gives "Report.pdf". A bare "find" never matches, since
    // trimming removed the space every prefix ends with.
    for (const char* prefix : {"find ", "search files ", "search file ", "files ", "file ", "locate file "}) {
        const QLatin1String word(prefix);
        if (!lowered.startsWith(word))
            continue;
        const QString rest = trimmed.mid(word.size()).trimmed();
        if (!rest.isEmpty())
            return rest;
    }
    return std::nullopt;
}

FileResults::Context FileProviders::rowContext() const
{
    return FileResults::Context{.prefs = m_context.prefs, .home = m_context.home, .cloud = m_context.cloud,
                                .desktop = m_context.desktop};
}

AsyncAnswer FileProviders::search(AsyncSource source, const QString& query, const CancellationToken& token)
{
    if (source == AsyncSource::developerFiles)
        return developerFiles(query, token);
    if (source == AsyncSource::files)
        return indexSearch(query, token);
    return {};
}

AsyncAnswer FileProviders::indexSearch(const QString& query, const CancellationToken& token)
{
    const std::optional<QString> explicitSearch = explicitText(query);
    const QString text = explicitSearch ? *explicitSearch : query.trimmed();
    const SearchSettings settings(m_context.prefs);
    AsyncAnswer answer{.append = true};
    // With file search off a plain query gets an empty answer silently; only an explicit one is
    // told why.
    if (!settings.searchFiles() || Features(m_context.prefs).disabled().contains(Feature::files)) {
        if (explicitSearch)
            answer.status = Localization::string(QStringLiteral("File search is off. Enable it in Settings → Search and Features."));
        return answer;
    }
    FileSearch::Options options = FileSearch::Options::current(m_context.prefs);
    // Length is counted in graphemes. With a minimum of 3, "find ab" searches "ab": without filter
    // operators it gets only the hint, while plain "ab" returns nothing.
    if (Graphemes::count(text) < options.minimumCharacters) {
        if (!explicitSearch)
            return answer;
        if (!FileQuery::parse(text, m_context.home).hasOperators()) {
            answer.status = Localization::string(QStringLiteral("Type at least %@ characters, or add a filter such as in:downloads."))
                                .replace(QStringLiteral("%@"), QString::number(options.minimumCharacters));
            return answer;
        }
    }
    // An explicit search allows at least kExplicitLimit (20) rows even when the preference is
    // lower.
    if (explicitSearch)
        options.limit = std::max(options.limit, kExplicitLimit);
    // The pause lets newer typing cancel this search before the index is queried.
    if (!pause(m_context.debounce, token))
        return answer;
    const FileSearch::Outcome outcome = m_worker->perform(text, options, token);
    // Hits from a search cancelled meanwhile are dropped.
    if (token.isCancelled())
        return answer;
    for (const FileHit& hit : outcome.hits)
        answer.rows.push_back(FileResults::item(hit, text, rowContext()));
    // Only the first row gets the "Files" section, and only with grouping on.
    if (!answer.rows.empty() && settings.groupFileResults())
        answer.rows.front().section = QStringLiteral("Files");
    // At most one status, in order: the search error, the unsupported operators, then the
    // no-results note with a Search Settings button.
    if (explicitSearch) {
        if (outcome.error)
            answer.status = outcome.error;
        else if (!outcome.unsupported.isEmpty())
            answer.status = unsupportedNote(outcome.unsupported);
        else if (outcome.hits.empty()) {
            answer.statusWhenEmpty = Localization::string(QStringLiteral("No matching files in your search folders. Check folders, exclusions and the file "
                               "index in Settings → Search."));
            Preferences& prefs = m_context.prefs;
            SearchDesktop* desktop = m_context.desktop;
            // The button stores the search tab as the settings tab, then opens Settings when a
            // desktop is present.
            answer.actionWhenEmpty = StatusAction{Localization::string(QStringLiteral("Search Settings")), [&prefs, desktop] {
                                                      prefs.setString(QStringLiteral("settingsTab"), QStringLiteral("search"));
                                                      if (desktop)
                                                          desktop->openSettings();
                                                  }};
        }
    }
    return answer;
}

AsyncAnswer FileProviders::developerFiles(const QString& query, const CancellationToken& token)
{
    const std::optional<DeveloperFileSearch::Request> request = DeveloperFileSearch::parse(query);
    if (!request)
        return {};
    AsyncAnswer answer;
    QStringList roots;
    if (request->project) {
        const std::optional<QString> folder = m_context.projectFolder ? m_context.projectFolder() : std::nullopt;
        // Project scope never falls back to the search roots; without a chosen folder the answer
        // is one row that runs the choose hook, if any, plus a status.
        if (!folder || folder->isEmpty()) {
            std::function<void()> choose = m_context.chooseProject;
            answer.rows.push_back(ResultItem{.id = QStringLiteral("project.choose"),
                                             .title = Localization::string(QStringLiteral("Choose a Project Folder…")),
                                             .icon = ItemIcon::symbol(QStringLiteral("folder")),
                                             .action = ResultItem::Action::run([choose] {
                                                 if (choose)
                                                     choose();
                                             })});
            answer.status = Localization::string(QStringLiteral("Project scope uses a folder you explicitly choose."));
            return answer;
        }
        roots = {*folder};
    } else {
        roots = SearchSettings(m_context.prefs).fileSearchRoots();
    }
    const DeveloperFileSearch::Outcome outcome = DeveloperFileSearch::search(
        *request, roots, SearchSettings(m_context.prefs).fileIgnorePatterns(), DeveloperFileSearch::kPaletteLimit,
        DeveloperFileSearch::kPaletteBudget, m_context.clock, token);
    // On cancellation the whole answer, rows and status, is dropped.
    if (token.isCancelled())
        return {};
    for (const FileHit& hit : outcome.hits)
        answer.rows.push_back(FileResults::item(hit, request->query, rowContext()));
    // One status always, in order: bounded walk, unavailable folders, a names-only note when there
    // are hits, else no matches.
    if (outcome.limited)
        answer.status = Localization::string(QStringLiteral("Showing a bounded search (50 results, 10,000 entries or 2 seconds). Narrow the name or "
                           "project folder."));
    else if (outcome.unavailable)
        answer.status = Localization::string(QStringLiteral("Some folders were unavailable. Check access and your project folder."));
    else if (!outcome.hits.empty())
        answer.status = request->hidden ? Localization::string(QStringLiteral("Hidden files included · names only")) : Localization::string(QStringLiteral("Project files · names only"));
    else
        answer.status = Localization::string(QStringLiteral("No matching file names in this scope."));
    return answer;
}

} // namespace pelko
