#pragma once

#include <QString>

namespace pelko::Localization {

// The translation of a user-visible text in the current interface language, keyed by its
// English text. Unknown texts come back as given.
QString string(const QString& english);

} // namespace pelko::Localization
