/*
 * Answers an editor extension's listing for VS Code or Cursor, one section at a time. Recent
 * projects come from the editor's own state database, read through sqlite3. Commands are two fixed
 * rows plus the running editor's menu items, which a worker finds through the accessibility menu
 * reader. The install section checks the typed publisher.extension text, and every other section
 * lists the extensions the editor's command line reports. Editors::editor picks the section from
 * the workspace, and each path answers through its reply, either at once or once the tool or
 * worker finishes.
 */
#include "app/Extensions/EditorExtension.h"

#include "app/Extensions/ToolCommands.h"
#include "core/extensions/ExtensionLinks.h"
#include "core/i18n/Localization.h"
#include "core/util/Async.h"
#include "core/util/ConnectionFailure.h"
#include "platform/AccessibilitySwitch.h"
#include "platform/MenuBarReader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace pelko::LocalExtensions {

namespace {

// Timeout handed to every install, uninstall and update job built below.
constexpr double kJobTimeout = 300.0;
// Joins a menu item's parent titles, and with the title its full label.
const QString kMenuSeparator = QStringLiteral(" \u203A ");
// Reads the one row holding the editor's recently opened list; recentProjects parses the value
// sqlite3 prints.
const QString kRecentQuery = QStringLiteral("SELECT value FROM ItemTable WHERE key='history.recentlyOpenedPathsList';");

// Runs the tool within the command and ends the command with its outcome; the output is not
// used.
ExtensionCommand toolCommand(QString title, ToolRun tool, QString executable, QStringList arguments)
{
    ExtensionCommand command;
    command.title = std::move(title);
    command.run = [tool = std::move(tool), executable = std::move(executable), arguments = std::move(arguments)](
                      ExtensionWorkspace&, const CancellationToken& token, ExtensionDone done) {
        // Only the outcome's failure reaches done, so a run without failure ends the command
        // successfully whatever it printed.
        run(tool, executable, arguments, token, [done](const ToolOutcome& outcome) { done(outcome.failure); });
    };
    return command;
}

// Lists recent projects matching the query, each with an action that opens it in a new window of
// the same executable.
void recentRows(const Editor& editor, const QString& executable, const QString& query, const Editors::Services& services,
                const CancellationToken& token, ExtensionRowsReply reply)
{
    const QString database = Editors::stateDatabase(editor, executable);
    // No database means the editor has not stored history yet: one placeholder row without
    // actions, and no failure.
    if (!QFileInfo(database).isFile()) {
        reply({.rows = {ExtensionItem{.id = QStringLiteral("editor.none"),
                                      .title = QStringLiteral("No ") + editor.name + QStringLiteral(" history yet"),
                                      .detail = QStringLiteral("Open a project in ") + editor.name + QStringLiteral(" first."),
                                      .actions = {}}},
               .failure = std::nullopt});
        return;
    }
    // -readonly keeps the query from writing to the editor's live state database.
    run(services.tool, QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("-readonly"), database, kRecentQuery}, token,
        [name = editor.name, executable, query, tool = services.tool, reply = std::move(reply)](const ToolOutcome& outcome) {
            if (outcome.failure) {
                reply({.rows = {}, .failure = outcome.failure});
                return;
            }
            std::vector<QUrl> projects;
            try {
                // Malformed JSON comes back as ConnectionFailure and becomes the reply's failure
                // instead of escaping the callback.
                projects = Editors::recentProjects(outcome.output);
            } catch (const ConnectionFailure& failure) {
                reply({.rows = {}, .failure = failure.message()});
                return;
            }
            ExtensionListing listing;
            for (const QUrl& project : projects) {
                const QString path = project.path();
                // Matches the query case-insensitively anywhere in the path; an empty query keeps
                // every project.
                if (!query.isEmpty() && !path.contains(query, Qt::CaseInsensitive))
                    continue;
                QString trimmed = path;
                // Trailing slashes are dropped so fileName gives the folder's name:
                // "/home/a/proj/" becomes "/home/a/proj", title "proj". The size check leaves "/"
                // as it is.
                while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
                    trimmed.chop(1);
                // The "--" ends the options, so a local path starting with '-' reaches the editor
                // as a path.
                listing.rows.push_back(
                    {.id = project.toString(QUrl::FullyEncoded),
                     .title = QFileInfo(trimmed).fileName(),
                     .detail = path,
                     .actions = {toolCommand(QStringLiteral("Open in ") + name, tool, executable,
                                             {QStringLiteral("--new-window"), QStringLiteral("--"), project.toLocalFile()})}});
            }
            reply(std::move(listing));
        });
}

