#pragma once

#include "app/Panel/ResultDelegateLayout.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

#include <vector>

namespace pelko {

class IconCache;
class Preferences;
class ResultListModel;
struct ResultItem;

// The look a row is painted in, read from the palette's look settings.
struct RowLook {
    PaletteStyle::Selection selection = PaletteStyle::Selection::fill;
    double rowRadius = 10;     // the corner style's radius
    QColor accent{0xB8, 0x73, 0x33}; // copper
    int rowHeight = 50;        // compact 42, regular 50, large 58
    double textScale = 1.0;    // compact 0.92, regular 1.0, large 1.15
    bool showKeycaps = true;
    bool increasedContrast = false;
    QFont typeface;            // the palette typeface's family for titles

    // The look settings as the palette reads them (PaletteStyle, PanelMetrics); `palette` gives
    // the colours the system and neutral accents follow.
    static RowLook fromPreferences(const Preferences& prefs, const QPalette& palette);
};

// Where the pieces of one row go inside its item rectangle (heading above the row when the row
// has a section, then the row itself, then the 4-point gap to the next row).
struct RowGeometry {
    QRect heading;  // empty without a section
    QRect row;
    QRect icon;     // the 28-point icon, centred in its 34-point frame
    QRect text;
    QRect accessory;               // empty when not drawn
    std::vector<QRect> quickActions; // one per quick action, in order
    QRect keycap;                  // empty when not drawn
};

// Paints result rows: heading, selection highlight, icon, title with its matched characters in
// bold, subtitle, quick-action buttons or the accessory, and the Ctrl+digit keycap. Rows are
// painted, never made of widgets, so that long lists scroll smoothly.
class ResultDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeadingHeight = 24;
    static constexpr int kRowGap = 4;
    static constexpr int kIconFrame = 34;
    static constexpr int kIconSize = 28;

    ResultDelegate(const ResultListModel& model, IconCache& icons, QObject* parent = nullptr);

    void setLook(const RowLook& look) { m_look = look; }
    const RowLook& look() const { return m_look; }

    RowGeometry geometry(const QRect& itemRect, int row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QFont titleFont() const;
    QFont boldFont() const;
    QFont subtitleFont() const;
    QFont captionFont() const;
    QFont keycapFont() const;

private:
    void paintHighlight(QPainter* painter, const QRect& row, const QColor& text) const;
    void paintIcon(QPainter* painter, const QRect& frame, const ResultItem& item, bool selected, const QColor& text) const;
    void paintTitle(QPainter* painter, const QRect& rect, const ResultItem& item, const QColor& text) const;
    static QSize keycapSize(const QString& text, const QFont& font);

    const ResultListModel& m_model;
    IconCache& m_icons;
    RowLook m_look;
};

// Draws a small keycap label: monospaced text on a faint rounded background.
void paintKeycap(QPainter* painter, const QRect& rect, const QString& text, const QFont& font, const QColor& colour,
                 double opacity);

} // namespace pelko
