#pragma once

#include <QFont>
#include <QStringList>
#include <QStyledItemDelegate>

namespace pelko {

// Paints the rows of the settings search: the setting's label in the 13-point font (two lines
// at most, the second cut short with an ellipsis), and 1 below it the page's symbol and title in
// the caption size and the secondary colour; 3 above and below. A row's background brush (the
// accent on rows of the page shown) and the keyboard selection are drawn behind it. A row that
// is not a setting (the "nothing matches" line) is its one line of text in the secondary colour.
class SettingsResultDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The page title under the label; rows without one are not settings.
    static constexpr int kPageTitleRole = Qt::UserRole + 10;
    static constexpr int kVerticalInset = 3;
    static constexpr int kHorizontalInset = 8;
    static constexpr int kLineGap = 1;
    static constexpr int kSymbolGap = 4;
    static constexpr int kMaximumLabelLines = 2;
    static constexpr double kLabelPoints = 13;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The fonts a row uses, from the list's own font: the label's size is fixed, the caption
    // follows the list's font as the window's other captions do.
    static QFont labelFont(const QFont& base);
    static QFont captionFont(const QFont& base);
    // The label as it is drawn in `width`: wrapped at word boundaries into at most two lines,
    // the last one elided when the label does not fit.
    static QStringList labelLines(const QString& label, const QFont& font, int width);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static int textWidth(const QStyleOptionViewItem& option);
};

} // namespace pelko
