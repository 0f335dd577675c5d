#pragma once

#include "app/Extensions/ExtensionWorkspace.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// The QR code extension: the workspace's query drawn as a QR code on this computer, previewed
// in the palette's pane, copied as an image or saved as a PNG. Copying and saving go through
// the one image copy and the one PNG save of the quick answers. Main thread.
namespace QRCodeExtension {

constexpr double kSize = 512;

struct Services {
    // Puts the image on the clipboard as PNG.
    std::function<void(const QImage& image)> copyImage;
    // Asks where to save, proposing "QR Code.png", and writes the PNG atomically; the failure's
    // text, none when saved or cancelled.
    std::function<std::optional<QString>(const QImage& image)> saveImage;
    std::function<void()> hidePalette;
};

// "qr.help" for an empty text, "qr.limit" for a text the code cannot hold (over 2,000 UTF-8
// bytes), else "qr.generate" with Preview QR Code, Copy Image and Save PNG…, all on one image.
std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, const Services& services);

} // namespace QRCodeExtension
} // namespace pelko
