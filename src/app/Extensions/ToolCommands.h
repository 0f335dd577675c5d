#pragma once

#include "app/Extensions/LocalExtensions.h"

#include <optional>
#include <utility>

namespace pelko::LocalExtensions {

// A row action that starts the workspace's shell job: `executable` with `arguments`, in
// `directory`, stopped after `timeout` seconds. The action ends once the job has started; the
// workspace shows the job's output and end.
inline ExtensionCommand jobCommand(QString title, std::optional<QString> confirmation, QString jobTitle,
                                   QString executable, QStringList arguments, QString directory, double timeout)
{
    ExtensionCommand command;
    command.title = std::move(title);
    command.confirmation = std::move(confirmation);
    command.run = [jobTitle = std::move(jobTitle), executable = std::move(executable), arguments = std::move(arguments),
                   directory = std::move(directory), timeout](ExtensionWorkspace& workspace, const CancellationToken&,
                                                              ExtensionDone done) {
        workspace.startJob(jobTitle, executable, arguments, directory, timeout);
        done(std::nullopt);
    };
    return command;
}

} // namespace pelko::LocalExtensions