// Runs the editor with --list-extensions --show-versions, whose lines are read as id@version, and
// offers an uninstall job per extension.
void installedRows(const Editor& editor, const QString& executable, const QString& query,
                   const Editors::Services& services, const CancellationToken& token, ExtensionRowsReply reply)
{
    run(services.tool, executable, {QStringLiteral("--list-extensions"), QStringLiteral("--show-versions")}, token,
        [name = editor.name, executable, query, home = services.tool.home,
         reply = std::move(reply)](const ToolOutcome& outcome) {
            if (outcome.failure) {
                reply({.rows = {}, .failure = outcome.failure});
                return;
            }
            ExtensionListing listing;
            for (const QString& line : outcome.output.split(u'\n', Qt::SkipEmptyParts)) {
                // The query is matched against the whole line, version included.
                if (!query.isEmpty() && !line.contains(query, Qt::CaseInsensitive))
                    continue;
                const qsizetype at = line.indexOf(u'@');
                const QString id = at < 0 ? QString() : line.left(at);
                if (!validPackage(id))
                    continue;
                listing.rows.push_back(
                    {.id = id,
                     .title = id,
                     .detail = line,
                     .actions = {jobCommand(QStringLiteral("Uninstall"),
                                            QStringLiteral("Uninstall ") + id + QStringLiteral(" from ") + name + u'?',
                                            QStringLiteral("Remove ") + name + QStringLiteral(" extension"), executable,
                                            {QStringLiteral("--uninstall-extension"), id}, home, kJobTimeout)}});
            }
            reply(std::move(listing));
        });
}

// Builds the install row from the typed text alone, running nothing; the job runs only when its
// action is chosen.
std::vector<ExtensionItem> installRows(const Editor& editor, const QString& executable, const QString& query,
                                       const QString& home)
{
    // Strips spaces and tabs at the ends only, so " acme.formatter " becomes "acme.formatter".
    static const QRegularExpression edges(QStringLiteral("^[ \\t]+|[ \\t]+$"));
    const QString text = QString(query).remove(edges);
    // Text that is not a plausible publisher.extension id gets the help row instead of an install
    // action.
    if (!Editors::installable(text))
        return {ExtensionItem{.id = QStringLiteral("editor.help"),
                              .title = QStringLiteral("Enter publisher.extension"),
                              .detail = QStringLiteral("For example: acme.formatter. Review the publisher before installing."),
                              .actions = {}}};
    return {ExtensionItem{
        .id = text,
        .title = text,
        .detail = {},
        .actions = {jobCommand(QStringLiteral("Install"),
                               QStringLiteral("Install ") + text + QStringLiteral(" on ") + editor.name
                                   + QStringLiteral("? Extensions can execute code in the editor."),
                               QStringLiteral("Install ") + editor.name + QStringLiteral(" extension"), executable,
                               {QStringLiteral("--install-extension"), text}, home, kJobTimeout)}}};
}

// Explains what menu commands need; a fix action is added only when Accessibility is known to be
// off and fixIt offers one.
ExtensionItem menuHelpRow(const Editor& editor, bool accessibilityOff, const Editors::Services& services)
{
    ExtensionItem row{.id = QStringLiteral("editor.menu-help"),
                      .title = QStringLiteral("Search ") + editor.name + QStringLiteral("'s menu commands"),
                      .detail = QStringLiteral("Open ") + editor.name
                                + QStringLiteral(" and grant Pelko Accessibility access to list and run its available "
                                                 "menu commands."),
                      .actions = {}};
    if (accessibilityOff && services.fixIt)
        if (std::optional<ExtensionCommand> fix = services.fixIt(row.detail))
            row.actions.push_back(std::move(*fix));
    return row;
}

