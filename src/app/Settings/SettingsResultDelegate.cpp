/*
 * Measures and paints the rows of the settings search results and supplies the label and caption
 * fonts the pages share. sizeHint and paint both wrap the label through labelLines. sizeHint takes
 * its width from the list's viewport, while paint takes it from the row rectangle, and the list's
 * Adjust resize mode keeps the two in step. Rows without kPageTitleRole get one elided line;
 * setting rows get up to two label lines, then a caption line holding the item's icon and the page
 * title.
 */
#include "app/Settings/SettingsResultDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace pelko {

namespace {

// Captions are 85% of the base size, for example 12 pt becomes 10.2 pt.
constexpr double kCaptionScale = 0.85;

// Drops the white space a wrapped line ends with, so that elision measures only what shows.
QString withoutTrailingSpace(QString text)
{
    // Only trailing white space is dropped; leading space and space inside the text stay.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

QFont SettingsResultDelegate::labelFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF(kLabelPoints);
    return font;
}

QFont SettingsResultDelegate::captionFont(const QFont& base)
{
    QFont font = base;
    // pointSizeF() is not positive when the font size was set in pixels, so the application font's
    // point size is used instead.
    const double points = base.pointSizeF() > 0 ? base.pointSizeF() : QApplication::font().pointSizeF();
    font.setPointSizeF(points * kCaptionScale);
    return font;
}

QStringList SettingsResultDelegate::labelLines(const QString& label, const QFont& font, int width)
{
    QStringList lines;
    if (label.isEmpty())
        return lines;
    // Zero or negative widths become 1, so the layout always has a line width to work with.
    width = std::max(1, width);
    QTextLayout layout(label, font);
    QTextOption wrap;
    // Breaks at word boundaries, and inside a word only when the word alone is wider than the
    // line.
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    // createLine returns an invalid line once the whole text has been placed, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // When one line is already stored, the text from this line's start to the end of the label
        // goes into the last line, elided on the right. Text past the second line therefore ends
        // in an ellipsis instead of being lost.
        if (lines.size() == kMaximumLabelLines - 1) {
            const QString rest = withoutTrailingSpace(label.mid(line.textStart()));
            lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << withoutTrailingSpace(label.mid(line.textStart(), line.textLength()));
    }
    // Every beginLayout needs its endLayout, including when the loop breaks early.
    layout.endLayout();
    return lines;
}

int SettingsResultDelegate::textWidth(const QStyleOptionViewItem& option)
{
    int width = option.rect.width();
    // Inside a list view the viewport width is used rather than the option rectangle, so rows are
    // sized to the visible width of the list.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        width = view->viewport()->width();
    // Insets come off both sides. Example: a 200-pixel viewport leaves 184 for text, and never
    // less than 1.
    return std::max(1, width - 2 * kHorizontalInset);
}

QSize SettingsResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFont base = option.widget ? option.widget->font() : option.font;
    const QFontMetrics label(labelFont(base));
    const int width = textWidth(option) + 2 * kHorizontalInset;
    // Rows without a page title, such as the no-match line, are one label line high.
    if (!index.data(kPageTitleRole).isValid())
        return QSize(width, kVerticalInset + label.lineSpacing() + kVerticalInset);
    // At least one line is counted even for an empty label. Example: two label lines give 3 + 2 ×
    // label spacing + 1 + caption spacing + 3.
    const int lines = std::max<int>(1, int(labelLines(index.data(Qt::DisplayRole).toString(), labelFont(base), textWidth(option)).size()));
    const QFontMetrics caption(captionFont(base));
    return QSize(width, kVerticalInset + lines * label.lineSpacing() + kLineGap + caption.lineSpacing() + kVerticalInset);
}

void SettingsResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // initStyleOption fills in the row's text, icon, state and background brush from the index.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QFont base = widget ? widget->font() : opt.font;
    // The icon is kept here because it is cleared from the option before the style draws the
    // panel.
    const QIcon symbol = opt.icon;
    // The row's background brush and the selection, without the default text and icon.
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    // The caption colour on a selected row is the highlighted text colour at 75% opacity, so it
    // stays readable on the selection colour.
    const QColor primary = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QColor secondary = opt.palette.color(QPalette::PlaceholderText);
    if (selected) {
        secondary = primary;
        secondary.setAlphaF(0.75f);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const int left = opt.rect.left() + kHorizontalInset;
    const int width = std::max(1, opt.rect.width() - 2 * kHorizontalInset);
    int y = opt.rect.top() + kVerticalInset;

    // The font and pen changes below are undone by restore on both return paths.
    painter->save();
    const QFont labelType = labelFont(base);
    const QFontMetrics label(labelType);
    painter->setFont(labelType);
    // A non-setting row is one line in the secondary colour, elided to the width.
    if (!index.data(kPageTitleRole).isValid()) {
        painter->setPen(secondary);
        painter->drawText(QRect(left, y, width, label.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          label.elidedText(text, Qt::ElideRight, width));
        painter->restore();
        return;
    }
    painter->setPen(primary);
    for (const QString& line : labelLines(text, labelType, width)) {
        painter->drawText(QRect(left, y, width, label.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += label.lineSpacing();
    }
    y += kLineGap;

    const QFont captionType = captionFont(base);
    const QFontMetrics caption(captionType);
    // The icon is a square as high as the caption font, centred vertically in the caption line.
    const int side = caption.height();
    int x = left;
    if (!symbol.isNull()) {
        symbol.paint(painter, QRect(x, y + (caption.lineSpacing() - side) / 2, side, side));
        x += side + kSymbolGap;
    }
    painter->setFont(captionType);
    painter->setPen(secondary);
    // The title gets the width left after the icon and its gap, at least 1.
    const int rest = std::max(1, left + width - x);
    painter->drawText(QRect(x, y, rest, caption.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      caption.elidedText(index.data(kPageTitleRole).toString(), Qt::ElideRight, rest));
    painter->restore();
}

} // namespace pelko
