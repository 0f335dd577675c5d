/*
 * Scales an image into a new premultiplied ARGB bitmap with smooth sampling and encodes it as PNG
 * in memory. A failure to allocate the bitmap, open the buffer or encode gives none.
 */
#include "gui/PngThumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelko {

std::optional<QByteArray> pngThumbnail(const QImage& image, int maxDimension)
{
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || width <= 0 || height <= 0)
        return std::nullopt;
    // For example, 4000x3000 with a maximum of 128 gives a scale of 0.032 and a size of 128x96; an
    // image already smaller keeps a scale of 1.
    const double scale = std::min(double(maxDimension) / std::max(width, height), 1.0);
    // std::lround rounds half away from zero.
    const int targetWidth = int(std::max(1L, std::lround(width * scale)));
    const int targetHeight = int(std::max(1L, std::lround(height * scale)));

    QImage bitmap(targetWidth, targetHeight, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    {
        QPainter painter(&bitmap);
        // Source mode copies the pixels, alpha included, instead of blending them over the
        // transparent fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, targetWidth, targetHeight), image, image.rect());
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !bitmap.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace pelko
