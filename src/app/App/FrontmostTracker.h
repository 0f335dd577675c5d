#pragma once

#include "platform/ActiveWindows.h"

#include <QObject>

#include <optional>

namespace pelko {

// Remembers the application other than Pelko that was active last, so that the palette can give
// focus back to it and features can act on the app the user came from. Pelko's own windows (the
// palette, settings) never change it, and it is not cleared when that app quits.
class FrontmostTracker final : public QObject {
    Q_OBJECT
public:
    // `ownPid` is this process (a parameter so that tests can stand in for it).
    FrontmostTracker(ActiveWindows& windows, qint64 ownPid, QObject* parent = nullptr);

    const std::optional<FrontApp>& lastOtherApp() const { return m_lastOtherApp; }

signals:
    void lastOtherAppChanged();

private:
    void consider(const FrontApp& app);

    qint64 m_ownPid;
    std::optional<FrontApp> m_lastOtherApp;
};

} // namespace pelko
