#pragma once

#include "platform/ProcessRunner.h"

#include <QString>

#include <functional>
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
// cannot be read. `token` is the startup-notification id.
std::optional<std::vector<DetachedRequest>> editorRequests(const QString& editorPath, const QString& folder,
                                                           const QString& token);

// A terminal opened in `folder` (its working folder; the terminal starts the user's shell there).
// `preferredPath` is the stored "preferredTerminalPath": a desktop file (a known emulator by its
// desktop id, else its own Exec line) or a program; when it is empty or nothing is there, the
// terminal table's choice (Terminals::choose). None when no terminal is installed.
std::optional<DetachedRequest> terminalRequest(const QString& preferredPath, const QString& folder, const QString& token,
                                               const std::function<bool(const QString& executable)>& installed = {});

} // namespace ProjectLaunch

} // namespace pelko
