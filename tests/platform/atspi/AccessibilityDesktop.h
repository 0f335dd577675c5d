#pragma once

#include "support/PrivateBus.h"
#include "support/XServer.h"

#include <QProcess>
#include <QString>

namespace pelko::test {

// A desktop for reading other apps' text: a private X server with a window manager, a private
// session bus, and the accessibility bus launcher on it (which starts the accessibility bus and
// its registry when first asked). Each test case is its own process, so the session bus Qt
// connects to is this one.
class AccessibilityDesktop {
public:
    AccessibilityDesktop();
    ~AccessibilityDesktop();

    // Empty once everything runs, else what is missing.
    QString problem() const { return m_problem; }

private:
    XServer m_x{XServer::Options{.windowManager = true, .width = 1024, .height = 768}};
    PrivateBus m_bus;
    QProcess m_launcher;
    QString m_problem;
};

} // namespace pelko::test
