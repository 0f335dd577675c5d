#pragma once

#include <QTimer>
#include <QWidget>

namespace pelko {

// The small indeterminate progress mark, 16 by 16; it turns only while shown.
class BusySpinner final : public QWidget {
public:
    explicit BusySpinner(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};

} // namespace pelko
