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

QIcon ThemeIconLookup::fileIcon(const QString& path)
{
    const QFileInfo info(path);
    if (path.endsWith(QLatin1String(".desktop")) && info.isFile()) {
        const QString icon = desktopEntryIcon(path);
        if (icon.startsWith(QLatin1Char('/')) && QFileInfo::exists(icon))
            return QIcon(icon);
        if (!icon.isEmpty() && QIcon::hasThemeIcon(icon))
            return QIcon::fromTheme(icon);
        return themeIcon(QStringLiteral("application-x-executable"), QStringLiteral(":/icons/symbol-app.svg"));
    }
    if (info.isDir())
        return themeIcon(QStringLiteral("folder"), QStringLiteral(":/icons/symbol-folder.svg"));
    static const QMimeDatabase mimes;
    const QMimeType type = info.exists() ? mimes.mimeTypeForFile(info) : mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (QIcon::hasThemeIcon(type.iconName()))
        return QIcon::fromTheme(type.iconName());
    return themeIcon(type.genericIconName(), QStringLiteral(":/icons/symbol-document.svg"));
}

QIcon ThemeIconLookup::themeIcon(const QString& name, const QString& fallbackResource)
{
    return QIcon::fromTheme(name, QIcon(fallbackResource));
}

} // namespace pelko
