#pragma once

#include "app/Files/ConnectionRow.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class CloudProvider;
class Clock;
class Preferences;

// Follows the cloud-drive downloads the user asks for while the app runs: asks the drive to
// download an item that is not yet local, keeps one record per file, follows its progress from
// the drive's progress reports and from a once-a-second look at the file's state, and gives each
// record a one-line label and a status-card row. Records live in memory only. Main thread only.
// Linux has no cloud drive, so downloads are refused with a clear message there.
class CloudTransfers {
public:
    using Error = std::optional<QString>;
    enum class State { waiting, downloading, complete, failed };

    struct Transfer {
        QString path{}; // standardized ("." and ".." resolved)
        std::optional<double> fraction{};
        State state = State::waiting;
        QString failure{}; // the message of a failed transfer
        QDateTime started{};
        std::optional<QDateTime> finished{};
        // Started on a local copy that was not the newest: only the newest version completes it.
        bool wantsNewest = false;
        bool operator==(const Transfer&) const = default;
    };

    CloudTransfers(CloudProvider& cloud, const Clock& clock, Preferences& prefs);
    ~CloudTransfers();
    CloudTransfers(const CloudTransfers&) = delete;
    CloudTransfers& operator=(const CloudTransfers&) = delete;

    // Told of every change (a record made, progress, a check that changed something, a clear).
    std::function<void()> onChange{};
    // Hides the palette and shows the file selected in the file manager.
    std::function<void(const QString& path)> reveal{};

    // The label of the file's record (finished ones too), or none without one.
    std::optional<QString> status(const QString& path) const;
    // Starts following one file; the message when the drive refuses or the file is not in it.
    Error download(const QString& path);
    // Records the listed cloud items whose download already runs.
    void watch(const QStringList& paths);
    // Forgets finished records.
    void clearFinished();
    // The rows of the transfers card, newest first; looks at the files first.
    std::vector<ConnectionRow> rows();

    static QString label(const Transfer& transfer);

    // One look at every unfinished record (the poll runs it each second); stops the poll when
    // nothing is left unfinished.
    void check();
    // A progress report of the drive for a file.
    void update(const QString& path, double fraction);

    const std::vector<Transfer>& transfers() const { return m_transfers; }
    bool polling() const { return m_poll.isActive(); }

    static constexpr int kPollIntervalMs = 1000;

private:
    void upsert(Transfer transfer);
    void subscribe(const QString& path);
    void unsubscribe(const QString& path);
    void startPolling();
    void signal();
    Transfer* find(const QString& path);
    const Transfer* find(const QString& path) const;

    CloudProvider& m_cloud;
    const Clock& m_clock;
    Preferences& m_prefs;
    std::vector<Transfer> m_transfers;
    std::map<QString, int> m_subscribers; // by canonical path
    QTimer m_poll;
    // Progress reports arrive on the drive's threads and reach this object through the main
    // thread only while it lives.
    std::shared_ptr<CloudTransfers*> m_self;
};

} // namespace pelko
