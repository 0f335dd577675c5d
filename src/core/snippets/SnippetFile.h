#pragma once

#include "core/snippets/Snippet.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko::SnippetFile {

// The snippets file, snippets.md: a free header, then one "## Name" heading per snippet, an
// optional "keyword:" line right under it, and the body up to the next heading. Body lines that
// would read as a heading or a keyword line are written with one more backslash in front.
// Pure text functions; reading and writing the file is the store's and the editors'.

// The snippets of a file's text, in file order. Never fails; a leading byte-order mark is
// ignored and "\r\n" line ends read as "\n".
std::vector<Snippet> parse(const QString& text);

// The file text for `snippets`, below `header` (or defaultHeader() when absent). Names and
// keywords are expected on one line each. The text ends with exactly one "\n".
QString serialize(const std::vector<Snippet>& snippets, const std::optional<QString>& header = std::nullopt);

// What an existing file holds above its first heading, for serialize() to keep on a rewrite.
QString header(const QString& text);

// Whether a body line must be escaped: past any leading backslashes it begins with "## " or,
// in any letter case, with "keyword:".
bool needsEscape(const QString& line);

// The explanation at the top of a new file, and the whole contents of a new file.
const QString& defaultHeader();
const QString& defaultContents();

} // namespace pelko::SnippetFile
