/*
 * Recognises and draws the QR codes typed in the palette, and reads typed volume levels. text()
 * takes the words after a "qr" prefix, and image() encodes them with libqrencode and paints every
 * dark module as a square of pixels inside a white quiet zone. png() turns such an image into PNG
 * bytes in memory. save() runs png(), then the path chooser, then an atomic write.
 * VolumeCommand::level is a separate parser.
 */
#include "app/Quick/QRCode.h"

#include "app/Quick/QuickText.h"
#include "core/i18n/Localization.h"
#include "core/text/Trim.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSaveFile>

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace pelko {

std::optional<QString> QRCode::text(const QString& query)
{
    static const QStringList prefixes{QStringLiteral("qr code "), QStringLiteral("qrcode "), QStringLiteral("qr ")};
    return QuickText::afterPrefix(query, prefixes);
}

std::optional<QImage> QRCode::image(const QString& text, double size)
{
    const QByteArray bytes = text.toUtf8();
    // The size is checked before encoding, so a NaN or infinite size is rejected rather than
    // reaching the scale computation below.
    if (bytes.isEmpty() || bytes.size() > kMaxBytes || !std::isfinite(size) || size < kMinSize || size > kMaxSize)
        return std::nullopt;
    // Version 0 lets libqrencode pick the smallest symbol that holds the data. The deleter frees
    // the encoder's result on every return below.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || code->width <= 0)
        return std::nullopt;

    const int modules = code->width + 2 * kQuietZone;
    // For example, a 25-module code plus 4 quiet modules on each side is 33 modules; a size of 200
    // gives floor(200/33) = 6 pixels per module, a 198-pixel image. A version-40 code (177 + 8 =
    // 185 modules) at size 64 gets scale 1, so the image is 185 pixels, larger than asked.
    const int scale = std::max(1, int(std::floor(size / modules)));
    QImage picture(modules * scale, modules * scale, QImage::Format_Grayscale8);
    if (picture.isNull())
        return std::nullopt;
    picture.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // In libqrencode's output the lowest bit of each byte marks a dark module; the other
            // bits are ignored.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                // Each dark module is filled as `scale` rows of `scale` black pixels, shifted by
                // the quiet zone in both directions.
                uchar* line = picture.scanLine((y + kQuietZone) * scale + dy);
                std::fill(line + (x + kQuietZone) * scale, line + (x + kQuietZone + 1) * scale, uchar(0));
            }
        }
    }
    return picture;
}

std::optional<QByteArray> QRCode::png(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || data.isEmpty())
        return std::nullopt;
    return data;
}

std::optional<QString> QRCode::save(const QImage& image,
                                    const std::function<std::optional<QString>(const QString& proposedName)>& choosePath)
{
    const std::optional<QByteArray> data = png(image);
    if (!data)
        return Localization::string(QStringLiteral("Could not encode the QR image."));
    std::optional<QString> path = choosePath(QStringLiteral("QR Code.png"));
    // An empty path counts as a cancellation, not a failure.
    if (!path || path->isEmpty())
        return std::nullopt;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write cancels the save file, so the file at the chosen path is left as it was.
    if (file.write(*data) != data->size()) {
        const QString failure = file.errorString();
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<int> VolumeCommand::level(const QString& text)
{
    // The text is lowercased and trimmed first, so "Vol 40 %" matches. Three digits allow values
    // up to 999, which the check below cuts down to 0...100.
    static const QRegularExpression pattern(QStringLiteral("^(?:vol|volume|sound)\\s+(\\d{1,3})\\s*%?$"));
    const QRegularExpressionMatch match = pattern.match(trimSpacesAndTabs(text.toLower()));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    if (!ok || value > 100)
        return std::nullopt;
    return value;
}

} // namespace pelko
