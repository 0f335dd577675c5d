#pragma once

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace pelko {

class Clipboard;
class Clock;
class Preferences;
class ShellJobRow;
class ShellJobs;
class UtilityWindows;

// The content of the Shell Jobs window: a header with "Clear Finished", a note on how jobs live,
// the "No shell jobs" panel while the list is empty, and one ShellJobRow per job, newest first.
class ShellJobsView final : public QWidget {
    Q_OBJECT
public:
    ShellJobsView(ShellJobs& jobs, Preferences& prefs, Clock& clock, Clipboard& clipboard, QWidget* parent = nullptr);

    // The rows in list order.
    std::vector<ShellJobRow*> rows() const;

    // Opens or brings forward the "shell-jobs" window on `jobs`; closing it cancels their running
    // jobs.
    static void showWindow(UtilityWindows& windows, ShellJobs& jobs, Preferences& prefs, Clock& clock,
                           Clipboard& clipboard);

private:
    void syncRows();

    ShellJobs& m_jobs;
    Preferences& m_prefs;
    Clock& m_clock;
    Clipboard& m_clipboard;
    QWidget* m_empty = nullptr;
    QVBoxLayout* m_rowLayout = nullptr;
};

} // namespace pelko
