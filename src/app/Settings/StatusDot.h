#pragma once

#include <QColor>
#include <QWidget>

namespace pelko {

// A filled circle of 8 by 8 that tells a state at a glance: green for ready, orange for a
// problem the text beside it explains.
class StatusDot final : public QWidget {
    Q_OBJECT
public:
    static QColor ready() { return QColor(52, 199, 89); }
    static QColor problem() { return QColor(255, 149, 0); }

    explicit StatusDot(QColor colour, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace pelko
