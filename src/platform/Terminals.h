#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// A terminal emulator Pelko can open a command in: how it is known (desktop-file id, WM_CLASS,
// executable) and how it takes the command to run ("--", "-e", "-x", ...), followed by the
// command's own argument list.
struct TerminalEmulator {
    QString desktopId;
    QString executable;
    QString wmClass;
    QStringList commandPrefix;

    bool operator==(const TerminalEmulator&) const = default;
};

// The one table of terminal emulators, for every caller that opens a command in a terminal
// (SSH hosts, shell lines, developer tools) or must recognise a terminal window (the paste
// keystroke differs there). Commands are argument lists, never one shell string.
namespace Terminals {

// Known emulators, in the order they are tried when the user chose none.
const std::vector<TerminalEmulator>& all();
const TerminalEmulator* byDesktopId(const QString& desktopId);
// Matches the WM_CLASS instance or class name, case-insensitively.
const TerminalEmulator* byWmClass(const QString& wmClass);
// Debian's alternative, which takes "-e" and the command's arguments.
TerminalEmulator fallback();

// The terminal to use: the preferred desktop id when it is in the table and installed, else the
// fallback when installed, else the first installed one of the table; none when there is none.
// `installed` answers for an executable name (QStandardPaths::findExecutable by default).
std::optional<TerminalEmulator> choose(const QString& preferredDesktopId,
                                       const std::function<bool(const QString& executable)>& installed = {});

// The full argument list (program first) that runs `command` in `terminal`.
QStringList launchArguments(const TerminalEmulator& terminal, const QStringList& command);

// [shell, "-lc", line]: a typed command line run by the user's login shell.
QStringList shellCommand(const QString& line);
// The user's login shell: $SHELL, else the shell of the user's passwd entry, else /bin/sh.
QString loginShell();
// The same choice from given candidates (an empty one is absent): each is taken only when it is
// an absolute path to an executable regular file; /bin/sh is the last resort either way.
QString loginShell(const QString& environmentShell, const QString& databaseShell);

// ["ssh", host] for a host name of the user's SSH configuration; none for a name ssh would read
// as an option (a leading "-") or one holding white space or control characters.
std::optional<QStringList> sshCommand(const QString& host);

} // namespace Terminals

} // namespace pelko
