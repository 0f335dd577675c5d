/*
 * Paints each row of a ResultListModel by hand and works out where its pieces go. geometry() lays
 * out a row from its item rectangle. It fills the right side from the edge leftward: the keycap
 * first, then the quick-action buttons or the accessory. The text gets whatever remains. paint()
 * and the list's mouse handling both call geometry(), so hit areas match what is drawn. sizeHint
 * must agree with geometry() on the heading and row heights. Texts, runs and highlight settings
 * come from ResultDelegateLayout, and sizes and colours come from the RowLook passed to setLook.
 */
#include "app/Panel/ResultDelegate.h"

#include "app/Panel/PanelMetrics.h"
#include "app/Panel/ResultListModel.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "platform/IconCache.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pelko {

namespace {

// The inset at both ends of a row.
constexpr int kSidePadding = 12;
constexpr int kSpacing = 12;
// geometry() takes kMinSpacer off and adds kSpacing back, so the text always ends 8 pixels short
// of the nearest right-side piece, or of the row's padding.
constexpr int kMinSpacer = 8;
constexpr int kTextLineGap = 3;
constexpr int kHeadingInset = 10;
constexpr int kButtonGap = 6;

// Multiplies the colour's own alpha by the clamped opacity. Opaque text at 0.62 gets alpha 0.62,
// and a colour already at 0.5 would get 0.31.
QColor withAlpha(QColor colour, double opacity)
{
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * colour.alphaF()));
    return colour;
}

// Rounds to whole pixels, never below 1. For example, 11.5 × 0.92 = 10.58 becomes 11.
QFont sized(QFont font, double pixels, QFont::Weight weight)
{
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(weight);
    return font;
}

} // namespace

// Leaves increasedContrast at its default of false.
RowLook RowLook::fromPreferences(const Preferences& prefs, const QPalette& palette)
{
    RowLook look;
    look.selection = PaletteStyle::selection(prefs);
    look.rowRadius = PaletteStyle::rowRadius(PaletteStyle::corners(prefs));
    look.accent = PaletteStyle::accent(prefs, palette);
    const PanelMetrics::Density density = PanelMetrics::density(prefs);
    look.rowHeight = int(std::lround(PanelMetrics::rowHeight(density)));
    look.textScale = PanelMetrics::textScale(density);
    look.showKeycaps = PaletteStyle::showKeycaps(prefs);
    look.typeface = PaletteStyle::font(prefs, 14, QFont::Medium);
    return look;
}

ResultDelegate::ResultDelegate(const ResultListModel& model, IconCache& icons, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_icons(icons)
{
    // Until setLook is called, titles use the application font rather than a default-constructed
    // one.
    m_look.typeface = QApplication::font();
}

// The title size follows the density. For example, 14 × 1.15 = 16.1 rounds to 16 pixels.
QFont ResultDelegate::titleFont() const { return sized(m_look.typeface, 14 * m_look.textScale, QFont::Medium); }
// Matched characters use the application font at its own size in bold, not the title typeface or
// the title's scaled size.
QFont ResultDelegate::boldFont() const
{
    QFont body = QApplication::font();
    body.setWeight(QFont::Bold);
    return body;
}
QFont ResultDelegate::subtitleFont() const { return sized(QApplication::font(), 11.5 * m_look.textScale, QFont::Normal); }
QFont ResultDelegate::captionFont() const { return sized(QApplication::font(), 11 * m_look.textScale, QFont::Normal); }
// Keycaps stay at 10 pixels whatever the text scale.
QFont ResultDelegate::keycapFont() const
{
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), 10, QFont::Medium);
}

// The label's advance plus 10, by its line height plus 4. geometry() and paint() both size keycaps
// this way, so they agree.
QSize ResultDelegate::keycapSize(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text) + 10, metrics.height() + 4};
}

// With rowHeight 50, a row under a heading takes 24 + 4 + 50 + 4 = 82 and a plain row takes 54.
// This must match the stacking in geometry().
QSize ResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool heading = index.isValid() && m_model.heading(index.row()).has_value();
    return {option.rect.width(), (heading ? kHeadingHeight + kRowGap : 0) + m_look.rowHeight + kRowGap};
}

