#pragma once

#include <QString>

namespace pelko::SymbolIcons {

// Rows name their icons by symbol ("doc.on.clipboard", "terminal", "gearshape"). This is the one
// table that maps those names onto the freedesktop icon-theme names, each with a bundled picture
// (data/icons/symbol-*.svg) for themes that lack the name.
struct Mapping {
    QString themeName;
    QString fallbackResource; // ":/icons/symbol-<name>.svg"
};

// The mapping of a symbol; an unknown symbol gets a generic icon.
Mapping lookup(const QString& symbol);
// Whether the table names the symbol (tests check that every built-in row's symbol is mapped).
bool isKnown(const QString& symbol);

} // namespace pelko::SymbolIcons