// menus is captured by reference, so the reader must outlive every command built here.
ExtensionCommand pressCommand(const QString& name, MenuBarReader& menus, qint64 pid, MenuItemEntry entry)
{
    ExtensionCommand command;
    command.title = QStringLiteral("Run");
    command.run = [name, &menus, pid, entry = std::move(entry)](ExtensionWorkspace&, const CancellationToken&,
                                                                  ExtensionDone done) {
        // A press that fails means the menu changed since listing; %@ in the message becomes the
        // editor's name.
        if (!menus.press(pid, entry)) {
            done(Localization::string(QStringLiteral("This %@ command is no longer available. Refresh the command list."))
                     .replace(QStringLiteral("%@"), name));
            return;
        }
        done(std::nullopt);
    };
    return command;
}

// What the worker found of the running editor's menus.
struct MenuFind {
    // Set only when the switch reports Accessibility disabled; the help row then carries the fix
    // action.
    bool accessibilityOff = false;
    // None when there is no menu reader or no running editor was found.
    std::optional<qint64> pid;
    // Stays empty unless a pid was found and the listing was not cancelled first.
    std::vector<MenuItemEntry> entries;
};

void commandRows(ExtensionWorkspace& workspace, const Editor& editor, const QString& executable, const QString& query,
                 const Editors::Services& services, const CancellationToken& token, ExtensionRowsReply reply)
{
    // The new-window and update rows come first and are not filtered by the query.
    std::vector<ExtensionItem> rows;
    rows.push_back({.id = QStringLiteral("editor.new"),
                    .title = QStringLiteral("New ") + editor.name + QStringLiteral(" Window"),
                    .detail = {},
                    .actions = {toolCommand(QStringLiteral("Open"), services.tool, executable, {QStringLiteral("--new-window")})}});
    rows.push_back(
        {.id = QStringLiteral("editor.update"),
         .title = QStringLiteral("Update ") + editor.name + QStringLiteral(" Extensions"),
         .detail = {},
         .actions = {jobCommand(QStringLiteral("Update"),
                                QStringLiteral("Update installed ") + editor.name
                                    + QStringLiteral(" extensions? Updated extensions can execute code in the editor."),
                                QStringLiteral("Update ") + editor.name + QStringLiteral(" extensions"), executable,
                                {QStringLiteral("--update-extensions")}, services.tool.home, kJobTimeout)}});

    // Without the switch nothing says whether menus could be read: the help row says what the
    // commands need.
    if (!services.accessibility) {
        rows.push_back(menuHelpRow(editor, false, services));
        reply({.rows = std::move(rows), .failure = std::nullopt});
        return;
    }
    // The running apps and install folder are gathered on the calling thread and copied into the
    // worker.
    const std::vector<RunningApp> apps = services.running ? services.running->list() : std::vector<RunningApp>();
    const std::optional<QString> folder = Editors::installFolder(executable, services.tool.home);
    runAsync(
        &workspace, token,
        [editor, apps, folder, services](const CancellationToken& cancelled) {
            MenuFind found;
            // Asking the switch may wait for the session bus.
            if (!services.accessibility->isEnabled()) {
                found.accessibilityOff = true;
                return found;
            }
            // Without a menu reader the switch is all there is to tell.
            if (!services.menus)
                return found;
            found.pid = Editors::runningEditor(editor, apps, folder, services.processes);
            // A cancellation arriving after the pid is found skips the menu read.
            if (found.pid && !cancelled.isCancelled())
                found.entries = services.menus->read(*found.pid);
            return found;
        },
        [editor, query, services, rows = std::move(rows), reply = std::move(reply)](MenuFind found) mutable {
            // An editor that is not running, or shows no readable menus, gets the help row in
            // place of commands.
            if (!found.pid || found.entries.empty()) {
                rows.push_back(menuHelpRow(editor, found.accessibilityOff, services));
                reply({.rows = std::move(rows), .failure = std::nullopt});
                return;
            }
            for (MenuItemEntry& entry : found.entries) {
                // Parents ["File", "Open Recent"] with title "Reopen" give detail "File › Open
                // Recent" and label "File › Open Recent › Reopen", which is both the filtered text
                // and the row id.
                const QString path = entry.path.join(kMenuSeparator);
                const QString label = (entry.path + QStringList{entry.title}).join(kMenuSeparator);
                if (!query.isEmpty() && !label.contains(query, Qt::CaseInsensitive))
                    continue;
                const QString title = entry.title;
                rows.push_back({.id = label,
                                .title = title,
                                .detail = path,
                                .actions = {pressCommand(editor.name, *services.menus, *found.pid, std::move(entry))}});
            }
            reply({.rows = std::move(rows), .failure = std::nullopt});
        });
}

} // namespace

