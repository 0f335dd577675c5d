/*
 * Builds the process requests that open a project folder in a chosen editor or start a terminal
 * application in a folder. An editor is either an executable file, run with the folder as its
 * argument, or a .desktop file, which desktopApp() parses into the entry and details that
 * AppLauncher::requests() turns into launches. A non-empty token is passed on as the startup id.
 */
#include "app/Files/ProjectLaunch.h"

#include "app/Apps/AppLauncher.h"
#include "core/desktop/DesktopEntry.h"
#include "core/desktop/DesktopExec.h"

#include <QFileInfo>
#include <QUrl>

namespace pelko::ProjectLaunch {

namespace {

struct DesktopApp {
    AppEntry entry;
    AppDetails details;
};

std::optional<DesktopApp> desktopApp(const QString& path)
{
    const DesktopParse<DesktopEntry> parsed = loadDesktopEntry(path, DesktopLocale::fromEnvironment());
    // Only an Application entry with an Exec line is usable; anything else, including a parse
    // failure, gives none.
    if (!parsed || parsed.value->type != DesktopEntryType::Application || parsed.value->exec.isEmpty())
        return std::nullopt;
    const DesktopEntry& e = *parsed.value;
    DesktopApp app;
    app.entry.name = e.name;
    app.entry.path = path;
    // The desktop id is the file name without ".desktop", for example "org.x.Editor" from
    // "org.x.Editor.desktop".
    app.entry.desktopId = QFileInfo(path).completeBaseName();
    app.details.exec = e.exec;
    app.details.icon = e.icon;
    app.details.startupWMClass = e.startupWMClass;
    app.details.workingDirectory = e.workingDirectory;
    app.details.terminal = e.terminal;
    return app;
}

bool isProgram(const QFileInfo& info)
{
    // A regular file with the execute bit; folders and plain files are rejected.
    return info.isFile() && info.isExecutable();
}

// An empty token is no launch the desktop was told of.
std::optional<QString> startupId(const QString& token)
{
    return token.isEmpty() ? std::nullopt : std::optional<QString>(token);
}

} // namespace

std::optional<std::vector<DetachedRequest>> editorRequests(const QString& editorPath, const QString& folder,
                                                           const QString& token)
{
    const QString target = QFileInfo(folder).absoluteFilePath();
    const QFileInfo editor(editorPath);
    // A missing or empty editor path gives none rather than a request that would fail to start.
    if (editorPath.isEmpty() || !editor.exists())
        return std::nullopt;
    // Any path not ending in ".desktop" must itself be runnable; the folder is its only argument
    // and its working directory.
    if (!editorPath.endsWith(QLatin1String(".desktop"))) {
        if (!isProgram(editor))
            return std::nullopt;
        return std::vector<DetachedRequest>{DetachedRequest{.program = editor.absoluteFilePath(),
                                                            .arguments = {target},
                                                            .environment = {},
                                                            .directory = target}};
    }
    const std::optional<DesktopApp> app = desktopApp(editor.absoluteFilePath());
    if (!app)
        return std::nullopt;
    // The Exec line is parsed here only to learn whether it takes files or URLs; an unparsable one
    // gives none.
    const DesktopParse<DesktopExec> exec = DesktopExec::parse(app->details.exec);
    if (!exec)
        return std::nullopt;
    auto requests = AppLauncher::requests(app->entry, app->details, {QUrl::fromLocalFile(target)}, startupId(token));
    if (!requests)
        return std::nullopt;
    for (DetachedRequest& request : *requests) {
        // When Exec has no place for targets, the folder would be dropped, so it is appended to
        // every request.
        if (!exec.value->takesTargets())
            request.arguments << target;
        // An entry's own working directory wins; otherwise the editor starts inside the project
        // folder.
        if (!request.directory)
            request.directory = target;
    }
    return requests;
}

std::optional<DetachedRequest> desktopTerminalRequest(const QString& desktopPath, const QString& folder,
                                                      const QString& token)
{
    const std::optional<DesktopApp> app = desktopApp(QFileInfo(desktopPath).absoluteFilePath());
    if (!app)
        return std::nullopt;
    DesktopApp plain = *app;
    // Terminal mode and the entry's directory are cleared, so the terminal program itself is
    // launched, directly, in the folder set below.
    plain.details.terminal = false;
    plain.details.workingDirectory.clear();
    auto requests = AppLauncher::requests(plain.entry, plain.details, {}, startupId(token));
    if (!requests || requests->empty())
        return std::nullopt;
    // Only the first request is used, and no targets are given to the terminal.
    DetachedRequest request = requests->front();
    request.directory = QFileInfo(folder).absoluteFilePath();
    return request;
}

} // namespace pelko::ProjectLaunch
