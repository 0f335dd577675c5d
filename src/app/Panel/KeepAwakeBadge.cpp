/*
 * Draws the keep-awake badge as a custom button: a faintly filled orange capsule with an optional
 * cup icon and a fixed label. sizeHint and paintEvent use the same font and padding constants, so
 * the capsule fits its text. The tooltip and the accessible description both come from hint()
 * through setStatus. The click runs the stop callback given at construction.
 */
#include "app/Panel/KeepAwakeBadge.h"

#include "core/i18n/Localization.h"
#include "platform/IconCache.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace pelko {

namespace {
// Shared by sizeHint and paintEvent; changing one without the other misplaces the label.
constexpr int kPadX = 9;
constexpr int kPadY = 6;
constexpr int kIconSize = 12;
constexpr int kIconGap = 4;
} // namespace

const QColor& KeepAwakeBadge::orange()
{
    static const QColor colour(0xFF, 0x95, 0x00);
    return colour;
}

// Shows only the time of day of the end, in the locale's short form; the date is dropped. The "%@"
// placeholder is replaced after translation.
QString KeepAwakeBadge::hint(const std::optional<QDateTime>& endsAt, const QLocale& locale)
{
    if (!endsAt)
        return Localization::string(QStringLiteral("Keeping your computer awake until you stop it. Click to stop."));
    return Localization::string(QStringLiteral("Keeping your computer awake until %@. Click to stop."))
        .replace(QStringLiteral("%@"), locale.toString(endsAt->time(), QLocale::ShortFormat));
}

KeepAwakeBadge::KeepAwakeBadge(IconCache* icons, std::function<void()> stop, QWidget* parent)
    : QAbstractButton(parent), m_icons(icons)
{
    setText(Localization::string(QStringLiteral("Coffee On")));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(Localization::string(QStringLiteral("Coffee is running. Stop keeping awake.")));
    // The stop callback is moved into the click handler; an empty callback makes a click do
    // nothing.
    connect(this, &QAbstractButton::clicked, this, [stop = std::move(stop)] {
        if (stop)
            stop();
    });
    // Until the header calls setStatus, the tooltip describes a session that runs until stopped.
    setStatus(Status{true, std::nullopt}, QLocale());
}

void KeepAwakeBadge::setStatus(const Status& status, const QLocale& locale)
{
    // isActive is not read; only endsAt shapes the text.
    const QString text = hint(status.endsAt, locale);
    setToolTip(text);
    setAccessibleDescription(text);
}

QFont KeepAwakeBadge::labelFont() const
{
    QFont font = QApplication::font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

QSize KeepAwakeBadge::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    const int icon = m_icons ? kIconSize + kIconGap : 0;
    // With icons, the width is the text advance + 16 (12 icon + 4 gap) + 18 padding. The height is
    // max(font height, 12) + 12.
    return {metrics.horizontalAdvance(text()) + icon + 2 * kPadX, std::max(metrics.height(), kIconSize) + 2 * kPadY};
}

void KeepAwakeBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel stroke on pixel centres so it is not clipped at the
    // edges. A radius of half the height makes the ends fully round.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = shape.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(shape, radius, radius);
    QColor fill = orange();
    fill.setAlphaF(0.12f);
    painter.fillPath(capsule, fill);
    QColor border = orange();
    border.setAlphaF(0.35f);
    painter.strokePath(capsule, QPen(border, 1));

    int x = kPadX;
    if (m_icons) {
        const QRect iconRect(x, (height() - kIconSize) / 2, kIconSize, kIconSize);
        m_icons->symbol(QStringLiteral("cup.and.saucer.fill")).paint(&painter, iconRect);
        x += kIconSize + kIconGap;
    }
    painter.setFont(labelFont());
    painter.setPen(orange());
    // The label's rectangle runs from after the icon to the right padding, plus one pixel.
    painter.drawText(QRect(x, 0, width() - x - kPadX + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace pelko
