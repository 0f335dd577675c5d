#pragma once

#include <QString>

namespace pelko::SpaceTrim {

// Trims the Unicode space separators and the horizontal tab from both ends; line breaks stay.
// This is how the calculators prepare a typed query; script manifests and printed rows trim
// the same set, their "blanks".
QString trimmed(const QString& text);

// trimmed() and then full Unicode lower-casing.
QString prepared(const QString& text);

// True for the characters trimmed() removes.
bool isSpace(char32_t c);

} // namespace pelko::SpaceTrim
