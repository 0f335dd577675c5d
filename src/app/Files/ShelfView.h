#pragma once

#include "core/files/ShelfSettings.h"

#include <QIcon>
#include <QList>
#include <QRegion>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

namespace pelko {

// The shelf's drop target and the holder of its outline. With an outline edge the view is shaped
// by ShelfOutline (drawing, and the window's input shape through outlineRegion()), so that clicks
// outside the shape reach the window behind; without one it is a plain rectangle.
class ShelfView : public QWidget {
    Q_OBJECT
public:
    explicit ShelfView(QWidget* parent = nullptr);

    std::optional<ShelfSettings::Edge> outlineEdge;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void(const QList<QUrl>& files)> onDrop;

    bool highlighted() const { return m_highlighted; }
    // Whether a point (in this view's coordinates) lies on the view: inside the outline when
    // there is one.
    bool hits(const QPointF& point) const;
    // The area the outline covers, for the window's mask; the whole view without an outline.
    QRegion outlineRegion() const;

    // The file URLs a drag carries, from its text/uri-list; links that are not files are left
    // out. Empty means the drag is refused.
    static QList<QUrl> fileUrls(const QMimeData* mime);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // The pointer entered (not a drag): ShelfView runs onEnter; the tab runs its hover action.
    virtual void pointerEntered();

private:
    void setHighlighted(bool on);

    bool m_highlighted = false;
};

// The collapsed shelf at the screen edge: a tab with the tray symbol and the number of parked
// files. A click opens the shelf; passing over it runs onHover.
class ShelfNotchView final : public ShelfView {
    Q_OBJECT
public:
    explicit ShelfNotchView(QWidget* parent = nullptr);

    std::function<void()> onActivate;
    std::function<void()> onHover;
    // The edge the tab is drawn for (the shelf's current edge).
    ShelfSettings::Edge drawnEdge = ShelfSettings::Edge::right;

    int count() const { return m_count; }
    void setCount(int count);
    // "99+" above 99.
    static QString countText(int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void pointerEntered() override;

private:
    int m_count = 0;
    QIcon m_tray; // looked up once, not on every paint
};

} // namespace pelko
