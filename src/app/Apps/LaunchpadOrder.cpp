/*
 * Computes the list the app grid shows. Hidden paths are removed first. A non-blank filter then
 * ranks the rest by fuzzy score; otherwise the chosen sort orders them, and category sort puts a
 * heading entry before each group. The result holds copies of the entries.
 */
#include "app/Apps/LaunchpadOrder.h"

#include "app/Apps/AppScanSource.h"
#include "core/apps/AppCategories.h"
#include "core/ranking/Fuzzy.h"

#include <algorithm>
#include <map>

namespace pelko::LaunchpadOrder {

namespace {

// Empty text counts as blank too, so "" and " \t" both mean that no filter is typed.
bool onlyBlanks(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
}

} // namespace

// Any other value, including none or 7, gives name.
Sort fromStored(std::optional<qint64> stored)
{
    if (stored == 2)
        return Sort::category;
    if (stored == 1)
        return Sort::mostUsed;
    return Sort::name;
}

std::vector<AppEntry> shown(const std::vector<AppEntry>& apps, const QString& filter, Sort sort, const Inputs& inputs)
{
    std::vector<const AppEntry*> visible;
    for (const AppEntry& app : apps)
        if (!inputs.hidden.contains(app.path))
            visible.push_back(&app);

    std::vector<AppEntry> result;
    if (!onlyBlanks(filter)) {
        // In the filter branch, pins and the chosen sort play no part. The stable sort keeps apps
        // with equal scores in index order.
        const Fuzzy::Pattern pattern(filter.toLower());
        std::vector<std::pair<const AppEntry*, double>> kept;
        for (const AppEntry* app : visible)
            if (const std::optional<FuzzyMatch> match = pattern.match(app->name))
                kept.emplace_back(app, match->score);
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [app, score] : kept)
            result.push_back(*app);
        return result;
    }

    auto byName = [](const AppEntry* a, const AppEntry* b) { return appNameLess(a->name, b->name); };
    switch (sort) {
    case Sort::name:
        // Pinned apps come first, then apps are ordered by name within the pinned and unpinned
        // groups.
        std::stable_sort(visible.begin(), visible.end(), [&](const AppEntry* a, const AppEntry* b) {
            const bool pa = inputs.pinned.contains(a->path);
            const bool pb = inputs.pinned.contains(b->path);
            if (pa != pb)
                return pa;
            return byName(a, b);
        });
        break;
    case Sort::mostUsed: {
        // Each bonus is computed once up front, so the comparator doesn't query the usage store on
        // every comparison. Ties fall back to name order.
        std::map<const AppEntry*, double> bonus;
        for (const AppEntry* app : visible)
            bonus[app] = inputs.bonus ? inputs.bonus(*app) : 0.0;
        std::stable_sort(visible.begin(), visible.end(), [&](const AppEntry* a, const AppEntry* b) {
            if (bonus[a] != bonus[b])
                return bonus[a] > bonus[b];
            return byName(a, b);
        });
        break;
    }
    case Sort::category: {
        std::map<QString, std::vector<const AppEntry*>> groups; // plain string order of names
        for (const AppEntry* app : visible)
            groups[inputs.category ? inputs.category(*app) : AppCategories::kOther].push_back(app);
        std::vector<QString> names;
        for (const auto& [name, group] : groups)
            names.push_back(name);
        // The map's plain string order only seeds this list; titleLess decides the final order of
        // the categories.
        std::stable_sort(names.begin(), names.end(), AppCategories::titleLess);
        for (const QString& name : names) {
            std::vector<const AppEntry*>& group = groups[name];
            std::stable_sort(group.begin(), group.end(), byName);
            // Only the name is set, so the empty path is what marks this entry as a heading.
            result.push_back(AppEntry{.name = name});
            for (const AppEntry* app : group)
                result.push_back(*app);
        }
        return result;
    }
    }
    // Both the name sort and the most-used sort end here.
    for (const AppEntry* app : visible)
        result.push_back(*app);
    return result;
}

} // namespace pelko::LaunchpadOrder
