#include "platform/linux/LinuxClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace pelko {

Availability LinuxClipboard::availability() const
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return Availability::yes();
    return Availability::no(needsX11SessionReason());
}

QString LinuxClipboard::text() const
{
    if (!availability())
        return {};
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

Availability LinuxClipboard::setText(const QString& text)
{
    return setData({{kPlainTextMime, text.toUtf8()}});
}

Availability LinuxClipboard::setData(const ClipboardData& data)
{
    Availability available = availability();
    if (!available)
        return available;
    auto mime = std::make_unique<QMimeData>();
    for (const auto& [type, bytes] : data) {
        // Through setText Qt also offers the X11 text targets (UTF8_STRING, STRING, TEXT).
        if (type == kPlainTextMime)
            mime->setText(QString::fromUtf8(bytes));
        else
            mime->setData(type, bytes);
    }
    // QClipboard takes ownership of the MIME data.
    QGuiApplication::clipboard()->setMimeData(mime.release(), QClipboard::Clipboard);
    return available;
}

} // namespace pelko
