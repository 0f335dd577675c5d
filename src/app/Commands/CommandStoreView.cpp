/*
 * Shows the store as a searchable, filterable grid of cards that reuses widgets. `reread` collects
 * the store's items, filters them by the query, the filter segment and the category chip, chooses
 * between the empty state and the grid, places the directory's error, and calls `layoutGrid`.
 * `layoutGrid` derives the columns and the fixed row positions. `placeCards` creates or reuses
 * cards only for rows that meet the viewport and deletes the rest later. `toggle` keeps per-item
 * busy flags and outcome messages keyed by item id; these feed both the card's look and its
 * height. Each show asks the directory to refresh when stale, and a round counter drops callbacks
 * from an earlier showing.
 */
#include "app/Commands/CommandStoreView.h"

#include "app/Commands/CommandDirectory.h"
#include "app/Commands/CommandStore.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Settings/SettingAnchor.h"
#include "core/commands/CommandRegistry.h"
#include "core/commands/ScriptCommand.h"
#include "core/i18n/Localization.h"
#include "platform/SymbolIcons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <ranges>

namespace pelko {

namespace {

constexpr int kStoreSpacing = 12;     // between the page's rows, the grid's columns and its rows
// The narrowest column `layoutGrid` counts on; the number of columns is how many of these, with
// spacing, fit the viewport.
constexpr int kStoreMinColumn = 250;
// The widest a column may grow; width beyond that stays empty at the right, since cards are placed
// from the left edge.
constexpr int kStoreMaxColumn = 360;
constexpr int kStoreCardPadding = 12;
constexpr int kStoreCardRowSpacing = 10;
constexpr int kStoreTile = 34;
constexpr int kStoreGlyph = 18;       // the symbol inside the tile
constexpr int kStoreCheck = 16;
constexpr int kStoreChipGlyph = 14;
// The description area's least height, used when three body lines come out shorter than this.
constexpr int kStoreDescriptionMinimum = 44;

// The card's sizes are drawn for a 13-point system font; they keep that proportion to the font
// the view actually has, so that a desktop with a 10-point font gets a 10-point title.
QFont storeSized(const QFont& base, qreal points, QFont::Weight weight = QFont::Normal)
{
    // `pointSizeF` is not positive for a font sized in pixels, so that branch scales the pixel
    // size instead, rounded and at least 1; e.g. 26 px at 11 points gives 22 px.
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * points / 13.0);
    else
        font.setPixelSize(std::max(1, qRound(base.pixelSize() * points / 13.0)));
    font.setWeight(weight);
    return font;
}

QColor storeWithAlpha(QColor color, qreal alpha)
{
    // Returns a copy with the alpha set on the 0 to 1 scale; the caller's colour is untouched.
    color.setAlphaF(alpha);
    return color;
}

// The symbol drawn in one colour, as symbols are: any icon, coloured or not, becomes its shape.
QPixmap storeTinted(const QIcon& icon, int size, const QColor& color, qreal ratio)
{
    // SourceIn keeps each pixel's alpha and replaces its colour, so any icon turns into a flat
    // silhouette. A null pixmap (no icon) is returned as is.
    QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), pixmap.size()), color);
    return pixmap;
}

QString storeFilled(QString format, const QString& value)
{
    return format.replace(QStringLiteral("%@"), value);
}

QColor storeSecondary(const QPalette& palette)
{
    // Secondary text throughout the store uses the palette's placeholder colour.
    return palette.color(QPalette::PlaceholderText);
}

