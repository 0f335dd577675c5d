#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

struct QuickEnvironment;

// "word count" and its sister phrases: the counts of the text on the clipboard.
namespace ClipboardCount {

struct Counts {
    int characters = 0; // grapheme clusters
    int words = 0;
    int lines = 0;
    int letters = 0; // Unicode scalars of the letter and mark categories
    int withoutSpaces = 0;
    bool operator==(const Counts&) const = default;
};
Counts count(const QString& text);

// None when the (lower-cased) text is no count phrase; else the counts row or, without clipboard
// text, the hint row. Only counts are shown, never the clipboard's text.
std::optional<std::vector<ResultItem>> rows(const QString& text, const QuickEnvironment& env);

} // namespace ClipboardCount

} // namespace pelko
