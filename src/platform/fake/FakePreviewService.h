#pragma once

#include "platform/PreviewService.h"

#include <QStringList>

namespace pelko {

// Records what it was asked to show; the test plays the user with press() and userClosed().
class FakePreviewService final : public PreviewService {
public:
    bool available = true;
    QStringList shown; // every path in the order shown
    int closes = 0;

    bool isAvailable() override { return available; }
    void show(const QString& path, quint64) override
    {
        shown << path;
        setVisible(true);
    }
    void close() override
    {
        ++closes;
        setVisible(false);
    }
    bool isVisible() const override { return m_visible; }

    void press(int step)
    {
        if (onStep)
            onStep(step);
    }
    void userClosed() { setVisible(false); }

private:
    void setVisible(bool visible)
    {
        if (m_visible == visible)
            return;
        m_visible = visible;
        if (onVisibleChanged)
            onVisibleChanged(visible);
    }
    bool m_visible = false;
};

} // namespace pelko
