#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace pelko {

// A generated QR code shown large in the extension pane: the title, the code scaled without
// smoothing to 248 pixels on white, a caption, and Back, Save PNG… and Copy Image (the default
// button). The caption starts as the promise that nothing was uploaded and then tells what the
// last button did.
class QRCodePreview final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 248;

    struct Services {
        std::function<void(const QImage& image)> copyImage;
        // The failure's text, none when saved or cancelled.
        std::function<std::optional<QString>(const QImage& image)> saveImage;
        std::function<void()> hidePalette;
    };

    QRCodePreview(const QImage& image, std::function<void()> onClose, Services services, QWidget* parent = nullptr);

    QString message() const;

private:
    void setMessage(const QString& message);

    QImage m_image;
    Services m_services;
    QLabel* m_caption = nullptr;
};

} // namespace pelko
