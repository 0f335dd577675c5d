/*
 * Builds the shelf's top-level window in one of three kinds and keeps its input mask matched to
 * the content view's outline. The mask only follows once setContent() has been called; from then
 * on, every resize first sizes the content to the window and then recomputes the mask.
 */
#include "app/Files/ShelfPanel.h"

#include "app/Files/ShelfView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace pelko {

ShelfPanel::ShelfPanel(Kind kind) : m_kind(kind)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    if (kind == Kind::floating) {
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
        // Translucency lets the area outside the drawn outline show what lies behind the window.
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // The tab never takes the focus from the app the user works in.
    if (kind == Kind::tab)
        flags |= Qt::WindowDoesNotAcceptFocus;
    setWindowFlags(flags);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Shelf"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void ShelfPanel::setContent(ShelfView* content)
{
    m_content = content;
    layout()->addWidget(content);
    followOutline();
}

void ShelfPanel::followOutline()
{
    // With no content or no outline edge, the mask is cleared, so the whole window takes input.
    if (!m_content || !m_content->outlineEdge) {
        clearMask();
        return;
    }
    // The content is resized first because outlineRegion() works from the content's own rectangle,
    // which the layout may not have updated yet.
    m_content->resize(size());
    setMask(m_content->outlineRegion());
}

void ShelfPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followOutline();
}

void ShelfPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (onCancel)
            onCancel();
        // Escape is consumed here and not passed on to the base class.
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShelfPanel::closeEvent(QCloseEvent* event)
{
    if (onClose)
        onClose();
    QWidget::closeEvent(event);
}

} // namespace pelko
