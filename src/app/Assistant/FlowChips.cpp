/*
 * Builds clickable capsule chips from a list of items, two to a row. It rebuilds them only when an
 * item's id, label or symbol changes. Each chip is a custom-painted button whose size comes from
 * its font metrics, its optional icon and the padding constants. A click looks up the action by
 * the chip's index in m_items at the moment of the click, so setItems() can swap actions without
 * rebuilding. rows() reads the labels back from the built layout.
 */
#include "app/Assistant/FlowChips.h"

#include "app/Panel/PaletteStyle.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko {

namespace {

// sizeHint() and paintEvent() share these constants, so each chip's drawing fits its size.
constexpr int kChipPadX = 11;
constexpr int kChipPadY = 7;
constexpr int kChipSymbol = 11;
constexpr int kChipGap = 6;

// One chip: the symbol and the label on a capsule of the text colour at 6 %; the whole capsule
// is the click target.
class StarterChip final : public QAbstractButton {
public:
    StarterChip(const FlowChips::Item& item, QIcon icon, QWidget* parent)
        : QAbstractButton(parent), m_icon(std::move(icon))
    {
        setText(item.label);
        // The id becomes the object name, so a chip can be found by id with findChild.
        setObjectName(item.id);
        setAccessibleName(item.label);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFont(PaletteStyle::font(PaletteStyle::Typeface::system, 12, QFont::Medium));
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // Example: a label 60 px wide with an icon gives 11 + 60 + 11 + 11 + 6 = 99 px; the height
        // is the larger of the font height and 11, plus 14.
        int width = kChipPadX + metrics.horizontalAdvance(text()) + kChipPadX;
        if (!m_icon.isNull())
            width += kChipSymbol + kChipGap;
        return {width, std::max(metrics.height(), kChipSymbol) + 2 * kChipPadY};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A pressed chip is drawn darker, at 12 % instead of 6 %.
        PaletteStyle::paintCapsule(p, QRectF(rect()), palette(), isDown() ? 0.12 : 0.06);
        int x = kChipPadX;
        if (!m_icon.isNull()) {
            m_icon.paint(&p, QRect(x, (height() - kChipSymbol) / 2, kChipSymbol, kChipSymbol));
            x += kChipSymbol + kChipGap;
        }
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // The text box stops kChipPadX short of the right edge, matching the padding counted in
        // sizeHint().
        p.drawText(QRect(x, 0, width() - x - kChipPadX, height()), Qt::AlignVCenter | Qt::TextSingleLine, text());
    }

private:
    QIcon m_icon;
};

// Compares every field except the action, because std::function values cannot be compared.
bool sameChips(const std::vector<FlowChips::Item>& a, const std::vector<FlowChips::Item>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].label != b[i].label || a[i].symbol != b[i].symbol)
            return false;
    return true;
}

} // namespace

FlowChips::FlowChips(std::vector<Item> items, std::function<QIcon(const QString&)> symbols, QWidget* parent)
    : QWidget(parent), m_items(std::move(items)), m_symbols(std::move(symbols))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    rebuild();
}

void FlowChips::setItems(std::vector<Item> items)
{
    // The comparison has to run before m_items is overwritten by the move.
    const bool same = sameChips(items, m_items);
    m_items = std::move(items);
    if (!same)
        rebuild();
}

void FlowChips::rebuild()
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // takeAt empties the column; old rows are hidden at once so they do not show while they wait
    // for deletion.
    while (QLayoutItem* item = column->takeAt(0)) {
        // Later, since the click of one of its chips may be what replaced them.
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    // Example: five items give the rows [0, 1], [2, 3] and [4].
    for (size_t first = 0; first < m_items.size(); first += 2) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        for (size_t i = first; i < std::min(first + 2, m_items.size()); ++i) {
            const Item& item = m_items[i];
            auto* chip = new StarterChip(item, m_symbols ? m_symbols(item.symbol) : QIcon(), row);
            // The action is looked up at the click, so that setItems() can hand in fresh ones.
            connect(chip, &QAbstractButton::clicked, this, [this, i] {
                if (i < m_items.size() && m_items[i].action)
                    m_items[i].action();
            });
            line->addWidget(chip, 0, Qt::AlignVCenter);
        }
        // The stretch keeps chips at their natural width and packed to the left.
        line->addStretch(1);
        column->addWidget(row);
    }
}

std::vector<QStringList> FlowChips::rows() const
{
    std::vector<QStringList> rows;
    auto* column = static_cast<QVBoxLayout*>(layout());
    for (int r = 0; r < column->count(); ++r) {
        QWidget* row = column->itemAt(r)->widget();
        if (!row)
            continue;
        QStringList labels;
        // Direct children are listed in creation order, which is also their order in the row.
        for (const QAbstractButton* chip : row->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            labels << chip->text();
        rows.push_back(labels);
    }
    return rows;
}

} // namespace pelko
