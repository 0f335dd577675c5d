#pragma once

#include "platform/ProcessList.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

namespace pelko {

// The process list read from a /proc folder (injectable, so that tests read a small fixture).
// Kernel threads, systemd (the system's and the user's) and the leader of the desktop session
// (the session Pelko runs in) are marked as group boundaries, so that apps do not all fold under
// one session parent.
class ProcProcessList final : public ProcessList {
public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    // `ownSession`: the session id of the desktop session; below 0, this process's own.
    explicit ProcProcessList(QString procRoot = QStringLiteral("/proc"), Now now = {}, qint64 ownSession = -1);

    Availability availability() const override;
    std::vector<ProcessInfoRow> sample() override;

private:
    struct Seen {
        std::uint64_t startTime = 0;
        std::uint64_t ticks = 0; // user + system time
    };

    QString m_root;
    Now m_now;
    long m_ticksPerSecond = 100;
    long m_pageSize = 4096;
    qint64 m_ownSession = 0;
    std::chrono::steady_clock::time_point m_lastSample{};
    QHash<std::int32_t, Seen> m_seen;
};

} // namespace pelko
