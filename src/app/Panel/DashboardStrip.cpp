/*
 * Builds the dashboard strip widget: a sideways scroll area with one ChipButton per chip from
 * DashboardChips::chips, and a menu button filled from DashboardChips::menu. rebuild() recomputes
 * the chips from the data, the preferences, the hooks' ringing label and usage tracking, and the
 * clock, then replaces the buttons. It runs on data changes, on privacy-mode changes and on a
 * one-second scheduler tick. tickWhileTimersShow keeps that tick alive only while a timer chip
 * exists and the strip is visible. Clicks go through click() to the hooks, any of which may be
 * unset.
 */
#include "app/Panel/DashboardStrip.h"

#include "app/Model/PrivacyMode.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/PaletteStyle.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"
#include "core/util/Scheduler.h"
#include "platform/IconCache.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace pelko {

namespace {

// Fixed colours, independent of the widget palette; the trailing return covers a value outside the
// enum.
QColor tintColour(DashboardChips::Tint tint)
{
    using T = DashboardChips::Tint;
    switch (tint) {
    case T::red: return QColor(0xFF, 0x3B, 0x30);
    case T::blue: return QColor(0x00, 0x7A, 0xFF);
    case T::purple: return QColor(0xAF, 0x52, 0xDE);
    case T::orange: return QColor(0xFF, 0x95, 0x00);
    case T::green: return QColor(0x34, 0xC7, 0x59);
    }
    return {};
}

// Pixel sizes keep text metrics in step with the pixel constants used by sizeHint and paintEvent.
QFont pixelFont(double pixels, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(int(std::lround(pixels)));
    font.setWeight(weight);
    return font;
}

// One chip: symbol, text, an optional accent word in a tinted capsule, all on a faint capsule.
class ChipButton final : public QAbstractButton {
public:
    ChipButton(const DashboardChips::Chip& chip, QIcon icon, QWidget* parent)
        : QAbstractButton(parent), m_chip(chip), m_icon(std::move(icon))
    {
        setText(chip.text);
        setToolTip(chip.label);
        setAccessibleName(chip.accessibleName());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics text(textFont());
        // Left padding 9, icon 12, gap 5, text, right padding 9: text 40 px wide gives 75.
        int width = 9 + 12 + 5 + text.horizontalAdvance(m_chip.text) + 9;
        if (m_chip.accent)
            width += 5 + QFontMetrics(accentFont()).horizontalAdvance(*m_chip.accent) + 10;
        // The taller of the text and the 12 px icon, plus 4 px above and below.
        return {width, std::max(text.height(), 12) + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaletteStyle::paintCapsule(p, QRectF(rect()), palette(), 0.06);
        const QColor tint = tintColour(m_chip.tint);
        int x = 9;
        // The icon is centred vertically; integer division can place it one pixel high.
        m_icon.paint(&p, QRect(x, (height() - 12) / 2, 12, 12));
        x += 12 + 5;
        p.setFont(textFont());
        p.setPen(palette().color(QPalette::WindowText));
        const int textWidth = QFontMetrics(textFont()).horizontalAdvance(m_chip.text);
        p.drawText(QRect(x, 0, textWidth, height()), Qt::AlignVCenter, m_chip.text);
        x += textWidth;
        if (m_chip.accent) {
            x += 5;
            const int w = QFontMetrics(accentFont()).horizontalAdvance(*m_chip.accent) + 10;
            // A 14 px capsule centred vertically; radius 7 makes its ends fully round.
            const QRectF pill(x, (height() - 14) / 2.0, w, 14);
            QPainterPath accent;
            accent.addRoundedRect(pill, 7, 7);
            QColor fill = tint;
            // Only the capsule fill is tinted, at 20% opacity; the accent text keeps the
            // window-text pen set above.
            fill.setAlphaF(0.2f);
            p.fillPath(accent, fill);
            p.setFont(accentFont());
            p.drawText(pill, Qt::AlignCenter, *m_chip.accent);
        }
    }

private:
    static QFont textFont() { return pixelFont(11.5, QFont::Medium); }
    static QFont accentFont() { return pixelFont(10, QFont::DemiBold); }

    DashboardChips::Chip m_chip;
    QIcon m_icon;
};

} // namespace

DashboardStrip::DashboardStrip(DashboardData& data, Preferences& prefs, Clock& clock, Scheduler& scheduler,
                               IconCache& icons, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_data(data), m_prefs(prefs), m_clock(clock), m_scheduler(scheduler), m_icons(icons),
      m_hooks(std::move(hooks))
{
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->setSpacing(6);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Both scroll bars stay hidden inside the fixed-height row.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable, so the row fills the viewport when the chips fit and the trailing stretch takes
    // the spare width.
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_row = new QWidget(m_scroll);
    m_row->setAutoFillBackground(false);
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(6);
    m_scroll->setWidget(m_row);
    m_menuButton = new QToolButton(this);
    m_menuButton->setAutoRaise(true);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setIcon(m_icons.symbol(QStringLiteral("ellipsis.circle")));
    m_menuButton->setToolTip(Localization::string(QStringLiteral("All dashboard activities")));
    m_menuButton->setAccessibleName(Localization::string(QStringLiteral("All dashboard activities")));
    m_menuButton->setMenu(new QMenu(m_menuButton));
    // Filled afresh on every open from the current data and preferences.
    connect(m_menuButton->menu(), &QMenu::aboutToShow, this, &DashboardStrip::fillMenu);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_menuButton);

    connect(&m_data, &DashboardData::changed, this, &DashboardStrip::rebuild);
    // Privacy mode triggers a rebuild even when the data has not changed.
    m_privacyObserver = m_prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) { rebuild(); });
    rebuild();
}

