/*
 * Works out what a file's icon is drawn from and turns that into a QIcon. sourceOf reads only the
 * file system: .desktop files give their Icon= value, folders a folder icon, and other files their
 * MIME type's icons, each with a bundled fallback resource. fileIconReader wraps sourceOf in a
 * closure holding its own copy of the path. fileIcon then tries the picture first, the theme names
 * in order next, and the fallback last.
 */
#include "platform/linux/ThemeIconLookup.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace pelko {
namespace {

// The Icon= value of a desktop entry's [Desktop Entry] group, read without a full parser: the
// app index owns parsing; a row only needs the picture.
QString desktopEntryIcon(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    // At most 400 lines of at most 4096 bytes are read; the first Icon= inside [Desktop Entry]
    // wins, and keys in other groups are ignored.
    for (int lines = 0; lines < 400 && !file.atEnd(); ++lines) {
        const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Icon=")))
            return line.mid(5).trimmed();
    }
    return {};
}

} // namespace

FileIconSource ThemeIconLookup::sourceOf(const QString& path)
{
    const QFileInfo info(path);
    if (path.endsWith(QLatin1String(".desktop")) && info.isFile()) {
        FileIconSource source{.picture = {}, .themeNames = {}, .fallbackResource = QStringLiteral(":/icons/symbol-app.svg")};
        const QString icon = desktopEntryIcon(path);
        // An absolute Icon= path is used only when that file exists; a missing one adds no theme
        // name, leaving the generic executable icon.
        if (icon.startsWith(QLatin1Char('/')) && QFileInfo::exists(icon))
            source.picture = icon;
        else if (!icon.isEmpty() && !icon.startsWith(QLatin1Char('/')))
            source.themeNames << icon;
        source.themeNames << QStringLiteral("application-x-executable");
        return source;
    }
    if (info.isDir())
        return {.picture = {}, .themeNames = {QStringLiteral("folder")}, .fallbackResource = QStringLiteral(":/icons/symbol-folder.svg")};
    const QMimeDatabase mimes;
    // A path that does not exist is typed by its extension alone, since there is no content to
    // inspect.
    const QMimeType type = info.exists() ? mimes.mimeTypeForFile(info) : mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return {.picture = {}, .themeNames = {type.iconName(), type.genericIconName()},
            .fallbackResource = QStringLiteral(":/icons/symbol-document.svg")};
}

std::function<FileIconSource()> ThemeIconLookup::fileIconReader(const QString& path) const
{
    return [path] { return sourceOf(path); };
}

QIcon ThemeIconLookup::fileIcon(const FileIconSource& source)
{
    if (!source.picture.isEmpty())
        return QIcon(source.picture);
    // Empty names, such as a MIME type with no generic icon name, are skipped.
    for (const QString& name : source.themeNames)
        if (!name.isEmpty() && QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return QIcon(source.fallbackResource);
}

QIcon ThemeIconLookup::themeIcon(const QString& name, const QString& fallbackResource)
{
    return QIcon::fromTheme(name, QIcon(fallbackResource));
}

} // namespace pelko