RowGeometry ResultDelegate::geometry(const QRect& itemRect, int row) const
{
    RowGeometry g;
    int top = itemRect.top();
    // The heading is inset 10 on each side and pushes the row down by 28.
    if (m_model.heading(row)) {
        g.heading = QRect(itemRect.left() + kHeadingInset, top, itemRect.width() - 2 * kHeadingInset, kHeadingHeight);
        top += kHeadingHeight + kRowGap;
    }
    g.row = QRect(itemRect.left(), top, itemRect.width(), m_look.rowHeight);
    const int centreY = g.row.center().y();
    // The 34-point frame is centred on the row's middle. The 28-point icon sits 3 points inside it
    // on each side.
    const QRect iconFrame(g.row.left() + kSidePadding, centreY - kIconFrame / 2, kIconFrame, kIconFrame);
    g.icon = QRect(iconFrame.left() + (kIconFrame - kIconSize) / 2, iconFrame.top() + (kIconFrame - kIconSize) / 2,
                   kIconSize, kIconSize);

    int right = g.row.right() - kSidePadding;
    const ResultItem& item = m_model.rowAt(row);
    // right is an inclusive coordinate, hence the +1. With right = 488 and width 50, the keycap
    // covers 439 to 488.
    if (const std::optional<QString> cap = ResultDelegateLayout::keycap(row, m_look.showKeycaps)) {
        const QSize size = keycapSize(*cap, keycapFont());
        g.keycap = QRect(right - size.width() + 1, centreY - size.height() / 2, size.width(), size.height());
        right = g.keycap.left() - kSpacing;
    }
    // Laid out from the last action to the first, so the last button ends up rightmost. Inserting
    // at the front keeps the rects in action order.
    const std::vector<QuickAction>& actions = m_model.quickActions(row);
    if (!actions.empty()) {
        const QFontMetrics metrics(captionFont());
        std::vector<QRect> rects;
        for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
            int width = metrics.horizontalAdvance(it->title) + 14;
            if (it->keycap)
                width += 4 + keycapSize(*it->keycap, keycapFont()).width();
            // Every button gets the same height: the taller of a caption line and a keycap box,
            // plus 4.
            const int height = std::max(metrics.height(), keycapSize(QStringLiteral("X"), keycapFont()).height()) + 4;
            rects.insert(rects.begin(), QRect(right - width + 1, centreY - height / 2, width, height));
            right = rects.front().left() - kButtonGap;
        }
        g.quickActions = std::move(rects);
        // After the loop, right sits kButtonGap left of the first button. This moves it to
        // kSpacing left, the same as in the other branches.
        right += kButtonGap - kSpacing;
    } else if (item.accessory) {
        const QString text = Localization::string(*item.accessory);
        const int width = QFontMetrics(captionFont()).horizontalAdvance(text);
        g.accessory = QRect(right - width + 1, g.row.top(), width, g.row.height());
        right = g.accessory.left() - kSpacing;
    }
    const int textLeft = iconFrame.right() + 1 + kSpacing;
    // Clamped so a crowded row gives the text zero width, never a negative width.
    g.text = QRect(textLeft, g.row.top(), std::max(0, right - kMinSpacer + kSpacing - textLeft), g.row.height());
    return g;
}

// The style and contrast choose the colours and opacities. The shape is pulled in half a pixel so
// antialiased edges fall on pixel centres.
void ResultDelegate::paintHighlight(QPainter* painter, const QRect& row, const QColor& text) const
{
    using P = ResultDelegateLayout::SelectionPaint;
    const P paint = ResultDelegateLayout::selectionPaint(m_look.selection, m_look.increasedContrast);
    auto colour = [&](P::Colour c, double opacity) { return withAlpha(c == P::Colour::accent ? m_look.accent : text, opacity); };
    const QRectF shape = QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(shape, m_look.rowRadius, m_look.rowRadius);
    painter->fillPath(path, colour(paint.fill, paint.fillOpacity));
    if (paint.border) {
        // The border is inset by half its width so the whole stroke lies inside the shape, and its
        // radius shrinks by the same amount, never below 0. A width of 1.5 insets by 0.75.
        const double half = paint.borderWidth / 2;
        QPainterPath inner;
        inner.addRoundedRect(shape.adjusted(half, half, -half, -half), std::max(0.0, m_look.rowRadius - half),
                             std::max(0.0, m_look.rowRadius - half));
        painter->strokePath(inner, QPen(colour(*paint.border, paint.borderOpacity), paint.borderWidth));
    }
    if (paint.leadingBar) {
        QPainterPath bar;
        // On a 50-high row the bar is 4×34, placed 2 in from the left and 8 down from the top.
        bar.addRoundedRect(QRectF(row.left() + 2, row.top() + 8, 4, row.height() - 16), 2, 2);
        painter->fillPath(bar, m_look.accent);
    }
}

