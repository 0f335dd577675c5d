#pragma once

#include "app/Model/ResultItem.h"
#include "core/process/ProcessGroups.h"
#include "platform/SettingsPanes.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class ScreenUsageStore;
struct SearchEnvironment;

// The rows of the bookmarks, processes, settings-panes and screen-time modes: each reads its
// source afresh on every call and keeps nothing.

namespace BookmarkResults {
// Fuzzy on the title, else 0.7 of the match on the host; usage adds 4 times its bonus (the bonus
// alone orders an empty query); the best 40.
std::vector<ResultItem> results(const QString& query, const SearchEnvironment& env);
} // namespace BookmarkResults

namespace ProcessResults {
// The app a process id belongs to, as the running apps list it.
struct App {
    QString name;
    QString path; // its .desktop file
};
using AppLookup = std::function<std::optional<App>(std::int32_t pid)>;

// One row per process, or per app (a process with its descendants) with `appsOnly`, largest
// CPU or memory total first, equal totals lower process id first. A non-empty query keeps the
// rows whose name it fuzzy-matches or whose process id it equals.
std::vector<ResultItem> rows(const std::vector<ProcessInfoRow>& processes, const QString& query, bool appsOnly,
                             ProcessSort sort, const AppLookup& apps);
} // namespace ProcessResults

namespace SettingsPaneResults {
// The panes whose name the query fuzzy-matches, or one of whose keywords begins with it (score
// 30); table order for an empty query.
std::vector<ResultItem> results(const QString& query, SettingsPanes& panes, const SearchEnvironment& env);
} // namespace SettingsPaneResults

namespace ScreenUsageResults {
// Today's time per app; an empty query adds the day's summary with the week's bar and the break
// row above them. At most 40 app rows.
std::vector<ResultItem> results(const QString& query, const SearchEnvironment& env, ScreenUsageStore* store);
} // namespace ScreenUsageResults

} // namespace pelko
