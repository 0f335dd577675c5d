#pragma once

#include <QByteArrayView>
#include <QJsonDocument>

#include <optional>

namespace pelko::StrictJson {

// True when `bytes` are exactly one JSON text by the standard's grammar: no comments, no
// trailing commas, no single quotes, no bare control characters in strings, no number such as
// ".5", "1." or "+1", nothing but white space after the end. Qt's own reader lets several of
// these through, so text that must be strict is checked here first. Iterative: a deeply nested
// text costs memory for its depth, never stack.
bool isWellFormed(QByteArrayView bytes);

// The document of a well-formed text that Qt can hold: an object or an array on top, nested at
// most as deep as Qt allows and with every number in the range of a double. Absent otherwise.
std::optional<QJsonDocument> parse(QByteArrayView bytes);

} // namespace pelko::StrictJson
