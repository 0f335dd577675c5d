/*
 * Assembles the launcher palette from preferences, stores and platform services, for both the
 * running app and the command-line mode (which has no AppEnvironment and no window). The main
 * constructor creates the shared pieces (scheduler, web fetch, built-in command cache, calculator
 * memory, a PanelRelay and a Desktop), then the search environment, assistant and PaletteModel. It
 * then wires back-pointers into the relay and desktop, makes the paster and extensions, and
 * finally plugSources() builds every search source, mostly through own<T>(), which hands back a
 * reference the wiring holds on to. The relay and desktop start nearly empty and have their
 * pointer fields filled in as each piece exists, so every forwarding call checks for null and
 * falls back to a status line or a log message. The order of the plug* calls matters because later
 * ones read members earlier ones set (m_catalogue, m_extensions, m_extensionRows, m_paster,
 * m_apps).
 */
#include "app/App/PaletteAssembly.h"

#include "app/App/AppEnvironment.h"
#include "app/App/DeveloperActivity.h"
#include "app/App/NetworkWebFetch.h"
#include "app/App/WorkflowOutcomes.h"
#include "app/Apps/AppVerbs.h"
#include "app/Assistant/AIActions.h"
#include "app/Assistant/AppAssistant.h"
#include "app/Translation/UnavailableTranslation.h"
#include "core/assistant/ChatHistory.h"
#include "app/Clipboard/SelectedText.h"
#include "core/assistant/WritingSelection.h"
#include "app/Quick/ClipboardTransforms.h"
#include "app/Commands/CommandDiagnostics.h"
#include "app/Commands/CommandDirectory.h"
#include "app/Commands/CommandInstaller.h"
#include "app/Commands/CommandRegistrySource.h"
#include "app/Commands/CommandStore.h"
#include "app/Commands/DirectoryResults.h"
#include "app/Commands/ExampleCommands.h"
#include "app/Commands/NewCommand.h"
#include "app/Commands/ScriptListSource.h"
#include "app/Commands/ScriptRuns.h"
#include "app/Search/ScriptResults.h"
#include "core/commands/CommandRecovery.h"
#include "app/Commands/CommandWindows.h"
#include "app/Extensions/AppExtensionRows.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/ExtensionMenuStatus.h"
#include "app/Extensions/ExtensionPalette.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/QRCodeExtension.h"
#include "app/Extensions/SpotifyExtension.h"
#include "app/Extensions/TestDataExtension.h"
#include "app/Extensions/ToolExtensions.h"
#include "app/Extensions/WebExtensions.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/FrontmostTracker.h"
#include "app/Apps/AppBrowser.h"
#include "app/Apps/AppIndex.h"
#include "app/Apps/AppShortcutsIndex.h"
#include "app/Apps/AppsSubsystem.h"
#include "app/App/SnippetFieldsDialog.h"
#include "app/Apps/AppServices.h"
#include "app/Clipboard/ClipboardHistory.h"
#include "app/Clipboard/ClipboardMonitor.h"
#include "app/Clipboard/ClipboardTransformServices.h"
#include "app/Clipboard/Paster.h"
#include "app/Clipboard/TextExpander.h"
#include "app/Model/Features.h"
#include "app/Search/SnippetResults.h"
#include "app/Files/FileCards.h"
#include "app/Files/FileManagerDialogs.h"
#include "core/prefs/Preferences.h"
#include "app/Files/FileManagerSource.h"
#include "app/Files/ProjectWorkspaceFeature.h"
#include "app/Files/FileTransforms.h"
#include "app/Files/FileProviders.h"
#include "app/Files/PathBrowser.h"
#include "app/Files/RecentResults.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/SlowInputsCache.h"
#include "app/Panel/PanelController.h"
#include "app/Quick/EmojiResults.h"
#include "app/Quick/QuickAnswerSource.h"
#include "app/Quicklinks/QuicklinkStoreSource.h"
#include "app/Quick/TableWarmUp.h"
#include "app/Search/CalculatorMemory.h"
#include "app/Snippets/SnippetStoreSource.h"
#include "app/Search/RootSearchPaletteSources.h"
#include "app/Shortcuts/ShortcutsIndex.h"
#include "app/Tools/ShellCommandRows.h"
#include "app/Tools/ShellJobs.h"
#include "app/Tools/ShellJobsView.h"
#include "core/files/RecentlyUsedList.h"
#include "core/i18n/Localization.h"
#include "core/i18n/LocalizedKeywords.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/storage/Customizations.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "platform/Clipboard.h"
#include "core/desktop/MimeApps.h"
#include "app/Windows/WindowSnapping.h"
#include "core/dev/SshConfig.h"
#include "core/tasks/TaskStore.h"
#include "platform/ProcessList.h"
#include "platform/SettingsPanes.h"
#include "platform/FileIndex.h"
#include "platform/FileManager.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessRunner.h"
#include "platform/SessionType.h"
#include "platform/TextRecognition.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/LibsecretStore.h"
#include "platform/linux/DesktopWallpaper.h"
#include "platform/linux/LinuxFileOperations.h"
#include "platform/linux/LinuxSessionBus.h"
#include "platform/linux/MprisMediaPlayers.h"
#include "platform/linux/NoCloudDrive.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbStartupNotification.h"
#include "platform/linux/EwmhActiveWindows.h"
#include "platform/linux/EwmhWindowFocus.h"
#include "platform/linux/XTestSyntheticKeys.h"

#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QStandardPaths>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <limits>

