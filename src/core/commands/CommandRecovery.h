#pragma once

#include "core/commands/ScriptCommand.h"
#include "core/process/ScriptRunner.h"

#include <QString>

#include <optional>

namespace pelko {

// What the palette shows when a script command failed: a short translated message that names
// the command and says what the user can do, whether trying again may help, and for setup
// problems the title of the button that opens the command's setup. The runner's own text goes
// to the diagnostics, never here.
struct CommandRecovery {
    QString message;
    bool retryable = true; // every kind but setup and configuration
    std::optional<QString> setupTitle;

    // `listing`: the failure came from a list run (else from an action run).
    CommandRecovery(const ScriptCommand& command, const ScriptRunner::Failure& failure, bool listing);

    bool operator==(const CommandRecovery&) const = default;
};

} // namespace pelko
