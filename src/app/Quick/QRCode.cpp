#include "app/Quick/QRCode.h"

#include "app/Quick/QuickText.h"
#include "core/text/Trim.h"

#include <QRegularExpression>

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
    if (bytes.isEmpty() || bytes.size() > kMaxBytes || !std::isfinite(size) || size < kMinSize || size > kMaxSize)
        return std::nullopt;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || code->width <= 0)
        return std::nullopt;

    const int modules = code->width + 2 * kQuietZone;
    const int scale = std::max(1, int(std::floor(size / modules)));
    QImage picture(modules * scale, modules * scale, QImage::Format_Grayscale8);
    if (picture.isNull())
        return std::nullopt;
    picture.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                uchar* line = picture.scanLine((y + kQuietZone) * scale + dy);
                std::fill(line + (x + kQuietZone) * scale, line + (x + kQuietZone + 1) * scale, uchar(0));
            }
        }
    }
    return picture;
}

std::optional<int> VolumeCommand::level(const QString& text)
{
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