QLabel* storeCaption(QWidget* parent, const QString& name)
{
    // A plain-text, wrapping 11-point caption in the secondary colour, used for the directory's
    // error lines.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(storeSized(label->font(), 11));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A label that shows at most `maxLines` lines of its text at its current width, the last one
// cut with an ellipsis. The whole text stays its accessible name and, when cut, its tooltip.
class StoreClampedLabel final : public QLabel {
public:
    // The height is fixed by the caller to fit `maxLines` lines, so clamping never changes the
    // card's layout.
    StoreClampedLabel(int maxLines, const QFont& font, int height, const QString& name, QWidget* parent)
        : QLabel(parent), m_maxLines(maxLines)
    {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFont(font);
        setFixedHeight(height);
        // The width is what the card leaves; a long text is cut, never widens the card.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void setFullText(const QString& text)
    {
        // The flag makes the first call always apply, even an empty text that equals the default.
        // Later calls with an unchanged text skip the relayout.
        if (m_hasText && text == m_full)
            return;
        m_full = text;
        m_hasText = true;
        setAccessibleName(text);
        clamp();
    }

protected:
    // A new width changes where lines break, so the text is clamped again after every resize.
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        clamp();
    }

private:
    void clamp()
    {
        const int width = contentsRect().width();
        // Before the label has a width, and for an empty text, the full text is shown unclamped.
        if (width <= 0 || m_full.isEmpty()) {
            setText(m_full);
            return;
        }
        // QTextLayout breaks lines at the line separator, not at '\n'.
        QString flowing = m_full;
        flowing.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(flowing, font());
        QTextOption option;
        // Breaking anywhere lets a single word wider than the label split instead of overflowing.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const QFontMetrics metrics(font());
        QStringList lines;
        bool cut = false;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // On reaching the last allowed line, everything from its start on is joined into one
            // line and elided. With three lines, e.g., two lines stay as laid out and the third
            // holds the rest ending in an ellipsis. With one line, the whole text is elided.
            if (lines.size() == m_maxLines - 1) {
                QString rest = flowing.mid(line.textStart());
                rest.replace(QChar::LineSeparator, u' ');
                rest = rest.trimmed();
                const QString elided = metrics.elidedText(rest, Qt::ElideRight, width);
                // Only text that had to be shortened gets the full text as tooltip.
                cut = elided != rest;
                lines << elided;
                break;
            }
            // Earlier lines drop the separators that caused their break, and the blanks at their
            // ends.
            lines << flowing.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
        }
        layout.endLayout();
        // Joined with '\n', which the plain-text QLabel shows as line breaks.
        setText(lines.join(u'\n'));
        setToolTip(cut ? m_full : QString());
    }

    int m_maxLines;
    QString m_full;
    bool m_hasText = false;
};

// The item's symbol on its tile: white on the accent colour when the item is on, the accent
// colour on a pale accent otherwise.
class StoreSymbolTile final : public QWidget {
public:
    explicit StoreSymbolTile(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("icon"));
        setFixedSize(kStoreTile, kStoreTile);
    }

    void present(const QIcon& icon, bool enabled)
    {
        m_icon = icon;
        m_enabled = enabled;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = palette().color(QPalette::Highlight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_enabled ? accent : storeWithAlpha(accent, 0.12));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        // The glyph is tinted on every paint at the widget's device pixel ratio and centred; e.g.
        // an 18 glyph in a 34 tile starts at 8, 8.
        const QPixmap glyph = storeTinted(m_icon, kStoreGlyph, m_enabled ? QColor(Qt::white) : accent, devicePixelRatioF());
        painter.drawPixmap(QRect((width() - kStoreGlyph) / 2, (height() - kStoreGlyph) / 2, kStoreGlyph, kStoreGlyph), glyph);
    }

private:
    QIcon m_icon;
    bool m_enabled = false;
};

// The check mark of an item that is on: a tick in a filled accent circle.
class StoreCheckMark final : public QWidget {
public:
    explicit StoreCheckMark(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("check"));
        setFixedSize(kStoreCheck, kStoreCheck);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        QPainterPath tick;
        // The tick's points are fractions of the widget size, so the mark scales with
        // `kStoreCheck`.
        tick.moveTo(width() * 0.28, height() * 0.52);
        tick.lineTo(width() * 0.44, height() * 0.68);
        tick.lineTo(width() * 0.73, height() * 0.36);
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
};

