#pragma once

#include <QByteArray>

#include <optional>

class QImage;

namespace pelko {

// PNG data of `image` scaled so that its longer side is at most `maxDimension` pixels (never
// enlarged; each side rounded half away from zero and at least 1 pixel), with alpha. Nothing
// when the image is empty or the PNG cannot be made. The clipboard asks for 128 (rows) and
// 2048 (pasting).
std::optional<QByteArray> pngThumbnail(const QImage& image, int maxDimension);

} // namespace pelko
