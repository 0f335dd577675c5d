#pragma once

#include "platform/IconLookup.h"

namespace pelko {

// Icons from the desktop's icon theme: an app's Icon= entry for .desktop files, the MIME type's
// icon for other files, and QIcon::fromTheme with the bundled picture as fallback for names.
class ThemeIconLookup final : public IconLookup {
public:
    QIcon fileIcon(const QString& path) override;
    QIcon themeIcon(const QString& name, const QString& fallbackResource) override;
};

} // namespace pelko