// One category chip: its symbol and title on a capsule, in the accent colour while selected.
class StoreChip final : public QAbstractButton {
public:
    StoreChip(const QString& title, const QIcon& icon, const QString& name, QWidget* parent)
        : QAbstractButton(parent), m_icon(icon)
    {
        setObjectName(name);
        setText(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override
    {
        // Measured in the selected weight, so that selecting a chip does not move its neighbours.
        const QFontMetrics metrics(storeSized(font(), 12, QFont::DemiBold));
        // Width is 10 padding, the 14 glyph, a 4 gap, the text and 10 padding; height is the
        // taller of text and glyph plus 10.
        return {10 + kStoreChipGlyph + 4 + metrics.horizontalAdvance(text()) + 10, std::max(metrics.height(), kStoreChipGlyph) + 10};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = palette().color(QPalette::Highlight);
        const QColor primary = palette().color(QPalette::WindowText);
        const bool selected = isChecked();
        const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The accent outline appears only while the chip has keyboard focus.
        painter.setPen(hasFocus() ? QPen(accent, 1) : Qt::NoPen);
        painter.setBrush(selected ? storeWithAlpha(accent, 0.18) : storeWithAlpha(primary, 0.06));
        // A corner radius of half the height gives the capsule its round ends.
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        const QColor ink = selected ? accent : primary;
        const QPixmap glyph = storeTinted(m_icon, kStoreChipGlyph, ink, devicePixelRatioF());
        painter.drawPixmap(QRect(10, (height() - kStoreChipGlyph) / 2, kStoreChipGlyph, kStoreChipGlyph), glyph);
        painter.setFont(storeSized(font(), 12, selected ? QFont::DemiBold : QFont::Normal));
        painter.setPen(ink);
        // The text box starts after the glyph and gap; its width subtracts the glyph and the 24 of
        // padding and gap (10 + 4 + 10).
        painter.drawText(QRect(10 + kStoreChipGlyph + 4, 0, width() - kStoreChipGlyph - 24, height()), Qt::AlignVCenter | Qt::AlignLeft,
                         text());
    }

private:
    QIcon m_icon;
};

// A small button as wide as its title, without the style's minimum push-button width.
void fitStoreButton(QPushButton* button)
{
    // Title width plus 20 of padding; e.g. a 40-pixel title gives a 60-pixel button. Because the
    // width is fixed, it must be refitted after every text change, as `present` does.
    button->setFixedWidth(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 20);
}

// The prominent button of a card that is off: the accent colour behind its title.
void setStoreProminent(QPushButton* button, bool prominent)
{
    if (!prominent) {
        // An empty palette lets the button inherit its parent's colours again.
        button->setPalette(QPalette());
        return;
    }
    // Colours come from the parent's palette so the accent matches the card; the button needs a
    // parent widget.
    const QPalette inherited = button->parentWidget()->palette();
    QPalette palette;
    palette.setColor(QPalette::Button, inherited.color(QPalette::Highlight));
    palette.setColor(QPalette::ButtonText, inherited.color(QPalette::HighlightedText));
    button->setPalette(palette);
}

QString storeSubtitle(const StoreItem& item)
{
    // A category "Tools" with keyword "cal" gives "Tools · cal"; without a keyword, or with an
    // empty one, it gives just "Tools".
    const QString category = StoreCategories::title(item.category);
    if (item.keyword && !item.keyword->isEmpty())
        return category + QStringLiteral(" · ") + *item.keyword;
    return category;
}

QString storeSourceLine(const StoreItem& item)
{
    // Requirements take the place of the source; e.g. ["python3", "jq"] gives "Needs python3, jq".
    if (!item.requirements.isEmpty())
        return storeFilled(Localization::string(QStringLiteral("Needs %@")), item.requirements.join(QStringLiteral(", ")));
    return item.source;
}

QString storeActionTitle(const StoreItem& item)
{
    // Integrations say Enable and Disable; scripts and local commands say Install and Remove.
    const bool integration = item.kind == StoreItem::Kind::integration;
    if (item.enabled)
        return integration ? Localization::string(QStringLiteral("Disable")) : Localization::string(QStringLiteral("Remove"));
    return integration ? Localization::string(QStringLiteral("Enable")) : Localization::string(QStringLiteral("Install"));
}

} // namespace

// The card of one item. It holds the item as it last showed it: the buttons act on that.
class StoreCard final : public QWidget {
public:
    using Action = std::function<void(const StoreItem&)>;

