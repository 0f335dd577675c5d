#include "core/i18n/Localization.h"

namespace pelko::Localization {

QString string(const QString& english)
{
    return english;
}

} // namespace pelko::Localization
