#include "app/Settings/SettingAnchor.h"

#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QWidget>

namespace pelko {

namespace {

constexpr int kRingGrowth = 4;
constexpr qreal kRingRadius = 6;
constexpr qreal kRingStroke = 2;

// The frame around the control grows by the ring's margin on each side. It stays a sibling of
// the control (the stroke lies wholly outside the control's bounds), so that it scrolls with it.
class RingStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return kRingGrowth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

// Qt's focus frame follows its widget's geometry, parent and visibility, lets clicks through
// and is left out of the accessibility tree; it draws our ring instead of the style's frame.
class SettingAnchorRing final : public QFocusFrame {
public:
    explicit SettingAnchorRing(QWidget* control) : QFocusFrame(control->parentWidget() ? control->parentWidget() : control)
    {
        auto* style = new RingStyle;
        style->setParent(this);
        setStyle(style);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setWidget(control);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(palette().color(QPalette::Highlight), kRingStroke);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The stroke lies inside the grown rectangle's edge.
        const QRectF inside = QRectF(rect()).adjusted(kRingStroke / 2, kRingStroke / 2, -kRingStroke / 2, -kRingStroke / 2);
        painter.drawRoundedRect(inside, kRingRadius - kRingStroke / 2, kRingRadius - kRingStroke / 2);
    }
};

QWidget* settingAnchor(QWidget* control, const QString& label)
{
    if (control)
        new SettingAnchor(control, label);
    return control;
}

SettingAnchor::SettingAnchor(QWidget* control, QString label) : QObject(control), m_label(std::move(label))
{
    setObjectName(QStringLiteral("settingAnchor"));
}

SettingAnchor::~SettingAnchor()
{
    delete m_ring.data();
}

QWidget* SettingAnchor::control() const
{
    return qobject_cast<QWidget*>(parent());
}

QWidget* SettingAnchor::ring() const
{
    return m_ring.data();
}

void SettingAnchor::follow(const std::optional<QString>& target)
{
    const bool ringed = target && *target == m_label;
    if (ringed && !m_ring && control())
        m_ring = new SettingAnchorRing(control());
    else if (!ringed && m_ring)
        delete m_ring.data();
}

void SettingAnchor::refresh()
{
    if (m_ring) {
        m_ring->setWidget(nullptr);
        m_ring->setWidget(control());
    }
}

QList<SettingAnchor*> SettingAnchor::within(QWidget* page)
{
    return page ? page->findChildren<SettingAnchor*>() : QList<SettingAnchor*>();
}

void SettingAnchor::publish(QWidget* page, const std::optional<QString>& target)
{
    for (SettingAnchor* anchor : within(page))
        anchor->follow(target);
}

} // namespace pelko
