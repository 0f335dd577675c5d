#pragma once

namespace pelko {

// Makes assistive technologies see the result list as a list of rows, each one element named
// by its row's texts, selected like the palette's selection, whose default action runs the row
// as a click does and whose action "Actions" selects it and opens its actions panel. Installed
// once for the whole app; every ResultList calls it.
void installResultListAccessibility();

} // namespace pelko
