#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace pelko {

class Preferences;

// URLs and files the app was asked to open before the launch finished. Opened once by the
// launch; never closed again.
struct LaunchQueue {
    bool isOpen = false;
    QList<QUrl> waiting;
};

// The order in which every long-lived part of the app comes up, the routing of URLs and files
// that arrive (held until the launch is done), the reopen of the running app and termination.
// Each step is a hook its part of the app fills; an empty hook is a part that does not exist yet
// and is left out. The steps every app has (opening the data, the hotkeys, and outside
// command-line mode showing the palette and the delayed offer) are required: without them the
// launch refuses to run rather than count an empty step as done.
class LaunchSequence final {
public:
    struct Steps {
        std::function<void()> installAppearanceFollower;
        // The staged backup restore, before any store opens: the message to show, if any.
        std::function<std::optional<QString>()> applyStagedRestore;
        std::function<void()> applyAppearance;
        std::function<bool()> bootstrap;
        std::function<void(const QString& message)> showRestoreMessage;
        std::function<void()> installHotkeys;
        std::function<void()> startClipboardMonitor;
        std::function<void()> installItemHotkeys;
        std::function<void()> startTextExpander;
        std::function<void()> applyHyperKey;
        std::function<void()> followScreenChanges;
        std::function<void()> startKeyboardSounds;
        std::function<void()> startMenuBarAgenda;
        std::function<void()> configureExtensionStatus;
        std::function<void()> startMenuBarTimers;
        std::function<void()> createTimerStore;
        std::function<void()> createUpdater;
        std::function<void()> runCommandLineRequest;
        std::function<void()> startSystemEvents;
        std::function<void()> registerServices;
        // Runs `offer` once, a second from now.
        std::function<void(std::function<void()> offer)> scheduleDelayedOffer;
        // Routing: the files together, then each URL command.
        std::function<void(const QList<QUrl>& files)> receiveFiles;
        std::function<void(const QUrl& url)> handleUrl;
        // Reopen: a visible settings window is brought forward instead of the palette.
        std::function<bool()> raiseVisibleSettings;
        std::function<void()> showPalette;
        // The delayed offer.
        std::function<bool()> hasUnseenCrashReports;
        std::function<void()> offerCrashReports;
        std::function<bool()> whatsNewShouldShow;
        std::function<void()> showWhatsNew;
        std::function<void()> showOnboarding;
        // Termination.
        std::function<void()> stopClipboardMonitor;
        std::function<void()> settleClipboardDeletions;
        std::function<void(const QString& line)> log;
    };

    LaunchSequence(Preferences& preferences, bool commandLineMode, Steps steps);

    // The names of the required steps that are empty.
    static QStringList missingSteps(const Steps& steps, bool commandLineMode);

    // The launch, on the main thread. False when the bootstrap failed (the app is quitting) or a
    // required step is missing.
    bool run();
    // URLs the system asks the app to open: routed at once once the queue is open, else held.
    void open(const QList<QUrl>& urls);
    // The running app was opened again.
    void reopen();
    void terminate();

    const LaunchQueue& queue() const { return m_queue; }
    bool launched() const { return m_queue.isOpen; }

private:
    void route(const QList<QUrl>& urls);
    void delayedOffer();

    Preferences& m_preferences;
    bool m_commandLineMode;
    Steps m_steps;
    LaunchQueue m_queue;
};

// The log line of a handled URL whose host no command answers.
QString unknownUrlHostLogLine(const QUrl& url);

} // namespace pelko
