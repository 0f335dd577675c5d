/*
 * Puts the running app together and starts it: the environment, the palette assembly, the shortcut
 * registrar, item hotkeys, the hyper key and the text-expander switch, plus the settings window
 * and tray outside command-line mode. The constructor fills LaunchSequence's steps and some of the
 * environment's Sources hooks with lambdas over these members; launch() then creates the
 * LaunchSequence, builds the tray and hands control to run(). Requests from a second instance go
 * to that sequence, so they are dropped before launch(). Installing hotkeys also decides whether
 * to tell the user how to reach the palette.
 */
#include "app/App/AppShell.h"

#include "app/App/AppFeatureServices.h"
#include "app/App/OpenRequest.h"
#include "app/App/Updater.h"
#include "app/Clipboard/ClipboardHistory.h"
#include "app/Clipboard/ClipboardMonitor.h"
#include "app/Clipboard/SelectedText.h"
#include "app/Clipboard/TextExpander.h"
#include "app/Extensions/ExtensionMenuStatus.h"
#include "app/Hotkeys/Hotkeys.h"
#include "app/Menus/TrayLabel.h"
#include "app/Model/Features.h"
#include "app/Search/ItemCatalog.h"
#include "app/Search/SearchSources.h"
#include "app/App/AppFeatureServices.h"
#include "app/Assistant/AppAssistant.h"
#include "app/Settings/AssistantSettingsView.h"
#include "app/Settings/BundledModelSettingsView.h"
#include "app/Settings/ClaudeCodeSettingsView.h"
#include "app/Settings/CloudSettingsView.h"
#include "app/Settings/SettingsWindow.h"
#include "app/Settings/SnippetSettingsView.h"
#include "app/Snippets/TextExpanderSwitch.h"
#include "platform/IconCache.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/storage/UsageStore.h"
#include "core/util/Log.h"
#include "core/util/ProductSite.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessRunner.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace pelko {

namespace {
// Preference keys: the first remembers that the reach hint was shown, the second turns the tray
// icon on or off (shown when unset).
const char* const kReachHintShown = "reachHintShown";
const char* const kMenuBarIcon = "menuBarIcon";
} // namespace