// Executables are listed native first, then snap and the system-wide and per-user Flatpak exports;
// the Flatpak build keeps its state under ~/.var/app.
Editor Editor::vscode(const QString& home, const QString& configHome)
{
    const QString flatpak = QStringLiteral("com.visualstudio.code");
    return {.name = QStringLiteral("VS Code"),
            .executables = {QStringLiteral("/usr/bin/code"), QStringLiteral("/usr/share/code/bin/code"),
                            QStringLiteral("/snap/bin/code"), QStringLiteral("/var/lib/flatpak/exports/bin/") + flatpak,
                            home + QStringLiteral("/.local/share/flatpak/exports/bin/") + flatpak},
            .statePath = configHome + QStringLiteral("/Code/User/globalStorage/state.vscdb"),
            .flatpakId = flatpak,
            .flatpakStatePath = home + QStringLiteral("/.var/app/") + flatpak
                                + QStringLiteral("/config/Code/User/globalStorage/state.vscdb"),
            .desktopIds = {QStringLiteral("code"), QStringLiteral("code-url-handler"), flatpak, QStringLiteral("code_code")}};
}

// Cursor has no Flatpak id, so stateDatabase always gives its statePath.
Editor Editor::cursor(const QString& home, const QString& configHome)
{
    return {.name = QStringLiteral("Cursor"),
            .executables = {QStringLiteral("/usr/bin/cursor"), home + QStringLiteral("/.local/bin/cursor")},
            .statePath = configHome + QStringLiteral("/Cursor/User/globalStorage/state.vscdb"),
            .desktopIds = {QStringLiteral("cursor"), QStringLiteral("cursor-url-handler")}};
}