    // Every row of the card has a fixed height taken from `metrics`, so the card's height matches
    // what `cardMetrics` computed for the grid.
    StoreCard(const CommandStoreView::CardMetrics& metrics, Action toggle, Action open, QWidget* parent)
        : QWidget(parent), m_toggle(std::move(toggle)), m_open(std::move(open))
    {
        setObjectName(QStringLiteral("card"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kStoreCardPadding, kStoreCardPadding, kStoreCardPadding, kStoreCardPadding);
        layout->setSpacing(kStoreCardRowSpacing);

        auto* header = new QHBoxLayout;
        header->setSpacing(10);
        m_tile = new StoreSymbolTile(this);
        header->addWidget(m_tile, 0, Qt::AlignTop);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        // Title and subtitle are clamped to one line, at the height of one line of their font.
        m_title = new StoreClampedLabel(1, metrics.title, QFontMetrics(metrics.title).height(), QStringLiteral("title"), this);
        names->addWidget(m_title);
        m_subtitle = new StoreClampedLabel(1, metrics.subtitle, QFontMetrics(metrics.subtitle).height(), QStringLiteral("subtitle"), this);
        m_subtitle->setForegroundRole(QPalette::PlaceholderText);
        names->addWidget(m_subtitle);
        names->addStretch(1);
        header->addLayout(names, 1);
        m_check = new StoreCheckMark(this);
        header->addWidget(m_check, 0, Qt::AlignTop);
        layout->addLayout(header);

        // The description gets three lines at the height computed in `cardMetrics`.
        m_description = new StoreClampedLabel(3, metrics.body, metrics.descriptionHeight, QStringLiteral("description"), this);
        m_description->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(m_description);

        auto* footer = new QHBoxLayout;
        footer->setSpacing(6);
        m_source = new StoreClampedLabel(1, metrics.small, QFontMetrics(metrics.small).height(), QStringLiteral("source"), this);
        QPalette tertiary = m_source->palette();
        tertiary.setColor(QPalette::WindowText, storeWithAlpha(storeSecondary(tertiary), 0.7));
        m_source->setPalette(tertiary);
        footer->addWidget(m_source, 1, Qt::AlignVCenter);
        // A range of 0 to 0 makes the bar an indefinite busy indicator.
        m_progress = new QProgressBar(this);
        m_progress->setObjectName(QStringLiteral("progress"));
        m_progress->setRange(0, 0);
        m_progress->setTextVisible(false);
        m_progress->setFixedSize(56, 8);
        footer->addWidget(m_progress, 0, Qt::AlignVCenter);
        m_openButton = smallButton(QStringLiteral("open"), metrics);
        footer->addWidget(m_openButton, 0, Qt::AlignVCenter);
        m_action = smallButton(QStringLiteral("action"), metrics);
        footer->addWidget(m_action, 0, Qt::AlignVCenter);
        layout->addLayout(footer);

        // Two lines for the outcome of the last switch; the card's taller height makes room for
        // it.
        m_message = new StoreClampedLabel(2, metrics.small, metrics.messageHeight, QStringLiteral("message"), this);
        m_message->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(m_message);
        layout->addStretch(1);

        // A copy: the switch re-reads the grid, and this card may show another state meanwhile.
        connect(m_action, &QPushButton::clicked, this, [this] {
            const StoreItem item = m_item;
            m_toggle(item);
        });
        connect(m_openButton, &QPushButton::clicked, this, [this] {
            const StoreItem item = m_item;
            m_open(item);
        });
    }

    const StoreItem& item() const { return m_item; }

    void present(const StoreItem& item, bool busy, const std::optional<QString>& message, const QIcon& icon)
    {
        // The item is copied, so the buttons act on the item as last shown and not on one held
        // elsewhere.
        m_item = item;
        const bool script = item.kind != StoreItem::Kind::integration;
        setAccessibleName(item.title);
        m_tile->present(icon, item.enabled);
        m_title->setFullText(item.title);
        m_subtitle->setFullText(storeSubtitle(item));
        m_check->setVisible(item.enabled);
        m_check->setAccessibleName(script ? Localization::string(QStringLiteral("Installed"))
                                          : Localization::string(QStringLiteral("Enabled")));
        m_description->setFullText(item.detail.isEmpty() ? Localization::string(QStringLiteral("No description.")) : item.detail);
        m_source->setFullText(storeSourceLine(item));
        // While the switch runs, the progress indicator stands in for every button.
        m_progress->setVisible(busy);
        // Open and Setup appear only for items that are on; the action button appears whenever the
        // item is not busy.
        m_openButton->setVisible(!busy && item.enabled);
        m_openButton->setText(script ? Localization::string(QStringLiteral("Setup")) : Localization::string(QStringLiteral("Open")));
        fitStoreButton(m_openButton);
        m_action->setVisible(!busy);
        m_action->setText(storeActionTitle(item));
        // The accessible name says Disable or Enable for every kind, including scripts labelled
        // Install or Remove.
        m_action->setAccessibleName(item.enabled ? storeFilled(Localization::string(QStringLiteral("Disable %@")), item.title)
                                                 : storeFilled(Localization::string(QStringLiteral("Enable %@")), item.title));
        fitStoreButton(m_action);
        // The action is highlighted while the item is off, inviting the user to switch it on.
        setStoreProminent(m_action, !item.enabled);
        m_message->setVisible(message.has_value());
        if (message)
            m_message->setFullText(*message);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor primary = palette().color(QPalette::WindowText);
        const QColor accent = palette().color(QPalette::Highlight);
        // The border takes the accent colour while the item is on and a faint tint of the text
        // colour otherwise.
        painter.setPen(QPen(m_item.enabled ? storeWithAlpha(accent, 0.35) : storeWithAlpha(primary, 0.08), 1));
        painter.setBrush(storeWithAlpha(primary, 0.04));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    QPushButton* smallButton(const QString& name, const CommandStoreView::CardMetrics& metrics)
    {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        button->setFont(metrics.small);
        button->setAutoDefault(false);
        button->setFixedHeight(metrics.buttonHeight);
        button->setCursor(Qt::PointingHandCursor);
        return button;
    }

    Action m_toggle;
    Action m_open;
    StoreItem m_item;
    StoreSymbolTile* m_tile = nullptr;
    StoreClampedLabel* m_title = nullptr;
    StoreClampedLabel* m_subtitle = nullptr;
    StoreCheckMark* m_check = nullptr;
    StoreClampedLabel* m_description = nullptr;
    StoreClampedLabel* m_source = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_action = nullptr;
    StoreClampedLabel* m_message = nullptr;
};

CommandStoreView::CardMetrics CommandStoreView::cardMetrics(const QFont& base)
{
    // Every size derives from `base`, which is the view's font at construction.
    CardMetrics m;
    m.title = storeSized(base, 13, QFont::DemiBold);
    m.subtitle = storeSized(base, 11);
    m.body = storeSized(base, 12);
    m.small = storeSized(base, 11);
    const QFontMetrics title(m.title), subtitle(m.subtitle), body(m.body), small(m.small);
    // Every part has a fixed height, so that a row's place is known before its cards exist.
    m.headerHeight = std::max(kStoreTile, title.height() + 2 + subtitle.height());
    m.descriptionHeight = std::max(kStoreDescriptionMinimum, 3 * body.lineSpacing());
    m.buttonHeight = small.height() + 10;
    m.footerHeight = std::max(m.buttonHeight, small.height());
    m.messageHeight = 2 * small.lineSpacing();
    // E.g. a header of 34, a description of 44 and a footer of 24 give 24 + 34 + 10 + 44 + 10 + 24
    // = 146. A message adds a row spacing and two small lines.
    m.baseHeight = 2 * kStoreCardPadding + m.headerHeight + kStoreCardRowSpacing + m.descriptionHeight + kStoreCardRowSpacing + m.footerHeight;
    m.withMessageHeight = m.baseHeight + kStoreCardRowSpacing + m.messageHeight;
    return m;
}

// The rows stack top to bottom: tools, chips, empty state, then the grid that takes the remaining
// height.
CommandStoreView::CommandStoreView(Context context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)), m_metrics(cardMetrics(font()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kStoreSpacing);
    layout->addWidget(toolRow());
    layout->addWidget(chipRow());
    layout->addWidget(emptyState());

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("grid"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width; the canvas's height is fixed by `layoutGrid`, which
    // sets the scroll range.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(kStoreSpacing);
    // The canvas has no layout: `placeCards` sets each card's geometry itself.
    m_canvas = new QWidget(page);
    m_canvas->setObjectName(QStringLiteral("cards"));
    m_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pageLayout->addWidget(m_canvas);
    m_gridError = storeCaption(page, QStringLiteral("gridError"));
    pageLayout->addWidget(m_gridError);
    pageLayout->addStretch(1);
    m_scroll->setWidget(page);
    layout->addWidget(m_scroll, 1);
    // Takes the height the empty state leaves while the grid is hidden.
    layout->addStretch(0);

    // A viewport resize lays out the grid again, since the column count can change. Scrolling only
    // places cards, because row positions stay the same.
    m_scroll->viewport()->installEventFilter(this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeCards(); });
    // Any change to the installed extensions rereads the grid; the observer is removed in the
    // destructor.
    m_catalogueObserver = m_context.catalogue.observe([this] { reread(); });
    reread();
}

CommandStoreView::~CommandStoreView()
{
    m_context.catalogue.removeObserver(m_catalogueObserver);
}

QWidget* CommandStoreView::toolRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* box = new QFrame(row);
    box->setObjectName(QStringLiteral("searchBox"));
    // A translucent grey so the box reads on light and dark palettes alike.
    box->setStyleSheet(QStringLiteral("#searchBox { background: rgba(127, 127, 127, 15); border-radius: 7px; }"));
    box->setMinimumWidth(160);
    box->setMaximumWidth(280);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* field = new QHBoxLayout(box);
    field->setContentsMargins(8, 5, 8, 5);
    field->setSpacing(6);
    auto* glass = new QLabel(box);
    glass->setPixmap(storeTinted(symbolIcon(QStringLiteral("magnifyingglass")), 14, storeSecondary(palette()), devicePixelRatioF()));
    field->addWidget(glass);
    m_search = new QLineEdit(box);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(Localization::string(QStringLiteral("Search the store")));
    m_search->setStyleSheet(QStringLiteral("background: transparent;"));
    field->addWidget(m_search, 1);
    m_clear = new QToolButton(box);
    m_clear->setObjectName(QStringLiteral("clearSearch"));
    m_clear->setAutoRaise(true);
    m_clear->setIcon(QIcon(storeTinted(symbolIcon(QStringLiteral("xmark.circle.fill")), 14, storeSecondary(palette()), devicePixelRatioF())));
    m_clear->setAccessibleName(Localization::string(QStringLiteral("Clear search")));
    m_clear->setCursor(Qt::ArrowCursor);
    m_clear->hide();
    field->addWidget(m_clear);
    layout->addWidget(box, 2);
    // Each edit stores the query, shows the clear button only for a non-empty text, and rereads
    // from the top.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_query = text;
        m_clear->setVisible(!text.isEmpty());
        narrowed();
    });
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // Clearing the text emits `textChanged`, which updates the query and the grid.
        m_search->clear();
        m_search->setFocus();
    });

    auto* segments = new QWidget(row);
    segments->setObjectName(QStringLiteral("filter"));
    segments->setMaximumWidth(260);
    auto* segmentLayout = new QHBoxLayout(segments);
    segmentLayout->setContentsMargins(0, 0, 0, 0);
    segmentLayout->setSpacing(0);
    m_filters = new QButtonGroup(this);
    m_filters->setExclusive(true);
    // A segment's id in the group is its filter's enum value; the initially checked segment
    // matches `m_filter`.
    for (const StoreFilter filter : StoreFilters::all()) {
        auto* segment = new QToolButton(segments);
        segment->setObjectName(QStringLiteral("filter:") + StoreFilters::rawValue(filter));
        segment->setText(StoreFilters::label(filter));
        segment->setCheckable(true);
        segment->setChecked(filter == m_filter);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_filters->addButton(segment, int(filter));
        segmentLayout->addWidget(segment);
    }
    layout->addWidget(segments);
    layout->addStretch(1);
    connect(m_filters, &QButtonGroup::idClicked, this, [this](int id) {
        // The clicked id is turned back into the filter it was registered with.
        m_filter = StoreFilter(id);
        narrowed();
    });
    return row;
}