// The environment gets the current paths and this process's id; the palette assembly is built on
// it, item hotkeys declare and bind their shortcuts through the registrar via lambdas over this,
// and the expansion switch asks the palette for its text expander each time, getting null while no
// palette exists.
AppShell::AppShell(Preferences& preferences, PlatformServices& services, ProcessRunner& processRunner,
                   bool commandLineMode, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_services(services), m_processRunner(processRunner),
      m_commandLineMode(commandLineMode),
      m_environment(std::make_unique<AppEnvironment>(Paths::current(), preferences, m_clock, m_notifications,
                                                     *services.windows, QCoreApplication::applicationPid())),
      m_palette(std::make_unique<PaletteAssembly>(*m_environment, services, processRunner)),
      m_shortcuts(std::make_unique<ShortcutRegistrar>(preferences, *services.hotkeys)),
      m_itemHotkeys(std::make_unique<ItemHotkeys>(
          m_palette->searchEnvironment(), [this](const QString& name) { m_shortcuts->declare(name); },
          [this](const QString& name, ItemHotkeys::Handler handler) { m_shortcuts->onKeyDown(name, std::move(handler)); })),
      m_hyperKey(preferences, *services.hyperKey),
      m_expansion(std::make_unique<TextExpanderSwitch>([this] { return m_palette ? m_palette->textExpander() : nullptr; }))
{
    // The palette keeps a pointer to the item hotkeys; the destructor clears it again.
    m_palette->useItemHotkeys(m_itemHotkeys.get());
    // The palette moves onto the stores only when bootstrap succeeded; on failure the step just
    // reports false to the launch sequence.
    m_steps.bootstrap = [this] {
        const bool opened = m_environment->bootstrap();
        if (opened)
            m_palette->useStores(m_environment->stores());
        return opened;
    };
    m_steps.installHotkeys = [this] { installHotkeys(); };
    // Settling the clipboard's pending deletions is done by discarding all of them through the
    // history.
    m_steps.settleClipboardDeletions = [this] { m_palette->clipboardHistory().discardAll(); };
    // The clipboard monitor may not exist, so the start and stop steps skip a null monitor instead
    // of failing.
    m_steps.startClipboardMonitor = [this] {
        if (ClipboardMonitor* monitor = m_palette->clipboardMonitor())
            monitor->start(true);
    };
    m_steps.stopClipboardMonitor = [this] {
        if (ClipboardMonitor* monitor = m_palette->clipboardMonitor())
            monitor->stop();
    };
    m_steps.installItemHotkeys = [this] { m_itemHotkeys->installAll(); };
    m_steps.startTextExpander = [this] {
        if (TextExpander* expander = m_palette->textExpander())
            expander->start();
    };
    m_steps.configureExtensionStatus = [this] { m_environment->extensionMenuStatus().configure(); };
    // The storage retry calls this before it refreshes the palette: the search rows move to the
    // reopened stores first, so that the hotkey list is read from them.
    m_environment->sources().installItemHotkeys = [this](AppEnvironment& environment) {
        m_palette->useStores(environment.stores());
        m_itemHotkeys->installAll();
    };
    m_steps.applyHyperKey = [this] { m_hyperKey.apply(); };
    m_steps.showPalette = [this] { m_environment->showPalette(PaletteMode::root); };
    // Runs the offer one second later; with this as the context object, Qt drops the call if the
    // shell is destroyed first.
    m_steps.scheduleDelayedOffer = [this](std::function<void()> offer) {
        QTimer::singleShot(1000, this, std::move(offer));
    };
    // Logs the failure, shows the modal alert, which blocks until dismissed, and then queues the
    // exit.
    m_environment->sources().fatalAlert = [](const QString& message, const QString& informative, const QString& button) {
        qCCritical(pelkoLog, "%s %s", qPrintable(message), qPrintable(informative));
        showFatalAlert(message, informative, button);
        // The launch runs before the event loop: the exit takes effect once the loop starts. A
        // failed start ends with status 1.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    };

    // Command-line mode builds no settings pages, icons or window, leaving m_settingsWindow null;
    // openSettings and traySources check for that.
    if (!m_commandLineMode) {
        plugSettingsPages(m_settingsPages);
        m_settingsIcons = std::make_unique<IconCache>(*services.icons);
        AppEnvironment* env = m_environment.get();
        m_settingsWindow = std::make_unique<SettingsWindow>(
            SettingsView::Context{.prefs = preferences,
                                  .pages = m_settingsPages,
                                  .icons = m_settingsIcons.get(),
                                  .version = AppEnvironment::version(),
                                  .updaterEnabled = [env] { return env->updater().isEnabled(); },
                                  .checkForUpdates = [env] { env->updater().checkForUpdates(); }},
            services.windowFocus.get());
        m_steps.raiseVisibleSettings = [this] { return m_settingsWindow->raiseIfVisible(); };
        // Giving the feature services an opener is what makes the settings rows available, so they
        // stay unavailable in command-line mode.
        m_palette->features().setSettingsOpener([this] { openSettings(); });
    }

    // A second instance's open and activate requests reach the launch sequence only once launch()
    // has created it.
    connect(m_services.singleInstance.get(), &SingleInstance::openRequested, this, [this](const QStringList& uris) { open(uris); });
    connect(m_services.singleInstance.get(), &SingleInstance::activateRequested, this, [this] {
        if (m_launch)
            m_launch->reopen();
    });
}

AppShell::~AppShell()
{
    // Cleared before the members go, so the palette holds no pointer to the destroyed item
    // hotkeys; removing the observer stops preference changes calling into this shell.
    m_palette->useItemHotkeys(nullptr);
    if (m_trayObserver)
        m_preferences.removeObserver(m_trayObserver);
}

bool AppShell::launch()
{
    // Missing hooks are only logged; the launch goes on, with those parts doing nothing.
    for (const QString& hook : m_palette->unfilledHooks())
        qCCritical(pelkoLog, "The app was put together without its %s; that part does nothing", qPrintable(hook));
    m_launch = std::make_unique<LaunchSequence>(m_preferences, m_commandLineMode, m_steps);
    if (!m_commandLineMode) {
        // The first tooltip is chosen from empty sources, before any extension status is known.
        m_tray.setIcon(trayIcon());
        m_tray.setToolTip(TrayLabel::choose({}).tooltip());
        m_trayMenuBuilder = std::make_unique<TrayMenu>(m_preferences, m_clock, traySources());
        // The menu is rebuilt each time it is about to show, and built once now so it has entries
        // before the first showing.
        connect(&m_trayMenu, &QMenu::aboutToShow, this, [this] { m_trayMenuBuilder->build(m_trayMenu); });
        m_trayMenuBuilder->build(m_trayMenu);
        m_tray.setContextMenu(&m_trayMenu);
        // A plain click (Trigger) also pops the menu up at the cursor, not only the context click.
        connect(&m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                m_trayMenu.popup(QCursor::pos());
        });
        // The icon's visibility is applied now and again on every change of the menuBarIcon
        // preference.
        followTraySetting();
        m_trayObserver = m_preferences.observe(QString::fromLatin1(kMenuBarIcon), [this](const QString&) { followTraySetting(); });
        // The tray shows only an icon on Linux: the extension's status goes into its tooltip.
        ExtensionMenuStatus* status = &m_environment->extensionMenuStatus();
        // Each status change replaces the tooltip with one chosen from the extension's label
        // alone.
        connect(status, &ExtensionMenuStatus::changed, this, [this, status] {
            TrayLabel::Sources sources;
            sources.musicLabel = status->label();
            m_tray.setToolTip(TrayLabel::choose(sources).tooltip());
        });
    }
    return m_launch->run();
}

void AppShell::plugSettingsPages(SettingsPageRegistry& pages)
{
    // One line per page: `pages.add(SettingsPage::<page>, [this](const SettingsPageContext& c) { ... });`
    pages.add(SettingsPage::assistant, [this](const SettingsPageContext&) { return assistantSettingsPage(); });
    // This page needs both stores; opened before they exist, it logs a warning and returns null in
    // place of a view.
    pages.add(SettingsPage::snippets, [this](const SettingsPageContext& c) -> std::unique_ptr<QWidget> {
        SnippetStore* snippets = m_palette->snippetStore();
        QuicklinkStore* quicklinks = m_palette->quicklinkStore();
        if (!snippets || !quicklinks) {
            qCWarning(pelkoLog, "The Snippets page was opened before the snippet and quicklink stores exist");
            return nullptr;
        }
        return std::make_unique<SnippetSettingsView>(SnippetSettingsView::Context{
            .prefs = c.prefs, .snippets = *snippets, .quicklinks = *quicklinks, .expansion = *m_expansion,
            .clock = m_clock, .runner = m_processRunner});
    });
}

std::unique_ptr<QWidget> AppShell::assistantSettingsPage()
{
    AppAssistant& assistant = m_palette->assistant();
    // Each block is a factory, so its view is built only when the assistant page asks for it.
    AssistantSettingsView::Blocks blocks;
    blocks.bundled = [&assistant] {
        return std::make_unique<BundledModelSettingsView>(assistant.bundledEngine(), assistant.router(),
                                                          QDir::homePath());
    };
    blocks.remote = [&assistant] {
        return std::make_unique<CloudSettingsView>(assistant.cloudSettings(), assistant.cloudKeychain());
    };
    blocks.claudeCode = [&assistant] {
        return std::make_unique<ClaudeCodeSettingsView>(assistant.claudeCode(), assistant.router());
    };
    return std::make_unique<AssistantSettingsView>(assistant.settings(), assistant.router(), assistant.localEngine(),
                                                   std::move(blocks));
}

void AppShell::openSettings()
{
    if (m_settingsWindow)
        m_settingsWindow->open();
}

void AppShell::followTraySetting()
{
    // A missing preference keeps the tray visible; only an explicit false hides it.
    m_tray.setVisible(m_preferences.boolValue(QString::fromLatin1(kMenuBarIcon)).value_or(true));
}

void AppShell::open(const QStringList& uris)
{
    QList<QUrl> urls;
    // Addresses that do not parse are dropped with a warning; the rest are forwarded, even when
    // none is left.
    for (const QString& uri : uris) {
        const QUrl url(uri);
        if (url.isValid())
            urls << url;
        else
            qCWarning(pelkoLog, "Ignoring an address that is not valid: %s", qPrintable(uri));
    }
    if (m_launch)
        m_launch->open(urls);
}

void AppShell::terminate()
{
    if (m_launch)
        m_launch->terminate();
}

void AppShell::installHotkeys()
{
    Hotkeys::Actions actions;
    AppEnvironment* env = m_environment.get();
    // The actions go through the environment each time a key fires, so palette hooks filled after
    // installation are still used; paletteMode reads as root while the mode hook is empty.
    actions.paletteVisible = [env] { return env->paletteVisible(); };
    actions.paletteMode = [env] { return env->palette().mode ? env->palette().mode() : PaletteMode(PaletteMode::root); };
    actions.showPalette = [env](const PaletteMode& mode, const QString& query) { env->showPalette(mode, query); };
    actions.hidePalette = [env] { env->hidePalette(); };
    actions.setPrivacyMode = [this](bool on) { m_preferences.setBool(QStringLiteral("privacyMode"), on); };
    // Left empty when the palette has no selected-text reader.
    if (SelectedText* selected = m_palette->selectedText())
        actions.selectedText = [selected](std::function<void(const QString& text)> done) { selected->read(std::move(done)); };
    // A shortcut has nowhere to show why a window did not move; the rows say it.
    actions.applyWindowPosition = [this](const QString& position) { (void)palette().features().applyWindowPosition(position); };
    Hotkeys::install(*m_shortcuts, m_preferences, std::move(actions));
    // The reach hint is a palette status, so it only applies where windows exist.
    if (!m_commandLineMode)
        showReachHintIfNeeded();
}

std::unique_ptr<QMessageBox> AppShell::fatalAlertBox(const QString& message, const QString& informative,
                                                     const QString& button)
{
    // A single button serves as accept, default and escape, so Enter and Escape both choose it;
    // the box is application modal and returned unshown.
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Pelko"));
    box->setText(message);
    box->setInformativeText(informative);
    QPushButton* quit = box->addButton(button, QMessageBox::AcceptRole);
    box->setDefaultButton(quit);
    box->setEscapeButton(quit);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void AppShell::showFatalAlert(const QString& message, const QString& informative, const QString& button)
{
    // exec() runs its own event loop until the button is pressed; the temporary box is destroyed
    // once it returns.
    fatalAlertBox(message, informative, button)->exec();
}

QString AppShell::reachHint(bool trayAvailable, bool x11, const Availability& paletteShortcut, const QString& shortcutText)
{
    const QString desktopShortcut =
        Localization::string(QStringLiteral("To open Pelko, bind a desktop shortcut to the command “pelko”."));
    // Without X11 only the tray matters: no hint while a tray exists, otherwise the
    // desktop-shortcut advice.
    if (!x11)
        return trayAvailable ? QString() : desktopShortcut;
    // Refused with a known key: names the key another program holds. Refused with empty text falls
    // through to the later cases.
    if (!paletteShortcut && !shortcutText.isEmpty())
        return Localization::string(
                   QStringLiteral("Another program uses %1. To open Pelko, bind a desktop shortcut to the command “pelko”."))
            .arg(shortcutText);
    if (trayAvailable)
        return {};
    if (shortcutText.isEmpty())
        return desktopShortcut;
    // Example: X11, Ctrl+Space registered and no tray gives "Open Pelko with Ctrl+Space at any
    // time."
    return Localization::string(QStringLiteral("Open Pelko with %1 at any time.")).arg(shortcutText);
}

void AppShell::showReachHintIfNeeded()
{
    const QString name = QStringLiteral("togglePalette");
    const Availability status = m_shortcuts->status(name);
    const std::optional<KeyCombination> shortcut = m_shortcuts->shortcut(name);
    const bool x11 = m_services.hotkeys->availability().available;
    // Refused means X11 hotkeys work and a shortcut is set, yet registering it failed.
    const bool refused = x11 && shortcut && !status;
    // A refused shortcut is told at every launch; a missing tray only the first time.
    if (!refused && m_preferences.boolValue(QString::fromLatin1(kReachHintShown)).value_or(false))
        return;
    const QString hint = reachHint(QSystemTrayIcon::isSystemTrayAvailable(), x11, status,
                                   shortcut ? shortcut->displayText() : QString());
    // An empty hint marks nothing as shown, so a later launch checks again.
    if (hint.isEmpty())
        return;
    // The flag is set before showing; the hint is logged and the palette opens at root, with the
    // hint as its status when that hook is filled.
    m_preferences.setBool(QString::fromLatin1(kReachHintShown), true);
    qCInfo(pelkoLog, "%s", qPrintable(hint));
    m_environment->showPalette(PaletteMode::root);
    if (m_environment->palette().setStatus)
        m_environment->palette().setStatus(hint);
}

TrayMenu::Sources AppShell::traySources()
{
    TrayMenu::Sources s;
    AppEnvironment* env = m_environment.get();
    const SearchEnvironment* search = &m_palette->searchEnvironment();
    Preferences* prefs = &m_preferences;
    s.showPalette = [env](const PaletteMode& mode) { env->showPalette(mode); };
    s.hidePalette = [env] { env->hidePalette(); };
    // Empty while the usage store is missing, for example before bootstrap.
    s.recentKeys = [env](int limit) {
        return env->stores().usage ? env->stores().usage->recentKeys(limit) : QStringList();
    };
    // What was run, as search shows it now; an item the user hid from results stays out of the
    // menu too.
    s.titleForKey = [search, prefs](const QString& key) -> std::optional<QString> {
        // Hidden items are read from preferences on each call, so hiding an item takes it out of
        // the menu the next time the menu is built.
        if (HiddenItems(*prefs).all().contains(key))
            return std::nullopt;
        const std::optional<ResultItem> row = ItemCatalog::item(key, *search);
        return row ? std::optional<QString>(row->title) : std::nullopt;
    };
    s.runKey = [search](const QString& key) { ItemCatalog::run(key, *search); };
    s.openUrl = [this](const QUrl& url) { openWithSystem(m_processRunner, url.toString()); };
    s.guideUrl = [] { return QUrl(ProductSite::gettingStarted()); };
    s.openCommandsFolder = [this, env] { openWithSystem(m_processRunner, env->paths().commands); };
    // Unlike the feature services' reload, this runs the four environment hooks in order
    // (commands, snippets, quicklinks, then the app scan), skipping empty ones.
    s.reloadCommands = [env] {
        const AppEnvironment::Sources& sources = env->sources();
        for (const std::function<void()>* reload :
             {&sources.reloadCommands, &sources.reloadSnippets, &sources.reloadQuicklinks, &sources.scanApps})
            if (*reload)
                (*reload)();
    };
    s.updaterEnabled = [env] { return env->updater().isEnabled(); };
    s.checkForUpdates = [env] { env->updater().checkForUpdates(); };
    // Ends the event loop with status 0, unlike the fatal path's status 1.
    s.quit = [] { QCoreApplication::quit(); };
    // The settings entry stays out of the menu when no settings window exists.
    if (m_settingsWindow)
        s.openSettings = [this] { openSettings(); };
    s.addExtensionSection = [env](QMenu& menu) {
        // Both entries open the palette on the extension's native commands by its raw value; the
        // Now playing entry also passes "Now playing".
        const QString spotify = PelkoExtensions::rawValue(PelkoExtension::spotify);
        env->extensionMenuStatus().addSection(
            menu, {.openCommands = [env, spotify] { env->showPalette(PaletteMode::nativeCommandsFor(spotify)); },
                   .openNowPlaying = [env, spotify] {
                       env->showPalette(PaletteMode::nativeCommandsFor(spotify, QStringLiteral("Now playing")));
                   }});
    };
    // What's new and the issue report do not exist yet: their entries stay out of the menu until
    // they do.
    return s;
}

} // namespace pelko