DashboardStrip::~DashboardStrip()
{
    // Called even when no tick runs, with handle 0.
    m_scheduler.cancel(m_ticker);
    m_prefs.removeObserver(m_privacyObserver);
}

void DashboardStrip::rebuild()
{
    // Unset hooks count as nothing ringing and tracking off.
    const std::optional<QString> ringing = m_hooks.ringingLabel ? m_hooks.ringingLabel() : std::nullopt;
    const bool tracking = m_hooks.usageTracking && m_hooks.usageTracking();
    m_chips = DashboardChips::chips(m_data, m_prefs, ringing, tracking, m_clock.now(), m_clock.locale());
    // Later, not now: the chip being clicked may be what asked for this rebuild.
    while (QLayoutItem* item = m_rowLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hidden at once so the old chip disappears now, while its deletion waits for the
            // event loop.
            widget->hide();
            widget->deleteLater();
        }
        // Deletes only the layout item; the widget goes through deleteLater.
        delete item;
    }
    for (const DashboardChips::Chip& chip : m_chips) {
        auto* button = new ChipButton(chip, m_icons.symbol(chip.symbol), m_row);
        // Captures a copy of the chip, so the click keeps its data after a later rebuild replaces
        // m_chips.
        connect(button, &QAbstractButton::clicked, this, [this, chip] { click(chip); });
        m_rowLayout->addWidget(button);
    }
    // The stretch keeps the chips packed at the left; it is taken out with the other items on the
    // next rebuild.
    m_rowLayout->addStretch(1);
    // Rechecked on every rebuild, since the new chips may add or drop the last timer.
    tickWhileTimersShow();
}

void DashboardStrip::tickWhileTimersShow()
{
    // Timer chips are recognised by the "timer:" prefix of their id.
    const bool timers = std::any_of(m_chips.begin(), m_chips.end(),
                                    [](const DashboardChips::Chip& c) { return c.id.startsWith(QLatin1String("timer:")); });
    // A nonzero m_ticker means a tick already runs, so at most one is started.
    if (timers && isVisible() && !m_ticker) {
        m_ticker = m_scheduler.every(std::chrono::seconds(1), [this] { rebuild(); });
    } else if ((!timers || !isVisible()) && m_ticker) {
        m_scheduler.cancel(m_ticker);
        m_ticker = 0;
    }
}

void DashboardStrip::click(const DashboardChips::Chip& chip)
{
    using C = DashboardChips::Chip::Click;
    switch (chip.click) {
    case C::stopRinging:
        if (m_hooks.stopRinging)
            m_hooks.stopRinging();
        break;
    case C::joinEvent:
        // Hides the palette before opening the link or the calendar.
        if (m_hooks.hidePalette)
            m_hooks.hidePalette();
        // A chip with a link opens it; a chip without one opens the calendar.
        if (chip.url && m_hooks.openUrl)
            m_hooks.openUrl(*chip.url);
        else if (!chip.url && m_hooks.openCalendar)
            m_hooks.openCalendar();
        break;
    case C::showMode:
        if (m_hooks.showMode)
            m_hooks.showMode(chip.mode);
        break;
    }
}

void DashboardStrip::fillMenu()
{
    QMenu* menu = m_menuButton->menu();
    menu->clear();
    for (const DashboardChips::MenuEntry& entry : DashboardChips::menu(m_data, m_prefs)) {
        // The mode is copied out, because the entry list is a temporary that is gone when the
        // action fires.
        const PaletteMode::Kind mode = entry.mode;
        menu->addAction(entry.title, this, [this, mode] {
            if (m_hooks.enterMode)
                m_hooks.enterMode(mode);
        });
    }
}

void DashboardStrip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Starts the tick if timer chips were already built when the strip becomes visible.
    tickWhileTimersShow();
}

void DashboardStrip::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Stops the tick when the strip hides.
    tickWhileTimersShow();
}

} // namespace pelko
