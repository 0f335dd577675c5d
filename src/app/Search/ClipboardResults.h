#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

struct SearchEnvironment;

// The clipboard mode's list: history entries as rows that paste (or copy) them back. Rows keep a
// pointer to the environment, which must outlive them.
namespace ClipboardResults {

std::vector<ResultItem> results(const QString& query, const SearchEnvironment& env);
ResultItem item(const ClipboardEntry& entry, const SearchEnvironment& env);
ExtraAction pinAction(const ClipboardEntry& entry, const SearchEnvironment& env);

// The row that undoes the newest clipboard deletion, shown first while one can be undone. `undo`
// answers none when nothing could be undone and false when the restore failed.
ResultItem undoItem(const SearchEnvironment& env, std::function<std::optional<bool>()> undo);

} // namespace ClipboardResults
} // namespace pelko
