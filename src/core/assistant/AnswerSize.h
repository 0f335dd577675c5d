#pragma once

#include <QStringView>

namespace pelko::AnswerSize {

// The longest answer an engine keeps, in UTF-8 bytes (exactly this many are allowed); a longer
// one fails rather than grow without end.
constexpr qsizetype kMaxBytes = 524288;

// The UTF-8 length of a text, counted without encoding it (a lone surrogate counts as the three
// bytes of its replacement).
qsizetype utf8Length(QStringView text);

} // namespace pelko::AnswerSize
