/*
 * Finds the folders that hold desktop files and maps each desktop-file id below them to the one
 * file that provides it. applicationDirectories() gives the folders by precedence, and
 * findDesktopFiles() walks them in that order, keeping the first path seen for each id.
 */
#include "core/desktop/DesktopFileLocations.h"

#include "core/util/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <map>

namespace pelko {

QStringList applicationDirectories()
{
    QStringList dirs{xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/applications")};
    QString dataDirs = QFile::decodeName(qgetenv("XDG_DATA_DIRS"));
    // An unset or empty XDG_DATA_DIRS falls back to these two folders.
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share/:/usr/share/");
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs << QDir::cleanPath(dir) + QStringLiteral("/applications");
    }
    // Keeps the first copy of a repeated folder, so precedence is unchanged.
    dirs.removeDuplicates();
    return dirs;
}

std::vector<DesktopFileLocation> findDesktopFiles(const QStringList& directories)
{
    std::map<QString, QString> found; // id -> path
    for (const QString& dir : directories) {
        const QDir base(dir);
        QStringList relative;
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            relative << base.relativeFilePath(it.next());
        // Within one folder the order decides between "a/b.desktop" and "a-b.desktop".
        std::sort(relative.begin(), relative.end());
        for (const QString& rel : relative) {
            QString id = rel;
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            // emplace leaves an id that is already present alone, so an earlier folder, or the
            // earlier name in sorted order, keeps it; '-' sorts before '/', so "a-b.desktop" beats
            // "a/b.desktop".
            found.emplace(std::move(id), base.filePath(rel));
        }
    }
    std::vector<DesktopFileLocation> result;
    result.reserve(found.size());
    // The map's key order makes the result sorted by id.
    for (auto& [id, path] : found)
        result.push_back({id, path});
    return result;
}

} // namespace pelko