QWidget* CommandStoreView::chipRow()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("chips"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_chips = new QButtonGroup(this);
    // Exclusive: pressing the selected chip leaves it selected.
    m_chips->setExclusive(true);
    // Id 0 is "Everything", a category's id its value plus one.
    auto* everything = new StoreChip(Localization::string(QStringLiteral("Everything")), symbolIcon(QStringLiteral("square.grid.2x2")),
                                     QStringLiteral("chip:everything"), strip);
    // "Everything" starts selected, meaning no category.
    everything->setChecked(true);
    m_chips->addButton(everything, 0);
    layout->addWidget(everything);
    for (const StoreCategory category : StoreCategories::all()) {
        auto* chip = new StoreChip(StoreCategories::title(category), symbolIcon(StoreCategories::symbol(category)),
                                   QStringLiteral("chip:") + StoreCategories::rawValue(category), strip);
        // E.g. a category with value 2 gets id 3, which the click handler maps back to 3 − 1 = 2.
        m_chips->addButton(chip, int(category) + 1);
        layout->addWidget(chip);
    }
    // Sizing the strip first gives the height to which the chip row is fixed; with both scroll
    // bars off, chips past the width are not reachable by scrolling.
    strip->adjustSize();
    scroll->setWidget(strip);
    scroll->setFixedHeight(strip->sizeHint().height());
    connect(m_chips, &QButtonGroup::idClicked, this, [this](int id) {
        // Id 0 clears the category; any other id selects the category id − 1.
        m_category = id == 0 ? std::nullopt : std::optional<StoreCategory>(StoreCategory(id - 1));
        narrowed();
    });
    return scroll;
}

