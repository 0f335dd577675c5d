#pragma once

#include <QString>
#include <QStringList>

namespace pelko::NewlineTrim {

// The line breaks: U+000A to U+000D, U+0085 and the line and paragraph separators.
bool isLineBreak(char32_t c);

// SpaceTrim's blanks together with the line breaks ("white space and newlines").
bool isSpaceOrLineBreak(char32_t c);

// Trims the blanks and line breaks from both ends.
QString trimmed(const QString& text);

// The text cut at every line break, a carriage return followed by a line feed counting as one
// break. Empty lines are kept; an empty text is one empty line. With a `limit` of 0 or more,
// only the first `limit` lines are cut out and the rest of the text is not looked at.
QStringList lines(const QString& text, qsizetype limit = -1);

} // namespace pelko::NewlineTrim
