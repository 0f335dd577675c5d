/*
 * Builds the screen-time card for one app or for all apps from a UsageDetail. The static texts()
 * works out every string from the detail and a locale, using dayLabel for day keys and best for
 * the longest day, so the wording can be checked without any widgets. The constructor calls
 * texts() with the default QLocale. It then lays the results out inside a scroll area as a header,
 * a trend block with a Sparkline fed a copy of the series' seconds, a divider, and one label and
 * value row per figure.
 */
#include "app/Panel/UsageDetailView.h"

#include "core/i18n/Localization.h"
#include "core/storage/ScreenUsageStore.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko {

namespace {

// A filled line chart of the values, oldest first, scaled to the highest.
class Sparkline final : public QWidget {
public:
    // Takes the values by value and moves them into the member, so the chart keeps its own series
    // and never reads the UsageDetail again.
    Sparkline(std::vector<qint64> values, QWidget* parent) : QWidget(parent), m_values(std::move(values))
    {
        // The height is fixed at 44 and only the width follows the layout, so the chart stretches
        // sideways with the card.
        setFixedHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_values.size() < 2)
            return;
        // The scale is never below 1. An all-zero series therefore divides by 1 and draws a flat
        // line along the bottom instead of dividing by zero.
        const qint64 top = std::max<qint64>(1, *std::max_element(m_values.begin(), m_values.end()));
        // The insets keep the 1.5 px pen inside the widget: 1 px at the left, right and bottom,
        // and 2 px at the top, where the highest point touches.
        const QRectF area = QRectF(rect()).adjusted(1, 2, -1, -1);
        QPainterPath line;
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            // Points are spread evenly from the left edge to the right edge. For example, 14
            // values across a width of 130 are placed 10 apart, with the last one exactly at the
            // right edge. The size check above keeps the divisor, size() - 1, from being zero.
            const double x = area.left() + area.width() * double(i) / double(m_values.size() - 1);
            // Larger values are drawn higher. A value equal to top reaches the top of the area.
            // For example, 1800 against a top of 3600 in a 41 px high area lands 20.5 px above the
            // bottom.
            const double y = area.bottom() - area.height() * double(m_values[i]) / double(top);
            if (i == 0)
                line.moveTo(x, y);
            else
                line.lineTo(x, y);
        }
        // The fill starts as a copy of the line. Because the line ends at the right edge, closing
        // the fill goes down to the bottom-right corner first and then across to the bottom-left.
        QPainterPath fill = line;
        fill.lineTo(area.right(), area.bottom());
        fill.lineTo(area.left(), area.bottom());
        fill.closeSubpath();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor accent = palette().color(QPalette::Highlight);
        QColor faint = accent;
        // The area under the line uses the highlight colour at 18% opacity, and the full-strength
        // line is stroked over it afterwards.
        faint.setAlphaF(0.18f);
        p.fillPath(fill, faint);
        p.setPen(QPen(accent, 1.5));
        p.drawPath(line);
    }

private:
    std::vector<qint64> m_values;
};

// Plain text format keeps titles and bundle ids that contain markup characters from being read as
// rich text. Secondary labels use the PlaceholderText role, which gives them the palette's dimmer
// colour.
QLabel* label(const QString& text, QWidget* parent, bool secondary = true)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (secondary)
        l->setForegroundRole(QPalette::PlaceholderText);
    return l;
}

} // namespace

