/*
 * Builds the apps mode. ordered drops hidden paths and apps that do not match the query, then
 * sorts the rest by category and name. rows reads the hidden list from preferences, passes the
 * index's apps to ordered, and turns each resulting pair into an app row. When grouping, the first
 * row of each category carries its section title.
 */
#include "app/Apps/AppBrowser.h"

#include "app/Apps/AppIndex.h"
#include "app/Search/RootSearch.h"
#include "app/Search/SearchSources.h"
#include "core/apps/AppCategories.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"

#include <QCollator>

#include <algorithm>

namespace pelko::AppBrowser {

QString category(const AppIndex& index, const AppEntry& app)
{
    const AppDetails* details = index.details(app.path);
    return AppCategories::title(details ? details->categories : QStringList());
}

std::vector<Pair> ordered(const std::vector<AppEntry>& apps, const QString& query, bool grouped,
                          const Category& category, const QSet<QString>& hidden)
{
    const QString trimmed = query.trimmed();
    const Fuzzy::Pattern pattern(trimmed);
    std::vector<Pair> kept;
    for (const AppEntry& app : apps) {
        if (hidden.contains(app.path))
            continue;
        // This is the `category` parameter, which shadows the namespace function; its title also
        // serves the text match below.
        QString title = category(app);
        // An app stays when the query is blank, when the fuzzy pattern matches its name, or when
        // its category title contains the trimmed text in any case.
        if (!trimmed.isEmpty() && !pattern.match(app.name) && !title.contains(trimmed, Qt::CaseInsensitive))
            continue;
        kept.push_back({&app, std::move(title)});
    }
    QCollator collator;
    std::stable_sort(kept.begin(), kept.end(), [&](const Pair& a, const Pair& b) {
        // Grouped order puts Other after every named category and sorts named categories by
        // collator. Within a category, apps sort by name, then by path so that equal names keep a
        // fixed order.
        if (grouped && a.category != b.category) {
            if ((a.category == AppCategories::kOther) != (b.category == AppCategories::kOther))
                return b.category == AppCategories::kOther;
            return collator.compare(a.category, b.category) < 0;
        }
        const int byName = collator.compare(a.app->name, b.app->name);
        if (byName != 0)
            return byName < 0;
        return a.app->path < b.app->path;
    });
    return kept;
}

std::vector<ResultItem> rows(const AppIndex& index, const QString& query, bool grouped, const SearchEnvironment& env)
{
    const QStringList hiddenList = env.prefs.stringListValue(QStringLiteral("hiddenApps")).value_or(QStringList());
    const QSet<QString> hidden(hiddenList.begin(), hiddenList.end());
    const std::vector<Pair> pairs = ordered(index.apps(), query, grouped,
                                            [&index](const AppEntry& app) { return category(index, app); }, hidden);
    std::vector<ResultItem> rows;
    rows.reserve(pairs.size());
    const QString* previous = nullptr;
    for (const Pair& pair : pairs) {
        ResultItem row = RootSearch::appItem(*pair.app, {}, env);
        // Only the first row of each run of one category gets the section; this works because
        // ordered keeps each category together.
        if (grouped && (!previous || *previous != pair.category))
            row.section = pair.category;
        previous = &pair.category;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace pelko::AppBrowser
