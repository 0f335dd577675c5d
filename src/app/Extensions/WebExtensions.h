#pragma once

#include "app/Extensions/ExtensionWorkspace.h"

#include <vector>

namespace pelko {

class ExtensionRouter;
class Preferences;
class ProcessRunner;

// The rows of the extensions that only open outside web pages. Each reads the workspace's
// extension, section and query, changes nothing in it, and throws ConnectionFailure when no
// address results. The rows' actions open their address through LocalExtensions::open on
// `runner`, which must outlive them.
namespace SiteSearches {
// The one row of a site-search extension for its section (the first entry for an unknown one)
// and query: the help row of a search without a query, the search row, or a page's row. None
// for the other extensions.
std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, ProcessRunner& runner);
} // namespace SiteSearches

namespace WebPageExtensions {
// The one row of the GIF, font, package or photo search: the direct row in the direct section,
// else the search row for a query, else the help row.
std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, ProcessRunner& runner);
} // namespace WebPageExtensions

// Registers the row builders of the site searches, the web-page extensions and Jira.
void registerWebExtensions(ExtensionRouter& router, ProcessRunner& runner, Preferences& prefs);

} // namespace pelko
