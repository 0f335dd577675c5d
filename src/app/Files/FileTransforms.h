#pragma once

#include "app/Files/SafeFileOperations.h"
#include "app/Model/ResultItem.h"
#include "platform/ProcessRunner.h"
#include "platform/Terminals.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace pelko {

class BuiltinCommandsCache;
class Clipboard;
class FileActivity;
class FileOperations;
class NotificationCenter;
class Preferences;
class RunningApps;
class SearchDesktop;
class StartupNotification;
class Wallpaper;

// The kind-specific entries of a file or folder row's actions panel and the work behind them:
// a folder opens in the terminal, is browsed as a typed path, or joins or leaves the file-search
// folders; a picture is converted to another format, becomes the wallpaper or goes on the
// clipboard; a PDF's text goes on the clipboard; several PDFs merge into one. Outputs are new
// files beside the input under free names; nothing existing is replaced.
//
// Main thread. Reading, converting and merging run in the background (with progress on the
// file-activity card when there is one); their results come back on the main thread.
class FileTransforms {
public:
    struct Context {
        Preferences& prefs;
        SearchDesktop& desktop; // the palette: hide, enter, status
        Clipboard& clipboard;
        ProcessRunner& runner;
        StartupNotification& startup; // announces the terminals it opens
        FileOperations& files;
        Wallpaper& wallpaper;
        NotificationCenter* notifications = nullptr; // told of search-folder changes
        BuiltinCommandsCache* builtinCache = nullptr;
        FileActivity* activity = nullptr; // absent: background work shows no progress card
        RunningApps* runningApps = nullptr; // absent: no running terminal is preferred
        // The git entries of a folder's actions panel; absent: none.
        std::function<std::vector<ExtraAction>(const QString& folder)> gitActions{};
    };

    // Told on the main thread with the written file or the reason there is none.
    using Finished = std::function<void(const PathOrError&)>;

    explicit FileTransforms(Context context);
    ~FileTransforms();
    FileTransforms(const FileTransforms&) = delete;
    FileTransforms& operator=(const FileTransforms&) = delete;

    // The entries for `path`, in order: folder entries, picture entries, PDF entries; empty when
    // none applies.
    std::vector<ExtraAction> extraActions(const QString& path);

    // Hides the palette and opens `folder` in terminalApp() through startTerminal(); the status
    // line says why when no terminal could start.
    void openInTerminal(const QString& folder);

    // Merges the PDFs, in order, into "Merged.pdf" (or the next free name) beside the first.
    void mergePdfs(const QStringList& paths, Finished done);
    // Writes a copy of the picture in the target format ("png", "jpeg", "heic") beside it.
    void convertImage(const QString& path, const QString& key, Finished done);
    // Sets the picture on every display; `done` gets none or the message.
    void setWallpaper(const QString& path, std::function<void(const std::optional<QString>&)> done);
    // The picture itself (not the file) on the clipboard, or the palette's status says why not.
    void copyImage(const QString& path);
    void copyPdfText(const QString& path);

    // The usual ending of a conversion or merge started from the palette: root mode on the new
    // file's name with "Saved %@", or the failure on the status line.
    void showOutcome(const PathOrError& outcome);

    // The terminal folders open in: the one "preferredTerminalPath" names, when it exists (a
    // .desktop file by its desktop id in the terminal table while that emulator is installed, or
    // an executable); else the first terminal of the table that runs now; else
    // Terminals::choose() without a preference.
    static std::optional<TerminalEmulator> terminalApp(Preferences& prefs, RunningApps* running = nullptr,
                                                       const std::function<bool(const QString&)>& installed = {});
    // The start of that terminal in `folder` (its working folder; the terminal starts the user's
    // shell there, or runs `command` when one is given), except that a preferred desktop entry the
    // terminal table does not know starts by its own Exec line, with `token` as its
    // startup-notification id; such an entry cannot be handed a command, so a command runs in the
    // terminal terminalApp() finds instead. None when no terminal is installed. Every terminal the
    // palette opens comes from here.
    static std::optional<DetachedRequest> terminalRequest(Preferences& prefs, const QString& folder,
                                                          RunningApps* running = nullptr,
                                                          const std::function<bool(const QString&)>& installed = {},
                                                          const QString& token = {}, const QStringList& command = {});
    // The terminal started with `folder` as its working folder, running `command` when it is not
    // empty; `token` as in terminalRequest().
    static DetachedRequest terminalInFolder(const TerminalEmulator& terminal, const QString& folder,
                                            const QString& token = {}, const QStringList& command = {});
    // What startTerminal() did; `failure` is the runner's reason when the start failed.
    struct TerminalStart {
        enum class Outcome { started, noTerminal, failed } outcome = Outcome::noTerminal;
        QString failure;

        // What the status line says about it: none when the terminal started.
        std::optional<QString> statusText() const;
    };
    // Every terminal the palette opens starts here (a folder's, an SSH host's): announced to the
    // desktop first (so that its window comes to the front), then started by terminalRequest()
    // with the announcement's id and `command`; the announcement is withdrawn when nothing started.
    static TerminalStart startTerminal(ProcessRunner& runner, StartupNotification& startup, Preferences& prefs,
                                       const QString& folder, RunningApps* running = nullptr,
                                       const std::function<bool(const QString&)>& installed = {},
                                       const QStringList& command = {});
    // The name a terminal is shown with: its desktop entry's Name, else its executable's name.
    static QString displayName(const TerminalEmulator& terminal);

private:
    std::vector<ExtraAction> folderActions(const QString& folder);
    std::vector<ExtraAction> imageActions(const QString& path);
    // Runs `work` in the background under the file-activity card (when there is one).
    void runTracked(const QString& title, int steps,
                    std::function<PathOrError(const CancellationToken&, const std::function<void(int)>& progress)> work,
                    Finished done);

    Context m_context;
    std::unique_ptr<QObject> m_owner; // results are delivered while it exists
};

} // namespace pelko
