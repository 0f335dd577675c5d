#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace pelko {

class Clipboard;
class Clock;
class Preferences;
class ShellJob;

// One shell job as the Shell Jobs window shows it, and as any other view can show a job of its
// own: the title, status, Cancel while it runs and Copy Output; then the folder, the running
// time (once a second while it runs and the row is on screen, then the duration) and both
// outputs. Privacy mode ("privacyMode") shows "Shell job" as the title and hides the folder,
// the time and the outputs; the status and the buttons stay.
class ShellJobRow final : public QWidget {
    Q_OBJECT
public:
    ShellJobRow(std::shared_ptr<ShellJob> job, Preferences& prefs, Clock& clock, Clipboard& clipboard,
                QWidget* parent = nullptr);
    ~ShellJobRow() override;

    const ShellJob& job() const { return *m_job; }

    // "12 s elapsed" and "0.25 s", with digits that do not depend on the locale.
    static QString elapsedText(double seconds);
    static QString durationText(double seconds);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void sync();
    void syncTime();
    void followTicking();
    void copyOutput();

    std::shared_ptr<ShellJob> m_job;
    Preferences& m_prefs;
    Clock& m_clock;
    Clipboard& m_clipboard;
    int m_privacyObserver = 0;
    QTimer m_tick;
    QLabel* m_title = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_copy = nullptr;
    QLabel* m_copyProblem = nullptr;
    QLabel* m_folder = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_output = nullptr;
    QLabel* m_errorOutput = nullptr;
};

} // namespace pelko
