#pragma once

#include <QObject>

class QSocketNotifier;

namespace pelko {

// Ends the event loop on SIGTERM and SIGINT, so that the code after exec() (flushing the
// preferences, handing the clipboard over) still runs. The signal handler only writes the signal
// number to a pipe; the event loop reads it and quits. One instance at a time.
class QuitOnSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;

    // False when the pipe could not be made (the signals then keep their default action).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    // Emitted on the event loop's thread for each signal, before the quit is asked for. Code that
    // waits in event loops of its own (the command-line mode) stops its work on it.
    void received();

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace pelko
