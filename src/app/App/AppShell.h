#pragma once

#include "app/App/AppEnvironment.h"
#include "app/App/LaunchSequence.h"
#include "app/App/PaletteAssembly.h"
#include "app/Hotkeys/HyperKey.h"
#include "app/Hotkeys/ShortcutRegistrar.h"
#include "app/Menus/TrayMenu.h"
#include "app/Settings/SettingsPageRegistry.h"
#include "core/util/Clock.h"
#include "core/util/NotificationCenter.h"

#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

namespace pelko {

class ExpansionSwitch;
class IconCache;
class ItemHotkeys;
class SettingsWindow;
class Preferences;
class ProcessRunner;
struct PlatformServices;

// The running app around the palette: the shared environment, the global hotkeys and the hyper
// key, the tray item with its menu, the launch sequence and the single instance's requests.
// The palette plugs into environment().palette(); the parts that come later fill the launch
// steps and the environment's sources.
class AppShell final : public QObject {
    Q_OBJECT
public:
    AppShell(Preferences& preferences, PlatformServices& services, ProcessRunner& processRunner, bool commandLineMode,
             QObject* parent = nullptr);
    ~AppShell() override;

    // The launch sequence; false when the app cannot open its data (it is quitting then).
    bool launch();
    void open(const QStringList& uris);
    void terminate();

    AppEnvironment& environment() { return *m_environment; }
    LaunchSequence::Steps& launchSteps() { return m_steps; }
    ShortcutRegistrar& shortcuts() { return *m_shortcuts; }
    // The global shortcuts "item." + key of the items in the user's hotkey list.
    ItemHotkeys& itemHotkeys() { return *m_itemHotkeys; }
    HyperKey& hyperKey() { return m_hyperKey; }
    // The palette model and everything it runs on, there from construction (its stores follow
    // the environment's once bootstrap has opened them).
    PaletteAssembly& palette() { return *m_palette; }
    // The palette's panel attaches here (null detaches it); the shell keeps no ownership.
    void setPanel(PanelHost* panel) { m_palette->setPanel(panel); }

    // The status line that tells how to reach Pelko when the tray or the palette's shortcut is
    // missing; empty when both work.
    // The modal alert shown when neither the database file nor memory can hold the stores: the
    // message, the informative text and one button. showFatalAlert() waits until it is dismissed.
    static std::unique_ptr<QMessageBox> fatalAlertBox(const QString& message, const QString& informative,
                                                      const QString& button);
    static void showFatalAlert(const QString& message, const QString& informative, const QString& button);

    static QString reachHint(bool trayAvailable, bool x11, const Availability& paletteShortcut,
                             const QString& shortcutText);

    // Opens the settings window on the page "settingsTab" names (nothing in command-line mode,
    // which has no window).
    void openSettings();
    // The settings window; null in command-line mode.
    SettingsWindow* settingsWindow() const { return m_settingsWindow.get(); }
    SettingsPageRegistry& settingsPages() { return m_settingsPages; }

    // The tray menu's hooks as the running app fills them.
    TrayMenu::Sources traySources();
    // What the tray item says when pointed at: the live status, or "Pelko".
    QString trayToolTip() const { return m_tray.toolTip(); }

private:
    void installHotkeys();
    void showReachHintIfNeeded();
    void followTraySetting();
    // Every settings page's factory; one line each.
    void plugSettingsPages(SettingsPageRegistry& pages);

    Preferences& m_preferences;
    PlatformServices& m_services;
    ProcessRunner& m_processRunner;
    bool m_commandLineMode;
    SystemClock m_clock;
    NotificationCenter m_notifications;
    std::unique_ptr<AppEnvironment> m_environment;
    std::unique_ptr<PaletteAssembly> m_palette;
    std::unique_ptr<ShortcutRegistrar> m_shortcuts;
    std::unique_ptr<ItemHotkeys> m_itemHotkeys;
    HyperKey m_hyperKey;
    // What the Snippets page's expansion switch starts and stops.
    std::unique_ptr<ExpansionSwitch> m_expansion;
    LaunchSequence::Steps m_steps;
    SettingsPageRegistry m_settingsPages;
    std::unique_ptr<IconCache> m_settingsIcons;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
    std::unique_ptr<LaunchSequence> m_launch;
    QMenu m_trayMenu;
    std::unique_ptr<TrayMenu> m_trayMenuBuilder;
    QSystemTrayIcon m_tray;
    int m_trayObserver = 0;
};

} // namespace pelko
