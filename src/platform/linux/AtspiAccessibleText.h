#pragma once

#include "platform/AccessibleText.h"

#include <QDBusConnection>

#include <optional>

namespace pelko {

class SessionBus;

// Other apps' text objects over AT-SPI, spoken directly on the accessibility bus with QtDBus. The
// bus's address comes from the launcher on the session bus (org.a11y.Bus GetAddress); the app of
// a process is the registry's child whose bus connection belongs to that process. AT-SPI has no
// "focused object of this app" query, so the focused object is found by walking from the app's
// active windows (all of its windows when none says active) down the showing objects to the one
// whose state says focused. AT-SPI counts text offsets in code points; they are turned into
// UTF-16 units here and back (Qt apps, whose bridge counts UTF-16 units, are told by their
// toolkit name and taken as they count). Every call waits at most kTimeoutMs for its answer.
class AtspiAccessibleText final : public AccessibleText {
public:
    static constexpr int kTimeoutMs = 300;
    // How many objects one walk asks at most, so that a huge tree cannot hold the caller long.
    static constexpr int kMaxWalk = 2000;

    explicit AtspiAccessibleText(const SessionBus& bus);

    std::unique_ptr<AccessibleTextField> focusedField(qint64 pid) override;
    bool isRunning(qint64 pid) const override;

private:
    std::optional<QDBusConnection> connection();

    bool m_hasSessionBus;
    std::optional<QDBusConnection> m_bus;
};

} // namespace pelko
