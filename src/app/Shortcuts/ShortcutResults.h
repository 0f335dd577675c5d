#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"

#include <QString>

#include <vector>

namespace pelko {

class ShortcutsIndex;

// The rows of the user's shortcuts: one row per shortcut, and the shortcuts mode's list.
namespace ShortcutResults {

// Return runs the shortcut, Ctrl+Return opens it in the tool's app.
ResultItem item(const UserShortcut& shortcut, const std::vector<int>& highlights, ShortcutsIndex& index);
// Every shortcut in index order for blank text; otherwise the ones whose names match the text
// (spaces and tabs trimmed), best match first, equal scores in index order. Not cut to a length.
std::vector<ResultItem> results(const QString& query, ShortcutsIndex& index);

} // namespace ShortcutResults

} // namespace pelko
