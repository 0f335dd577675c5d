#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace pelko {

// A short message near the top of the screen that needs no answer ("Copied — press Ctrl+V to
// paste"): 360 by 50, centred, 40 below the top of the primary screen's available area, gone
// after four seconds. A newer message replaces the one on screen at once and restarts the time.
class PasteFeedback final {
public:
    static constexpr int kSeconds = 4;

    PasteFeedback();
    ~PasteFeedback();

    void show(const QString& message);
    // The message on screen, or empty when none is.
    QString visibleMessage() const;

private:
    std::unique_ptr<QWidget> m_toast;
    QTimer m_dismissal;
};

} // namespace pelko