// An absent day gives an empty string, which the card shows for an empty series. A key that fails
// to parse is returned unchanged rather than dropped.
QString UsageDetailView::dayLabel(const std::optional<QString>& day, const QLocale& locale)
{
    if (!day)
        return {};
    const QDate date = QDate::fromString(*day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return *day;
    return locale.toString(date, QStringLiteral("d MMM"));
}

// The comparison is strictly greater, so of two days with equal seconds the earlier one in the
// series wins. An empty series returns none.
std::optional<UsageDetail::Day> UsageDetailView::best(const UsageDetail& detail)
{
    std::optional<UsageDetail::Day> most;
    for (const UsageDetail::Day& day : detail.series)
        if (!most || day.seconds > most->seconds)
            most = day;
    return most;
}

UsageDetailView::Texts UsageDetailView::texts(const UsageDetail& detail, const QLocale& locale)
{
    Texts t;
    // Without a bundle id the detail covers all apps, so the fixed "Everything, today" wording
    // stands in for an id.
    t.subtitle = detail.bundleID.value_or(QStringLiteral("Everything, today"));
    qint64 sum = 0;
    int used = 0;
    for (const UsageDetail::Day& day : detail.series) {
        sum += day.seconds;
        // A day counts as used when it has at least one second. Its seconds are added to the sum
        // either way.
        if (day.seconds >= 1)
            ++used;
    }
    t.seriesTotal = ScreenUsageStore::format(sum);
    // An empty series passes none to dayLabel and so leaves firstDay empty.
    t.firstDay = dayLabel(detail.series.empty() ? std::nullopt : std::optional<QString>(detail.series.front().day), locale);

    QString today = ScreenUsageStore::format(detail.todaySeconds);
    // The share is appended only for a single app. For example, a share of 25 adds " · 25%" after
    // the formatted time.
    if (detail.bundleID)
        today += QStringLiteral(" · %1%").arg(detail.share);
    t.figures.emplace_back(QStringLiteral("Today"), today);
    // Integer division truncates: a sum of 100 seconds over 14 days gives 7. An empty series gives
    // 0 instead of dividing by zero.
    const qint64 average = detail.series.empty() ? 0 : sum / qint64(detail.series.size());
    t.figures.emplace_back(QStringLiteral("Daily average"), ScreenUsageStore::format(average));
    // The longest-day figure is left out when no day reaches one second. An all-zero or empty
    // series therefore yields three figures instead of four.
    if (const std::optional<UsageDetail::Day> longest = best(detail); longest && longest->seconds >= 1)
        t.figures.emplace_back(QStringLiteral("Longest day"),
                               ScreenUsageStore::format(longest->seconds) + QStringLiteral(" · ") + dayLabel(longest->day, locale));
    t.figures.emplace_back(QStringLiteral("Days with any use"),
                           QStringLiteral("%1 of %2").arg(used).arg(detail.series.size()));
    return t;
}

UsageDetailView::UsageDetailView(const UsageDetail& detail, const QIcon& icon, QWidget* parent) : QWidget(parent)
{
    const Texts t = texts(detail, QLocale());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the body follow the viewport's width, so rows stretch with the pane
    // and only vertical scrolling can occur.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);
    auto* body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    // Both the body and the viewport leave auto-fill off, so the card shows whatever background
    // its parent paints.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(body);
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(14, 14, 14, 14);
    stack->setSpacing(12);

    // Header: the icon (or the hourglass), the title and the bundle id.
    auto* header = new QHBoxLayout();
    header->setSpacing(10);
    auto* iconBox = new QLabel(body);
    iconBox->setFixedSize(34, 34);
    iconBox->setAlignment(Qt::AlignCenter);
    // A given icon fills the whole 34 px box. Otherwise the theme's "hourglass" is used, falling
    // back to "chronometer", drawn smaller at 22 px and centred in the same box.
    if (!icon.isNull())
        iconBox->setPixmap(icon.pixmap(34, 34));
    else
        iconBox->setPixmap(QIcon::fromTheme(QStringLiteral("hourglass"), QIcon::fromTheme(QStringLiteral("chronometer")))
                               .pixmap(22, 22));
    header->addWidget(iconBox, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout();
    names->setSpacing(2);
    auto* title = label(detail.title, body, false);
    QFont titleFont = title->font();
    titleFont.setPixelSize(15);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    names->addWidget(title);
    auto* subtitle = label(t.subtitle, body);
    // The subtitle is elided in the middle to fit 220 px, keeping both ends of a long bundle id
    // visible. The tooltip carries the full text.
    subtitle->setText(subtitle->fontMetrics().elidedText(t.subtitle, Qt::ElideMiddle, 220));
    subtitle->setToolTip(t.subtitle);
    names->addWidget(subtitle);
    header->addLayout(names, 1);
    stack->addLayout(header);

    // Trend.
    auto* trend = new QVBoxLayout();
    trend->setSpacing(4);
    auto* sumRow = new QHBoxLayout();
    // This heading is fixed text; the series length is not checked against it.
    sumRow->addWidget(label(Localization::string(QStringLiteral("Last 14 days")), body));
    sumRow->addStretch(1);
    auto* total = label(t.seriesTotal, body, false);
    sumRow->addWidget(total);
    trend->addLayout(sumRow);
    std::vector<qint64> values;
    for (const UsageDetail::Day& day : detail.series)
        values.push_back(day.seconds);
    trend->addWidget(new Sparkline(std::move(values), body));
    auto* days = new QHBoxLayout();
    days->addWidget(label(t.firstDay, body));
    days->addStretch(1);
    days->addWidget(label(Localization::string(QStringLiteral("today")), body));
    trend->addLayout(days);
    stack->addLayout(trend);

    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    stack->addWidget(divider);

    auto* figures = new QVBoxLayout();
    figures->setSpacing(5);
    // Rows follow the order of t.figures. The spacing guarantees a gap of at least 12 px, and the
    // stretch pushes each value to the right edge.
    for (const auto& [name, value] : t.figures) {
        auto* row = new QHBoxLayout();
        row->addWidget(label(name, body));
        row->addSpacing(12);
        row->addStretch(1);
        auto* v = label(value, body, false);
        row->addWidget(v);
        figures->addLayout(row);
    }
    stack->addLayout(figures);
    // The trailing stretch keeps the content at the top when the viewport is taller than the card.
    stack->addStretch(1);
    setAccessibleName(detail.title);
}

} // namespace pelko
