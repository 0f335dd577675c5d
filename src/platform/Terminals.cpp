/*
 * Keeps one fixed table of terminal emulators and the choices made from it: finding a terminal by
 * desktop id or window class, picking an installed one and building argument lists. A launch is
 * the terminal's executable, then its command prefix, then the command itself, such as a
 * login-shell line or an ssh host. The lookups return pointers into the static table, which lives
 * for the whole program.
 */
#include "platform/Terminals.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace pelko::Terminals {

const std::vector<TerminalEmulator>& all()
{
    // Order matters, because choose() takes the first installed entry. "debian-xterm" repeats
    // xterm's executable so that either desktop id resolves to xterm.
    static const std::vector<TerminalEmulator> table = {
        {"org.gnome.Terminal", "gnome-terminal", "gnome-terminal-server", {"--"}},
        {"org.gnome.Console", "kgx", "kgx", {"--"}},
        {"org.gnome.Ptyxis", "ptyxis", "org.gnome.Ptyxis", {"--"}},
        {"org.kde.konsole", "konsole", "konsole", {"-e"}},
        {"xfce4-terminal", "xfce4-terminal", "xfce4-terminal", {"-x"}},
        {"mate-terminal", "mate-terminal", "mate-terminal", {"-x"}},
        {"terminator", "terminator", "terminator", {"-x"}},
        {"Alacritty", "alacritty", "Alacritty", {"-e"}},
        {"org.wezfurlong.wezterm", "wezterm", "org.wezfurlong.wezterm", {"start", "--"}},
        {"kitty", "kitty", "kitty", {"--"}},
        {"xterm", "xterm", "xterm", {"-e"}},
        {"debian-xterm", "xterm", "xterm", {"-e"}},
    };
    return table;
}

const TerminalEmulator* byDesktopId(const QString& desktopId)
{
    // Accepts "kitty.desktop" as well as "kitty": chopped(8) drops the eight characters of
    // ".desktop". The id is then compared case-sensitively.
    const QString id = desktopId.endsWith(QLatin1String(".desktop")) ? desktopId.chopped(8) : desktopId;
    for (const TerminalEmulator& terminal : all()) {
        if (terminal.desktopId == id)
            return &terminal;
    }
    return nullptr;
}

const TerminalEmulator* byWmClass(const QString& wmClass)
{
    for (const TerminalEmulator& terminal : all()) {
        // The first match wins, so "xterm" always returns the first xterm row.
        if (terminal.wmClass.compare(wmClass, Qt::CaseInsensitive) == 0)
            return &terminal;
    }
    return nullptr;
}

TerminalEmulator fallback()
{
    // Not in all(), so byDesktopId and byWmClass never return it.
    return {"x-terminal-emulator", "x-terminal-emulator", QString(), {"-e"}};
}

std::optional<TerminalEmulator> choose(const QString& preferredDesktopId, const std::function<bool(const QString&)>& installed)
{
    const auto has = [&](const QString& executable) {
        // With no `installed` callback, an executable counts as installed when it is found on
        // PATH.
        return installed ? installed(executable) : !QStandardPaths::findExecutable(executable).isEmpty();
    };
    // An unknown or uninstalled preference is skipped, not reported. For example,
    // "org.kde.konsole" without konsole installed moves on to x-terminal-emulator.
    if (const TerminalEmulator* preferred = byDesktopId(preferredDesktopId); preferred && has(preferred->executable))
        return *preferred;
    if (const TerminalEmulator f = fallback(); has(f.executable))
        return f;
    for (const TerminalEmulator& terminal : all()) {
        if (has(terminal.executable))
            return terminal;
    }
    return std::nullopt;
}

QStringList launchArguments(const TerminalEmulator& terminal, const QStringList& command)
{
    // For example, wezterm with ["ssh", "h"] gives ["wezterm", "start", "--", "ssh", "h"].
    return QStringList{terminal.executable} + terminal.commandPrefix + command;
}

QString loginShell(const QString& environmentShell, const QString& databaseShell)
{
    const auto usable = [](const QString& path) {
        // Relative names such as "zsh" are refused, and so is an empty string.
        if (!path.startsWith(QLatin1Char('/')))
            return false;
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    if (usable(environmentShell))
        return environmentShell;
    if (usable(databaseShell))
        return databaseShell;
    return QStringLiteral("/bin/sh");
}

QString loginShell()
{
    QString databaseShell;
    // getpwuid may return null, or an entry without a shell; either way the database candidate
    // stays empty and usable() rejects it.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_shell)
        databaseShell = QString::fromLocal8Bit(entry->pw_shell);
    return loginShell(qEnvironmentVariable("SHELL"), databaseShell);
}

QStringList shellCommand(const QString& line)
{
    // -l runs it as a login shell and -c runs the line, so the line's quoting is left to that
    // shell.
    return {loginShell(), QStringLiteral("-lc"), line};
}

std::optional<QStringList> sshCommand(const QString& host)
{
    if (host.isEmpty() || host.startsWith(QLatin1Char('-')))
        return std::nullopt;
    for (const QChar c : host) {
        // White space and control characters are refused anywhere in the name, not only at its
        // ends.
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return QStringList{QStringLiteral("ssh"), host};
}

} // namespace pelko::Terminals
