/*
 * Turns typed text into one run row whose actions either start a background shell job or hand the
 * line to a terminal. answer parses the text and passes the command line to items, which builds
 * the row, its extra actions and its terminal label; the row's actions call back into run and
 * openInTerminal on this object. Both paths read the working folder from the workspace when they
 * run. openInTerminal picks a terminal through drivableTerminal and copies a quoted line when none
 * can take a command.
 */
#include "app/Tools/ShellCommandRows.h"

#include "app/Files/FileTransforms.h"
#include "app/Search/SearchSources.h"
#include "app/Tools/ShellJobs.h"
#include "core/files/ProjectWorkspace.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "platform/ProcessRunner.h"

#include <QFileInfo>

namespace pelko {

// openInTerminal calls both callbacks without a check, so a missing one stops the program here
// instead of later.
ShellCommandRows::ShellCommandRows(Context context) : m_context(std::move(context))
{
    if (!m_context.openFolderInTerminal || !m_context.toast)
        qFatal("The shell command rows were made without a terminal opener or a toast");
}

std::optional<std::vector<ResultItem>> ShellCommandRows::answer(const QString& typed) const
{
    // Text that is no shell command yields no rows at all, which differs from an empty list.
    const std::optional<QString> line = ShellCommand::parse(typed);
    if (!line)
        return std::nullopt;
    return items(*line);
}

std::vector<ResultItem> ShellCommandRows::items(const QString& line) const
{
    // Only the file name of the shell path is shown. For example, /bin/zsh becomes zsh, giving a
    // subtitle such as "zsh · /home/me/proj · output in Shell Jobs".
    const QString shellName = QFileInfo(ShellJobs::shell()).fileName();
    const QString separator = QStringLiteral(" · ");
    // Extras appear in the order folder, jobs, copy. The first two appear only when their context
    // part is present; the copy entry always appears.
    std::vector<ExtraAction> extras;
    if (m_context.showWorkspace)
        extras.push_back(ExtraAction{.id = QStringLiteral("folder"),
                                     .title = Localization::string(QStringLiteral("Choose Command Folder…")),
                                     .subtitle = std::nullopt,
                                     .symbol = QStringLiteral("folder"),
                                     .action = m_context.showWorkspace});
    if (ShellJobs* jobs = m_context.jobs)
        extras.push_back(ExtraAction{.id = QStringLiteral("jobs"),
                                     .title = Localization::string(QStringLiteral("Shell Jobs")),
                                     .subtitle = std::nullopt,
                                     .symbol = QStringLiteral("terminal"),
                                     .action = [jobs] { jobs->show(); }});
    // The lambdas keep pointers to the desktop and to this object, so both must outlive the row's
    // actions.
    SearchDesktop* desktop = &m_context.desktop;
    extras.push_back(ExtraAction{.id = QStringLiteral("copy"),
                                 .title = Localization::string(QStringLiteral("Copy Command")),
                                 .subtitle = line,
                                 .symbol = QStringLiteral("doc.on.doc"),
                                 .action = [desktop, line] { desktop->copyAndHide(line); }});
    const ShellCommandRows* self = this;
    // The terminal label is chosen when the row is built. openInTerminal decides on the terminal
    // again when it runs, so a preference changed in between can make the two differ.
    return {ResultItem{
        .id = QStringLiteral("shell:run"),
        .title = Localization::string(QStringLiteral("Run “%1”")).arg(line),
        .subtitle = shellName + separator + m_context.workspace.workingDirectory() + separator
                    + Localization::string(QStringLiteral("output in Shell Jobs")),
        .icon = ItemIcon::symbol(QStringLiteral("terminal")),
        .accessory = QStringLiteral("⏎"),
        .usageKey = std::nullopt,
        .action = ResultItem::Action::run([self, line] { self->run(line); }),
        .onDelete = {},
        .highlights = {},
        .alternateAction = [self, line] { self->openInTerminal(line); },
        .primaryLabel = Localization::string(QStringLiteral("Run")),
        .alternateLabel = terminalActionLabel(),
        .filePath = std::nullopt,
        .extraActions = std::move(extras),
    }};
}

std::optional<TerminalEmulator> ShellCommandRows::drivableTerminal() const
{
    // A preferred desktop entry the table does not know starts by its own Exec line, which takes
    // no command.
    const QString preferred = m_context.prefs.stringValue(ProjectWorkspace::kTerminalKey).value_or(QString());
    // Example: a preferred /usr/share/applications/foo.desktop that exists but whose file name the
    // table lacks gives no terminal, and terminalApp is never asked.
    if (preferred.endsWith(QLatin1String(".desktop")) && QFileInfo::exists(preferred)
        && Terminals::byDesktopId(QFileInfo(preferred).fileName()) == nullptr)
        return std::nullopt;
    // terminalApp chooses among the preference, running terminals and installed ones. Its result
    // is accepted only if it equals the table entry with the same desktop id exactly, or if it is
    // the fallback.
    const std::optional<TerminalEmulator> terminal =
        FileTransforms::terminalApp(m_context.prefs, m_context.running, m_context.installed);
    if (!terminal)
        return std::nullopt;
    const TerminalEmulator* known = Terminals::byDesktopId(terminal->desktopId);
    if ((known && *known == *terminal) || *terminal == Terminals::fallback())
        return terminal;
    // A preferred program outside the table: how it takes a command is not known.
    return std::nullopt;
}

QString ShellCommandRows::terminalActionLabel() const
{
    return drivableTerminal() ? Localization::string(QStringLiteral("Run in the terminal"))
                              : Localization::string(QStringLiteral("Open the terminal & Copy Command"));
}

void ShellCommandRows::run(const QString& line) const
{
    // Command-line mode has no jobs, so the row only reports that the app is needed.
    if (!m_context.jobs) {
        m_context.desktop.setStatus(Localization::string(QStringLiteral("Shell jobs run in the open Pelko app only.")));
        return;
    }
    // The first element is the shell program, and the rest are its arguments, passed unchanged
    // along with the 300 second limit.
    const QStringList command = Terminals::shellCommand(line);
    m_context.jobs->start(line, command.first(), command.mid(1), m_context.workspace.workingDirectory(), kTimeout);
}

void ShellCommandRows::openInTerminal(const QString& line) const
{
    // The palette is hidden before either path runs, including when the launch or the copy later
    // fails.
    m_context.desktop.hidePalette();
    const QString folder = m_context.workspace.workingDirectory();
    if (const std::optional<TerminalEmulator> terminal = drivableTerminal()) {
        const QStringList arguments = Terminals::launchArguments(*terminal, Terminals::shellCommand(line));
        const DetachedLaunch launch = m_context.runner.spawnDetached(
            DetachedRequest{.program = arguments.first(), .arguments = arguments.mid(1), .environment = std::nullopt,
                            .directory = folder});
        // A failed launch only reports its reason in the status; it does not fall back to copying.
        if (!launch.ok())
            m_context.desktop.setStatus(launch.failure->description());
        return;
    }
    // When the copy fails nothing else happens: the terminal is not opened and no toast asks the
    // user to paste a line that is not there.
    if (!m_context.desktop.copyText(ShellCommand::terminalLine(folder, ShellJobs::shell(), line)))
        return;
    m_context.openFolderInTerminal(folder);
    m_context.toast(Localization::string(QStringLiteral("Command copied. Paste it into your terminal to run it.")));
}

} // namespace pelko