// Draws one of four icon kinds. A symbol gets a faint rounded backing and is faded unless
// selected. An image is clipped to rounded corners. A file icon comes from IconCache by path. An
// emoji is drawn as 22-pixel text.
void ResultDelegate::paintIcon(QPainter* painter, const QRect& frame, const ResultItem& item, bool selected,
                               const QColor& text) const
{
    switch (item.icon.kind()) {
    case ItemIcon::Kind::symbol: {
        QPainterPath back;
        back.addRoundedRect(QRectF(frame), 7, 7);
        painter->fillPath(back, withAlpha(text, 0.07));
        const QIcon icon = m_icons.symbol(item.icon.text());
        painter->save();
        // The save/restore pair keeps this opacity from leaking into the title and later drawing.
        painter->setOpacity(selected ? 1.0 : 0.65);
        icon.paint(painter, frame.adjusted(6, 6, -6, -6));
        painter->restore();
        break;
    }
    case ItemIcon::Kind::image: {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(frame), 6, 6);
        painter->save();
        painter->setClipPath(clip);
        item.icon.image().paint(painter, frame);
        painter->restore();
        break;
    }
    case ItemIcon::Kind::file:
        m_icons.icon(item.icon.text()).paint(painter, frame);
        break;
    case ItemIcon::Kind::emoji: {
        painter->save();
        painter->setFont(sized(QApplication::font(), 22, QFont::Normal));
        painter->setPen(text);
        // The frame is grown by 4 on every side, so a wide glyph is not cut at the frame's edge.
        painter->drawText(frame.adjusted(-4, -4, 4, 4), Qt::AlignCenter, item.icon.text());
        painter->restore();
        break;
    }
    }
}

// Splits the title into alternating plain and bold pieces and draws them on one baseline taken
// from the plain font. For "Mail" with runs {0,1} and {2,1}, "M" and "i" are bold while "a" and
// "l" are plain.
void ResultDelegate::paintTitle(QPainter* painter, const QRect& rect, const ResultItem& item, const QColor& text) const
{
    const QFont plain = titleFont();
    const QFont bold = boldFont();
    const std::vector<ResultDelegateLayout::Run> runs = ResultDelegateLayout::highlightRuns(item.title, item.highlights);
    struct Piece {
        QString text;
        const QFont* font;
    };
    std::vector<Piece> pieces;
    int at = 0;
    for (const ResultDelegateLayout::Run& run : runs) {
        if (run.start > at)
            pieces.push_back({item.title.mid(at, run.start - at), &plain});
        pieces.push_back({item.title.mid(run.start, run.length), &bold});
        at = run.start + run.length;
    }
    if (at < item.title.size())
        pieces.push_back({item.title.mid(at), &plain});

    const QFontMetrics plainMetrics(plain);
    const int baseline = rect.top() + plainMetrics.ascent();
    int x = rect.left();
    painter->setPen(text);
    for (const Piece& piece : pieces) {
        const QFontMetrics metrics(*piece.font);
        const int width = metrics.horizontalAdvance(piece.text);
        painter->setFont(*piece.font);
        // rect.right() + 1 is the exclusive right edge. The first piece that would cross it is
        // elided to fit, and nothing after it is drawn.
        if (x + width > rect.right() + 1) {
            painter->drawText(x, baseline, metrics.elidedText(piece.text, Qt::ElideRight, rect.right() + 1 - x));
            return;
        }
        painter->drawText(x, baseline, piece.text);
        x += width;
    }
}

