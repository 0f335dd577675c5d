#pragma once

#include <QString>

namespace pelko::Folding {

// Case- and diacritic-insensitive form of a text for matching ("Café" -> "cafe"): what the
// fuzzy matcher and the parsers compare.
QString fold(const QString& text);

} // namespace pelko::Folding
