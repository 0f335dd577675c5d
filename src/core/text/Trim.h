#pragma once

#include <QString>

namespace pelko {

// The text without the spaces and tabs at either end; other white space (line breaks, no-break
// spaces) stays, since typed queries only ever carry those two.
QString trimSpacesAndTabs(const QString& text);

} // namespace pelko
