/*
 * Deletes image files and their thumbnails in the clipboard images folder. The folder is addressed
 * only through names that isPlainName() accepts, so no path escapes it. removeUnnamed() sweeps out
 * every ".png" that no current name claims.
 */
#include "core/clipboard/ClipboardImages.h"

#include "core/util/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelko::ClipboardImages {

namespace {

const QLatin1String kClipThumbnailSuffix(".thumb.png");

} // namespace

QString thumbnailName(const QString& fileName)
{
    return fileName + kClipThumbnailSuffix;
}

bool isPlainName(const QString& fileName)
{
    // A NUL is refused as well, since the platform's file calls would cut the path at it.
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..")
        && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QChar(0));
}

void remove(const QString& folder, const QStringList& fileNames)
{
    const QDir dir(folder);
    for (const QString& name : fileNames) {
        // Rejected names are logged and skipped so that one bad row does not stop the others from
        // being deleted.
        if (!isPlainName(name)) {
            qCWarning(pelkoLog, "Kept a clipboard image file outside the images folder: %s", qPrintable(name));
            continue;
        }
        QFile::remove(dir.filePath(name));
        // The thumbnail is removed alongside the image even when it never existed; that removal
        // simply does nothing.
        QFile::remove(dir.filePath(thumbnailName(name)));
    }
}

int removeUnnamed(const QString& folder, const QSet<QString>& named)
{
    const QDir dir(folder);
    int removed = 0;
    // The "*.png" filter also matches "<name>.thumb.png". Hidden and System are included so that
    // no leftover file is missed.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (named.contains(name))
            continue;
        // A thumbnail is kept when the name left after chopping ".thumb.png" is in `named`. For
        // example, "a.png.thumb.png" is kept while "a.png" is named.
        if (name.endsWith(kClipThumbnailSuffix) && named.contains(name.chopped(kClipThumbnailSuffix.size())))
            continue;
        // Only successful deletions are counted, so a file that cannot be removed does not raise
        // the result.
        if (QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace pelko::ClipboardImages
