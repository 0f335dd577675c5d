#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"

#include <QSet>

#include <functional>
#include <utility>
#include <vector>

namespace pelko {

class AppIndex;
struct SearchEnvironment;

// The apps mode: every visible app, filtered by the typed text (its name, else its category
// title) and, when grouped, under category headings with "Other" last.
namespace AppBrowser {

using Category = std::function<QString(const AppEntry&)>;

struct Pair {
    const AppEntry* app;
    QString category;
};

std::vector<Pair> ordered(const std::vector<AppEntry>& apps, const QString& query, bool grouped,
                          const Category& category, const QSet<QString>& hidden);

// The rows: ordinary app rows without highlights, the first of each category carrying its title.
std::vector<ResultItem> rows(const AppIndex& index, const QString& query, bool grouped, const SearchEnvironment& env);

// An app's category title from the index's desktop-entry details ("Other" when it has none).
QString category(const AppIndex& index, const AppEntry& app);

} // namespace AppBrowser

} // namespace pelko
