#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace pelko {

// QR codes typed as "qr code some text", drawn black on white with a quiet zone.
namespace QRCode {

constexpr int kMaxBytes = 2000;
constexpr double kMinSize = 64;
constexpr double kMaxSize = 4096;
constexpr int kQuietZone = 4; // modules of white on every side

// The text after "qr code ", "qrcode " or "qr " (any case), none when nothing follows.
std::optional<QString> text(const QString& query);
// The text as a QR code (error correction M) at a whole number of pixels per module, as large as
// fits in `size` pixels (at least one pixel per module); none for an empty text, more than 2000
// UTF-8 bytes, a size outside 64...4096, or when encoding fails.
std::optional<QImage> image(const QString& text, double size);

// The image as PNG data; none when it cannot be encoded.
std::optional<QByteArray> png(const QImage& image);
// Encodes the image, asks `choosePath` where to put it (proposing "QR Code.png") and writes the
// PNG there in one step, so that a failed write leaves no half file. The failure's text (the
// system's message for a failed write); none on success and when the user cancelled.
std::optional<QString> save(const QImage& image, const std::function<std::optional<QString>(const QString& proposedName)>& choosePath);

} // namespace QRCode

// "vol 40%", "volume 100", "sound 0" as an output-volume level.
namespace VolumeCommand {
std::optional<int> level(const QString& text);
} // namespace VolumeCommand

} // namespace pelko
