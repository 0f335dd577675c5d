#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"
#include "core/commands/CommandResult.h"
#include "core/commands/ScriptCommand.h"

#include <QString>

#include <optional>

namespace pelko {

struct SearchEnvironment;

// The rows a list-mode script command prints, and the two ways the palette runs a script command.
// Rows keep a pointer to the environment, which must outlive them.
namespace ScriptResults {

// `index` is the result's position in the command's output.
ResultItem item(const CommandResult& result, int index, const ScriptCommand& command, const SearchEnvironment& env);
// Runs a list row's argument: records a use of the command, hides the palette, runs in the background.
void runSelection(const ScriptCommand& command, const QString& arg, const SearchEnvironment& env);
// Runs an action-mode command without an argument; the palette model records the row's use.
void runAction(const ScriptCommand& command, const SearchEnvironment& env);

} // namespace ScriptResults
} // namespace pelko
