#pragma once

#include "app/App/AppearanceSync.h"

namespace pelko {

// Gives the application the palette of an appearance: a light or a dark palette of its own, or
// for System the platform theme's palette back.
void setApplicationAppearance(Appearance appearance);

} // namespace pelko
