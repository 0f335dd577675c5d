#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

struct SearchEnvironment;

// Snippet rows: the snippets mode's list, and the single snippet rows of root search and the item
// catalog. Rows keep a pointer to the environment, which must outlive them.
namespace SnippetResults {

std::vector<ResultItem> results(const QString& query, const SearchEnvironment& env);
ResultItem item(const Snippet& snippet, const SearchEnvironment& env);
// The body with its fields filled in by the user; none when the user cancelled.
std::optional<QString> filledBody(const Snippet& snippet, const SearchEnvironment& env);

} // namespace SnippetResults
} // namespace pelko