namespace pelko {

namespace {

// A file card as the command-line printout lists it.
Headless::LiveCard liveCardOf(const std::optional<FileCards::Card>& card, const QString& topic)
{
    // With no card for the topic, the printout still gets an entry: its title is the topic, it has
    // no rows, and its error is "no card for " plus the topic.
    if (!card)
        return Headless::LiveCard{.title = topic, .rows = {}, .error = QStringLiteral("no card for ") + topic};
    // Rows are copied one by one in the card's order, and each row keeps only the titles of its
    // actions, so the printout shows which actions exist but cannot run them.
    Headless::LiveCard out{.title = card->title, .rows = {}, .error = std::nullopt};
    for (const ConnectionRow& row : card->rows) {
        QStringList actions;
        for (const ConnectionAction& action : row.actions)
            actions << action.title;
        // Each row becomes a (title, detail, action titles) triple. A row with no actions gets an
        // empty action list, not a missing one.
        out.rows.push_back({row.title, row.detail, actions});
    }
    return out;
}

// Where to save a file, asked with a save dialog in the user's pictures folder.
std::optional<QString> chooseSavePathWithDialog(const QString& proposedName)
{
    // The dialog's parent is whatever window is active at that moment, and this can be no window
    // at all. Its caption and filter text go through Localization, so they follow the app's
    // language.
    QFileDialog dialog(QApplication::activeWindow(), Localization::string(QStringLiteral("Save QR Code")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The filter shows only .png files. The default suffix below is applied by the dialog itself,
    // but only after its own folder read has finished.
    dialog.setNameFilter(Localization::string(QStringLiteral("PNG image")) + QStringLiteral(" (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The dialog opens in the user's pictures folder as Qt's QStandardPaths reports it, with the
    // proposed name already in the file field.
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog.selectFile(proposedName);
    // The file as the dialog had it when Save was pressed: a folder read that finishes in the
    // background while the dialog closes can still put the proposed name back into its field.
    QString chosen;
    // The answer comes from the fileSelected signal, not from selectedFiles() after exec(),
    // because the field's text can still change while the dialog closes. The lambda writes through
    // a reference to the local `chosen`.
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog, [&chosen](const QString& file) { chosen = file; });
    // A cancelled dialog gives no path. So does an accepted dialog that never emitted
    // fileSelected, which leaves `chosen` empty.
    if (dialog.exec() != QDialog::Accepted || chosen.isEmpty())
        return std::nullopt;
    // The dialog adds the default suffix only once it has read the folder, which it does in the
    // background; a name typed without one gets it here either way.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".png");
    // Worked example: typing "scan" gives ".../scan.png", while "scan.png" and "scan.jpg" come
    // back unchanged, since both already have a suffix.
    return chosen;
}

} // namespace

// The panel as the model sees it, standing in for the real one until it attaches. Every showing
// first reloads what went stale in the shared environment. Without a panel (the command-line mode)
// nothing can be typed into another app: a paste leaves its data on the clipboard and says so.
class PaletteAssembly::PanelRelay final : public PanelHost {
public:
    // The environment is null in the command-line mode. In that case show() skips the stale-data
    // refresh and only forwards, or logs.
    explicit PanelRelay(AppEnvironment* environment) : m_environment(environment) {}

    // Reports hidden until a real panel is attached with setPanel(). After that it reports
    // whatever that panel says.
    bool isVisible() const override { return m_target && m_target->isVisible(); }
    void show(const PaletteMode& mode, const QString& query) override
    {
        // The refresh comes before the forward, so the panel never opens on data the environment
        // already knows is stale, even when the panel is missing and the call only ends in a log
        // line.
        if (m_environment)
            m_environment->refreshIfStale();
        // Before setPanel() a request to show is not queued. It is logged with the mode's name and
        // dropped.
        if (m_target)
            m_target->show(mode, query);
        else
            qCInfo(pelkoLog, "The palette was asked for (%s) before its panel exists",
                   qPrintable(PaletteMode::name(mode.kind())));
    }
    // Hiding with no panel attached does nothing: there is nothing on screen to hide.
    void hide() override
    {
        if (m_target)
            m_target->hide();
    }
    // With no panel attached the palette cannot paste, which makes the paster's canPaste hook (set
    // in makePaster) answer no.
    bool canPaste() const override { return m_target && m_target->canPaste(); }
    // Every paste of the palette's rows goes through the paster, which types it (typePaste) only
    // where it may.
    void pasteIntoPreviousApp() override
    {
        // Once makePaster() has run, m_paster is always set. The paster decides how to finish, and
        // its typePaste hook calls back into typePaste() below, so the real keystroke still
        // reaches the panel. The direct typePaste() branch is only for calls made before the
        // paster exists.
        if (m_paster)
            m_paster->finish();
        else
            typePaste();
    }
    // Three outcomes: with a panel, the panel types the paste into the previous app; with no panel
    // but a model, the data stays on the clipboard and the status line says it was copied; with
    // neither, nothing happens.
    void typePaste()
    {
        if (m_target)
            m_target->pasteIntoPreviousApp();
        else if (m_model)
            m_model->setStatus(Paster::copiedMessage());
    }
    // Quick Look needs the real panel. In the command-line mode the preview request becomes a
    // status message instead.
    void toggleQuickLook(const QString& path) override
    {
        if (m_target)
            m_target->toggleQuickLook(path);
        else if (m_model)
            m_model->setStatus(Localization::string(QStringLiteral("Preview is not available.")));
    }
    // The status action (a titled button with a run callback) the panel offers for a message. With
    // no panel there is none, and callers such as runScript's failure path show the bare message.
    std::optional<StatusAction> fix(const QString& message) override
    {
        return m_target ? m_target->fix(message) : std::nullopt;
    }
    void openSettings() override
    {
        if (m_target)
            m_target->openSettings();
        else
            qCInfo(pelkoLog, "The settings were asked for before the palette's panel exists");
    }
    // Answers NaN, not zero, when no panel exists, so callers can tell "unknown" from "no room". A
    // NaN compares false with any number, so callers must test for it explicitly.
    double spareWidth() const override
    {
        return m_target ? m_target->spareWidth() : std::numeric_limits<double>::quiet_NaN();
    }

    // Not owned. setPanel() sets it, and a null value puts the relay back into its fallback
    // behaviour.
    PanelHost* m_target = nullptr;
    // Not owned. The assembly's constructor sets it right after the model is built, and it is used
    // only for the status-line fallbacks.
    PaletteModel* m_model = nullptr;
    // Not owned. makePaster() sets it, and after that every pasteIntoPreviousApp() goes through
    // the paster.
    Paster* m_paster = nullptr;

private:
    // Fixed at construction. It is null when the assembly was built from a bare Context without an
    // environment.
    AppEnvironment* m_environment;
};

// What search rows do on the desktop of the running app and of the command-line mode: the palette
// through the model, pasting through the panel, the clipboard through the platform's, files and
// links through the desktop's handler, questions through dialogs (none in the command-line mode,
// where every question is declined).
class PaletteAssembly::Desktop final : public SearchDesktop {
public:
    // An empty anchor marks the command-line mode. It decides once, here, whether questions are
    // asked through real dialogs or declined.
    Desktop(Clipboard& clipboard, ProcessRunner& runner, std::function<QWidget*()> anchor)
        : m_clipboard(clipboard), m_runner(runner), m_anchor(std::move(anchor))
    {
        // The two prompt kinds differ: FileManagerDialogs gets the runner and the anchor to show
        // its dialogs, while DeclinedPrompts needs neither. m_prompts is never null after this.
        if (m_anchor)
            m_prompts = std::make_unique<FileManagerDialogs>(m_runner, m_anchor);
        else
            m_prompts = std::make_unique<DeclinedPrompts>();
    }

    // These four calls forward to the model once the constructor has set m_model, right after the
    // model exists. Earlier calls are silently dropped.
    void hidePalette() override
    {
        if (m_model)
            m_model->hide();
    }
    void showPalette(const PaletteMode& mode, const QString& query) override
    {
        if (m_model)
            m_model->show(mode, query);
    }
    void enter(const PaletteMode& mode, const QString& query) override
    {
        if (m_model)
            m_model->enter(mode, query);
    }
    void setStatus(const QString& message) override
    {
        if (m_model)
            m_model->setStatus(message);
    }
    // Both copy paths return the clipboard's Availability unchanged, but a refusal is also logged
    // and put in the status line by reported().
    Availability copyText(const QString& text) override { return reported(m_clipboard.setText(text)); }
    Availability copyConcealedText(const QString& text) override { return reported(m_clipboard.setConcealedText(text)); }
    std::optional<QString> clipboardText() override
    {
        // An empty clipboard and a clipboard with no text both come back as nullopt, so callers
        // cannot tell them apart.
        const QString text = m_clipboard.text();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
    // The desktop's default handler opens the target without waiting for it. Only a failure to
    // start is reported, and it goes to the status line.
    void open(const QString& target) override { report(openWithSystem(m_runner, target)); }
    void openWith(const QString& appPath, const QString& filePath) override
    {
        // plugSources() sets m_openWith to the apps subsystem's openWith. Until then the user is
        // told which file could not be opened, by its file name alone.
        if (m_openWith)
            m_openWith(appPath, filePath);
        else
            setStatus(Localization::string(QStringLiteral("No app index to open “%1” with.")).arg(QFileInfo(filePath).fileName()));
    }
    // False until makePaster() has run. After that the paster answers, and its own canPaste hook
    // asks the panel relay.
    bool canPaste() override { return m_paster && m_paster->canPaste(); }
    // Before the paster exists, the label is the one Paster::label gives with no paste ability and
    // no destination app.
    QString pasteLabel() override { return m_paster ? m_paster->primaryLabel() : Paster::label(false, std::nullopt); }
    bool writeClipboard(const ClipboardEntry& entry) override { return m_paster && m_paster->write(entry); }
    // m_panel is the PanelRelay, not the real panel, so finishing goes relay, then paster, then
    // relay's typePaste(), then the real panel. With no paster or panel attached it falls back
    // along that chain as described there.
    void finishPaste() override
    {
        if (m_panel)
            m_panel->pasteIntoPreviousApp();
    }
    void deleteClipboard(qint64 id) override
    {
        if (m_model)
            m_model->deleteClipboard(id);
    }
    // Only a dialog the user answers says yes; the command-line mode cannot ask, so it declines
    // and says what was not done.
    bool confirm(const QString& title, const QString& message, const QString& button) override
    {
        // In the command-line mode every confirmation is a no, and the status line names the
        // question that could not be asked, so the printout shows why nothing happened.
        if (!m_anchor) {
            setStatus(Localization::string(QStringLiteral("Not done: the command-line mode cannot ask “%1”")).arg(title));
            return false;
        }
        // Only reached with an anchor, so m_prompts is FileManagerDialogs here. The cancel
        // button's text is localized at call time.
        return m_prompts->confirm(title, message, button, Localization::string(QStringLiteral("Cancel")));
    }
    std::optional<QHash<QString, QString>> askFields(const QString& name, const std::vector<SnippetField>& fields) override
    {
        // As with confirm(): the command-line mode cannot show the field form, so the snippet is
        // not expanded and the status line says which snippet needed fields.
        if (!m_anchor) {
            setStatus(Localization::string(QStringLiteral("Not done: the command-line mode cannot ask for the fields of “%1”"))
                          .arg(name));
            return std::nullopt;
        }
        // The form is parented to the active window, and its accept button uses the current paste
        // label. m_focus may be null, in which case the form is not brought forward through the
        // window manager.
        return askSnippetFields(m_anchor(), name, fields, pasteLabel(), m_focus);
    }
    void toggleQuickLook(const QString& path) override
    {
        if (m_panel)
            m_panel->toggleQuickLook(path);
    }
    // The file itself, for a file manager or a file field to paste.
    void copyFile(const QString& path) override { reported(m_clipboard.setData(Paster::filesData({path}))); }
    // The open-with list asks on every keystroke; the apps for a file are read from the desktop
    // files once per visit of the mode (a mode change forgets them).
    std::vector<Application> applicationsFor(const QString& path) override
    {
        // The cache holds a single path. Asking for the same path again returns the stored list
        // without reading desktop files. Asking for another path replaces it: A, then B, then A
        // reads A twice.
        if (m_openWithList && m_openWithList->first == path)
            return m_openWithList->second;
        std::vector<Application> out;
        // Each MimeApps entry is reduced to its path and display name, keeping the order MimeApps
        // gives.
        for (const MimeApps::Application& app : MimeApps::applicationsForFile(path))
            out.push_back({app.path, app.name});
        // The list is cached even when it is empty, so a file with no handler is not read again on
        // the next keystroke.
        m_openWithList.emplace(path, out);
        return out;
    }
    // Connected in the constructor to the model's mode changes, so the next visit of the open-with
    // list reads the desktop files again.
    void forgetApplications() { m_openWithList.reset(); }
    // Breaks are not built on this system yet; the callers say so.
    bool startBreak(bool strict, int minutes) override
    {
        // Every request is refused and only logged. A false return is how callers learn breaks are
        // unavailable.
        qCInfo(pelkoLog, "A %s break of %d minutes was asked for; breaks are not available", strict ? "strict" : "soft",
               minutes);
        return false;
    }
    // Runs in the background: success is confirmed briefly, a failure reopens the palette on
    // the recovery message with the fix the panel has for it.
    void runScript(const ScriptCommand& command, const std::optional<QString>& arg) override
    {
        // m_scripts and m_toast are set together by plugScripts(). Without them the palette
        // reopens at the root and says the named command did not run.
        if (!m_scripts) {
            showPalette(PaletteMode::root, QString());
            setStatus(Localization::string(QStringLiteral("Script commands are not available, so “%1” did not run."))
                          .arg(command.manifest.name));
            return;
        }
        // m_runs is the QObject context for the reply, so an answer that arrives after this
        // Desktop is destroyed is not delivered. The default CancellationToken passed here is
        // never cancelled from this call.
        ScriptRunner::run(&m_runs, *m_scripts, command, arg, CancellationToken(),
                          [this, command](std::optional<ScriptRunner::Failure> failure) {
                              if (!failure) {
                                  // A success only shows a brief toast: in the app through the
                                  // environment, in the command-line mode through the status line
                                  // (see plugScripts()).
                                  m_toast(Localization::string(QStringLiteral("Command completed")));
                                  return;
                              }
                              // The recovery text is built from the command and the failure. The
                              // palette is reopened at the root first, so the message is visible,
                              // along with the panel's offered action for it when a panel exists.
                              const QString message = CommandRecovery(command, *failure, false).message;
                              showPalette(PaletteMode::root, QString());
                              if (m_model)
                                  m_model->setStatus(message, m_panel ? m_panel->fix(message) : std::nullopt);
                          });
    }
    // The panel's own opening of the settings window (it hides the palette first); nothing while
    // no panel is attached.
    void openSettings() override
    {
        // Settings are opened through the relay, which forwards them to the real panel or logs
        // when there is none.
        if (m_panel)
            m_panel->openSettings();
    }
    // Shows the item selected in the file manager; without one, opens the folder that holds it.
    void reveal(const QString& path) override
    {
        // Without a file manager service, the parent folder is opened with the desktop's default
        // handler, so for /home/u/a.txt the user sees /home/u.
        if (!m_fileManager) {
            report(openWithSystem(m_runner, QFileInfo(path).absolutePath()));
            return;
        }
        // The file manager answers asynchronously. If it reports the item was not shown, the same
        // parent-folder fallback runs from the callback.
        m_fileManager->showItems({path}, [this, path](bool shown) {
            if (!shown)
                report(openWithSystem(m_runner, QFileInfo(path).absolutePath()));
        });
    }

    // The public fields below are not owned. The assembly fills them after construction (model,
    // file manager, panel relay, focus in the constructor; paster in makePaster(); open-with,
    // scripts and toast during plugSources()).
    PaletteModel* m_model = nullptr;
    FileManager* m_fileManager = nullptr;
    PanelHost* m_panel = nullptr;
    Paster* m_paster = nullptr;
    // Brings the snippet field form to the front; absent without a window manager to ask.
    WindowFocus* m_focus = nullptr;
    // Routes to the apps subsystem's openWith once plugSources() has built it. Until then
    // openWith() reports that no app index exists.
    std::function<void(const QString& appPath, const QString& filePath)> m_openWith;
    // How script commands run, and where their short confirmation goes.
    std::optional<ScriptRunner::Services> m_scripts;
    // Called without a null check in runScript(); it is only reached when m_scripts is set, and
    // plugScripts() sets both at once.
    std::function<void(const QString& message)> m_toast;

private:
    // Silent on success, and also silent on failure until a model is attached.
    void report(const DetachedLaunch& launch)
    {
        if (!launch.ok() && m_model)
            m_model->setStatus(launch.failure->description());
    }
    // A refused copy shows why in the status line (and in the command-line printout).
    Availability reported(Availability copied)
    {
        // A refusal goes both to the log (for the command-line printout) and to the status line.
        // The value is passed through so callers can still branch on it.
        if (!copied) {
            qCInfo(pelkoLog, "Could not copy: %s", qPrintable(copied.reason));
            setStatus(copied.reason);
        }
        return copied;
    }
    // Both references come from the assembly's Context and must outlive this Desktop.
    Clipboard& m_clipboard;
    ProcessRunner& m_runner;
    std::function<QWidget*()> m_anchor;
    // Set in the constructor to either real dialogs or declined prompts.
    std::unique_ptr<FileManagerIntegration::Prompts> m_prompts;
    // Holds the last path asked for and the apps found for it; reset when the model's mode
    // changes.
    std::optional<std::pair<QString, std::vector<Application>>> m_openWithList;
    // The context of the script runs' answers: they are dropped once the desktop is gone.
    QObject m_runs;
};

// m_context is moved in first, and the later initializers read from it. The desktop's anchor is
// empty in the command-line mode and otherwise returns the active window at each call.
PaletteAssembly::PaletteAssembly(Context context)
    : m_context(std::move(context)), m_scheduler(std::make_unique<TimerScheduler>()),
      m_webFetch(std::make_unique<NetworkWebFetch>()),
      m_builtinCache(std::make_unique<BuiltinCommandsCache>()),
      m_memory(std::make_unique<CalculatorMemory>(m_context.prefs)),
      m_panel(std::make_unique<PanelRelay>(m_context.environment)),
      m_desktop(std::make_unique<Desktop>(m_context.clipboard, m_context.runner,
                                          m_context.commandLine ? std::function<QWidget*()>()
                                                                : [] { return QApplication::activeWindow(); }))
{
    // One synonyms function is shared by the search environment, the model and the built-in
    // commands, so all three match the same localized keywords.
    const auto synonyms = [](const QString& key) { return LocalizedKeywords::synonyms(key); };
    const AppStores& stores = m_context.stores;

    // The search environment is created before any source exists. Its `sources` member is filled
    // later by plugSources(), and the store pointers are replaced by useStores().
    m_searchEnv = std::make_unique<SearchEnvironment>(SearchEnvironment{.prefs = m_context.prefs,
                                                                        .clock = m_context.clock,
                                                                        .memory = *m_memory,
                                                                        .usage = stores.usage.get(),
                                                                        .learning = stores.learning.get(),
                                                                        .customizations = stores.customizations.get(),
                                                                        .desktop = m_desktop.get(),
                                                                        .trash = m_context.trash,
                                                                        .builtinCache = m_builtinCache.get(),
                                                                        .imagesFolder = m_context.paths.images,
                                                                        .synonyms = synonyms});
    // The root sources see the search environment by reference, so anything plugged into it later
    // is visible to them without rebuilding.
    m_rootSources = std::make_unique<RootSearchPaletteSources>(*m_searchEnv);

    Clipboard& clipboard = m_context.clipboard;
    // A LibsecretStore is created only when the Context brings no secret store, and it is kept in
    // m_ownSecrets so the reference below stays valid.
    if (!m_context.secrets)
        m_ownSecrets = std::make_unique<LibsecretStore>();
    SecretStore& secrets = m_context.secrets ? *m_context.secrets : *m_ownSecrets;
    // The assistant's report hook checks m_model when it runs, because the model is built after
    // the assistant; reports made before then are dropped.
    m_assistant = std::make_unique<AppAssistant>(AppAssistant::Context{
        .prefs = m_context.prefs, .runner = m_context.runner, .secrets = secrets, .notifications = m_context.notifications,
        .builtinCache = m_builtinCache.get(), .modelsFolder = m_context.paths.models,
        .report = [this](const QString& message) {
            if (m_model)
                m_model->report(message);
        }});
    // The model gets the PanelRelay, not a real panel, so it can be built before any window
    // exists. Its chat history lives in the app-support folder under ChatHistory's file name.
    m_model = std::make_unique<PaletteModel>(PaletteEnvironment{
        .prefs = m_context.prefs,
        .clock = m_context.clock,
        .scheduler = *m_scheduler,
        .notifications = m_context.notifications,
        .usage = stores.usage.get(),
        .learning = stores.learning.get(),
        .customizations = stores.customizations.get(),
        .screenUsage = stores.screenUsage.get(),
        .builtinCache = m_builtinCache.get(),
        .sources = m_rootSources.get(),
        .panel = m_panel.get(),
        .assistant = &m_assistant->router(),
        .chatHistory = &own<ChatHistory>(QDir(m_context.paths.appSupport).filePath(QString::fromLatin1(ChatHistory::kFileName)),
                                         m_context.clock),
        .translation = &own<UnavailableTranslation>(),
        .synonyms = synonyms,
        .copyText = [&clipboard](const QString& text) { return clipboard.setText(text); },
        .copyConcealedText = [&clipboard](const QString& text) { return clipboard.setConcealedText(text); },
        .commandLine = m_context.commandLine});
    // Back-pointers are set only now that the model exists. Before this line, both the relay and
    // the desktop drop model-bound calls.
    m_desktop->m_model = m_model.get();
    m_panel->m_model = m_model.get();
    // The connection's context is the model, so it ends when the model is destroyed. Only mode
    // changes clear the open-with cache; other field changes keep it.
    QObject::connect(m_model.get(), &PaletteModel::changed, m_model.get(), [desktop = m_desktop.get()](PaletteModel::Field field) {
        if (field == PaletteModel::Field::mode)
            desktop->forgetApplications();
    });
    m_desktop->m_fileManager = m_context.fileManager;
    m_desktop->m_panel = m_panel.get();
    m_desktop->m_focus = m_context.windowFocus;
    // Must run after the relay and desktop exist, because it stores the new paster in both; quick
    // answers rely on m_paster when copying images.
    makePaster();
    m_rootSources->setModel(m_model.get());
    m_rootSources->assistant = &m_assistant->router();
    // Writing actions need an environment for its utility windows and frontmost tracking, so the
    // command-line mode has none.
    if (m_context.environment)
        plugWritingActions(*m_context.environment);

    ProcessRunner& runner = m_context.runner;
    BuiltinCommands::Services builtinServices;
    builtinServices.palette = m_model.get();
    builtinServices.assistant = m_assistant.get();
    // Built-in commands open targets without status reporting, unlike Desktop::open(), which puts
    // a failed launch in the status line.
    builtinServices.open = [&runner](const QString& target) { openWithSystem(runner, target); };
    builtinServices.copyAndHide = [desktop = m_desktop.get()](const QString& text) { desktop->copyAndHide(text); };
    // m_runInTerminal is only assigned inside plugSources(), so the lambda reads it when called
    // rather than copying it now.
    builtinServices.runInTerminal = [this](const QStringList& command) { return m_runInTerminal(command); };
    builtinServices.synonyms = synonyms;
    // The SSH hosts of ~/.ssh/config, read off the main thread. The command-line mode answers one
    // query and leaves, so it reads them before its query instead.
    auto& slowInputs = own<SlowInputsCache>([] {
        SlowInputs inputs;
        inputs.sshHosts = SshConfig::readUserConfig();
        return inputs;
    });
    // Refreshed synchronously with the current monotonic time, so the single command-line query
    // already sees the hosts.
    if (m_context.commandLine)
        slowInputs.refreshNow(m_context.clock.monotonic());
    builtinServices.slowInputs = &slowInputs;
    // plugExtensions() must run before plugSources(), because plugSources() reads m_catalogue,
    // m_extensions and m_extensionRows, which it sets.
    builtinServices.extensions = &plugExtensions();
    builtinServices.clipboard = &own<ClipboardTransformServices>(m_context.clipboard, *m_desktop);
    // Its parts are filled in as plugSources() builds them.
    m_features = std::make_unique<AppFeatureServices>();
    builtinServices.features = m_features.get();
    m_builtins = std::make_unique<BuiltinCommands>(m_context.prefs, *m_builtinCache, m_context.clock, m_context.paths,
                                                   builtinServices);
    m_builtinSource = std::make_unique<BuiltinTableSource>(*m_builtins);

    // The built-ins table goes into the sources first, then plugSources() fills the rest of the
    // same struct.
    SearchSources& sources = m_searchEnv->sources;
    sources.builtins = m_builtinSource.get();
    plugSources(sources);
}

// The app's constructor maps every platform service into the Context. commandLine is false, so
// dialogs are real and table warm-up is created.
PaletteAssembly::PaletteAssembly(AppEnvironment& environment, PlatformServices& services, ProcessRunner& runner)
    : PaletteAssembly(Context{.prefs = environment.preferences(),
                              .clock = environment.clock(),
                              .notifications = &environment.notifications(),
                              .paths = environment.paths(),
                              .stores = environment.stores(),
                              .clipboard = *services.clipboard,
                              .runner = runner,
                              .environment = &environment,
                              .trash = services.trash.get(),
                              .icons = services.icons.get(),
                              .fileManager = services.fileManager.get(),
                              .volumes = services.volumes.get(),
                              .startup = services.startup.get(),
                              .windowFocus = services.windowFocus.get(),
                              .accessibility = services.accessibility.get(),
                              .accessibleText = services.accessibleText.get(),
                              .primarySelection = services.primarySelection.get(),
                              .activeWindows = services.windows.get(),
                              .keys = services.keys.get(),
                              .sessionLock = services.sessionLock.get(),
                              .secureInput = services.secureInput.get(),
                              .session = services.session.get(),
                              .mediaPlayers = services.mediaPlayers.get(),
                              .keyListener = services.keyListener.get(),
                              .inputMethod = services.inputMethod.get(),
                              .secrets = services.secrets.get(),
                              .commandLine = false})
{
    // Runs after the delegated constructor has finished, so m_clipboardHistory and m_model, which
    // the hooks capture, already exist. The warm-up is queued on the model to run once the event
    // loop starts.
    fillEnvironmentHooks(environment);
    // After the launch steps, which run before the event loop.
    QTimer::singleShot(0, m_model.get(), [this] { warmUp(); });
}

// m_warmUp is only created outside the command-line mode, so there warm-up does nothing.
void PaletteAssembly::warmUp()
{
    if (m_warmUp)
        m_warmUp->start();
}

Scheduler& PaletteAssembly::scheduler()
{
    return *m_scheduler;
}

SnippetStore* PaletteAssembly::snippetStore() const
{
    // The source is set by plugSources() in every mode, so after construction this only returns
    // null if that source's store() is null.
    return m_snippets ? m_snippets->store() : nullptr;
}

QuicklinkStore* PaletteAssembly::quicklinkStore() const
{
    return m_quicklinks ? m_quicklinks->store() : nullptr;
}

// Defined here, where PanelRelay and Desktop are complete types, which the unique_ptr members need
// for their destructors.
PaletteAssembly::~PaletteAssembly() = default;

void PaletteAssembly::plugSources(SearchSources& sources)
{
    // One line per subsystem: `sources.<member> = &own<TheSource>(...);`
    // The desktop's Trash, shared by the apps' uninstaller and the file actions.
    Trash& trash = m_context.trash ? *m_context.trash : own<FreedesktopTrash>();
    // The session kind comes from DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE. It is stored in
    // m_x11 and later decides whether the clipboard monitor may watch.
    const bool x11 = sessionKindOf(SessionVariables{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                    qEnvironmentVariable("XDG_SESSION_TYPE")})
                     == SessionKind::X11;
    // The command-line mode sees no input of the user's, so its launches carry no time.
    StartupNotification& startup =
        m_context.startup ? *m_context.startup
                          : own<XcbStartupNotification>(x11 ? XcbConnection::open() : nullptr,
                                                        x11 ? Availability::yes() : Availability::no(needsX11SessionReason()),
                                                        std::function<xcb_timestamp_t()>());
    // The apps subsystem is the source of app rows, shortcuts, the app index and app services.
    // Most later steps take something from it, so it is built first.
    AppsSubsystem& apps = own<AppsSubsystem>(AppsSubsystem::Context{
        .prefs = m_context.prefs, .clock = m_context.clock, .notifications = m_context.notifications,
        .runner = m_context.runner, .desktop = *m_desktop, .startup = startup, .usage = m_context.stores.usage.get(),
        .environment = m_context.environment, .icons = m_context.icons,
        .trash = &trash});
    sources.apps = &apps.source();
    // Tool extensions read the index's running apps, so they can only be plugged in once `apps`
    // exists.
    plugToolExtensions(apps);
    // appName() and makeClipboardMonitor() read these two members later, after construction.
    m_apps = &apps;
    m_x11 = x11;
    m_desktop->m_openWith = [&apps](const QString& appPath, const QString& filePath) {
        apps.services().openWith(appPath, filePath);
    };
    plugAppExtensions(apps, x11);
    sources.appShortcuts = &apps.appShortcuts();
    sources.shortcuts = &apps.shortcuts();
    // A public hook; it returns whether the apps subsystem has finished its first scan.
    appScanFinished = [&apps] { return apps.firstScanFinished(); };
    m_rootSources->shortcutModeRows = [&apps](const QString& query) { return apps.shortcutModeRows(query); };
    // Each apps-mode query rescans the index if the last scan is older than 60 seconds. A query at
    // 61 s rescans, one at 59 s reuses the index, then the rows are built from the possibly
    // refreshed index.
    m_rootSources->appModeRows = [&apps, env = m_searchEnv.get()](const QString& query, bool grouped) {
        apps.index().scanIfStale(std::chrono::seconds(60));
        return AppBrowser::rows(apps.index(), query, grouped, *env);
    };
    // The file index is held through own() as a unique_ptr, and both FileProviders and
    // RecentResults and FileCards use the same instance.
    auto& fileIndex = own<std::unique_ptr<IndexBackend>>(makeFileIndex(m_context.runner, m_context.clock));
    m_rootSources->files = &own<FileProviders>(FileProviders::Context{.prefs = m_context.prefs,
                                                                      .clock = m_context.clock,
                                                                      .index = *fileIndex,
                                                                      .home = homeFolder(),
                                                                      .desktop = m_desktop.get()});
    // A single LinuxFileOperations is shared by the file manager source and the file transforms.
    LinuxFileOperations& fileOperations = own<LinuxFileOperations>();
    // The file manager source has no cloud drive. Its dialogs are anchored to the active window,
    // with no anchor in the command-line mode.
    FileManagerSource& fileSource = own<FileManagerSource>(FileManagerSource::Context{
        .prefs = m_context.prefs, .clock = m_context.clock, .runner = m_context.runner, .trash = trash,
        .files = fileOperations, .model = *m_model, .desktop = m_desktop.get(),
        .fileManager = m_context.fileManager, .volumes = m_context.volumes, .cloud = nullptr, .home = homeFolder(),
        .anchor = m_context.commandLine ? std::function<QWidget*()>() : [] { return QApplication::activeWindow(); }});
    sources.files = &fileSource;
    // The wallpaper helper is told the current desktop from XDG_CURRENT_DESKTOP, which it gets at
    // assembly time.
    FileTransforms& transforms = own<FileTransforms>(FileTransforms::Context{
        .prefs = m_context.prefs, .desktop = *m_desktop, .clipboard = m_context.clipboard, .runner = m_context.runner,
        .startup = startup, .files = fileOperations,
        .wallpaper = own<DesktopWallpaper>(m_context.runner, qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
        .notifications = m_context.notifications, .builtinCache = m_builtinCache.get(), .activity = &fileSource.activity(),
        .runningApps = apps.index().runningApps()});
    // Built-in commands run terminal commands through this hook: a terminal in the home folder,
    // with no extra argument list, and the result reduced to its status text.
    m_runInTerminal = [this, &startup, running = apps.index().runningApps()](const QStringList& command) {
        return FileTransforms::startTerminal(m_context.runner, startup, m_context.prefs, homeFolder(), running, {}, command)
            .statusText();
    };
    // The file source reaches the transforms only through these three callbacks, so the transforms
    // must outlive it; both are owned here.
    fileSource.useTransforms({.extraActions = [&transforms](const QString& path) { return transforms.extraActions(path); },
                              .openInTerminal = [&transforms](const QString& folder) { transforms.openInTerminal(folder); },
                              .mergePdfs = [&transforms](const QStringList& paths, std::function<void(const PathOrError&)> done) {
                                  transforms.mergePdfs(paths, std::move(done));
                              }});
    // The project workspace gets the environment's utility windows, or null in the command-line
    // mode, where it has no window to show.
    auto& workspace = own<ProjectWorkspaceFeature>(
        m_context.prefs, m_context.runner, startup, *m_model,
        m_context.environment ? &m_context.environment->utilityWindows() : nullptr, homeFolder(),
        apps.index().runningApps());
    fileSource.projectEntries = [&workspace](const QString& folder) { return workspace.actions().actions(folder); };
    // With an environment, commands are loaded from it; otherwise straight from the commands
    // folder in the paths.
    auto& commands = m_context.environment ? own<CommandRegistrySource>(*m_context.environment, m_context.prefs)
                                           : own<CommandRegistrySource>(m_context.paths.commands, m_context.prefs);
    sources.commands = &commands;
    m_rootSources->scriptCommands = &commands;
    // Quicklinks follow the same rule: the environment's store, or the quicklinks path in the
    // command-line mode.
    m_quicklinks = m_context.environment ? &own<QuicklinkStoreSource>(*m_context.environment)
                                         : &own<QuicklinkStoreSource>(m_context.paths.quicklinks);
    sources.quicklinks = m_quicklinks;
    // Installing a command fetches it with the shared web fetch into the commands folder, then
    // reloads the registry if one is loaded; `done` gets the installer's result.
    m_rootSources->installCommand = [this, &commands](const QString& link, auto done) {
        CommandInstaller::install(link,
                                  {.fetch = *m_webFetch,
                                   .commandsFolder = m_context.paths.commands,
                                   .prefs = m_context.prefs,
                                   .reloadCommands = [&commands] {
                                       if (CommandRegistry* registry = commands.registry())
                                           registry->reload();
                                   }},
                                  std::move(done));
    };
    // Needs m_catalogue from plugExtensions() and the commands source just built.
    plugDirectory(commands, trash);
    m_snippets = m_context.environment ? &own<SnippetStoreSource>(*m_context.environment, m_context.clock)
                                       : &own<SnippetStoreSource>(m_context.paths.snippets, m_context.clock);
    sources.snippets = m_snippets;
    auto& emoji = own<EmojiRowSource>(*m_searchEnv);
    sources.emoji = &emoji;
    m_searchEnv->processes = own<std::unique_ptr<ProcessList>>(makeProcessList()).get();
    m_searchEnv->settingsPanes = own<std::unique_ptr<SettingsPanes>>(makeSettingsPanes(m_context.runner)).get();
    // The task list lives in the app-support folder as tasks.json.
    m_searchEnv->tasks = &own<TaskStore>(m_context.paths.appSupport + QStringLiteral("/tasks.json"), m_context.clock);
    PaletteModel* palette = m_model.get();
    // Quick answers copy images through m_paster, which makePaster() created earlier in the
    // constructor. Background refreshes are skipped while the palette is suspended. In the
    // command-line mode the save-path chooser is empty.
    auto& quick = own<QuickAnswerSource>(*m_searchEnv, m_context.clock, m_context.paths.config, homeFolder(),
                                         &m_context.clipboard,
                                         [paster = m_paster.get()](const QImage& image) { return paster->write(image); },
                                         *m_model,
                                         QuickAnswerSource::Background{.runner = &m_context.runner,
                                                                       .refresh = [palette] {
                                                                           if (!palette->isSuspended())
                                                                               palette->refresh();
                                                                       },
                                                                       .wait = m_context.commandLine},
                                         m_context.commandLine ? QuickAnswerSource::ChooseSavePath()
                                                               : QuickAnswerSource::ChooseSavePath(chooseSavePathWithDialog));
    m_quick = &quick;
    // m_catalogue was set by plugExtensions(), which the constructor ran before plugSources().
    quick.useExtensions(m_catalogue);
    quick.useAssistant(&m_assistant->router());
    m_rootSources->quick = [&quick](const QString& query) { return quick.answers(query); };
    // Warm-up exists only in the app. In the command-line mode emoji and quick answers get no
    // readiness check.
    if (!m_context.commandLine) {
        // When a lookup table finishes warming, the palette is refreshed unless suspended, so rows
        // that needed it appear without new typing.
        m_warmUp = &own<TableWarmUp>(quick.dictionary(), [palette] {
            if (!palette->isSuspended())
                palette->refresh();
        });
        const TableReady ready = [warm = m_warmUp](LookupTable table) { return warm->ready(table); };
        emoji.useTables(ready);
        quick.useTables(ready);
    }
    // The path browser follows the model from here on, and quick answers use it for path queries.
    auto& paths = own<PathBrowser>(PathBrowser::paletteContext(*m_model, m_context.prefs, m_context.clock, m_desktop.get(),
                                                               m_context.commandLine));
    paths.follow(*m_model);
    quick.usePathBrowser(&paths);
    // Needs m_extensions and m_extensionRows from plugExtensions() and the quick answer source
    // just built.
    plugMediaExtensions(apps, quick);
    ShellJobs* shellJobs = nullptr;
    if (AppEnvironment* environment = m_context.environment) {
        // A QPointer, so a shell job started after the workspace is gone gets no chosen folder
        // instead of reading a destroyed object.
        const QPointer<ProjectWorkspace> project(&workspace.workspace());
        Preferences* prefs = &m_context.prefs;
        Clock* clock = &m_context.clock;
        Clipboard* clipboard = &m_context.clipboard;
        // Shell jobs are owned by the environment. Their window is built on demand from the
        // environment's own job list when first shown.
        environment->useShellJobs(std::make_unique<ShellJobs>(
            ShellJob::Services{.runner = m_context.runner,
                               .clock = m_context.clock,
                               .habits = environment->firstHabits(),
                               .outcomes = environment->workflowOutcomes(),
                               .chosenFolder = [project] { return project ? project->directory() : std::nullopt; }},
            ShellJobs::Hooks{.showWindow = [environment, prefs, clock, clipboard] {
                                 ShellJobsView::showWindow(environment->utilityWindows(), *environment->shellJobs(), *prefs,
                                                           *clock, *clipboard);
                             },
                             .toast = [environment](const QString& message) { environment->showToast(message); }}));
        // Stays null in the command-line mode, so shell command rows there get no job list.
        shellJobs = environment->shellJobs();
    }
    SearchDesktop* desktop = m_desktop.get();
    AppEnvironment* environment = m_context.environment;
    CommandWindows* commandWindows = nullptr;
    // Command setup and diagnostics windows exist only in the app; the features below get null
    // otherwise.
    if (environment)
        commandWindows = &own<CommandWindows>(CommandWindows::Context{
            .windows = environment->utilityWindows(),
            .clock = m_context.clock,
            .prefs = m_context.prefs,
            .diagnostics = environment->commandDiagnostics(),
            .setupHooks = {.openPalette = [environment](const QString& query) { environment->showPalette(PaletteMode::root, query); },
                           .reveal = [desktop](const QString& path) { desktop->reveal(path); }},
            .choose = CommandSetupView::chooseWithDialog});
    // In the command-line mode showWorkspace is an empty function, and messages go to the printed
    // status line.
    auto& shellRows = own<ShellCommandRows>(ShellCommandRows::Context{
        .prefs = m_context.prefs,
        .runner = m_context.runner,
        .desktop = *m_desktop,
        .workspace = workspace.workspace(),
        .jobs = shellJobs,
        .showWorkspace = environment ? std::function<void()>([&workspace] { workspace.showWindow(); }) : std::function<void()>(),
        .openFolderInTerminal = [&transforms](const QString& folder) { transforms.openInTerminal(folder); },
        // The command-line mode has no toast: its message goes to the status line it prints.
        .toast = [environment, desktop](const QString& message) {
            if (environment)
                environment->showToast(message);
            else
                desktop->setStatus(message);
        },
        .running = apps.index().runningApps(),
        .installed = {}});
    quick.useShellCommands(&shellRows);
    // Script commands need the apps (for kill rows) and the workspace (for pins), so this runs
    // after both exist.
    plugScripts(apps, workspace.workspace());
    WindowSnapping* windowSnapping = nullptr;
    // Window snapping and quick window answers need both an environment, for the previous app, and
    // a focus service; otherwise neither is set up.
    if (environment && m_context.windowFocus) {
        const auto previousApp = [environment] { return environment->frontmost().lastOtherApp(); };
        quick.useWindows({.focus = m_context.windowFocus, .previousApp = previousApp});
        windowSnapping = &own<WindowSnapping>(
            WindowSnapping::Context{.prefs = m_context.prefs, .focus = *m_context.windowFocus, .previousApp = previousApp});
    }
    // The menu mode: no reader of other apps' menus exists yet, so it says why it lists none
    // (no app in front, or the accessibility switch off, with its fix-it button).
    m_rootSources->menus = &own<MenuProvider>(MenuProvider::Context{
        .previousApp = [environment]() -> std::optional<FrontApp> {
            return environment ? environment->frontmost().lastOtherApp() : std::nullopt;
        },
        .reader = nullptr,
        .accessibility = m_context.accessibility});
    m_rootSources->recent = &own<RecentResults>(RecentResults::Context{
        .prefs = m_context.prefs, .clock = m_context.clock, .index = fileIndex.get(), .home = homeFolder(),
        .recentlyUsedFile = RecentlyUsedList::defaultFile(), .desktop = m_desktop.get()});
    // FileCards has no cloud drive. Its settings hook chooses the settings tab through the
    // preference before opening settings through the relay.
    auto& fileCards = own<FileCards>(FileCards::Context{
        .prefs = m_context.prefs, .clock = m_context.clock, .cloud = own<NoCloudDrive>(), .index = *fileIndex,
        .home = homeFolder(), .desktop = m_desktop.get(), .activity = &fileSource.activity(),
        .openSettings = [this](const QString& page) {
            m_context.prefs.setString(QStringLiteral("settingsTab"), page);
            m_panel->openSettings();
        },
        .choosePath = m_context.commandLine ? [] { return std::optional<QString>(); } : std::function<std::optional<QString>()>()});
    m_fileCards = &fileCards;
    m_rootSources->connection = [](const QString& query) { return FileCards::request(query); };
    // A public hook for the command-line printout: the card for a topic right now, turned into a
    // LiveCard by liveCardOf().
    liveCard = [&fileCards](const QString& topic) { return liveCardOf(fileCards.cardNow(topic), topic); };
    // Clipboard history uses the shared scheduler and images folder. It is attached to the current
    // clipboard store now, and to a new one through attachClipboardStore later.
    auto& clipboardHistory = own<ClipboardHistory>(m_context.clock, *m_scheduler, m_context.paths.images);
    clipboardHistory.attach(m_context.stores.clipboard);
    // Every history change tells the model, which updates its clipboard undo state.
    clipboardHistory.setDidChange([palette] { palette->clipboardUndoChanged(); });
    sources.clipboard = &clipboardHistory;
    m_rootSources->clipboardHistory = &clipboardHistory;
    m_clipboardHistory = &clipboardHistory;
    // Fills the parts AppFeatureServices was created without. windows is false only in the
    // command-line mode, which also gets no workspace and an empty quit.
    m_features->parts() = AppFeatureServices::Parts{
        .apps = &apps, .workspace = m_context.environment ? &workspace : nullptr, .tasks = m_searchEnv->tasks,
        .environment = m_context.environment, .sources = &sources, .windows = !m_context.commandLine, .x11 = x11,
        .windowSnapping = windowSnapping,
        .commandWindows = commandWindows,
        .newCommand = &own<NewCommand>(NewCommand::Context{.folder = m_context.paths.commands,
                                                           .commands = commands,
                                                           .apps = apps,
                                                           .desktop = *m_desktop,
                                                           .model = *m_model,
                                                           .panel = *m_panel}),
        .quit = m_context.environment ? std::function<void()>([] { QCoreApplication::quit(); }) : std::function<void()>()};
}

// Returns the extension palette so the constructor can hand it to the built-in commands; also sets
// m_catalogue, m_extensionRows and m_extensions, which plugSources() reads.
ExtensionPalette& PaletteAssembly::plugExtensions()
{
    // The running app keeps the one catalogue in its environment; the command-line mode reads
    // its own from the same preferences.
    AppEnvironment* environment = m_context.environment;
    // The app uses the environment's catalogue; the command-line mode builds its own from the same
    // preferences. Either way it gets the built-in cache and the model as effects.
    ExtensionCatalog& catalogue = environment ? environment->extensionCatalog() : own<ExtensionCatalog>(m_context.prefs);
    catalogue.useEffects({.builtinCache = m_builtinCache.get(), .palette = m_model.get()});
    m_catalogue = &catalogue;
    // An extension's jobs run in the open app only; the command-line mode says so.
    ExtensionWorkspace::JobFactory jobs;
    // Without an environment the job factory stays empty, so extensions cannot start jobs there.
    // Extension jobs never get a chosen folder.
    if (environment)
        jobs = [environment, runner = &m_context.runner, clock = &m_context.clock](const ShellJob::Launch& launch) {
            return std::make_unique<ShellJob>(ShellJob::Services{.runner = *runner,
                                                                 .clock = *clock,
                                                                 .habits = environment->firstHabits(),
                                                                 .outcomes = environment->workflowOutcomes(),
                                                                 .chosenFolder = [] { return std::optional<QString>(); }},
                                              launch);
        };
    // Web extensions are registered first; tool, app, Spotify, QR code and test data builders are
    // added to the same router later.
    m_extensionRows = &own<ExtensionRouter>();
    registerWebExtensions(*m_extensionRows, m_context.runner, m_context.prefs);
    auto& extensions = own<ExtensionPalette>(ExtensionPalette::Context{.prefs = m_context.prefs,
                                                                       .catalogue = catalogue,
                                                                       .rows = *m_extensionRows,
                                                                       .panel = *m_panel,
                                                                       .model = *m_model,
                                                                       .scheduler = *m_scheduler,
                                                                       .jobs = std::move(jobs),
                                                                       .writingAction = [this](const QString& query) {
                                                                           // A writing action query is turned into AI action
                                                                           // rows. Choosing one opens that writing action in
                                                                           // the assistant with the text the row carries.
                                                                           return AIActions::result(
                                                                               query, m_context.prefs,
                                                                               [this](AIAction action, const QString& text) {
                                                                                   m_assistant->openWritingAction(action.rawValue(), text);
                                                                               });
                                                                       }});
    // The same ExtensionPalette serves as the search's answers source and as the palette's
    // extensions.
    m_searchEnv->sources.answers = &extensions;
    m_rootSources->extensions = &extensions;
    m_extensions = &extensions;
    return extensions;
}

void PaletteAssembly::plugToolExtensions(AppsSubsystem& apps)
{
    // No keep-awake service and no reader of other apps' menus exist yet: keep-awake says it is
    // not available, and the editors' commands list only their own rows and how to get the rest.
    PanelRelay* panel = m_panel.get();
    // Keep-awake and the menu reader are null here; the tool extensions receive their own process
    // list rather than the search environment's.
    own<ToolExtensions>(ToolExtensions::Context{
        .runner = m_context.runner,
        .clock = m_context.clock,
        .home = homeFolder(),
        .configHome = xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")),
        .keepAwake = nullptr,
        .menus = nullptr,
        .accessibility = m_context.accessibility,
        .running = apps.index().runningApps(),
        .processes = makeProcessList(),
        .fixIt = [panel](const QString& message) -> std::optional<ExtensionCommand> {
            // Turns the panel's status action for a message into an extension command with the
            // same title. Running it performs the action and then finishes with no failure; with
            // no action offered there is no command.
            std::optional<StatusAction> fix = panel->fix(message);
            if (!fix)
                return std::nullopt;
            ExtensionCommand command;
            command.title = fix->title;
            command.run = [perform = std::move(fix->run)](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
                perform();
                done(std::nullopt);
            };
            return command;
        }})
        .registerIn(*m_extensionRows);
}

void PaletteAssembly::plugAppExtensions(AppsSubsystem& apps, bool x11)
{
    ActiveWindows* windows = m_context.activeWindows;
    WindowFocus* focus = m_context.windowFocus;
    SyntheticKeys* keys = m_context.keys;
    // If any one of the three services is missing, all three are replaced, including those the
    // Context did provide. Windows and focus present but keys null still gives EWMH windows, EWMH
    // focus and XTest keys on one new connection.
    if (!windows || !focus || !keys) {
        // The command-line mode drives other apps on a connection of its own.
        std::shared_ptr<XcbConnection> connection = x11 ? XcbConnection::open() : nullptr;
        // Off X11 there is no connection, and the three replacements carry the "needs X11" reason
        // instead of failing silently.
        const Availability session = connection ? Availability::yes() : Availability::no(needsX11SessionReason());
        windows = &own<EwmhActiveWindows>(connection, session);
        focus = &own<EwmhWindowFocus>(connection, session);
        keys = &own<XTestSyntheticKeys>(connection, session);
    }
    own<AppExtensionRows>(AppExtensionRows::Context{.apps = apps.services(),
                                                    .windows = *windows,
                                                    .focus = *focus,
                                                    .keys = *keys,
                                                    .clipboard = m_context.clipboard,
                                                    .scheduler = *m_scheduler,
                                                    .panel = *m_panel,
                                                    .model = *m_model})
        .registerWith(*m_extensionRows);
}

void PaletteAssembly::plugMediaExtensions(AppsSubsystem& apps, QuickAnswerSource& quick)
{
    // Without a media player service, an MPRIS one on a newly made session bus is used.
    MediaPlayers& players = m_context.mediaPlayers ? *m_context.mediaPlayers
                                                   : own<MprisMediaPlayers>(own<LinuxSessionBus>());
    AppIndex* index = &apps.index();
    AppServices* appServices = &apps.services();
    ExtensionMenuStatus* status = m_context.environment ? &m_context.environment->extensionMenuStatus() : nullptr;
    auto& spotify = own<SpotifyExtension>(SpotifyExtension::Services{
        .players = players,
        .runner = m_context.runner,
        .app = [index]() -> std::optional<AppEntry> {
            for (const AppEntry& app : index->apps())
                if (SpotifyExtension::desktopIds().contains(app.desktopId))
                    return app;
            return std::nullopt;
        },
        .launch = [appServices](const AppEntry& app) { return appServices->launch(app); },
        .controlled = [status] {
            if (status)
                status->refresh();
        }});
    // Only the Spotify extension has quick commands; every other extension gets an empty list.
    m_extensions->useQuickCommands([&spotify](PelkoExtension extension) {
        return extension == PelkoExtension::spotify ? spotify.quickCommands() : std::vector<NativeCommands::QuickCommand>{};
    });
    // The tray status reads tracks through Spotify and is configured by the extension palette,
    // only when the environment has a menu status.
    if (status) {
        status->useReader([&spotify](ExtensionMenuStatus::TrackRead done) { spotify.status(std::move(done)); });
        m_extensions->useTrayStatus([status] { status->configure(); });
    }
    m_extensionRows->registerBuilder(PelkoExtension::spotify,
                                     [&spotify](ExtensionWorkspace& workspace, const CancellationToken& token,
                                                ExtensionRowsReply reply) { spotify.rows(workspace, token, std::move(reply)); });

    PanelHost* panel = m_panel.get();
    // QR code images are copied and saved through the quick answer source's image handling; the
    // palette is hidden through the relay.
    const QRCodeExtension::Services qr{.copyImage = [&quick](const QImage& image) { quick.copyImage(image); },
                                       .saveImage = [&quick](const QImage& image) { return quick.saveImage(image); },
                                       .hidePalette = [panel] { panel->hide(); }};
    m_extensionRows->registerBuilder(PelkoExtension::qr, [qr](ExtensionWorkspace& workspace, const CancellationToken&,
                                                              ExtensionRowsReply reply) {
        reply({.rows = QRCodeExtension::rows(workspace, qr), .failure = std::nullopt});
    });

    SearchDesktop* desktop = m_desktop.get();
    // Test data rows copy and hide or paste through the desktop; the rows come back in a single
    // reply with no failure.
    const TestDataExtension::Services testData{.clock = m_context.clock,
                                               .copyAndHide = [desktop](const QString& text) { desktop->copyAndHide(text); },
                                               .pasteText = [desktop](const QString& text) { desktop->pasteText(text); }};
    m_extensionRows->registerBuilder(PelkoExtension::testData, [testData](ExtensionWorkspace& workspace, const CancellationToken&,
                                                                          ExtensionRowsReply reply) {
        reply({.rows = TestDataExtension::rows(workspace, testData), .failure = std::nullopt});
    });
}

void PaletteAssembly::plugDirectory(CommandRegistrySource& commands, Trash& trash)
{
    // The running app shares the environment's directory with the settings window; the
    // command-line mode reads the shipped examples and the saved online list itself.
    AppEnvironment* environment = m_context.environment;
    // The app shares the environment's directory; the command-line mode builds one from the
    // shipped examples and the default cache file.
    CommandDirectory& directory =
        environment ? environment->commandDirectory()
                    : own<CommandDirectory>(ExampleCommands::sourceDirectory(),
                                            CommandDirectory::defaultCacheFile(m_context.paths), m_context.prefs,
                                            m_context.clock);
    // Asks the commands source for its registry each time it is called, so users see the current
    // registry, which may be null until it is loaded.
    const std::function<CommandRegistry*()> registry = [&commands] { return commands.registry(); };
    CommandStore& store = own<CommandStore>(CommandStore::Context{.catalogue = *m_catalogue,
                                                                  .registry = registry,
                                                                  .directory = directory,
                                                                  .commandsFolder = m_context.paths.commands,
                                                                  .trash = trash,
                                                                  .prefs = m_context.prefs,
                                                                  .fetch = *m_webFetch,
                                                                  .builtinCache = m_builtinCache.get(),
                                                                  .model = *m_model,
                                                                  .panel = *m_panel});
    m_commandStore = &store;
    // The directory listing needs the store built above, so the store comes first.
    DirectoryResults& results = own<DirectoryResults>(DirectoryResults::Context{.catalogue = *m_catalogue,
                                                                                .registry = registry,
                                                                                .directory = directory,
                                                                                .store = store,
                                                                                .commandsFolder = m_context.paths.commands,
                                                                                .prefs = m_context.prefs,
                                                                                .clock = m_context.clock,
                                                                                .model = *m_model,
                                                                                .panel = *m_panel,
                                                                                .desktop = *m_desktop,
                                                                                .runner = m_context.runner});
    m_rootSources->directoryRows = [&results](const QString& query) { return results.listing(query); };
    DirectoryRemoteList& list = own<DirectoryRemoteList>(DirectoryRemoteList::Context{
        .results = results, .directory = directory, .fetch = *m_webFetch, .clock = m_context.clock});
    // No notes index exists: the notes mode says it is not available.
    PaletteModel* palette = m_model.get();
    // The notes provider is null. Directory list refreshes redraw the palette only while it is not
    // suspended.
    m_rootSources->remoteLists = &own<RemoteListProvider>(RemoteListProvider::Context{
        .notes = nullptr, .directory = &list, .refresh = [palette] {
            if (!palette->isSuspended())
                palette->refresh();
        }});
}

void PaletteAssembly::plugScripts(AppsSubsystem& apps, ProjectWorkspace& workspace)
{
    // The command-line mode has no environment: it keeps a session log of its own.
    AppEnvironment* environment = m_context.environment;
    // The command-line mode keeps diagnostics of its own, with outcomes that are not recorded, and
    // also its own activity and timings that are not recorded.
    CommandDiagnostics& diagnostics =
        environment ? environment->commandDiagnostics()
                    : own<CommandDiagnostics>(m_context.clock, own<UnrecordedWorkflowOutcomes>());
    DeveloperActivity& activity = environment ? environment->developerActivity() : own<DeveloperActivity>();
    WorkflowTimings& timings = environment ? environment->workflowTimings() : own<UnrecordedWorkflowTimings>();
    // One Services value feeds both the desktop's runScript() and the script list.
    const ScriptRunner::Services services(m_context.runner, diagnostics, activity, m_context.clock);
    Desktop* desktop = m_desktop.get();
    // Setting these two together keeps runScript()'s unchecked call to m_toast valid whenever
    // m_scripts is set.
    desktop->m_scripts = services;
    desktop->m_toast = [environment, desktop](const QString& message) {
        if (environment)
            environment->showToast(message);
        else
            desktop->setStatus(message);
    };

    PaletteModel* palette = m_model.get();
    const SearchEnvironment* search = m_searchEnv.get();
    m_rootSources->scripts = &own<ScriptListSource>(ScriptListSource::Context{
        .services = services,
        .timings = timings,
        .clock = m_context.clock,
        .item = [search](const CommandResult& result, int index, const ScriptCommand& command) {
            return ScriptResults::item(result, index, command, *search);
        },
        .killRows = [&apps](const QString& text) {
            std::vector<ResultItem> rows;
            for (ScoredRow& row : AppVerbs::rows(text, apps.index().apps(), apps.services()))
                rows.push_back(std::move(row.item));
            return rows;
        },
        .pins = [&workspace] { return workspace.pins(); },
        .refresh = [palette] { palette->refresh(); },
        .showSetup = [this](const ScriptCommand& command) {
            m_features->showWindow(FeatureServices::Window::commandSetup, command);
        },
        .showDiagnostics = [this, desktop] {
            if (m_features->has(FeatureServices::Capability::commandDiagnostics))
                m_features->showWindow(FeatureServices::Window::commandDiagnostics);
            else
                desktop->setStatus(Localization::string(QStringLiteral("%1 is not available on this system."))
                                       .arg(Localization::string(QStringLiteral("Command Diagnostics"))));
        }});
}

void PaletteAssembly::fillEnvironmentHooks(AppEnvironment& environment)
{
    AppEnvironment::PaletteHooks& hooks = environment.palette();
    PaletteModel* model = m_model.get();
    PanelRelay* panel = m_panel.get();
    // The environment shows the palette through the relay, so every show also refreshes what went
    // stale and waits for a panel when none is attached.
    hooks.show = [panel](const PaletteMode& mode, const QString& query) { panel->show(mode, query); };
    hooks.hide = [panel] { panel->hide(); };
    hooks.isVisible = [panel] { return panel->isVisible(); };
    hooks.mode = [model] { return model->mode(); };
    hooks.setStatus = [model](const QString& status) { model->setStatus(status); };
    ClipboardHistory* history = m_clipboardHistory;
    // Reattaches history to the environment's current clipboard store. On the first attach before
    // bootstrapping, with a store on disk, images left by deletions that were pending at the last
    // stop are swept.
    environment.sources().attachClipboardStore = [history](AppEnvironment& env) {
        history->attach(env.stores().clipboard);
        // At launch, before the monitor records anything: the images of deletions that were still
        // pending when the app last stopped. An in-memory store names no image, so it sweeps none.
        const std::shared_ptr<Database>& database = env.stores().database;
        if (!env.isBootstrapped() && database && database->path() != QLatin1String(":memory:"))
            history->removeUnnamedImages();
    };
    environment.sources().setClipboardLimit = [history](int limit) { history->setLimit(limit); };
    environment.sources().settleClipboardDeletions = [history] { history->discardAll(); };
    // Creating the monitor replaces the earlier one, if any. The text expander may come back null
    // when key following is not possible.
    environment.sources().createClipboardMonitor = [this](AppEnvironment& env) { m_clipboardMonitor = makeClipboardMonitor(env); };
    environment.sources().createTextExpander = [this](AppEnvironment& env) { m_textExpander = makeTextExpander(env); };
    environment.sources().stopClipboardMonitor = [this] {
        if (m_clipboardMonitor)
            m_clipboardMonitor->stop();
    };
    // After the storage retry: a new monitor on the reopened store.
    environment.sources().startClipboardMonitor = [this](AppEnvironment& env) {
        // A new monitor on the reopened store, started at once with `true`, unlike the one made by
        // createClipboardMonitor.
        m_clipboardMonitor = makeClipboardMonitor(env);
        m_clipboardMonitor->start(true);
    };
    AppEnvironment* env = &environment;
    // Used after stores change: the new stores are taken in first, then the palette redraws unless
    // it is suspended.
    environment.sources().refreshPalette = [this, env] {
        useStores(env->stores());
        if (!m_model->isSuspended())
            m_model->refresh();
    };
}

void PaletteAssembly::makePaster()
{
    PanelRelay* panel = m_panel.get();
    AppEnvironment* environment = m_context.environment;
    Desktop* desktop = m_desktop.get();
    // The paster can only paste where the relay says the panel can, and it types through the
    // relay's typePaste(), so it works both with and without a panel.
    m_paster = std::make_unique<Paster>(Paster::Context{
        .clipboard = m_context.clipboard,
        .imagesFolder = m_context.paths.images,
        .canPaste = [panel] { return panel->canPaste(); },
        // The app the palette gives the focus back to, by the name the app index knows it by.
        .destinationName = [this, environment]() -> std::optional<QString> {
            // The command-line mode has no frontmost tracker, so it names no destination app.
            if (!environment)
                return std::nullopt;
            const std::optional<FrontApp> app = environment->frontmost().lastOtherApp();
            return app ? appName(*app) : std::nullopt;
        },
        .typePaste = [panel] { panel->typePaste(); },
        .hidePalette = [panel] { panel->hide(); },
        .toast = [environment, desktop](const QString& message) {
            if (environment)
                environment->showToast(message);
            else
                desktop->setStatus(message);
        },
        .secureInput = m_context.secureInput,
        .habits = environment ? &environment->firstHabits() : nullptr});
    // Both holders must know the paster: the relay for finishing pastes and the desktop for
    // writing and labels.
    panel->m_paster = m_paster.get();
    desktop->m_paster = m_paster.get();
}

std::optional<QString> PaletteAssembly::appName(const FrontApp& app) const
{
    // The index is keyed "app:" plus the desktop id; an id of "editor" is looked up as
    // "app:editor". An empty id, an absent apps subsystem, or no match all give no name.
    const AppEntry* entry =
        !m_apps || app.desktopId.isEmpty() ? nullptr : m_apps->index().app(QStringLiteral("app:") + app.desktopId);
    return entry ? std::optional<QString>(entry->name) : std::nullopt;
}

void PaletteAssembly::plugWritingActions(AppEnvironment& environment)
{
    AccessibleText* access = m_context.accessibleText;
    AccessibilitySwitch* accessibility = m_context.accessibility;
    // Writing actions and selected text need both accessible text and the accessibility switch;
    // without them neither is created, and unfilledHooks() lists both as missing.
    if (!access || !accessibility)
        return;
    AppEnvironment* env = &environment;
    Preferences& prefs = m_context.prefs;
    SecureInput* secureInput = m_context.secureInput;
    // The privacy mode preference is read at each capture; when it has never been set it counts as
    // off.
    const auto privacyMode = [&prefs] { return prefs.boolValue(QStringLiteral("privacyMode")).value_or(false); };
    const WritingSelection::Desktop desktop{
        .access = *access,
        .trusted = [accessibility] { return accessibility->isEnabled(); },
        .secureInput = [secureInput] { return secureInput && secureInput->isOn(); }};
    Clipboard& clipboard = m_context.clipboard;
    PaletteModel* palette = m_model.get();
    m_writingActions = std::make_unique<AIActions>(AIActions::Context{
        .prefs = prefs,
        .windows = environment.utilityWindows(),
        .capture = [this, env, desktop, privacyMode]() {
            // Each capture looks at the app in front before the palette. A password manager is
            // marked as ignored, and the app's name falls back to empty when the index does not
            // know it.
            const std::optional<FrontApp> app = env->frontmost().lastOtherApp();
            WritingSelection::Gates gates{.privacyMode = privacyMode(),
                                          .previousApp = std::nullopt,
                                          .ignoredApp = app && ClipboardMonitor::isPasswordManager(*app)};
            if (app)
                gates.previousApp = WritingSelection::App{.pid = app->pid, .name = appName(*app).value_or(QString())};
            return WritingSelection::capture(desktop, gates);
        },
        .session = AIActionSession::Context{
            .router = m_assistant->router(),
            // The palette's loading flag stands for its chat's until the chat has one of its own.
            .chatIsLoading = [palette] { return palette->chat().isLoading(); },
            .clipboardText = [&clipboard] { return ClipboardTransforms::clipboardText(clipboard); },
            .copyText = [&clipboard](const QString& text) { clipboard.setText(text); },
            .hidePalette = [desktop = m_desktop.get()] { desktop->hidePalette(); },
            .openAssistantSettings = [this, &prefs] {
                prefs.setString(QStringLiteral("settingsTab"), QStringLiteral("assistant"));
                m_panel->openSettings();
            }},
        .focus = m_context.windowFocus});
    m_assistant->useWritingActions(m_writingActions.get());

    // Selected text is read from the app in front, skipping password managers; the clipboard is
    // restored afterwards from a snapshot taken through the scheduler.
    m_selectedText = std::make_unique<SelectedText>(SelectedText::Context{
        .prefs = prefs,
        .scheduler = *m_scheduler,
        .frontApp = [env] { return env->frontmost().lastOtherApp(); },
        .ignoredApp = [](const FrontApp& app) { return ClipboardMonitor::isPasswordManager(app); },
        .access = *access,
        .accessibility = *accessibility,
        .primary = m_context.primarySelection,
        .keys = m_context.keys,
        .secureInput = secureInput,
        .clipboard = clipboard,
        .keepClipboard = SelectedText::keepWithSnapshot(clipboard, *m_scheduler)});
}

std::unique_ptr<ClipboardMonitor> PaletteAssembly::makeClipboardMonitor(AppEnvironment& environment)
{
    AppEnvironment* env = &environment;
    // No text recognition engine is built in yet: images are recorded without their text.
    if (!m_textRecognition)
        m_textRecognition = &own<NoTextRecognition>();
    // Each call builds a new monitor, but they all share one NoTextRecognition, created the first
    // time.
    return std::make_unique<ClipboardMonitor>(
        ClipboardMonitor::Context{
            .clipboard = m_context.clipboard,
            .prefs = m_context.prefs,
            .clock = m_context.clock,
            .scheduler = *m_scheduler,
            .imagesFolder = m_context.paths.images,
            .frontApp = [env] { return env->frontmost().lastOtherApp(); },
            .appName = [this](const FrontApp& app) { return appName(app); },
            .lock = m_context.sessionLock,
            .recognition = m_textRecognition,
            .watchable = m_context.session ? m_context.session->requireX11()
                         : m_x11       ? Availability::yes()
                                       : Availability::no(needsX11SessionReason())},
        environment.stores().clipboard);
}

std::unique_ptr<TextExpander> PaletteAssembly::makeTextExpander(AppEnvironment& environment)
{
    const Context& c = m_context;
    // All six services are needed. Missing any one gives no expander at all, with one log line.
    if (!c.keyListener || !c.keys || !c.windowFocus || !c.activeWindows || !c.secureInput || !c.inputMethod) {
        qCInfo(pelkoLog, "No snippet expansion here: typed keys cannot be followed");
        return nullptr;
    }
    AppEnvironment* env = &environment;
    SyntheticKeys* keys = c.keys;
    SessionType* session = c.session;
    ActiveWindows* windows = c.activeWindows;
    SearchEnvironment* search = m_searchEnv.get();
    return std::make_unique<TextExpander>(TextExpander::Context{
        .listener = *c.keyListener,
        .keys = *keys,
        .clipboard = c.clipboard,
        .scheduler = *m_scheduler,
        .prefs = c.prefs,
        .focus = *c.windowFocus,
        .frontApp = [windows] { return windows->frontApp(); },
        // Without key posting (no XTEST) nothing can be expanded either.
        .sessionAvailability = [session, keys]() -> Availability {
            // Off X11 the session's own reason is given; on X11 expansion also needs key posting,
            // and without it the "needs X11" reason is given.
            if (session && !session->isX11())
                return session->requireX11();
            return keys->availability() ? Availability::yes() : Availability::no(needsX11SessionReason());
        },
        .snippets = [search]() -> const std::vector<Snippet>& { return search->snippets().snippets(); },
        .fillFields = [search](const Snippet& snippet) { return SnippetResults::filledBody(snippet, *search); },
        .expand = [search](const QString& body, const std::optional<QString>& clipboard) {
            return search->snippets().expand(body, clipboard);
        },
        .monitor = [this] { return m_clipboardMonitor.get(); },
        .recordUse = [search, clock = &c.clock](const QString& key) {
            // Uses are recorded only when a usage store is attached, with the clock's current
            // time.
            if (search->usage)
                search->usage->record(key, clock->now());
        },
        .paletteVisible = [env] { return env->paletteVisible(); },
        .snippetsDisabled = [prefs = &c.prefs] { return Features(*prefs).isDisabled(Feature::snippets); },
        .secureInput = *c.secureInput,
        .inputMethod = *c.inputMethod});
}

// Names every source or hook that is still unset after assembly; an empty list means all are
// wired. The last group is only checked when an environment exists.
QStringList PaletteAssembly::unfilledHooks() const
{
    QStringList missing;
    const auto need = [&missing](bool filled, const char* name) {
        if (!filled)
            missing << QString::fromLatin1(name);
    };
    const SearchSources& sources = m_searchEnv->sources;
    need(sources.apps, "search source: apps");
    need(sources.shortcuts, "search source: shortcuts");
    need(sources.appShortcuts, "search source: app shortcuts");
    need(sources.emoji, "search source: emoji");
    need(sources.files, "search source: files");
    need(sources.builtins, "search source: built-in commands");
    need(sources.answers, "search source: answers");
    need(m_rootSources->extensions, "palette: extensions");
    need(m_searchEnv->desktop, "search desktop");
    need(bool(m_rootSources->quick), "palette: quick answers");
    need(m_rootSources->files, "palette: file searches");
    need(m_rootSources->recent, "palette: recent files");
    need(bool(m_rootSources->appModeRows), "palette: apps mode");
    need(bool(m_rootSources->shortcutModeRows), "palette: shortcuts mode");
    need(bool(m_rootSources->connection), "palette: live cards");
    need(bool(m_rootSources->directoryRows), "palette: directory mode");
    need(m_rootSources->remoteLists, "palette: directory refresh");
    need(m_commandStore, "command store");
    if (AppEnvironment* environment = m_context.environment) {
        need(bool(m_writingActions), "writing actions");
        need(bool(m_selectedText), "selected text");
        const AppEnvironment::Sources& hooks = environment->sources();
        need(bool(hooks.scanApps), "environment: app scan");
        need(bool(hooks.appScanOptions), "environment: app scan options");
        need(bool(hooks.appScanRunning), "environment: app scan state");
        need(bool(hooks.loadShortcuts), "environment: shortcuts");
        need(bool(hooks.refreshPalette), "environment: palette refresh");
        need(bool(hooks.installItemHotkeys), "environment: item hotkeys");
        need(bool(hooks.fatalAlert), "environment: fatal alert");
    }
    return missing;
}

// Attaching a panel takes effect at once for all callers of the relay; passing null puts it back
// into its no-panel behaviour.
void PaletteAssembly::setPanel(PanelHost* panel)
{
    m_panel->m_target = panel;
}

SearchDesktop& PaletteAssembly::desktop()
{
    return *m_desktop;
}

PanelHost* PaletteAssembly::panel() const
{
    return m_panel->m_target;
}

void PaletteAssembly::setDashboardContent(std::function<bool()> hasContent)
{
    m_rootSources->dashboardContent = std::move(hasContent);
}

void PaletteAssembly::useItemHotkeys(ItemHotkeys* hotkeys)
{
    m_searchEnv->itemHotkeys = hotkeys;
}

// Swaps in new stores: the Context, the search environment and the model all switch to them, and
// the built-in cache is invalidated so its rows are rebuilt with the new usage and customizations.
void PaletteAssembly::useStores(const AppStores& stores)
{
    m_context.stores = stores;
    m_searchEnv->usage = stores.usage.get();
    m_searchEnv->learning = stores.learning.get();
    m_searchEnv->customizations = stores.customizations.get();
    m_model->useStores(stores.usage.get(), stores.learning.get(), stores.customizations.get(), stores.screenUsage.get());
    m_builtinCache->invalidate();
}

} // namespace pelko
