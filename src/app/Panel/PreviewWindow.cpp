/*
 * Shows one file in a tool window that stays on top, on one of three stacked pages: a decoded
 * image scaled to fit, the first kTextLimit bytes of a plain-text file, or a label with the name,
 * type, size and date. show() loads the file, then shows, raises and activates the window, and
 * reports a change from hidden to visible through onVisibleChanged; closeEvent reports the change
 * back to hidden. Up and Down go to onStep, while Escape and Space close the window. The window
 * icon arrives from IconCache later and is applied only while the same path is still shown.
 */
#include "app/Panel/PreviewWindow.h"

#include "platform/IconCache.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pelko {

namespace {
// The starting window size, also used to work out the room an image may fill.
constexpr int kWidth = 560;
constexpr int kHeight = 420;
} // namespace

PreviewWindow::PreviewWindow(IconCache& icons, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_icons(icons)
{
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    resize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setWeight(QFont::DemiBold);
    m_title->setFont(bold);
    // shownKind tells the pages apart by widget pointer, not by index, so this order only decides
    // which page shows first.
    m_pages = new QStackedWidget(this);
    m_image = new QLabel(m_pages);
    m_image->setAlignment(Qt::AlignCenter);
    m_text = new QPlainTextEdit(m_pages);
    m_text->setReadOnly(true);
    // Without focus the editor does not take the arrow keys for scrolling, so they reach this
    // window's keyPressEvent.
    m_text->setFocusPolicy(Qt::NoFocus);
    m_details = new QLabel(m_pages);
    m_details->setAlignment(Qt::AlignCenter);
    m_details->setTextFormat(Qt::PlainText);
    m_pages->addWidget(m_image);
    m_pages->addWidget(m_text);
    m_pages->addWidget(m_details);
    layout->addWidget(m_title);
    layout->addWidget(m_pages, 1);
}

QString PreviewWindow::shownKind() const
{
    QWidget* page = m_pages->currentWidget();
    return page == m_image ? QStringLiteral("image") : page == m_text ? QStringLiteral("text") : QStringLiteral("details");
}

void PreviewWindow::load(const QString& path)
{
    const QFileInfo info(path);
    m_title->setText(info.fileName());
    setWindowTitle(info.fileName());
    // Stored before follow() so the callback can compare: a late icon for an earlier path finds
    // m_path changed and is dropped.
    m_path = path;
    m_icons.follow(path, this, [this, path](const QIcon& icon) {
        if (m_path == path)
            setWindowIcon(icon);
    });

    QImageReader reader(path);
    if (info.isFile() && reader.canRead()) {
        reader.setAutoTransform(true);
        // The room is 536×360. A 4000×3000 image is bigger, so it scales to 480×360, which keeps
        // the 4:3 ratio. Smaller images keep their natural size and are never enlarged.
        const QSize room = QSize(kWidth - 24, kHeight - 60);
        const QSize size = reader.size();
        // An invalid size means the reader cannot tell the size before decoding, and the image is
        // then read unscaled.
        if (size.isValid() && (size.width() > room.width() || size.height() > room.height()))
            reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        // A failed decode gives a null image, and the file then falls through to the text and
        // details checks.
        if (!image.isNull()) {
            m_image->setPixmap(QPixmap::fromImage(image));
            m_pages->setCurrentWidget(m_image);
            return;
        }
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // Covers every type the MIME database derives from text/plain. Directories fail isFile() and
    // go to the details page.
    if (info.isFile() && type.inherits(QStringLiteral("text/plain"))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            m_text->setPlainText(QString::fromUtf8(file.read(kTextLimit)));
            m_pages->setCurrentWidget(m_text);
            return;
        }
    }
    // A missing path shows only its name and type comment. A directory gets the date but no size.
    const QLocale locale;
    QString details = info.fileName() + QLatin1Char('\n') + type.comment();
    if (info.exists()) {
        if (info.isFile())
            details += QLatin1Char('\n') + locale.formattedDataSize(info.size());
        details += QLatin1Char('\n') + locale.toString(info.lastModified(), QLocale::ShortFormat);
    }
    m_details->setText(details);
    m_pages->setCurrentWidget(m_details);
}

void PreviewWindow::show(const QString& path, quint64)
{
    load(path);
    // Read before show() so onVisibleChanged(true) fires only on the change. Calling show() again
    // while visible just loads the new file.
    const bool wasVisible = QWidget::isVisible();
    QWidget::show();
    raise();
    activateWindow();
    if (!wasVisible && onVisibleChanged)
        onVisibleChanged(true);
}

// QWidget::close() sends a close event, so the visibility report happens in closeEvent.
void PreviewWindow::close()
{
    QWidget::close();
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    // Read before the base handler runs, so false is reported only when the window really was
    // visible.
    const bool wasVisible = QWidget::isVisible();
    QWidget::closeEvent(event);
    if (wasVisible && onVisibleChanged)
        onVisibleChanged(false);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // Up and Down return without calling the base handler, so the event stops here even when
    // onStep is unset.
    switch (event->key()) {
    case Qt::Key_Up:
        if (onStep)
            onStep(-1);
        return;
    case Qt::Key_Down:
        if (onStep)
            onStep(+1);
        return;
    case Qt::Key_Escape:
    case Qt::Key_Space:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace pelko
