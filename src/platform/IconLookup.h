#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelko {

// What the icon of a file is drawn from, as read from the file system: a picture file, else the
// first of the icon theme's names it has, else a bundled picture.
struct FileIconSource {
    QString picture;          // an absolute image path (an app's Icon= may name one); empty: none
    QStringList themeNames;   // freedesktop icon names, best first
    QString fallbackResource; // a ":/icons/..." resource path
    bool operator==(const FileIconSource&) const = default;
};

// Where row icons come from: the icon theme for named icons, and the icon of a file or app at a
// path. Callers cache them (IconCache), which also keeps the file system off the main thread.
class IconLookup {
public:
    virtual ~IconLookup() = default;

    // Reads what the icon of the file, folder or app (.desktop file) at `path` is drawn from; a
    // generic file icon's for a path that does not exist. Reading touches the file system (a stale
    // network mount can take long), so it runs in the background: the function returned holds no
    // reference to the lookup and is safe on any thread.
    virtual std::function<FileIconSource()> fileIconReader(const QString& path) const = 0;
    // The icon drawn from a source; main thread. Never null.
    virtual QIcon fileIcon(const FileIconSource& source) = 0;
    // The theme's icon of that freedesktop name, else the bundled picture at `fallbackResource`
    // (a ":/icons/..." resource path).
    virtual QIcon themeIcon(const QString& name, const QString& fallbackResource) = 0;
};

} // namespace pelko
