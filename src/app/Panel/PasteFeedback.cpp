/*
 * Shows a transient toast. A private Toast widget paints a dark, translucent rounded box behind a
 * centred white label. PasteFeedback creates the toast lazily on the first show, places it on the
 * primary screen and hides it with a single-shot timer. visibleMessage reads the label back only
 * while the toast is visible.
 */
#include "app/Panel/PasteFeedback.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace pelko {

namespace {

class Toast final : public QWidget {
public:
    // Tool-tip flags, no focus and transparency for input mean the toast takes neither keyboard
    // focus nor clicks from the window beneath.
    Toast()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The corners outside the rounded path stay see-through, because paintEvent fills only
        // that path.
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(360, 50);
        m_label = new QLabel(this);
        // A 12 inset on each side: 12 + 336 + 12 = 360 across, and 14 + 22 + 14 = 50 down.
        m_label->setGeometry(12, 14, 336, 22);
        m_label->setAlignment(Qt::AlignCenter);
        QFont font = m_label->font();
        font.setPixelSize(14);
        font.setWeight(QFont::Medium);
        m_label->setFont(font);
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        m_label->setPalette(palette);
    }

    void setMessage(const QString& message)
    {
        m_label->setText(message);
        m_label->setAccessibleName(message);
    }
    QString message() const { return m_label->text(); }
    // Screen readers hear the message: Qt has no announcement, so the label raises an alert.
    void announce()
    {
        QAccessibleEvent alert(m_label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(shape, QColor(30, 30, 30, 225));
    }

private:
    QLabel* m_label = nullptr;
};

} // namespace

PasteFeedback::PasteFeedback()
{
    m_dismissal.setSingleShot(true);
    m_dismissal.setInterval(kSeconds * 1000);
    // The timer is a member, so this connection ends with the object it captures.
    QObject::connect(&m_dismissal, &QTimer::timeout, [this] {
        if (m_toast)
            m_toast->hide();
    });
}

PasteFeedback::~PasteFeedback() = default;

void PasteFeedback::show(const QString& message)
{
    m_dismissal.stop();
    if (!m_toast)
        m_toast = std::make_unique<Toast>();
    // Hidden first, so the text and position change while the toast is off screen before it is
    // shown again.
    m_toast->hide();
    // The cast holds because m_toast only ever receives a Toast created just above.
    static_cast<Toast*>(m_toast.get())->setMessage(message);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // 180 is half the fixed 360 width, which centres the toast. Without a primary screen the area
    // falls back to 800 by 600 at the origin.
    m_toast->move(area.center().x() - 180, area.top() + 40);
    m_toast->show();
    static_cast<Toast*>(m_toast.get())->announce();
    m_dismissal.start();
}

QString PasteFeedback::visibleMessage() const
{
    if (!m_toast || !m_toast->isVisible())
        return {};
    return static_cast<const Toast*>(m_toast.get())->message();
}

} // namespace pelko
