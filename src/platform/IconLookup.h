#pragma once

#include <QIcon>
#include <QString>

namespace pelko {

// Where row icons come from: the icon theme for named icons, and the icon of a file or app at a
// path. Lookups may touch the file system; callers cache them (IconCache).
class IconLookup {
public:
    virtual ~IconLookup() = default;

    // The icon of the file, folder or app (.desktop file) at `path`; a generic file icon for a
    // path that does not exist. Never null.
    virtual QIcon fileIcon(const QString& path) = 0;
    // The theme's icon of that freedesktop name, else the bundled picture at `fallbackResource`
    // (a ":/icons/..." resource path).
    virtual QIcon themeIcon(const QString& name, const QString& fallbackResource) = 0;
};

} // namespace pelko
