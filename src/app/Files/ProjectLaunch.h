#pragma once

#include "platform/ProcessRunner.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// How a project folder is opened in the preferred editor and in a terminal: the detached starts,
// always argument lists (the folder is one argument of its own, never part of a shell line).
namespace ProjectLaunch {

// The editor at `editorPath` opening `folder`: a desktop file's Exec line with the folder as its
// file or URL (added as the last argument when the line takes none; a Terminal=true entry runs in
// a terminal), or a program file started with the folder as its one argument. The child runs in
// the folder unless the entry names a Path. None when the editor is missing or its Exec line
// cannot be read. `token` is the startup-notification id; empty for none.
std::optional<std::vector<DetachedRequest>> editorRequests(const QString& editorPath, const QString& folder,
                                                           const QString& token);

// A terminal's own desktop entry started in `folder` (its working folder) by its Exec line, with
// no field code filled and never inside another terminal; the choice of which terminal is
// FileTransforms::terminalRequest's. None when the entry cannot be read or starts nothing.
std::optional<DetachedRequest> desktopTerminalRequest(const QString& desktopPath, const QString& folder,
                                                      const QString& token);

} // namespace ProjectLaunch

} // namespace pelko
