#pragma once

#include <QString>

// Case rules of Unicode that Qt's per-character mappings leave out.
namespace pelko::UnicodeCase {

// A letter that has a case: upper, lower or title case.
bool isCased(char32_t c);
// What case rules look past when they look for a neighbouring cased letter: marks, format
// characters, modifiers and the apostrophes and points that may stand inside a word.
bool isCaseIgnorable(char32_t c);
// Unicode's default lower-case mapping, without locale. Qt maps each character on its own, so the
// one mapping that depends on the neighbours is done here: a capital sigma that ends a word
// becomes the final sigma.
QString lowerCased(const QString& text);

} // namespace pelko::UnicodeCase
