#pragma once

#include "core/util/Clock.h"
#include "platform/KeepAwake.h"

#include <QStringList>

namespace pelko {

// A keep-awake service for tests: nothing is inhibited. Sessions start and stop at once, end
// times come from the given clock, and each call is recorded ("launch:30", "launch:none", "stop").
class FakeKeepAwake final : public KeepAwake {
    Q_OBJECT
public:
    explicit FakeKeepAwake(const Clock& clock) : m_clock(clock) {}

    CoffeeStatus status() const override { return m_status; }
    bool isRunning() const override { return m_status.isActive; }
    std::optional<QString> launch(std::optional<int> minutes) override
    {
        calls << (minutes ? QStringLiteral("launch:%1").arg(*minutes) : QStringLiteral("launch:none"));
        set({});
        if (launchFailure)
            return launchFailure;
        set({.isActive = true,
             .endsAt = minutes ? std::optional<QDateTime>(m_clock.now().addSecs(qint64(*minutes) * 60)) : std::nullopt});
        return std::nullopt;
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        set({});
    }

    // The session's holder ends by itself (its time ran out, or it was killed).
    void end() { set({}); }

    // When set, launch() fails with this text.
    std::optional<QString> launchFailure;
    QStringList calls;

private:
    void set(CoffeeStatus status)
    {
        if (status == m_status)
            return;
        m_status = std::move(status);
        emit statusChanged();
    }

    const Clock& m_clock;
    CoffeeStatus m_status;
};

} // namespace pelko
