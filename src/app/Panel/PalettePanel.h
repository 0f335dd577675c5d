#pragma once

#include "app/Panel/PanelKeys.h"

#include <QWidget>

#include <functional>

namespace pelko {

// The palette's window: frameless, above other windows, translucent, taking the keyboard focus
// when shown, and dragged by its background. It carries no palette logic: it turns window
// events into calls of its callbacks — Escape, losing the focus, and the Ctrl equivalents of
// PanelKeys, tried before the focused widget sees the key. Its owner, the panel controller,
// makes one for the app's life, puts the palette view into it, installs the callbacks once, and
// shows, places and hides it.
class PalettePanel final : public QWidget {
    Q_OBJECT
public:
    explicit PalettePanel(QWidget* parent = nullptr);
    ~PalettePanel() override;

    std::function<void()> onCancel;
    std::function<void()> onResignKey;
    std::function<void()> onFirstPaint;
    PanelKeys::Equivalents equivalents;

    // The widget that fills the window.
    void setContent(QWidget* content);
    // Without a compositor the rounded corners are cut out of the window instead.
    void setCornerMask(bool masked, double radius);
    // Whether the window manager is moving the window after a press on its background: the
    // focus it takes meanwhile is no reason to hide.
    bool isMoving() const { return m_moving; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A press on the background, which no control took, moves the window.
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateMask();

    QWidget* m_content = nullptr;
    bool m_masked = false;
    bool m_moving = false;
    double m_radius = 18;
};

} // namespace pelko
