#pragma once

#include "app/Extensions/LocalExtensions.h"
#include "core/process/ProcessGroups.h"
#include "platform/RunningApps.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class AccessibilitySwitch;
class MenuBarReader;

namespace LocalExtensions {

// One supported code editor: its name in row texts, confirmations and job titles, where its
// command-line tool may be, where it keeps its recent projects, and how its running app is known.
struct Editor {
    QString name;
    // Candidate paths of the command-line tool, tried in order.
    QStringList executables;
    // The state database of the natively installed editor.
    QString statePath;
    // The tool of the Flatpak install, by file name, and the state database that install keeps
    // in its sandbox; empty for an editor without one.
    QString flatpakId{};
    QString flatpakStatePath{};
    // The desktop ids its running app may have.
    QStringList desktopIds{};

    // `home` is the user's home folder, `configHome` the XDG configuration folder.
    static Editor vscode(const QString& home, const QString& configHome);
    static Editor cursor(const QString& home, const QString& configHome);
};

namespace Editors {

// What the editor rows use besides the tool runner. Every member may be absent: without the
// menu reader, the accessibility switch or the running apps no menu command is listed, and
// the "Commands" section says how to get them.
struct Services {
    ToolRun tool;
    // The running apps with windows; read on the main thread.
    RunningApps* running = nullptr;
    // Every process with its command line; called on a worker thread.
    std::function<std::vector<ProcessInfoRow>()> processes{};
    MenuBarReader* menus = nullptr;
    const AccessibilitySwitch* accessibility = nullptr;
    // The desktop's remedy for a message, as a row action (turning the accessibility switch on).
    std::function<std::optional<ExtensionCommand>(const QString& message)> fixIt{};
};

// The state database that the tool at `tool` (a path among the editor's candidates) writes.
QString stateDatabase(const Editor& editor, const QString& tool);

// The folders and workspace files of a recent-projects record, the database tool's output: the
// "folderUri" of each entry, else its "workspace" → "configPath", kept only when it is a file
// URL and not seen before, in the record's order. Empty for blank output or a record of another
// shape; throws ConnectionFailure with the JSON parser's error for output that is not JSON.
std::vector<QUrl> recentProjects(const QString& output);

// Whether `text` (already trimmed) names an extension that can be installed:
// publisher.name, the publisher of ASCII letters, digits and hyphens.
bool installable(const QString& text);

// The folder the editor is installed in, from its tool's path with links resolved: the folder of
// the tool, or the folder above it when that is a "bin" folder; none when that folder is one that
// many programs share (/usr, /usr/local, /opt, the home folder and its .local), so that it says
// nothing about which program a process is.
std::optional<QString> installFolder(const QString& tool, const QString& home);

// The process of the running editor: the first running app with one of the editor's desktop
// ids, else the first process whose program lies in `folder`.
std::optional<qint64> runningEditor(const Editor& editor, const std::vector<RunningApp>& apps,
                                    const std::optional<QString>& folder,
                                    const std::function<std::vector<ProcessInfoRow>()>& processes);

// The rows of the workspace's section and query: "Recent projects", "Installed extensions",
// "Install extension" or "Commands". Throws the missing-tool ConnectionFailure when none of the
// editor's candidates is an executable file, whatever the section.
void editor(ExtensionWorkspace& workspace, const Editor& editor, const Services& services,
            const CancellationToken& token, ExtensionRowsReply reply);

} // namespace Editors

} // namespace LocalExtensions

} // namespace pelko