QWidget* CommandStoreView::emptyState()
{
    m_empty = new QWidget(this);
    m_empty->setObjectName(QStringLiteral("empty"));
    auto* layout = new QVBoxLayout(m_empty);
    layout->setContentsMargins(0, 40, 0, 40);
    layout->setSpacing(6);
    // The empty-state glyph is as tall as one line of a 22-point font scaled to the view's font.
    const int glyph = QFontMetrics(storeSized(font(), 22)).height();
    auto* icon = new QLabel(m_empty);
    icon->setPixmap(storeTinted(symbolIcon(QStringLiteral("shippingbox")), glyph, storeSecondary(palette()), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(icon);
    m_emptyText = new QLabel(m_empty);
    m_emptyText->setObjectName(QStringLiteral("emptyText"));
    m_emptyText->setTextFormat(Qt::PlainText);
    m_emptyText->setAlignment(Qt::AlignHCenter);
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_emptyText);
    m_emptyError = storeCaption(m_empty, QStringLiteral("emptyError"));
    m_emptyError->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_emptyError);
    return m_empty;
}

void CommandStoreView::refresh()
{
    reread();
}

std::vector<QWidget*> CommandStoreView::cards() const
{
    // Only cards that are placed, in grid order; rows outside the viewport have none.
    return {m_ordered.begin(), m_ordered.end()};
}

QWidget* CommandStoreView::card(const QString& id) const
{
    // Looks up by plain id, so a second item with the same id, whose key carries a suffix, is not
    // found here.
    const auto found = m_cards.find(id);
    return found == m_cards.end() ? nullptr : found->second;
}