// Drawing order matters: the highlight goes down before the icon and text so they sit on top of
// it.
void ResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const ResultItem& item = m_model.rowAt(row);
    const bool selected = m_model.isSelected(row);
    const RowGeometry g = geometry(option.rect, row);
    const QColor text = option.palette.color(QPalette::Active, QPalette::WindowText);
    // Secondary text is drawn at 62% alpha, or at full strength when contrast is increased.
    const QColor secondary = m_look.increasedContrast ? text : withAlpha(text, 0.62);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    if (const std::optional<QString> heading = m_model.heading(row)) {
        QFont font = captionFont();
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(withAlpha(text, 0.62));
        // Aligned to the bottom so the heading sits just above the gap before its row.
        painter->drawText(g.heading, Qt::AlignLeft | Qt::AlignBottom,
                          QFontMetrics(font).elidedText(*heading, Qt::ElideRight, g.heading.width()));
    }
    if (selected)
        paintHighlight(painter, g.row, text);
    paintIcon(painter, g.icon, item, selected, text);

    const QFontMetrics titleMetrics(titleFont());
    const QFontMetrics subMetrics(subtitleFont());
    const bool hasSubtitle = item.subtitle && !item.subtitle->isEmpty();
    // The title and optional subtitle are centred as one block. Title 17 + gap 3 + subtitle 14 =
    // 34, so in a 50-high row the block starts 8 down.
    const int blockHeight = titleMetrics.height() + (hasSubtitle ? kTextLineGap + subMetrics.height() : 0);
    const int blockTop = g.text.top() + (g.text.height() - blockHeight) / 2;
    paintTitle(painter, QRect(g.text.left(), blockTop, g.text.width(), titleMetrics.height()), item, text);
    if (hasSubtitle) {
        painter->setFont(subtitleFont());
        painter->setPen(secondary);
        // Path-like subtitles keep both their start and their end, losing the middle instead.
        const Qt::TextElideMode mode = ResultDelegateLayout::looksLikePath(*item.subtitle) ? Qt::ElideMiddle : Qt::ElideRight;
        const QRect line(g.text.left(), blockTop + titleMetrics.height() + kTextLineGap, g.text.width(), subMetrics.height());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, subMetrics.elidedText(*item.subtitle, mode, line.width()));
    }

    const std::vector<QuickAction>& actions = m_model.quickActions(row);
    // Bounded by both sizes, so only actions that geometry() gave a rect are drawn.
    for (size_t i = 0; i < actions.size() && i < g.quickActions.size(); ++i) {
        const QRect button = g.quickActions[i];
        painter->setPen(QPen(withAlpha(text, 0.28), 1));
        painter->setBrush(withAlpha(text, 0.04));
        painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        painter->setBrush(Qt::NoBrush);
        painter->setFont(captionFont());
        painter->setPen(text);
        const int titleWidth = QFontMetrics(captionFont()).horizontalAdvance(actions[i].title);
        // The title starts 7 in, which is half the 14 that geometry() added to each button's
        // width.
        painter->drawText(QRect(button.left() + 7, button.top(), titleWidth, button.height()), Qt::AlignVCenter,
                          actions[i].title);
        if (actions[i].keycap) {
            const QSize size = keycapSize(*actions[i].keycap, keycapFont());
            // The keycap follows the title after 4 points, the same gap geometry() allowed for.
            paintKeycap(painter, QRect(button.left() + 7 + titleWidth + 4, button.center().y() - size.height() / 2,
                                       size.width(), size.height()),
                        *actions[i].keycap, keycapFont(), text, 1.0);
        }
    }
    // The rect is non-empty only when geometry() placed an accessory, so item.accessory is set
    // here. An empty accessory text gives zero width and is skipped.
    if (!g.accessory.isEmpty()) {
        painter->setFont(captionFont());
        painter->setPen(secondary);
        painter->drawText(g.accessory, Qt::AlignVCenter | Qt::AlignRight, Localization::string(*item.accessory));
    }
    if (!g.keycap.isEmpty()) {
        // g.keycap is non-empty only when keycaps are shown for this row, so asking again with
        // showKeycaps true yields the same label.
        paintKeycap(painter, g.keycap, *ResultDelegateLayout::keycap(row, true), keycapFont(), text,
                    ResultDelegateLayout::keycapOpacity(selected, m_look.increasedContrast));
    }
    painter->restore();
}

void paintKeycap(QPainter* painter, const QRect& rect, const QString& text, const QFont& font, const QColor& colour,
                 double opacity)
{
    painter->save();
    // The opacity fades both the background and the text, and save/restore keeps it to this
    // keycap.
    painter->setOpacity(opacity);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath back;
    back.addRoundedRect(QRectF(rect), 4, 4);
    painter->fillPath(back, withAlpha(colour, 0.08));
    painter->setFont(font);
    painter->setPen(withAlpha(colour, 0.75));
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}

} // namespace pelko
