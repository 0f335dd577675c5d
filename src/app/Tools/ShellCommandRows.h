#pragma once

#include "app/Model/ResultItem.h"
#include "core/commands/ShellCommand.h"
#include "platform/Terminals.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Preferences;
class ProcessRunner;
class ProjectWorkspace;
class RunningApps;
class SearchDesktop;
class ShellJobs;

// The palette's answer to a typed shell command ("> make test"): one "shell:run" row that runs
// the line as a background shell job in the project's working folder, or in a terminal. The line
// always reaches the login shell as one argument ([shell, "-lc", line]); it never passes through
// a second shell, except in the copied line the user pastes into a terminal, where every part is
// quoted.
class ShellCommandRows final {
public:
    struct Context {
        Preferences& prefs;
        ProcessRunner& runner;
        SearchDesktop& desktop;
        const ProjectWorkspace& workspace;
        // The running app's jobs; absent in command-line mode, where the row says that jobs need
        // the app.
        ShellJobs* jobs = nullptr;
        // Opens the Project Workspace window; absent where no window can be shown (the entry is
        // then not offered).
        std::function<void()> showWorkspace;
        // Opens a folder in the terminal (hiding the palette); required.
        std::function<void(const QString& folder)> openFolderInTerminal;
        // A short message that needs no answer; required.
        std::function<void(const QString& message)> toast;
        // Running terminals are preferred; absent: none is.
        RunningApps* running = nullptr;
        // Whether a program is installed; empty: looked up on PATH.
        std::function<bool(const QString& executable)> installed{};
    };

    static constexpr double kTimeout = 300.0;

    explicit ShellCommandRows(Context context);

    // The "shell:run" row for a command line.
    std::vector<ResultItem> items(const QString& line) const;
    // The rows for typed text, none when it is no shell command.
    std::optional<std::vector<ResultItem>> answer(const QString& typed) const;
    // "Run in the terminal" when a terminal of the table can be started on the line, else
    // "Open the terminal & Copy Command".
    QString terminalActionLabel() const;

    // Starts the line as a shell job in the working folder, limited to 300 seconds.
    void run(const QString& line) const;
    // Starts a terminal of the table on the line in the working folder; where there is none (or
    // a desktop entry the table does not know is preferred), copies the quoted line, opens the
    // folder in the terminal and says so.
    void openInTerminal(const QString& line) const;

    // The terminal a line can be started in, none when the line has to be copied instead.
    std::optional<TerminalEmulator> drivableTerminal() const;

private:
    Context m_context;
};

} // namespace pelko
