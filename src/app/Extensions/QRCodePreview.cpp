/*
 * Shows a QR image large in a fixed square with a caption and three buttons. Back calls the
 * onClose callback; Save PNG… and Copy Image use the Services given at construction on the image
 * stored in m_image. Both button handlers write their outcome to the caption through setMessage(),
 * and message() reads it back.
 */
#include "app/Extensions/QRCodePreview.h"

#include "core/i18n/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

namespace {
const char* const kUntouched = "Generated on your computer. Nothing uploaded.";
} // namespace

QRCodePreview::QRCodePreview(const QImage& image, std::function<void()> onClose, Services services, QWidget* parent)
    : QWidget(parent), m_image(image), m_services(std::move(services))
{
    // Every widget is parented to this preview, so Qt deletes them along with it.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 20);

    auto* title = new QLabel(Localization::string(QStringLiteral("QR Code")), this);
    QFont bold = title->font();
    bold.setBold(true);
    // The title's point size is 1.4 times the inherited size: 10 pt becomes 14 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    // Modules stay sharp squares: no smoothing when the code is scaled.
    auto* code = new QLabel(this);
    code->setObjectName(QStringLiteral("qrImage"));
    // A 512-pixel square code scales to 248 by 248; fast transformation keeps each module's edges
    // hard where smooth scaling would blur them.
    code->setPixmap(QPixmap::fromImage(image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::FastTransformation)));
    code->setFixedSize(kSide, kSide);
    code->setAlignment(Qt::AlignCenter);
    code->setAutoFillBackground(true);
    // The label fills its background with white, so a dark theme still leaves the code on a light
    // ground.
    QPalette white = code->palette();
    white.setColor(QPalette::Window, Qt::white);
    code->setPalette(white);
    code->setAccessibleName(Localization::string(QStringLiteral("Generated QR code")));
    layout->addWidget(code, 0, Qt::AlignHCenter);

    m_caption = new QLabel(QString::fromUtf8(kUntouched), this);
    m_caption->setObjectName(QStringLiteral("qrCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    // The caption uses the placeholder colour, which sets it apart from the title.
    m_caption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_caption);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(Localization::string(QStringLiteral("Back")), this);
    auto* save = new QPushButton(Localization::string(QStringLiteral("Save PNG…")), this);
    auto* copy = new QPushButton(Localization::string(QStringLiteral("Copy Image")), this);
    back->setObjectName(QStringLiteral("qrBack"));
    save->setObjectName(QStringLiteral("qrSave"));
    copy->setObjectName(QStringLiteral("qrCopy"));
    // Copy Image is the default button, so Return copies the image.
    copy->setDefault(true);
    copy->setAutoDefault(true);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(copy);
    layout->addLayout(buttons);

    // A null onClose makes Back do nothing.
    connect(back, &QPushButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        // Only a failure changes the caption; a save or a cancel leaves the current text.
        if (std::optional<QString> failure = m_services.saveImage(m_image))
            setMessage(*failure);
    });
    connect(copy, &QPushButton::clicked, this, [this] {
        m_services.copyImage(m_image);
        m_services.hidePalette();
        // The caption is set even though the palette has just been hidden, so it is there when the
        // pane is shown again.
        setMessage(QStringLiteral("Copied image."));
    });
}

QString QRCodePreview::message() const
{
    // Returns the caption's current text, which reads back what setMessage() last showed.
    return m_caption->text();
}

void QRCodePreview::setMessage(const QString& message)
{
    // An empty message restores the starting caption rather than leaving the label blank.
    m_caption->setText(message.isEmpty() ? QString::fromUtf8(kUntouched) : message);
}

} // namespace pelko
