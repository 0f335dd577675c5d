#include "core/files/DeveloperFileSearch.h"

#include "core/files/FolderWalk.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace pelko::DeveloperFileSearch {
namespace {

// The order a file manager shows names in: ignoring case, runs of digits by their value
// ("file2" before "file10"), then the collator of the locale for the rest.
int compareNames(const QString& a, const QString& b, const QCollator& collator)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            while (da.size() > 1 && da.front() == u'0')
                da = da.mid(1);
            while (db.size() > 1 && db.front() == u'0')
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size() ? -1 : 1;
            if (const int order = da.compare(db); order != 0)
                return order;
            i = ei;
            j = ej;
            continue;
        }
        qsizetype ei = i;
        qsizetype ej = j;
        while (ei < a.size() && !a.at(ei).isDigit())
            ++ei;
        while (ej < b.size() && !b.at(ej).isDigit())
            ++ej;
        const QString ta = a.mid(i, ei - i);
        const QString tb = b.mid(j, ej - j);
        // Compare the text runs up to the shorter one's length first, so a following digit run
        // still counts by value.
        const qsizetype common = std::min(ta.size(), tb.size());
        if (const int order = collator.compare(ta.left(common), tb.left(common)); order != 0)
            return order;
        if (ta.size() != tb.size())
            return collator.compare(ta, tb);
        i = ei;
        j = ej;
    }
    return (a.size() - i) < (b.size() - j) ? -1 : (a.size() - i) > (b.size() - j) ? 1 : 0;
}

} // namespace

std::optional<Request> parse(const QString& text)
{
    const QString lowered = text.toLower();
    Request request;
    qsizetype length = 0;
    for (const char* phrase : {"project files", "hidden files"}) {
        const QLatin1String word(phrase);
        if (lowered == word || lowered.startsWith(word + u' ')) {
            length = word.size();
            request.project = word == QLatin1String("project files");
            request.hidden = !request.project;
            break;
        }
    }
    if (length == 0)
        return std::nullopt;
    QString rest = trimSpacesAndTabs(text.mid(length));
    if (rest.toLower().startsWith(QLatin1String("hidden:"))) {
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
                     [&](const FileHit& a, const FileHit& b) { return compareNames(a.name, b.name, collator) < 0; });
    Outcome outcome;
    outcome.limited = result.limited || int(hits.size()) > limit;
    outcome.unavailable = result.unavailable;
    if (int(hits.size()) > limit)
        hits.resize(size_t(std::max(0, limit)));
    outcome.hits = std::move(hits);
    return outcome;
}

} // namespace pelko::DeveloperFileSearch
