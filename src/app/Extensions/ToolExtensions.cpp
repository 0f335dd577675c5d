/*
 * Registers the local-tool extensions in the router: Homebrew, maps, keep-awake, and the VS Code
 * and Cursor editors each get a row builder that captures what it needs from the context. The
 * constructor moves the optional process list into a shared, mutex-guarded holder. Every editor
 * builder copies one sampling lambda over that holder, so listings share one list and never sample
 * at once. Builders capture the editors by value, the services by reference or pointer, and the
 * holder by shared pointer, which keeps the list alive as long as any builder holds it.
 */
#include "app/Extensions/ToolExtensions.h"

#include "app/Extensions/CoffeeExtension.h"
#include "app/Extensions/HomebrewExtension.h"
#include "app/Extensions/MapsExtension.h"
#include "platform/ProcessList.h"

#include <mutex>

namespace pelko {

// The process list samples its CPU figures between calls, so two listings never sample at once.
struct ToolExtensions::Processes {
    std::unique_ptr<ProcessList> list;
    std::mutex mutex;

    std::vector<ProcessInfoRow> sample()
    {
        const std::lock_guard lock(mutex);
        return list->sample();
    }
};

ToolExtensions::ToolExtensions(Context context)
    : m_context(std::move(context)),
      m_vscode(LocalExtensions::Editor::vscode(m_context.home, m_context.configHome)),
      m_cursor(LocalExtensions::Editor::cursor(m_context.home, m_context.configHome))
{
    // Without a process list, m_processes stays null and the editors' processes callback stays
    // empty.
    if (m_context.processes) {
        m_processes = std::make_shared<Processes>();
        m_processes->list = std::move(m_context.processes);
    }
}

ToolExtensions::~ToolExtensions() = default;

void ToolExtensions::registerIn(ExtensionRouter& router)
{
    // Homebrew gets the runner and home directory; it answers through `reply` itself and may use
    // the token.
    const LocalExtensions::ToolRun tool{.runner = m_context.runner, .home = m_context.home};
    router.registerBuilder(PelkoExtension::homebrew,
                           [tool](ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply) {
                               LocalExtensions::Homebrew::brew(workspace, tool, token, std::move(reply));
                           });
    router.registerBuilder(PelkoExtension::maps,
                           [runner = &m_context.runner](ExtensionWorkspace& workspace, const CancellationToken&,
                                                        ExtensionRowsReply reply) {
                               reply({.rows = LocalExtensions::Maps::rows(workspace, *runner), .failure = std::nullopt});
                           });
    router.registerBuilder(PelkoExtension::coffee,
                           [keepAwake = m_context.keepAwake, clock = &m_context.clock](
                               ExtensionWorkspace&, const CancellationToken&, ExtensionRowsReply reply) {
                               reply({.rows = LocalExtensions::Coffee::rows(keepAwake, *clock), .failure = std::nullopt});
                           });

    LocalExtensions::Editors::Services services{.tool = tool,
                                                .running = m_context.running,
                                                .processes = {},
                                                .menus = m_context.menus,
                                                .accessibility = m_context.accessibility,
                                                .fixIt = m_context.fixIt};
    // The lambda holds its own shared pointer, so sampling still works if this object is destroyed
    // first.
    if (m_processes)
        services.processes = [processes = m_processes] { return processes->sample(); };
    // Both editors use one builder shape; each builder copies its Editor and the services when
    // registered, so later changes to m_vscode or m_cursor do not reach it.
    for (const auto& [extension, editor] : {std::pair{PelkoExtension::vscode, m_vscode}, std::pair{PelkoExtension::cursor, m_cursor}})
        router.registerBuilder(extension, [editor, services](ExtensionWorkspace& workspace, const CancellationToken& token,
                                                             ExtensionRowsReply reply) {
            LocalExtensions::Editors::editor(workspace, editor, services, token, std::move(reply));
        });
}

} // namespace pelko
