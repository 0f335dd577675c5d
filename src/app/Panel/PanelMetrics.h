#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace pelko {

class Preferences;

// The palette's size rules, shared by the panel's layout and the views drawn inside it so that
// window and content agree. Every rule reads the settings afresh ("paletteWidth",
// "paletteDensity", "palettePosition") and combines them with the viewport: the size of the area
// the palette may use on its screen. Lengths are in device-independent pixels.
namespace PanelMetrics {

enum class Density { compact, regular, large };

constexpr double kViewportMargin = 16;
// The chat's body below the header's divider.
constexpr double kChatHeight = 460;
// The search header's height: 74 at the large density, else 66.
double headerHeight(Density density);
double rowHeight(Density density);
double textScale(Density density);
QString name(Density density);

// "paletteWidth" (680 when absent or not a number) clamped to 560...1000, and at most the
// viewport's width.
double width(const Preferences& prefs, QSizeF viewport);
// "compact" and "large" exactly; anything else is regular.
Density density(const Preferences& prefs);
// The list's height for that many rows (at most eight counted) and section headers: as tall as
// its content, shrunk on short screens to what the palette's other parts leave, never below one
// row; 0 without rows.
double listHeight(Density density, QSizeF viewport, int rows, int headers);
// "palettePosition" (0.18) clamped to 0.05...0.45: the share of the screen's height above the
// top edge of a freshly placed palette.
double verticalPosition(const Preferences& prefs);
// The frame moved inward, and shrunk where it is larger, into `visible` less `margin`.
QRectF constrainedFrame(const QRectF& frame, const QRectF& visible, double margin);
// The palette's width with a side card or detail pane: the base width plus up to 320 of spare
// viewport width, when at least 240 is spare; else the base width.
double cardTotalWidth(double width, QSizeF viewport);
// 70 per cent of the base width plus the spare room (0...320) less one.
double mapPreviewWidth(double width, QSizeF viewport);
// The answer card's height: the text wrapped at `width` - 32 in the system font of 14 points
// times the text scale, plus 24, plus 20 with a caption, clamped to 44...320.
double answerHeight(const QString& text, bool hasCaption, double width, Density density);
// The status row's height: 40 times the text scale.
double statusHeight(Density density);

} // namespace PanelMetrics

// The size of the area the palette may use on its current screen: the screen's available area
// inset by 16 on every side. 2000 x 2000 until the first layout. `changed` fires only when the
// size really changes.
class PanelViewport final : public QObject {
    Q_OBJECT
public:
    explicit PanelViewport(QObject* parent = nullptr) : QObject(parent) {}

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);

signals:
    void changed();

private:
    QSizeF m_size{2000, 2000};
};

} // namespace pelko
