/*
 * Builds the single row of each site-search and web-page extension from the workspace's extension,
 * section and query, and registers these builders and Jira's in the router. Actions open their
 * address through LocalExtensions::open on the runner. Registration walks every extension and
 * tests site search before web page, so an extension both cover is served by SiteSearches. Every
 * builder here replies at once with no failure and never reads the cancellation token.
 */
#include "app/Extensions/WebExtensions.h"

#include "app/Extensions/JiraExtension.h"
#include "app/Extensions/LocalExtensions.h"
#include "core/websearch/SiteSearch.h"
#include "core/websearch/WebPageExtensions.h"

namespace pelko {

namespace SiteSearches {

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, ProcessRunner& runner)
{
    const std::vector<SiteSearch> entries = searches(workspace.extension());
    if (entries.empty())
        return {};
    // Falls back to the first entry when no entry's section equals the workspace's section, for
    // example an empty or unknown section.
    const SiteSearch* entry = &entries.front();
    for (const SiteSearch& candidate : entries) {
        if (candidate.section == workspace.section()) {
            entry = &candidate;
            break;
        }
    }
    // Only the trimmed query counts, so a query of spaces gives the help row of a search that
    // needs a query.
    const QString q = workspace.query().trimmed();
    // Row ids join the extension's raw value and the section with a dot; the two query rows add
    // ".help" or ".search", so the three kinds of row get distinct ids.
    const QString base = PelkoExtensions::rawValue(workspace.extension()) + u'.' + entry->section;
    const QString searchTitle = QStringLiteral("Search ") + entry->section;

    if (entry->needsQuery && q.isEmpty())
        return {ExtensionItem{.id = base + QStringLiteral(".help"),
                              .title = searchTitle,
                              .detail = entry->detail + QStringLiteral(" Type what to look for; Return opens it in your browser."),
                              .actions = {}}};
    if (entry->needsQuery)
        return {ExtensionItem{.id = base + QStringLiteral(".search"),
                              .title = searchTitle + QStringLiteral(" for “") + q + QStringLiteral("”"),
                              .detail = entry->detail + QStringLiteral(" Opens in your browser, in your own session."),
                              .actions = {LocalExtensions::open(runner, searchTitle, entry->url(q))}}};
    // A page. The apps some pages prefer on the other desktop do not exist on Linux, so every
    // page opens in the browser.
    return {ExtensionItem{.id = base,
                          .title = entry->section,
                          .detail = entry->detail + QStringLiteral(" Opens in your browser."),
                          .actions = {LocalExtensions::open(runner, QStringLiteral("Open in Browser"), entry->url(QString()))}}};
}

} // namespace SiteSearches

namespace WebPageExtensions {

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, ProcessRunner& runner)
{
    const std::optional<Service> service = WebPageExtensions::service(workspace.extension());
    if (!service)
        return {};
    const auto item = [&runner](const Row& row, QString title, const QUrl& url) {
        return ExtensionItem{.id = row.id,
                             .title = std::move(title),
                             .detail = row.detail,
                             .actions = {LocalExtensions::open(runner, row.action, url)}};
    };
    const QString q = workspace.query().trimmed();
    // The direct section wins over a query: whatever was typed, the direct row opens the address
    // built with an empty query.
    if (workspace.section() == service->directSection)
        return {item(service->direct, service->direct.title, searchURL(workspace.extension(), QString()))};
    // For the query "cats" the title is the search row's title followed by “cats” in curly quotes.
    if (!q.isEmpty())
        return {item(service->search, service->search.title + QStringLiteral("“") + q + QStringLiteral("”"),
                     searchURL(workspace.extension(), q))};
    // With neither a direct section nor a query, only the help row is shown, and it has no
    // actions.
    return {ExtensionItem{.id = service->help.id, .title = service->help.title, .detail = service->help.detail, .actions = {}}};
}

} // namespace WebPageExtensions

void registerWebExtensions(ExtensionRouter& router, ProcessRunner& runner, Preferences& prefs)
{
    using Reply = ExtensionRowsReply;
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        if (SiteSearches::covers(extension))
            router.registerBuilder(extension, [&runner](ExtensionWorkspace& workspace, const CancellationToken&, Reply reply) {
                reply({.rows = SiteSearches::rows(workspace, runner), .failure = std::nullopt});
            });
        else if (WebPageExtensions::service(extension))
            router.registerBuilder(extension, [&runner](ExtensionWorkspace& workspace, const CancellationToken&, Reply reply) {
                reply({.rows = WebPageExtensions::rows(workspace, runner), .failure = std::nullopt});
            });
    }
    // Jira also reads the preferences, captured by reference with the same lifetime need as the
    // runner.
    router.registerBuilder(PelkoExtension::jira, [&runner, &prefs](ExtensionWorkspace& workspace, const CancellationToken&,
                                                                   Reply reply) {
        reply({.rows = JiraExtension::rows(workspace, prefs, runner), .failure = std::nullopt});
    });
}

} // namespace pelko
