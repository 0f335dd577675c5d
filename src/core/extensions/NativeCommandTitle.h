#pragma once

#include <QString>

namespace pelko::NativeCommands {

// How a section name reads as a command title: each word separated by a single space starts with
// a capital ("Search issues" → "Search Issues"), except words that already hold a capital, a
// dot ("notes.txt") or are "npm", which stay as they are. Runs of spaces are kept.
QString title(const QString& section);

} // namespace pelko::NativeCommands
