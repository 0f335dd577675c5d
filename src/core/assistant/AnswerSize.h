#pragma once

#include <QtGlobal>

namespace pelko::AnswerSize {

// The longest answer an engine keeps, in UTF-8 bytes (exactly this many are allowed); a longer
// one fails rather than grow without end. Lengths are counted with utf8Length (core/process/Utf8.h).
constexpr qsizetype kMaxBytes = 524288;

} // namespace pelko::AnswerSize
