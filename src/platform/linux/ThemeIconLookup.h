#pragma once

#include "platform/IconLookup.h"

namespace pelko {

// Icons from the desktop's icon theme: an app's Icon= entry for .desktop files, the MIME type's
// icon for other files, and QIcon::fromTheme with the bundled picture as fallback for names.
class ThemeIconLookup final : public IconLookup {
public:
    std::function<FileIconSource()> fileIconReader(const QString& path) const override;
    QIcon fileIcon(const FileIconSource& source) override;
    QIcon themeIcon(const QString& name, const QString& fallbackResource) override;

    // What the icon of `path` is drawn from, read from the file system; safe on any thread.
    static FileIconSource sourceOf(const QString& path);
};

} // namespace pelko
