#pragma once

#include <QString>

namespace pelko {

// The first non-empty line of `text` with its whitespace runs collapsed to single spaces, cut to
// at most `limit` user-perceived characters (no ellipsis). Row titles use it, each caller with its
// own limit. Empty when the text has no non-empty line or `limit` is 0 or less.
QString summaryLine(const QString& text, int limit);

} // namespace pelko
