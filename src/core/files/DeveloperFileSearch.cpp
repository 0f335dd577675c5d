/*
 * Turns a typed "project files" or "hidden files" phrase into a Request, then answers it by
 * walking folders directly and collecting files whose names match. parse finds the phrase in the
 * lowered text, so the phrase ignores case while the query keeps its typed case. search passes
 * each walked entry through an optional fuzzy name pattern and drops repeated paths. It then sorts
 * the hits in file-manager name order and cuts them to the limit. A cancelled walk gives an empty
 * Outcome.
 */
#include "core/files/DeveloperFileSearch.h"

#include "core/files/FileNameOrder.h"
#include "core/files/FolderWalk.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"

#include <QSet>

#include <algorithm>

namespace pelko::DeveloperFileSearch {

std::optional<Request> parse(const QString& text)
{
    const QString lowered = text.toLower();
    Request request;
    qsizetype length = 0;
    for (const char* phrase : {"project files", "hidden files"}) {
        const QLatin1String word(phrase);
        // The phrase must be the whole text or be followed by a space, so "project filesx" is no
        // request.
        if (lowered == word || lowered.startsWith(word + u' ')) {
            length = word.size();
            request.project = word == QLatin1String("project files");
            request.hidden = !request.project;
            break;
        }
    }
    if (length == 0)
        return std::nullopt;
    // The rest is taken from the original text rather than the lowered one, so the query keeps its
    // typed case.
    QString rest = trimSpacesAndTabs(text.mid(length));
    if (rest.toLower().startsWith(QLatin1String("hidden:"))) {
        // 7 is the length of "hidden:". On a "hidden files" request this only sets hidden again.
        rest = trimSpacesAndTabs(rest.mid(7));
        request.hidden = true;
    }
    request.query = rest;
    return request;
}

Outcome search(const Request& request, const QStringList& roots, const QStringList& ignorePatterns, int limit,
               qint64 budget, const Clock& clock, const CancellationToken& token, std::chrono::milliseconds timeBudget)
{
    const FolderWalk walk{.roots = roots, .ignorePatterns = ignorePatterns, .hidden = request.hidden,
                          .budget = budget, .timeBudget = timeBudget};
    const std::optional<Fuzzy::Pattern> pattern =
        request.query.isEmpty() ? std::nullopt : std::optional<Fuzzy::Pattern>(std::in_place, request.query);
    std::vector<FileHit> hits;
    QSet<QString> found;
    const FolderWalk::Result result = walk.run(clock, token, [&](const FolderWalk::Entry& entry) {
        if (pattern && !pattern->tightMatch(entry.name))
            return true;
        // The same path can be reported more than once; only the first is kept.
        if (found.contains(entry.path))
            return true;
        found.insert(entry.path);
        hits.push_back(FileHit{.path = entry.path, .name = entry.name.toString()});
        return true;
    });
    if (result.cancelled)
        return {};
    QCollator collator(clock.locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(hits.begin(), hits.end(),
                     [&](const FileHit& a, const FileHit& b) { return FileNameOrder::compare(a.name, b.name, collator) < 0; });
    Outcome outcome;
    // Computed before the resize, since afterwards the hit count no longer exceeds the limit.
    outcome.limited = result.limited || int(hits.size()) > limit;
    outcome.unavailable = result.unavailable;
    if (int(hits.size()) > limit)
        hits.resize(size_t(std::max(0, limit)));
    outcome.hits = std::move(hits);
    return outcome;
}

} // namespace pelko::DeveloperFileSearch
