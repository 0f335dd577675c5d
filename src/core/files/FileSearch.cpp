/*
 * Runs a typed file search against the file index and ranks what comes back. searchOutcome parses
 * the text into a FileQuery, checks the roots and the minimum length, and sends an IndexRequest
 * whose accept callback uses the same path filter that runs again on the answer. Each remaining
 * hit is scored by its fuzzy name match plus a recency bonus minus a depth penalty, and the best
 * are kept up to the limit. The path helpers pick the root that covers a path and reject paths
 * with a hidden or ignored component below that root. The cancellation token is checked before the
 * query, after it and for each item; cancellation gives an empty outcome.
 */
#include "core/files/FileSearch.h"

#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/search/SearchSettings.h"
#include "core/text/Graphemes.h"
#include "core/text/Trim.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace pelko::FileSearch {
namespace {

QString standardized(const QString& path)
{
    return QDir::cleanPath(path);
}

bool covers(const QString& root, const QString& path)
{
    // Root "/" covers every absolute path except "/" itself.
    if (root == QLatin1String("/"))
        return path.startsWith(u'/') && path.size() > 1;
    // Otherwise the path must go past the root with a slash, so "/home/u" covers "/home/u/a" but
    // neither "/home/user" nor itself.
    return path.startsWith(root) && path.size() > root.size() && path.at(root.size()) == u'/';
}

QString lastComponent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace

Options Options::current(Preferences& prefs)
{
    const SearchSettings settings(prefs);
    return Options{.limit = settings.fileLimit(),
                   .minimumCharacters = settings.fileMinimumCharacters(),
                   .ignorePatterns = settings.fileIgnorePatterns(),
                   .roots = settings.fileSearchRoots()};
}

namespace {

// Runs for every component of every path an index lists, so it compares in place.
bool matchesPattern(QStringView name, QStringView pattern)
{
    // A pattern with "*" at one end matches by prefix or suffix, ignoring case: "build*" matches
    // "Build-debug" and "*.log" matches "a.LOG". A lone "*" and any other pattern must equal the
    // whole name, ignoring case.
    if (pattern.size() >= 2 && pattern.endsWith(u'*'))
        return name.startsWith(pattern.chopped(1), Qt::CaseInsensitive);
    if (pattern.size() >= 2 && pattern.startsWith(u'*'))
        return name.endsWith(pattern.mid(1), Qt::CaseInsensitive);
    return name.compare(pattern, Qt::CaseInsensitive) == 0;
}

const QString* firstMatchingPattern(QStringView name, const QStringList& patterns)
{
    for (const QString& pattern : patterns)
        if (matchesPattern(name, pattern))
            return &pattern;
    return nullptr;
}

} // namespace

std::optional<QString> matchingPattern(const QString& name, const QStringList& patterns)
{
    if (const QString* pattern = firstMatchingPattern(name, patterns))
        return *pattern;
    return std::nullopt;
}

bool matchesIgnorePattern(const QString& name, const QStringList& patterns)
{
    return firstMatchingPattern(name, patterns) != nullptr;
}

std::optional<QString> coveringRoot(const QString& path, const QStringList& roots)
{
    const QString clean = standardized(path);
    std::optional<QString> best;
    for (const QString& root : roots) {
        const QString r = standardized(root);
        // The longest covering root wins, so with roots "/home/u" and "/home/u/src", a file under
        // src is measured from src.
        if (covers(r, clean) && (!best || r.size() > best->size()))
            best = r;
    }
    return best;
}

bool isSearchablePath(const QString& path, const QString& home, const QStringList& patterns,
                      const std::optional<QStringList>& roots, const std::optional<QString>& cloudFolder)
{
    const QString clean = standardized(path);
    const QString cleanHome = standardized(home);
    // Without explicit roots, the home folder is the only root.
    const std::optional<QString> root = coveringRoot(clean, roots ? *roots : QStringList{cleanHome});
    if (!root)
        return false;
    QString base = *root;
    if (cloudFolder) {
        const QString cloud = standardized(*cloudFolder);
        // A path inside the cloud folder is measured from the cloud folder when its root is home,
        // the cloud folder or "/". The components between that root and the cloud folder are then
        // not checked.
        if (covers(cloud, clean) && (base == cleanHome || base == cloud || base == QLatin1String("/")))
            base = cloud;
    }
    // Skips the root and its slash; for "/" only the leading slash is skipped.
    const QStringView rest = QStringView(clean).mid(base == QLatin1String("/") ? 1 : base.size() + 1);
    for (QStringView component : rest.split(u'/', Qt::SkipEmptyParts)) {
        // A component starting with a dot below the base excludes the path, as does a component
        // that matches an ignore pattern.
        if (component.startsWith(u'.'))
            return false;
        if (firstMatchingPattern(component, patterns))
            return false;
    }
    return true;
}

double recencyBonus(const std::optional<QDateTime>& lastUsed, const QDateTime& now)
{
    if (!lastUsed)
        return 0;
    // Age in seconds. The thresholds are one, seven and thirty days, giving 12, 6 and 2 points,
    // else 0. A last use in the future has a negative age and gets 12.
    const qint64 age = lastUsed->secsTo(now);
    if (age < 86'400)
        return 12;
    if (age < 604'800)
        return 6;
    if (age < 2'592'000)
        return 2;
    return 0;
}

double depthPenalty(const QString& path)
{
    // Half a point per path component: "/home/u/a.txt" has 3 components and loses 1.5.
    return 0.5 * double(QStringView(path).split(u'/', Qt::SkipEmptyParts).size());
}

Outcome searchOutcome(const QString& text, const Options& options, IndexBackend& index, const Context& context)
{
    if (context.token.isCancelled())
        return {};
    const QString trimmed = trimSpacesAndTabs(text);
    const FileQuery query = FileQuery::parse(trimmed, context.home, context.folderExists);
    // Checked before the length test, so an empty root list reports its error even for short text.
    if (options.roots.isEmpty())
        return Outcome{.error = QStringLiteral("Choose at least one search folder in Settings → Search.")};
    // Operators make the query worth running even when the name has fewer characters than the
    // minimum.
    if (!query.hasOperators() && Graphemes::count(query.name) < options.minimumCharacters)
        return {};
    const std::optional<IndexMatch> match = query.indexMatch();
    static const QString notPrepared =
        QStringLiteral("The file index could not prepare this search. Check the search text and try again.");
    // Reached when the query has only a folder or exclusions, or when an empty name passes a
    // minimum of zero.
    if (!match)
        return Outcome{.error = notPrepared};

    // An "in:" folder replaces the configured roots, both as the index scope and as the root for
    // path checks.
    const QStringList scope = query.folder ? QStringList{*query.folder} : options.roots;
    const QString home = context.home;
    const QStringList patterns = options.ignorePatterns;
    const std::optional<QString> cloud = context.cloudFolder;
    // Captures by value, so the accept callback carries its own copies into the index request.
    auto searchable = [home, patterns, scope, cloud](const QString& path) {
        return isSearchablePath(path, home, patterns, scope, cloud);
    };
    IndexRequest request{.match = *match, .scope = scope, .cap = kIndexCap, .ignorePatterns = patterns,
                         .accept = [searchable, query](const QString& path) {
                             return searchable(path) && query.allows(path);
                         }};
    IndexAnswer answer = index.query(request, context.token);
    if (answer.status == IndexAnswer::Status::cancelled || context.token.isCancelled())
        return {};
    if (answer.status == IndexAnswer::Status::rejected)
        return Outcome{.error = notPrepared};
    if (answer.status == IndexAnswer::Status::failed)
        return Outcome{.error = QStringLiteral("The file index could not complete the search. Check indexing and "
                                               "folder access, then try again.")};

    struct Scored {
        FileHit hit;
        double score;
    };
    std::vector<Scored> scored;
    const std::optional<Fuzzy::Pattern> pattern =
        query.name.isEmpty() ? std::nullopt : std::optional<Fuzzy::Pattern>(std::in_place, query.name);
    // Never reads more than kIndexCap items, even when the backend returns more.
    const qsizetype count = std::min<qsizetype>(qsizetype(answer.items.size()), kIndexCap);
    for (qsizetype i = 0; i < count; ++i) {
        if (context.token.isCancelled())
            return {};
        IndexItem& item = answer.items[size_t(i)];
        // The same searchable and allows checks run again here, so the hits do not depend on the
        // backend having applied accept.
        if (item.path.isEmpty() || !searchable(item.path) || !query.allows(item.path))
            continue;
        FileHit hit{.path = item.path,
                    .name = item.name && !item.name->isEmpty() ? *item.name : lastComponent(item.path),
                    .lastUsed = item.lastUsed};
        double score = 0;
        if (pattern) {
            const std::optional<FuzzyMatch> fuzzy = pattern->tightMatch(hit.name);
            // With a name pattern, a non-matching name drops the item; without one, every item
            // starts at score 0.
            if (!fuzzy)
                continue;
            score = fuzzy->score;
        }
        score += recencyBonus(hit.lastUsed, context.now);
        score -= depthPenalty(hit.path);
        scored.push_back(Scored{std::move(hit), score});
    }
    // stable_sort keeps the index order among equal scores.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    Outcome outcome;
    outcome.unsupported = answer.unsupported;
    // Takes the first hits up to the limit; a limit of zero or less keeps none.
    for (size_t i = 0; i < scored.size() && int(i) < options.limit; ++i)
        outcome.hits.push_back(std::move(scored[i].hit));
    return outcome;
}

} // namespace pelko::FileSearch
