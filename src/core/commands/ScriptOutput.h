#pragma once

#include "core/commands/CommandResult.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// Reads what a list-mode script printed: one JSON array of objects, or JSON lines with one
// object per line among any log lines. Lenient per row: a number where text is expected still
// shows, and one bad row never hides the good ones; malformedLines() reports the bad ones by
// the script's own line numbers. parse() and malformedLines() agree on every row.
namespace ScriptOutput {

// The rows, in the order printed.
std::vector<CommandResult> parse(const QString& text);

// The numbers (from 1, increasing) of the printed lines that look like a row ("{" first) and
// yield none. Lines are counted at line feeds, as the script printed them.
std::vector<int> malformedLines(const QString& text);

// The row of one decoded object; absent without a non-empty title.
std::optional<CommandResult> result(const QJsonObject& object);

// A string unchanged, a number as its shortest decimal text ("42", "2.5"; true and false as
// "1" and "0"), anything else absent.
std::optional<QString> stringValue(const QJsonValue& value);

} // namespace ScriptOutput

} // namespace pelko