void CommandStoreView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The directory fetches only when its last attempt is old; either way the grid is read
    // again afterwards, for new entries and a new error.
    const int round = ++m_refreshRound;
    // The pointer drops a callback that arrives after the view is destroyed. The round drops one
    // from an earlier showing, since each show and each hide increments it.
    QPointer<CommandStoreView> self(this);
    m_context.directory.loadIfStale(CommandDirectory::kMaxAge, m_context.fetch, [self, round] {
        if (self && self->m_refreshRound == round)
            self->reread();
    });
}

void CommandStoreView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding makes any callback still pending from the last show stale.
    ++m_refreshRound;
}

bool CommandStoreView::eventFilter(QObject* watched, QEvent* event)
{
    // The base result is returned, so the resize still reaches the viewport.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        layoutGrid();
    return QWidget::eventFilter(watched, event);
}

void CommandStoreView::narrowed()
{
    // Any new query, filter or category starts the grid at the top.
    m_scroll->verticalScrollBar()->setValue(0);
    reread();
}

void CommandStoreView::reread()
{
    // Integrations come first, then the scripts in the store's order; filtering keeps that order.
    std::vector<StoreItem> all = m_context.store.integrations();
    std::vector<StoreItem> scripts = m_context.store.scripts();
    all.insert(all.end(), std::make_move_iterator(scripts.begin()), std::make_move_iterator(scripts.end()));
    m_items = StoreItems::filtered(all, m_query, m_filter, m_category);

    const std::optional<QString>& error = m_context.directory.lastError();
    const bool empty = m_items.empty();
    m_empty->setVisible(empty);
    m_scroll->setVisible(!empty);
    // As typed: a query of blanks filters nothing out, yet it is something typed.
    m_emptyText->setText(m_query.isEmpty() ? Localization::string(QStringLiteral("Nothing on this shelf yet."))
                                           : Localization::string(QStringLiteral("No command matches.")));
    // The directory's error shows once: in the empty state, or under the grid.
    m_emptyError->setText(error.value_or(QString()));
    // The error shows in exactly one place: in the empty state when nothing matches, under the
    // grid otherwise, and nowhere without an error.
    m_emptyError->setVisible(empty && error);
    m_gridError->setText(error.value_or(QString()));
    m_gridError->setVisible(!empty && error);
    layoutGrid();
}

int CommandStoreView::cardHeight(const StoreItem& item) const
{
    // A card with an outcome message is taller, and its row grows to fit.
    return m_messages.contains(item.id) ? m_metrics.withMessageHeight : m_metrics.baseHeight;
}

void CommandStoreView::layoutGrid()
{
    // E.g. an 800-wide viewport gives (800 + 12) / 262 = 3 columns of (800 − 24) / 3 = 258. A
    // 200-wide one gives 1 column of 200, narrower than the minimum.
    const int width = std::max(1, m_scroll->viewport()->width());
    m_columns = std::max(1, (width + kStoreSpacing) / (kStoreMinColumn + kStoreSpacing));
    m_columnWidth = std::min(kStoreMaxColumn, (width - kStoreSpacing * (m_columns - 1)) / m_columns);
    // Ceiling division; e.g. 7 items in 3 columns give 3 rows.
    const size_t rows = (m_items.size() + size_t(m_columns) - 1) / size_t(m_columns);
    m_rowTops.assign(rows, 0);
    m_rowHeights.assign(rows, 0);
    int y = 0;
    for (size_t row = 0; row < rows; ++row) {
        // Cards are aligned to the top of their row, which is as tall as its tallest card.
        int height = 0;
        for (size_t i = row * size_t(m_columns); i < std::min(m_items.size(), (row + 1) * size_t(m_columns)); ++i)
            height = std::max(height, cardHeight(m_items[i]));
        m_rowTops[row] = y;
        m_rowHeights[row] = height;
        y += height + kStoreSpacing;
    }
    // The last row gets no trailing spacing; no rows give a zero-height canvas.
    m_canvas->setFixedHeight(rows == 0 ? 0 : y - kStoreSpacing);
    placeCards();
}

