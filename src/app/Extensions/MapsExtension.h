#pragma once

#include "app/Extensions/LocalExtensions.h"

namespace pelko::LocalExtensions::Maps {

// The row of the maps extension: the typed place as a Google Maps search ("Search") or as
// directions to it from the user's current location ("Directions"), opened in the browser; a help
// row while nothing but spaces is typed. The text goes into the address as typed, spaces and all.
// Throws the web-address helper's ConnectionFailure.
std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, ProcessRunner& runner);

// The address the row opens for `query` in `section`.
QUrl address(const QString& section, const QString& query);

} // namespace pelko::LocalExtensions::Maps
