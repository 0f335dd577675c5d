/*
 * Builds one shared navigation object and one app context, then adapts each desktop-app
 * extension's rows function and the browsers extension into router builders. The constructor wires
 * DesktopCommandNavigation to the launcher, window, focus, key, clipboard, scheduler and panel
 * services. m_apps sends installed checks to installedApp and navigation requests to that one
 * navigation. Every builder reads the workspace's section and query and replies before it returns.
 * The lambdas capture this and pointers to members, so the object must stay where it was built,
 * which the deleted copy operations help keep.
 */
#include "app/Extensions/AppExtensionRows.h"

#include "app/Apps/AppIndex.h"
#include "app/Apps/AppServices.h"
#include "app/Extensions/BrowsersExtension.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Model/PaletteModel.h"
#include "core/desktop/DesktopFileLocations.h"

#include <QFileInfo>

namespace pelko {

namespace {

using RowsOf = std::vector<ExtensionItem> (*)(const QString& section, const QString& query, const DesktopAppContext& context);

// Adapts a plain rows function to the builder shape. The context is captured by reference, so it
// must outlive every registered builder. The cancellation token is unused because the reply comes
// at once.
ExtensionRouter::Builder builderOf(RowsOf rows, const DesktopAppContext& apps)
{
    return [rows, &apps](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionRowsReply reply) {
        reply(ExtensionListing{.rows = rows(workspace.section(), workspace.query(), apps), .failure = std::nullopt});
    };
}

} // namespace

AppExtensionRows::AppExtensionRows(Context context) : m_context(context)
{
    // context is a by-value parameter that ends when the constructor returns, so the lambdas
    // capture pointers to the services it refers to instead of context itself.
    AppServices* apps = &context.apps;
    PanelHost* panel = &context.panel;
    PaletteModel* model = &context.model;
    m_navigation = std::make_unique<DesktopCommandNavigation>(DesktopCommandNavigation::Services{
        .installed = [this](const QStringList& ids) { return installedApp(ids); },
        .launch = [apps](const ScannedApp& app) { return apps->openWith(app.entry.path, QList<QUrl>{}); },
        .running = apps->runningApps(),
        .windows = context.windows,
        .focus = context.focus,
        .keys = context.keys,
        .clipboard = context.clipboard,
        .scheduler = context.scheduler,
        .report = [panel, model](const QString& message) {
            // A report shows the palette at its root with an empty query, then puts the message in
            // the status line together with what panel->fix returns for it.
            panel->show(PaletteMode::root, QString());
            model->setStatus(message, panel->fix(message));
        },
        .hidePalette = [panel] { panel->hide(); }});
    // Built after m_navigation so that navigate can hold its raw pointer. Both callbacks reach
    // back into this object.
    m_apps = DesktopAppContext{
        .installed = [this](const QStringList& ids) { return installedApp(ids).has_value(); },
        .navigate = [navigation = m_navigation.get()](const NavigationRequest& request) { navigation->open(request); }};
}

AppExtensionRows::~AppExtensionRows() = default;

std::optional<ScannedApp> AppExtensionRows::installedApp(const QStringList& desktopIds) const
{
    const AppIndex& index = m_context.apps.index();
    for (const QString& id : desktopIds) {
        // Index keys put an "app:" prefix before the desktop id. An entry counts only when its
        // details are indexed too; otherwise the next id is tried.
        if (const AppEntry* entry = index.app(QStringLiteral("app:") + id)) {
            if (const AppDetails* details = index.details(entry->path))
                return ScannedApp{.entry = *entry, .details = *details};
        }
    }
    // This is the fallback for files the index lacks. Ids are tried in order, and for each id the
    // folders in the order applicationDirectories gives.
    const QStringList folders = applicationDirectories();
    for (const QString& id : desktopIds) {
        for (const QString& folder : folders) {
            const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".desktop");
            if (!QFileInfo(path).isFile())
                continue;
            // The first folder that has the id decides, as the desktop's own lookup does.
            if (std::optional<ScannedApp> app = index.entryForFile(path))
                return app;
            // A file that the index cannot read hides same-named files in later folders, and the
            // search moves on to the next id.
            break;
        }
    }
    return std::nullopt;
}

void AppExtensionRows::registerWith(ExtensionRouter& router)
{
    // Each builder gets m_apps by reference, so all five share the one navigation.
    router.registerBuilder(PelkoExtension::linear, builderOf(&LinearExtension::rows, m_apps));
    router.registerBuilder(PelkoExtension::notion, builderOf(&NotionExtension::rows, m_apps));
    router.registerBuilder(PelkoExtension::slack, builderOf(&SlackExtension::rows, m_apps));
    router.registerBuilder(PelkoExtension::zed, builderOf(&ZedEditorExtension::rows, m_apps));
    router.registerBuilder(PelkoExtension::zen, builderOf(&ZenBrowserExtension::rows, m_apps));
    AppServices* apps = &m_context.apps;
    // The browser list is read again on every listing. Opening passes the page as the only URL, or
    // no URL to just start the browser.
    const BrowsersExtension::Context browsers{
        .browsers = [] { return BrowsersExtension::installedBrowsers(); },
        .open = [apps](const BrowsersExtension::Browser& browser, const std::optional<QUrl>& page) {
            return apps->openWith(browser.path, page ? QList<QUrl>{*page} : QList<QUrl>{});
        }};
    router.registerBuilder(PelkoExtension::browsers,
                           [browsers](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionRowsReply reply) {
                               reply(ExtensionListing{
                                   .rows = BrowsersExtension::rows(workspace.section(), workspace.query(), browsers),
                                   .failure = std::nullopt});
                           });
}

} // namespace pelko
