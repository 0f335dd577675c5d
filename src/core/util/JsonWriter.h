#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace pelko {

// The one writer of JSON whose bytes are fixed (exports, files other programs read): keys sorted,
// two spaces of indent per level, `"key" : value`, integers as integers, other numbers in their
// shortest round-trip form (100 rather than 100.0), UTF-8 as it stands. A number that is not finite
// has no JSON form and is written as null. Qt's own writer is used everywhere else.
namespace JsonWriter {

struct Options {
    // Writes "/" as "\/" (for output read by programs that expect it).
    bool escapeSlashes = false;
    // No line breaks, indent or spaces at all: `["a","b"]`, `{"k":1}`.
    bool compact = false;
};

QByteArray write(const QJsonValue& value, Options options = {});

} // namespace JsonWriter

} // namespace pelko