void CommandStoreView::placeCards()
{
    std::map<QString, StoreCard*> previous;
    // Every current card moves to `previous`; reused cards are taken out of it, and whatever
    // remains is deleted at the end.
    previous.swap(m_cards);
    m_ordered.clear();

    const QWidget* viewport = m_scroll->viewport();
    // The viewport's top edge in canvas coordinates, which grows as the grid scrolls down.
    const int top = m_canvas->mapFrom(viewport, QPoint(0, 0)).y();
    const int bottom = top + viewport->height();
    const auto rows = std::views::iota(size_t(0), m_rowTops.size());
    // Rows are laid out top to bottom, so the predicate holds for a leading run. The first visible
    // row is the first whose bottom lies below the viewport's top; a row ending exactly at the top
    // is skipped.
    const auto firstVisible = std::ranges::partition_point(rows, [&](size_t row) { return m_rowTops[row] + m_rowHeights[row] <= top; });
    const size_t first = size_t(firstVisible - rows.begin());
    QHash<QString, int> seen;
    for (size_t row = first; row < m_rowTops.size() && m_rowTops[row] < bottom; ++row) {
        for (size_t i = row * size_t(m_columns); i < std::min(m_items.size(), (row + 1) * size_t(m_columns)); ++i) {
            const StoreItem& item = m_items[i];
            // Duplicate ids get keys with a suffix, so each card keeps its own key; e.g. the
            // second "script:x" becomes "script:x\n1". Busy state and messages stay shared by
            // plain id.
            const int occurrence = seen[item.id]++;
            const QString key = occurrence == 0 ? item.id : item.id + QLatin1Char('\n') + QString::number(occurrence);
            StoreCard* card = nullptr;
            // A card keeps its setting anchor, which names the title it was made with.
            if (const auto kept = previous.find(key); kept != previous.end() && kept->second->item().title == item.title) {
                card = kept->second;
                previous.erase(kept);
            } else {
                // A new card is a child of the canvas, and its buttons call back into the view's
                // toggle and open.
                card = new StoreCard(
                    m_metrics, [this](const StoreItem& switched) { toggle(switched); },
                    [this](const StoreItem& opened) { open(opened); }, m_canvas);
                settingAnchor(card, item.title);
            }
            const auto message = m_messages.find(item.id);
            // Every placement presents the card again with the item's current busy state, message
            // and icon.
            card->present(item, m_busy.contains(item.id),
                          message == m_messages.end() ? std::nullopt : std::optional<QString>(message->second),
                          symbolIcon(item.symbol));
            const int column = int(i % size_t(m_columns));
            // E.g. column 2 with columns of 258 starts at x = 2 × 270 = 540; the height is the
            // card's own, so shorter cards leave room at the row's bottom.
            card->setGeometry(column * (m_columnWidth + kStoreSpacing), m_rowTops[row], m_columnWidth, cardHeight(item));
            card->show();
            m_cards.emplace(key, card);
            m_ordered.push_back(card);
        }
    }
    // A card may be the sender of the click that led here: it goes once the event is over.
    for (auto& [key, card] : previous) {
        // Hidden at once, so a card waiting for deletion never shows.
        card->hide();
        card->deleteLater();
    }
}

void CommandStoreView::toggle(const StoreItem& item)
{
    // A second click while the item's switch runs is ignored.
    if (m_busy.contains(item.id))
        return;
    m_busy.insert(item.id);
    // The old message goes and the busy state is set before the reread, so the card shows its
    // progress indicator at once.
    m_messages.erase(item.id);
    reread();
    QPointer<CommandStoreView> self(this);
    const QString id = item.id;
    // The switch runs to its end even when the view is gone by then; only its outcome is dropped.
    m_context.store.setEnabled(item, !item.enabled, [self, id](std::optional<QString> message) {
        if (!self)
            return;
        self->m_busy.erase(id);
        // The message stays until the next switch of this id; without one the card keeps no
        // message, as it was cleared when the switch began.
        if (message)
            self->m_messages[id] = *message;
        self->reread();
    });
}

void CommandStoreView::open(const StoreItem& item)
{
    // A script or local command that is registered opens its setup window through `showSetup`;
    // everything else goes to the store's `open`.
    if (item.kind != StoreItem::Kind::integration) {
        const std::optional<QString> fileName = item.fileName();
        CommandRegistry* registry = m_context.registry();
        if (fileName && registry)
            for (const ScriptCommand& command : registry->commands())
                if (command.fileName() == *fileName) {
                    // A copy is passed, not a reference into the registry's list.
                    const ScriptCommand found = command;
                    m_context.showSetup(found);
                    return;
                }
    }
    m_context.store.open(item);
}

const QIcon& CommandStoreView::symbolIcon(const QString& symbol)
{
    // Each symbol name resolves once to a theme icon with its bundled resource as fallback, and is
    // kept in `m_icons` for later calls.
    auto found = m_icons.find(symbol);
    if (found == m_icons.end()) {
        const SymbolIcons::Mapping mapping = SymbolIcons::lookup(symbol);
        found = m_icons.insert(symbol, QIcon::fromTheme(mapping.themeName, QIcon(mapping.fallbackResource)));
    }
    return *found;
}

} // namespace pelko
