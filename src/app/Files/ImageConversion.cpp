/*
 * Converts a picture into PNG, JPEG or HEIC beside the original, using only formats the installed
 * Qt image plugins can write. convert() looks the key up among the writable targets, decodes the
 * whole source into memory with its orientation applied, and for JPEG paints any transparency onto
 * white. The encoded result goes into an OutputFile temporary in the source's folder and is then
 * published under a free name, so a failed write leaves no file under a real name.
 */
#include "app/Files/ImageConversion.h"

#include "app/Files/OutputFile.h"
#include "core/i18n/Localization.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>

namespace pelko::ImageConversion {
namespace {

bool canWrite(const QByteArray& format)
{
    // Qt's lowercase format names, such as "jpeg", are compared as bytes; the list is asked for on
    // every call.
    return QImageWriter::supportedImageFormats().contains(format);
}

QString unreadable()
{
    return Localization::string(QStringLiteral("No image was written. The image may be in a format this system cannot read."));
}

} // namespace

std::vector<Target> targets()
{
    // The table holds every candidate; which ones count as writable is worked out again on each
    // call, not cached.
    static const std::vector<Target> table = {
        {QStringLiteral("png"), QStringLiteral("PNG"), QStringLiteral("png"), "png"},
        {QStringLiteral("jpeg"), QStringLiteral("JPEG"), QStringLiteral("jpg"), "jpeg"},
        {QStringLiteral("heic"), QStringLiteral("HEIC"), QStringLiteral("heic"), "heic"},
    };
    std::vector<Target> writable;
    for (const Target& target : table)
        if (canWrite(target.format))
            writable.push_back(target);
    return writable;
}

std::optional<Target> target(const QString& key)
{
    for (const Target& target : targets())
        if (target.key == key)
            return target;
    return std::nullopt;
}

bool isImage(const QString& path)
{
    // MatchExtension judges by the file name alone; an unknown extension yields the default type,
    // which isDefault() rejects.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault()
           && (type.name().startsWith(QLatin1String("image/")) || type.inherits(QStringLiteral("image/x-generic")));
}

PathOrError convert(FileOperations& files, const QString& source, const QString& key, const CancellationToken& cancel)
{
    const std::optional<Target> format = target(key);
    if (!format)
        return PathOrError::failure(Localization::string(QStringLiteral("This system cannot write that image format.")));
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return PathOrError::failure(QFileInfo(source).fileName() + QStringLiteral(": ") + input.errorString());
    QImageReader reader(&input);
    // Bakes the orientation tag into the pixels, since the written copy may not carry that tag.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    input.close();
    if (image.isNull())
        return PathOrError::failure(unreadable());
    // Cancellation is checked only here, after decoding; the flattening and writing below run to
    // the end.
    if (cancel.isCancelled())
        return PathOrError::failure(Localization::string(QStringLiteral("Cancelled.")));
    if (format->format == "jpeg" && image.hasAlphaChannel()) {
        // Format_RGB32 has no alpha, so the white fill shows through wherever the source was
        // transparent; the pixel ratio is copied so the image is drawn at the same logical size
        // and covers the canvas exactly.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.setDevicePixelRatio(image.devicePixelRatio());
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        // Painting must be finished before flat is copied over image.
        painter.end();
        image = flat;
    }

    // A temporary in the source's own folder makes publishing a move within that folder.
    OutputFile output(QFileInfo(source).absolutePath());
    const QString couldNotWrite = Localization::string(QStringLiteral("The converted image could not be written."));
    if (!output.isOpen())
        return PathOrError::failure(couldNotWrite);
    QFile file(output.path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return PathOrError::failure(couldNotWrite);
    QImageWriter writer(&file, format->format);
    if (format->format == "jpeg")
        writer.setQuality(90);
    // Flushing surfaces buffered write errors, and the file's error is checked again after close.
    const bool written = writer.write(image) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return PathOrError::failure(couldNotWrite);
    // For example "/d/photo.png" to jpeg publishes "/d/photo.jpg", or "/d/photo-2.jpg" when that
    // name is taken.
    return output.publish(files, QFileInfo(source).absoluteFilePath(), format->extension);
}

} // namespace pelko::ImageConversion
