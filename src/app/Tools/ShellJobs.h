#pragma once

#include "app/Tools/ShellJob.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace pelko {

// The app's background shell jobs, newest first, while the app runs (nothing is kept across
// launches). At most four run at once and twenty are listed: a start beyond twenty first drops
// the oldest finished job. Every start opens the Shell Jobs window, also one that is refused.
// The running app's environment owns the one list; main thread.
class ShellJobs final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRunning = 4;
    static constexpr std::size_t kMaxListed = 20;
    static constexpr const char* kWindowId = "shell-jobs";

    // Both are required.
    struct Hooks {
        // Opens, or brings forward, the Shell Jobs window on this list.
        std::function<void()> showWindow;
        // A short message that needs no answer.
        std::function<void(const QString& message)> toast;
    };

    ShellJobs(ShellJob::Services services, Hooks hooks);
    ~ShellJobs() override;

    // Starts a job at the top of the list, or refuses while four run; then opens the window.
    void start(const QString& title, const QString& executable, const QStringList& arguments, const QString& directory,
               double timeout);
    // Removes every job that is not running; the running ones keep their order.
    void clearFinished();
    // Cancels every running job (what closing the window does); finished jobs keep their record.
    void cancelRunning();
    void show();

    const std::vector<std::shared_ptr<ShellJob>>& jobs() const { return m_jobs; }
    int runningCount() const;

    // The login shell jobs and typed commands run in.
    static QString shell();

signals:
    // A job was added or removed (each job tells of its own changes).
    void listChanged();

private:
    ShellJob::Services m_services;
    Hooks m_hooks;
    std::vector<std::shared_ptr<ShellJob>> m_jobs;
};

} // namespace pelko
