/*
 * Works out the folder that screenshots are saved to. resolve first takes the desktop's own
 * setting: for GNOME and Unity this is the gsettings output handed in, and for XFCE and KDE it is
 * a key file under the config folder. It turns that setting into an absolute path with folderOf
 * and keeps it only if the folder exists; otherwise it falls back to the Pictures folder.
 */
#include "app/Quick/ScreenshotFolder.h"

#include "core/util/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace pelko::ScreenshotFolder {

namespace {

// The desktop value is a colon list such as "ubuntu:GNOME"; any entry matching the name, ignoring
// case, counts.
bool isDesktop(const QString& current, const char* name)
{
    for (const QString& part : current.split(u':', Qt::SkipEmptyParts))
        if (part.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The value of `key=` in a key file (any group); none when the file or the key is missing.
std::optional<QString> keyFileValue(const QString& path, const QStringList& keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" or with nothing before it, such as comments and group headers, are
        // skipped; the first line carrying any listed key wins.
        if (equals <= 0)
            continue;
        if (keys.contains(line.left(equals).trimmed()))
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// The folder the desktop's own screenshot tool is set to, as written there.
std::optional<QString> desktopSetting(const Desktop& desktop)
{
    // GNOME and Unity are tested first, so a list naming both GNOME and KDE uses the gsettings
    // value.
    if (usesGnomeSetting(desktop.currentDesktop))
        return desktop.gnomeSetting;
    if (isDesktop(desktop.currentDesktop, "XFCE"))
        return keyFileValue(desktop.configHome + QStringLiteral("/xfce4/xfce4-screenshooter"),
                            {QStringLiteral("screenshot_dir")});
    if (isDesktop(desktop.currentDesktop, "KDE"))
        return keyFileValue(desktop.configHome + QStringLiteral("/spectaclerc"),
                            {QStringLiteral("imageSaveLocation"), QStringLiteral("defaultSaveLocation")});
    return std::nullopt;
}

} // namespace

bool usesGnomeSetting(const QString& currentDesktop)
{
    return isDesktop(currentDesktop, "GNOME") || isDesktop(currentDesktop, "Unity");
}

QStringList gnomeSettingArguments()
{
    return {QStringLiteral("get"), QStringLiteral("org.gnome.gnome-screenshot"), QStringLiteral("auto-save-directory")};
}

std::optional<QString> folderOf(const QString& value, const QString& home)
{
    QString text = value.trimmed();
    // gsettings prints strings quoted: 'file:///home/me/Shots'.
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
        text = text.mid(1, text.size() - 2);
    if (text.isEmpty())
        return std::nullopt;
    if (text.startsWith(QLatin1String("file:"))) {
        const QUrl url(text);
        if (!url.isLocalFile())
            return std::nullopt;
        text = url.toLocalFile();
    } else if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/"))) {
        // With home "/home/me", "~/Shots" becomes "/home/me/Shots", and "~" alone becomes the home
        // folder.
        text = home + text.mid(1);
    }
    // Relative paths are refused, as is a "file:" URI that names no local file.
    if (!text.startsWith(u'/'))
        return std::nullopt;
    return QDir::cleanPath(text);
}

QString resolve(const Desktop& desktop)
{
    if (const std::optional<QString> setting = desktopSetting(desktop))
        if (const std::optional<QString> folder = folderOf(*setting, homeFolder()); folder && QFileInfo(*folder).isDir())
            return *folder;
    const QString screenshots = QDir(desktop.pictures).filePath(QStringLiteral("Screenshots"));
    // Pictures/Screenshots is used when it exists, or when the Pictures folder is unknown;
    // otherwise the Pictures folder itself is used.
    return QFileInfo(screenshots).isDir() || desktop.pictures.isEmpty() ? screenshots : desktop.pictures;
}

} // namespace pelko::ScreenshotFolder
