/*
 * Builds the maps extension's one row: a help row while the query is blank, otherwise a row whose
 * single action opens a Google Maps address made by address(). address() picks the directions or
 * search form of that address from the section name.
 */
#include "app/Extensions/MapsExtension.h"

#include "core/websearch/WebHosts.h"

namespace pelko::LocalExtensions::Maps {

QUrl address(const QString& section, const QString& query)
{
    // Only the exact, case-sensitive section "Directions" gives directions; any other section
    // gives a search.
    const bool directions = section == QLatin1StringView("Directions");
    const QString base = QStringLiteral("https://") + WebHosts::kGoogle + QStringLiteral("/maps/")
                         + (directions ? QStringLiteral("dir/") : QStringLiteral("search/"));
    const QString key = directions ? QStringLiteral("destination") : QStringLiteral("query");
    // Example: section "Search" and query "cafe" give the WebHosts::kGoogle host with path
    // /maps/search/ and parameters api=1 and query=cafe. The encoding is left to webURL.
    return webURL(base, {{QStringLiteral("api"), QStringLiteral("1")}, {key, query}});
}

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, ProcessRunner& runner)
{
    const QString& query = workspace.query();
    // trimmed() makes a query of only spaces count as empty, but a non-empty query goes into the
    // row and the address untrimmed.
    if (query.trimmed().isEmpty())
        return {ExtensionItem{.id = QStringLiteral("maps.help"),
                              .title = QStringLiteral("Search for a place"),
                              .detail = QStringLiteral("Enter an address, business or landmark. Directions uses your "
                                                       "current location as the starting point in Google Maps."),
                              .actions = {}}};
    return {ExtensionItem{.id = QStringLiteral("maps.open"),
                          .title = query,
                          .detail = workspace.section(),
                          .actions = {open(runner, QStringLiteral("Open Google Maps"), address(workspace.section(), query))}}};
}

} // namespace pelko::LocalExtensions::Maps
