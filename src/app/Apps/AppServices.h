#pragma once

#include "app/Search/SearchRecords.h"
#include "platform/RunningApps.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace pelko {

class AppIndex;
class AppLauncher;
class AppUninstaller;
class Clock;
class Preferences;
class Scheduler;
class SearchDesktop;
class UsageStore;
struct DesktopAction;

// What the app rows, verbs, browser and grid act through, on the main thread: the index, the
// launcher, the running apps, the palette's desktop side and the uninstaller. Pointers may be
// null for services not present (no palette in a test, no Trash): the acts that need them do nothing.
class AppServices final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Preferences& prefs;
        const Clock& clock;
        Scheduler& scheduler;
        AppIndex& index;
        AppLauncher& launcher;
        SearchDesktop* desktop = nullptr;
        AppUninstaller* uninstaller = nullptr;
        UsageStore* usage = nullptr;
    };

    // How a polite restart waits for the app to end: 40 looks, 0.25 s apart.
    static constexpr int kRestartPolls = 40;
    static constexpr std::chrono::milliseconds kRestartPollInterval{250};

    explicit AppServices(Parts parts);

    Preferences& prefs() const { return m_parts.prefs; }
    const Clock& clock() const { return m_parts.clock; }
    AppIndex& index() const { return m_parts.index; }
    SearchDesktop* desktop() const { return m_parts.desktop; }
    AppUninstaller* uninstaller() const { return m_parts.uninstaller; }
    UsageStore* usage() const { return m_parts.usage; }
    RunningApps* runningApps() const;

    bool launch(const AppEntry& app);
    // Starts one action of the app's desktop entry (its own Exec line, and its icon when it has
    // one) the way the app itself is started.
    bool launchAction(const AppEntry& app, const DesktopAction& action);
    // Opens a file with the app of a desktop file (the open-with list's choice), also one the
    // scan does not list; a file that starts no app is reported.
    bool openWith(const QString& appPath, const QString& filePath);
    // The same with any targets (web addresses, or none to start the app alone).
    bool openWith(const QString& appPath, const QList<QUrl>& targets);
    std::optional<RunningApp> running(const AppEntry& app) const;
    // Asks the app to quit and opens it again once it has ended. An app still running after the
    // polite wait is left alone (its unsaved work stays) and the palette says it did not quit.
    void restart(const AppEntry& app);
    // Shows the palette in root mode with the message in the status line.
    void report(const QString& message);

    static QString didNotQuitMessage(const QString& name);

private:
    void poll(const AppEntry& app, const RunningApp& process, int looksLeft);

    Parts m_parts;
};

} // namespace pelko
