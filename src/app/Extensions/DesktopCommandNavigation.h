#pragma once

#include "app/Apps/AppScanSource.h"
#include "core/extensions/DesktopShortcut.h"
#include "core/util/Scheduler.h"
#include "platform/ActiveWindows.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class Clipboard;
class RunningApps;
class SyntheticKeys;
class WindowFocus;

// What one desktop-app command asks for: the app, the shortcut to press in it and the text to
// paste into what the shortcut opened.
struct NavigationRequest {
    QString name;           // the app's display name, for messages ("Slack")
    QStringList desktopIds; // the app's desktop-file ids, native and Flatpak, in the order tried
    std::optional<DesktopShortcut> shortcut; // none: the app is only opened and brought to the front
    std::optional<QString> clipboardText;    // none: only the shortcut is pressed

    bool operator==(const NavigationRequest&) const = default;
};

// Drives a desktop app that has no scripting interface through its own keyboard shortcuts: opens
// or activates the app, waits until one of its windows is the active one, presses the shortcut
// and, with text, puts the text on the clipboard and pastes it 0.35 s later. Keys are only ever
// posted while the app holds the keyboard focus, since on X11 they reach the focused window.
//
// One navigation at a time: a new one cancels the one in progress at whatever step it is, and a
// cancelled navigation posts and reports nothing. Main thread.
class DesktopCommandNavigation final {
public:
    struct Services {
        // The installed app of the first of the ids that is installed; none when none is.
        std::function<std::optional<ScannedApp>(const QStringList& desktopIds)> installed;
        // Starts the app; false when nothing could be started (the launcher has said so).
        std::function<bool(const ScannedApp& app)> launch;
        // The running apps, to activate an app that runs already; null: the app is launched.
        RunningApps* running = nullptr;
        ActiveWindows& windows;
        WindowFocus& focus;
        SyntheticKeys& keys;
        Clipboard& clipboard;
        Scheduler& scheduler;
        // Shows the palette in root mode with the message in its status line.
        std::function<void(const QString& message)> report;
        std::function<void()> hidePalette;
    };

    static constexpr int kReadyPolls = 40;
    static constexpr std::chrono::milliseconds kReadyPollInterval{100};
    static constexpr std::chrono::milliseconds kSettle{200};
    static constexpr std::chrono::milliseconds kPasteDelay{350};

    explicit DesktopCommandNavigation(Services services);
    ~DesktopCommandNavigation();
    DesktopCommandNavigation(const DesktopCommandNavigation&) = delete;
    DesktopCommandNavigation& operator=(const DesktopCommandNavigation&) = delete;

    // Starts the navigation and returns. Throws ConnectionFailure at once for what can be seen
    // before it starts: "Install the %@ desktop app first." when no id is installed, and, with a
    // shortcut, the key poster's reason ("This needs an X11 session.") when no keys can be posted.
    // Later problems go to the palette's status line.
    void open(const NavigationRequest& request);

    // Stops the navigation in progress, silently.
    void cancel();

    static QString notActiveMessage(const QString& name);
    static QString cannotSendMessage(const QString& name);
    static QString notInstalledMessage(const QString& name);

private:
    struct Run;
    void poll(const std::shared_ptr<Run>& run, int pollsLeft);
    void press(const std::shared_ptr<Run>& run);
    void paste(const FrontApp& target);
    // Asks the window manager to bring a running window of the app to the front; false when none runs.
    bool activate(const Run& run);
    bool isCurrent(const Run& run) const;
    void fail(const Run& run, const QString& message);
    std::optional<FrontApp> frontAppOf(const Run& run) const;
    void after(std::chrono::milliseconds delay, std::function<void()> step);

    Services m_services;
    quint64 m_generation = 0;
    Scheduler::Handle m_pending = 0;
};

} // namespace pelko