namespace Editors {

// The Flatpak state path is chosen when the executable's file name is the Flatpak id, e.g.
// ".../exports/bin/com.visualstudio.code"; otherwise the native path.
QString stateDatabase(const Editor& editor, const QString& tool)
{
    if (!editor.flatpakId.isEmpty() && QFileInfo(tool).fileName() == editor.flatpakId)
        return editor.flatpakStatePath;
    return editor.statePath;
}

// Empty or blank output (no stored row) gives no projects, and unparsable JSON throws. A document
// without an entries array, or with any non-object entry, gives an empty list.
std::vector<QUrl> recentProjects(const QString& output)
{
    if (output.trimmed().isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw ConnectionFailure(error.errorString());
    // object() on a non-object document is an empty object, so reading entries before the isObject
    // check yields undefined rather than failing.
    const QJsonValue entries = document.object().value(QLatin1StringView("entries"));
    if (!document.isObject() || !entries.isArray())
        return {};
    const QJsonArray list = entries.toArray();
    for (const QJsonValue& entry : list)
        if (!entry.isObject())
            return {};

    std::vector<QUrl> projects;
    QSet<QString> seen;
    for (const QJsonValue& value : list) {
        const QJsonObject entry = value.toObject();
        QString text;
        // A folderUri wins; otherwise a workspace's configPath is used, and entries with neither
        // are skipped.
        if (const QJsonValue folder = entry.value(QLatin1StringView("folderUri")); folder.isString())
            text = folder.toString();
        else if (const QJsonValue workspace = entry.value(QLatin1StringView("workspace"));
                 workspace.isObject() && workspace.toObject().value(QLatin1StringView("configPath")).isString())
            text = workspace.toObject().value(QLatin1StringView("configPath")).toString();
        else
            continue;
        const QUrl url(text, QUrl::StrictMode);
        // Skips invalid URLs, non-file URLs and repeats of the same text; the first occurrence
        // keeps its place in the list order.
        if (!url.isValid() || !url.isLocalFile() || seen.contains(text))
            continue;
        seen.insert(text);
        projects.push_back(url);
    }
    return projects;
}

// A publisher and a name joined by a dot: "acme.formatter" matches, while "acme" (no dot) and
// "-acme.x" (leading dash) do not.
bool installable(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9][A-Za-z0-9-]*\\.[A-Za-z0-9][A-Za-z0-9._-]*")));
    return pattern.match(text).hasMatch();
}

// Resolves symlinks to the real executable and steps out of a bin folder:
// "/usr/share/code/bin/code" gives "/usr/share/code".
std::optional<QString> installFolder(const QString& tool, const QString& home)
{
    const QString resolved = QFileInfo(tool).canonicalFilePath();
    if (resolved.isEmpty())
        return std::nullopt;
    QDir folder = QFileInfo(resolved).dir();
    if (folder.dirName() == QLatin1StringView("bin"))
        folder.cdUp();
    const QString path = folder.absolutePath();
    const QStringList shared{QStringLiteral("/"),    QStringLiteral("/usr"), QStringLiteral("/usr/local"),
                             QStringLiteral("/opt"), QStringLiteral("/snap"), home, home + QStringLiteral("/.local")};
    // A shared root such as /usr would make the prefix match in runningEditor take any process
    // below it, so none is returned.
    if (shared.contains(path) || path == QDir(home).canonicalPath())
        return std::nullopt;
    return path;
}

// Finds the editor's pid, first among running apps by desktop id, else by the first process whose
// command lies under the install folder.
std::optional<qint64> runningEditor(const Editor& editor, const std::vector<RunningApp>& apps,
                                    const std::optional<QString>& folder,
                                    const std::function<std::vector<ProcessInfoRow>()>& processes)
{
    for (const RunningApp& app : apps)
        if (editor.desktopIds.contains(app.desktopId))
            return app.pid;
    if (!folder || !processes)
        return std::nullopt;
    // The trailing '/' keeps a folder such as "/opt/code" from matching commands under
    // "/opt/code-insiders".
    const QString prefix = *folder + u'/';
    for (const ProcessInfoRow& process : processes())
        if (process.command.startsWith(prefix))
            return process.id;
    return std::nullopt;
}

// Dispatches on the section name; any section other than the three named here, the installed list
// included, lists installed extensions.
void editor(ExtensionWorkspace& workspace, const Editor& editor, const Services& services, const CancellationToken& token,
            ExtensionRowsReply reply)
{
    const QString executable = LocalExtensions::executable(editor.executables);
    const QString& section = workspace.section();
    const QString& query = workspace.query();
    if (section == QLatin1StringView("Recent projects"))
        recentRows(editor, executable, query, services, token, std::move(reply));
    else if (section == QLatin1StringView("Commands"))
        commandRows(workspace, editor, executable, query, services, token, std::move(reply));
    else if (section == QLatin1StringView("Install extension"))
        reply({.rows = installRows(editor, executable, query, services.tool.home), .failure = std::nullopt});
    else
        installedRows(editor, executable, query, services, token, std::move(reply));
}

} // namespace Editors

} // namespace pelko::LocalExtensions
