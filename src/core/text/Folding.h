#pragma once

#include <QString>
#include <QStringView>

namespace pelko::Folding {

// The case- and diacritic-insensitive form of a text for matching ("Café" -> "cafe",
// "Straße" -> "strasse"): what the fuzzy matcher and the parsers compare.
//
// Text of ASCII only without a carriage return folds byte by byte: A to Z become a to z and
// nothing else changes. Any other text gets full Unicode case folding (no locale), loses its
// non-spacing marks after canonical decomposition, and is recomposed (NFC), so canonically
// equivalent texts fold alike. Folding can change the number of characters.
QString fold(const QString& text);

// Whether `text` takes the byte-by-byte path of fold().
bool isPlainAscii(QStringView text);

} // namespace pelko::Folding
