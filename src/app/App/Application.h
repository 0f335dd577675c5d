#pragma once

namespace pelko {

// Starts Pelko: the tray app, or the command-line mode when asked for. Returns the exit code.
int runApplication(int argc, char** argv);

} // namespace pelko
