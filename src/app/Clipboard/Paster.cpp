#include "app/Clipboard/Paster.h"

#include "app/App/FirstHabitReporter.h"
#include "core/clipboard/ClipboardImages.h"
#include "core/i18n/Localization.h"
#include "gui/PngThumbnail.h"
#include "platform/SecureInput.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace pelko {

namespace {

const QString kPngMime = QStringLiteral("image/png");
const QString kTiffMime = QStringLiteral("image/tiff");

std::optional<QByteArray> tiff(const QImage& image)
{
    if (!QImageWriter::supportedImageFormats().contains("tiff"))
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "TIFF"))
        return std::nullopt;
    return bytes;
}

} // namespace

Paster::Paster(Context context) : m_context(std::move(context))
{
}

QString Paster::copiedMessage()
{
    return Localization::string(QStringLiteral("Copied — press Ctrl+V to paste"));
}

ClipboardData Paster::filesData(const QStringList& paths)
{
    QByteArray uris;
    QByteArray copied = "copy";
    for (const QString& path : paths) {
        const QByteArray url = QUrl::fromLocalFile(path).toEncoded();
        uris += url + "\r\n";
        copied += "\n" + url;
    }
    return {{QStringLiteral("text/uri-list"), uris}, {QStringLiteral("x-special/gnome-copied-files"), copied}};
}

bool Paster::write(const ClipboardEntry& entry)
{
    ClipboardData data;
    switch (entry.kind) {
    case ClipboardEntry::Kind::text:
        data = {{kPlainTextMime, entry.content.toUtf8()}};
        break;
    case ClipboardEntry::Kind::image: {
        if (!ClipboardImages::isPlainName(entry.content))
            return false;
        QFile file(m_context.imagesFolder + QLatin1Char('/') + entry.content);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            return false;
        data = {{kPngMime, bytes}};
        if (const std::optional<QByteArray> full = tiff(image))
            data.emplace(kTiffMime, *full);
        break;
    }
    case ClipboardEntry::Kind::files: {
        const QJsonDocument document = QJsonDocument::fromJson(entry.content.toUtf8());
        if (!document.isArray() || document.array().isEmpty())
            return false;
        QStringList paths;
        for (const QJsonValue& value : document.array()) {
            const QString path = value.toString();
            if (!value.isString() || path.isEmpty() || !QFileInfo::exists(path))
                return false;
            paths << path;
        }
        data = filesData(paths);
        break;
    }
    }
    return bool(m_context.clipboard.setData(data));
}

Availability Paster::write(const QImage& image)
{
    ClipboardData data;
    if (const std::optional<QByteArray> full = tiff(image))
        data.emplace(kTiffMime, *full);
    if (const std::optional<QByteArray> png = pngThumbnail(image, kPastedImageMaxSide))
        data.emplace(kPngMime, *png);
    if (data.empty())
        return Availability::no(Localization::string(QStringLiteral("Could not encode the image.")));
    return m_context.clipboard.setData(data);
}

Availability Paster::copy(const QImage& image)
{
    Availability written = write(image);
    if (written)
        m_context.hidePalette();
    return written;
}

void Paster::finish()
{
    if (m_context.habits)
        m_context.habits->record(FirstHabit::clipboard);
    // With a password being typed somewhere, nothing is typed: the data waits on the clipboard.
    if (!m_context.secureInput || m_context.secureInput->isOn()) {
        m_context.hidePalette();
        m_context.toast(copiedMessage());
        return;
    }
    m_context.typePaste();
}

bool Paster::canPaste() const
{
    return m_context.canPaste();
}

QString Paster::primaryLabel() const
{
    return label(canPaste(), m_context.destinationName ? m_context.destinationName() : std::nullopt);
}

QString Paster::label(bool canPaste, const std::optional<QString>& destination)
{
    if (!canPaste)
        return Localization::string(QStringLiteral("Copy"));
    if (!destination || destination->isEmpty())
        return Localization::string(QStringLiteral("Paste"));
    return Localization::string(QStringLiteral("Paste into %1")).arg(*destination);
}

} // namespace pelko
