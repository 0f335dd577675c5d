/*
 * Builds the kind-specific action entries for a file or folder path and carries out the work each
 * entry starts. Each entry's action captures `this` and calls back into this object, so entries
 * must not be run after it is gone. Conversions and merges go through runTracked(), which runs the
 * work with runAsync() under m_owner and, when a FileActivity is present, steps its card from
 * posted main-thread calls. Wallpaper, image copying and PDF text also use runAsync() under
 * m_owner but skip the card. Choosing and starting a terminal runs through static helpers in a
 * fixed chain: startTerminal() calls terminalRequest(), which calls terminalApp() and
 * terminalInFolder().
 */
#include "app/Files/FileTransforms.h"

#include "app/Apps/AppLauncher.h"
#include "app/Files/FileActivity.h"
#include "app/Files/ImageConversion.h"
#include "app/Files/PdfTools.h"
#include "app/Files/ProjectLaunch.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/desktop/DesktopEntry.h"
#include "core/files/ProjectWorkspace.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/util/Async.h"
#include "core/util/Paths.h"
#include "gui/PngThumbnail.h"
#include "platform/Clipboard.h"
#include "platform/RunningApps.h"
#include "platform/StartupNotification.h"
#include "platform/Wallpaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>

namespace pelko {
namespace {

// Longest side handed to pngThumbnail() for the picture put on the clipboard by copyImage().
constexpr int kClipboardImageSide = 2048;

// Replaces every "%@" in the localized format with `value`, e.g. "Saved %@" with "a.png" gives
// "Saved a.png".
QString named(const QString& format, const QString& value)
{
    return QString(format).replace(QStringLiteral("%@"), value);
}

// Makes a relative path absolute against the current directory, then drops "." and ".." parts,
// doubled slashes and any trailing slash. Symlinks are not resolved, so two names for one folder
// stay distinct.
QString standardised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The name shown in status messages, e.g. "/home/u/Docs/" gives "Docs". The root is kept as "/"
// because the text after its last slash would be empty.
QString lastComponent(const QString& path)
{
    const QString clean = standardised(path);
    return clean == QLatin1String("/") ? clean : clean.mid(clean.lastIndexOf(u'/') + 1);
}

} // namespace

// m_owner is the context object passed to every runAsync() call, and progress steps check it
// through a QPointer before running.
FileTransforms::FileTransforms(Context context) : m_context(std::move(context)), m_owner(std::make_unique<QObject>()) {}

FileTransforms::~FileTransforms() = default;

// Each check is independent, so one path can collect entries from more than one group; the order
// is folders, then pictures, then PDF.
std::vector<ExtraAction> FileTransforms::extraActions(const QString& path)
{
    std::vector<ExtraAction> entries;
    if (QFileInfo(path).isDir())
        entries = folderActions(path);
    if (ImageConversion::isImage(path))
        for (ExtraAction& entry : imageActions(path))
            entries.push_back(std::move(entry));
    if (QFileInfo(path).suffix().toLower() == QLatin1String("pdf")) {
        entries.push_back(ExtraAction{.id = QStringLiteral("pdftext"), .title = Localization::string(QStringLiteral("Copy Text from PDF")), .subtitle = Localization::string(QStringLiteral("Every page's text")),
                                      .symbol = QStringLiteral("doc.text"), .action = [this, path] { copyPdfText(path); }});
    }
    return entries;
}

std::vector<ExtraAction> FileTransforms::folderActions(const QString& folder)
{
    std::vector<ExtraAction> entries;
    // The terminal is looked up here only for the subtitle; openInTerminal() runs the full choice
    // again when the entry is used.
    const std::optional<TerminalEmulator> terminal = terminalApp(m_context.prefs, m_context.runningApps);
    entries.push_back(ExtraAction{.id = QStringLiteral("terminal"), .title = Localization::string(QStringLiteral("Open in the terminal")),
                                  .subtitle = terminal ? displayName(*terminal) : QStringLiteral("Terminal"),
                                  .symbol = QStringLiteral("terminal"), .action = [this, folder] { openInTerminal(folder); }});

    // The browse query is the home-abbreviated form of the cleaned path with a trailing slash
    // added when missing, so the palette opens on the folder's contents.
    const QString path = standardised(folder);
    QString query = QuickText::abbreviatedHome(path, homeFolder());
    if (!query.endsWith(u'/'))
        query += u'/';
    entries.push_back(ExtraAction{.id = QStringLiteral("browse"), .title = Localization::string(QStringLiteral("Browse Folder")), .subtitle = Localization::string(QStringLiteral("List what is inside")),
                                  .symbol = QStringLiteral("folder"),
                                  .action = [this, query] { m_context.desktop.enter(PaletteMode::root, query); }});

    // The roots are read once when the entries are built. The add and remove actions write back
    // this snapshot plus or minus the folder, so changes made in between are overwritten.
    const QStringList roots = SearchSettings(m_context.prefs).fileSearchRoots();
    const QString name = lastComponent(path);
    // Writes go through a SearchSettings that also gets the notification centre and the
    // builtin-commands cache; the read above needs neither.
    const auto store = [this](const QStringList& list) {
        SearchSettings(m_context.prefs, m_context.notifications, m_context.builtinCache).setFileSearchRoots(list);
    };
    // A folder that is itself a root gets a remove entry, and one that no root contains gets an
    // add entry. A folder below a root gets neither: with the root "/home/u/src",
    // "/home/u/src/app" starts with "/home/u/src/" and is already searched. Roots are compared
    // with their trailing slash made explicit, so "/home/u/srcx" is not taken as inside
    // "/home/u/src".
    if (roots.contains(path)) {
        entries.push_back(ExtraAction{.id = QStringLiteral("root.remove"), .title = Localization::string(QStringLiteral("Stop Searching This Folder")),
                                      .subtitle = Localization::string(QStringLiteral("Removes it from Settings › Search › Folders")), .symbol = QStringLiteral("folder.badge.minus"),
                                      .action = [this, roots, path, name, store] {
                                          QStringList kept = roots;
                                          kept.removeAll(path);
                                          store(kept);
                                          m_context.desktop.setStatus(named(Localization::string(QStringLiteral("%@ removed from the search folders.")), name));
                                      }});
    } else if (std::none_of(roots.begin(), roots.end(), [&](const QString& root) {
                   return path.startsWith(root.endsWith(u'/') ? root : root + u'/');
               })) {
        entries.push_back(ExtraAction{.id = QStringLiteral("root.add"), .title = Localization::string(QStringLiteral("Search This Folder Too")),
                                      .subtitle = Localization::string(QStringLiteral("Adds it to Settings › Search › Folders so its files appear in results")),
                                      .symbol = QStringLiteral("folder.badge.plus"),
                                      .action = [this, roots, path, name, store] {
                                          store(roots + QStringList{path});
                                          m_context.desktop.setStatus(named(Localization::string(QStringLiteral("%@ is now searched.")), name));
                                      }});
    }
    // Git entries come last and only when the hook is set.
    if (m_context.gitActions)
        for (ExtraAction& entry : m_context.gitActions(path))
            entries.push_back(std::move(entry));
    return entries;
}

std::vector<ExtraAction> FileTransforms::imageActions(const QString& path)
{
    std::vector<ExtraAction> entries;
    const QString extension = QFileInfo(path).suffix().toLower();
    // One entry per target except the picture's own format; "jpg" counts as "jpeg", so a .jpg file
    // is not offered a JPEG copy.
    for (const ImageConversion::Target& target : ImageConversion::targets()) {
        if (target.key == extension || (target.key == QLatin1String("jpeg") && extension == QLatin1String("jpg")))
            continue;
        entries.push_back(ExtraAction{.id = QStringLiteral("convert.") + target.key, .title = named(Localization::string(QStringLiteral("Convert to %@")), target.label),
                                      .subtitle = Localization::string(QStringLiteral("A copy beside the original")), .symbol = QStringLiteral("photo.on.rectangle"),
                                      .action = [this, path, key = target.key] {
                                          convertImage(path, key, [this](const PathOrError& outcome) { showOutcome(outcome); });
                                      }});
    }
    entries.push_back(ExtraAction{.id = QStringLiteral("wallpaper"), .title = Localization::string(QStringLiteral("Set as Wallpaper")), .subtitle = Localization::string(QStringLiteral("On every display")),
                                  .symbol = QStringLiteral("photo"), .action = [this, path] {
                                      // A failure goes to the status line; on success the palette
                                      // closes.
                                      setWallpaper(path, [this](const std::optional<QString>& failure) {
                                          if (failure)
                                              m_context.desktop.setStatus(*failure);
                                          else
                                              m_context.desktop.hidePalette();
                                      });
                                  }});
    entries.push_back(ExtraAction{.id = QStringLiteral("copyimage"), .title = Localization::string(QStringLiteral("Copy Image")), .subtitle = Localization::string(QStringLiteral("The picture itself, not the file")),
                                  .symbol = QStringLiteral("photo.on.rectangle.angled"), .action = [this, path] { copyImage(path); }});
    return entries;
}

// `start` is handed to the activity card, or called directly with an empty `finished` when there
// is no card. When the work ends, the card is told first (with the error, or none) and then `done`
// runs on the main thread. If the card refuses to run, `done` receives that refusal as a failure.
void FileTransforms::runTracked(const QString& title, int steps,
                                std::function<PathOrError(const CancellationToken&, const std::function<void(int)>&)> work,
                                Finished done)
{
    QObject* owner = m_owner.get();
    FileActivity* activity = m_context.activity;
    const auto start = [owner, activity, work = std::move(work), done](FileActivity::Done finished) {
        // Called on the worker thread; the step is taken on the main thread while this object
        // (and so the activity it was given) still exists.
        const auto progress = [guard = QPointer<QObject>(owner), activity](int count) {
            if (!activity)
                return;
            // Progress counts are cumulative, so each posted call steps only until completed()
            // reaches `count`. Repeated or late counts add nothing, and no step is taken once the
            // owner is destroyed or the card has stopped running.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [guard, activity, count] {
                while (guard && activity->running() && activity->completed() < count)
                    activity->step();
            }, Qt::QueuedConnection);
        };
        runAsync(owner, CancellationToken(), [work, progress](const CancellationToken& token) { return work(token, progress); },
                 [done, finished](const PathOrError& outcome) {
                     if (finished)
                         finished(outcome.error);
                     done(outcome);
                 });
    };
    if (!activity) {
        start({});
        return;
    }
    if (const FileActivity::Error refused = activity->run(title, steps, start))
        done(PathOrError::failure(*refused));
}

void FileTransforms::mergePdfs(const QStringList& paths, Finished done)
{
    FileOperations& files = m_context.files;
    // One step per input PDF. FileOperations is captured by reference, so the Context's object
    // must outlive the background merge; the path list is copied.
    runTracked(Localization::string(QStringLiteral("Merge PDFs")), int(paths.size()),
               [&files, paths](const CancellationToken& cancel, const std::function<void(int)>& progress) {
                   return PdfTools::merge(files, paths, cancel, progress);
               },
               std::move(done));
}

void FileTransforms::convertImage(const QString& path, const QString& key, Finished done)
{
    FileOperations& files = m_context.files;
    // One step, reported after the conversion whether it succeeded or failed, so the card always
    // reaches its total.
    runTracked(named(Localization::string(QStringLiteral("Convert %@")), QFileInfo(path).fileName()), 1,
               [&files, path, key](const CancellationToken& cancel, const std::function<void(int)>& progress) {
                   PathOrError outcome = ImageConversion::convert(files, path, key, cancel);
                   progress(1);
                   return outcome;
               },
               std::move(done));
}

void FileTransforms::showOutcome(const PathOrError& outcome)
{
    if (!outcome.ok()) {
        m_context.desktop.setStatus(*outcome.error);
        return;
    }
    const QString name = QFileInfo(outcome.path).fileName();
    // Root mode with the new file's name as the query, so the written copy is what the palette
    // searches for next.
    m_context.desktop.enter(PaletteMode::root, name);
    m_context.desktop.setStatus(named(Localization::string(QStringLiteral("Saved %@")), name));
}

void FileTransforms::setWallpaper(const QString& path, std::function<void(const std::optional<QString>&)> done)
{
    Wallpaper& wallpaper = m_context.wallpaper;
    // Checked on the main thread, so `done` is called at once, before returning, when no wallpaper
    // setter is available.
    if (!wallpaper.availability()) {
        done(Localization::string(QStringLiteral("%1 is not available on this system.")).arg(Localization::string(QStringLiteral("Set as Wallpaper"))));
        return;
    }
    const QString absolute = standardised(path);
    // Both the readability check and the set run in the background; `wallpaper` is captured by
    // reference and must outlive the work.
    runAsync(m_owner.get(), CancellationToken(),
             [&wallpaper, absolute](const CancellationToken& cancel) -> std::optional<QString> {
                 QImageReader reader(absolute);
                 if (!reader.canRead())
                     return Localization::string(QStringLiteral("The image could not be read."));
                 return wallpaper.set(absolute, cancel);
             },
             std::move(done));
}

void FileTransforms::copyImage(const QString& path)
{
    runAsync(m_owner.get(), CancellationToken(),
             [path](const CancellationToken&) -> std::optional<QByteArray> {
                 QImageReader reader(path);
                 // Applies the image's stored orientation, so the copied picture appears upright
                 // rather than as the raw pixels.
                 reader.setAutoTransform(true);
                 const QImage image = reader.read();
                 return image.isNull() ? std::nullopt : pngThumbnail(image, kClipboardImageSide);
             },
             [this](const std::optional<QByteArray>& png) {
                 if (!png) {
                     m_context.desktop.setStatus(Localization::string(QStringLiteral("The image could not be read.")));
                     return;
                 }
                 // The clipboard gets a single "image/png" entry; when it refuses, its reason is
                 // shown and the palette stays open.
                 if (const Availability copied = m_context.clipboard.setData({{QStringLiteral("image/png"), *png}}); !copied) {
                     m_context.desktop.setStatus(copied.reason);
                     return;
                 }
                 m_context.desktop.hidePalette();
             });
}

void FileTransforms::copyPdfText(const QString& path)
{
    runAsync(m_owner.get(), CancellationToken(), [path](const CancellationToken&) { return PdfTools::text(path); },
             [this](const std::optional<QString>& text) {
                 // Text that is only whitespace counts as no text, and both cases get the
                 // scanned-PDF hint.
                 if (!text || text->trimmed().isEmpty()) {
                     m_context.desktop.setStatus(Localization::string(QStringLiteral("No text in that PDF. It may be scanned; try Copy Text from Screen.")));
                     return;
                 }
                 if (const Availability copied = m_context.clipboard.setText(*text); !copied) {
                     m_context.desktop.setStatus(copied.reason);
                     return;
                 }
                 m_context.desktop.hidePalette();
             });
}

void FileTransforms::openInTerminal(const QString& folder)
{
    // The palette is hidden before the start; a status is set only when the start did not succeed.
    m_context.desktop.hidePalette();
    const TerminalStart start =
        startTerminal(m_context.runner, m_context.startup, m_context.prefs, folder, m_context.runningApps);
    if (const std::optional<QString> status = start.statusText())
        m_context.desktop.setStatus(*status);
}

std::optional<QString> FileTransforms::TerminalStart::statusText() const
{
    switch (outcome) {
    case Outcome::started:
        return std::nullopt;
    case Outcome::noTerminal:
        return Localization::string(QStringLiteral("No terminal emulator was found."));
    case Outcome::failed:
        return failure;
    }
    // Reached only by a value outside the three named outcomes.
    return failure;
}

FileTransforms::TerminalStart FileTransforms::startTerminal(ProcessRunner& runner, StartupNotification& startup,
                                                            Preferences& prefs, const QString& folder,
                                                            RunningApps* running,
                                                            const std::function<bool(const QString&)>& installed,
                                                            const QStringList& command)
{
    // The announcement begins before the request is built, so its id can go into the terminal's
    // environment; without an id, an empty token is passed and none is set.
    const std::optional<QString> token = startup.begin(StartupNotification::Launch{
        .name = Localization::string(QStringLiteral("Terminal")), .icon = {}, .binary = {}, .desktopEntry = {}, .wmClass = {}});
    const std::optional<DetachedRequest> request = terminalRequest(prefs, folder, running, installed, token.value_or(QString()), command);
    if (!request) {
        if (token)
            startup.cancel(*token);
        // A default TerminalStart is noTerminal with an empty failure.
        return {};
    }
    const DetachedLaunch launch = runner.spawnDetached(*request);
    if (launch.ok())
        return {.outcome = TerminalStart::Outcome::started, .failure = {}};
    if (token)
        startup.cancel(*token);
    // A failed spawn withdraws the announcement and passes on the runner's description.
    return {.outcome = TerminalStart::Outcome::failed, .failure = launch.failure->description()};
}

std::optional<TerminalEmulator> FileTransforms::terminalApp(Preferences& prefs, RunningApps* running,
                                                            const std::function<bool(const QString&)>& installed)
{
    // With no `installed` hook, an executable counts as installed when it is found on the search
    // path.
    const auto has = [&](const QString& executable) {
        return installed ? installed(executable) : !QStandardPaths::findExecutable(executable).isEmpty();
    };
    // The preference applies only when it names an existing file. A .desktop file must be in the
    // terminal table with its executable installed; a plain file must be executable and becomes an
    // emulator run with "-e" before a command. Anything else falls through to the running-terminal
    // check.
    if (const std::optional<QString> preferred = prefs.stringValue(ProjectWorkspace::kTerminalKey);
        preferred && !preferred->isEmpty() && QFileInfo::exists(*preferred)) {
        const QFileInfo info(*preferred);
        if (info.fileName().endsWith(QLatin1String(".desktop"))) {
            if (const TerminalEmulator* known = Terminals::byDesktopId(info.fileName()); known && has(known->executable))
                return *known;
        } else if (info.isFile() && info.isExecutable()) {
            return TerminalEmulator{.desktopId = info.fileName(), .executable = info.absoluteFilePath(), .wmClass = {}, .commandPrefix = {QStringLiteral("-e")}};
        }
    }
    if (running) {
        const std::vector<RunningApp> apps = running->list();
        for (const TerminalEmulator& terminal : Terminals::all()) {
            // A running app matches by desktop id, or by window class ignoring case when the table
            // gives one. Table order decides between several running terminals.
            const bool runs = std::any_of(apps.begin(), apps.end(), [&](const RunningApp& app) {
                return app.desktopId == terminal.desktopId
                       || (!terminal.wmClass.isEmpty() && app.wmClass.compare(terminal.wmClass, Qt::CaseInsensitive) == 0);
            });
            if (runs && has(terminal.executable))
                return terminal;
        }
    }
    // The last resort, with no preference given.
    return Terminals::choose(QString(), installed);
}

std::optional<DetachedRequest> FileTransforms::terminalRequest(Preferences& prefs, const QString& folder,
                                                             RunningApps* running,
                                                             const std::function<bool(const QString&)>& installed,
                                                             const QString& token, const QStringList& command)
{
    const QString preferred = prefs.stringValue(ProjectWorkspace::kTerminalKey).value_or(QString());
    // Only a desktop entry the table does not know, and only without a command, starts by its own
    // Exec line. If that yields nothing, the usual choice below applies; it skips such an entry
    // and uses a running or chosen terminal.
    if (command.isEmpty() && preferred.endsWith(QLatin1String(".desktop")) && QFileInfo::exists(preferred)
        && Terminals::byDesktopId(QFileInfo(preferred).fileName()) == nullptr) {
        if (std::optional<DetachedRequest> own = ProjectLaunch::desktopTerminalRequest(preferred, folder, token))
            return own;
    }
    const std::optional<TerminalEmulator> terminal = terminalApp(prefs, running, installed);
    if (!terminal)
        return std::nullopt;
    return terminalInFolder(*terminal, folder, token, command);
}

DetachedRequest FileTransforms::terminalInFolder(const TerminalEmulator& terminal, const QString& folder,
                                                 const QString& token, const QStringList& command)
{
    // Without a command no arguments are passed, so the terminal opens its shell in `directory`.
    // With one, the emulator's prefix comes first, e.g. {"-e"} and {"ssh","host"} give
    // {"-e","ssh","host"}.
    return DetachedRequest{.program = terminal.executable,
                           .arguments = command.isEmpty() ? QStringList() : terminal.commandPrefix + command,
                           .environment = AppLauncher::launchEnvironment(token.isEmpty() ? std::nullopt
                                                                                         : std::optional<QString>(token)),
                           .directory = standardised(folder)};
}

QString FileTransforms::displayName(const TerminalEmulator& terminal)
{
    // The first "<desktop id>.desktop" found in the application folders is used. Without one, or
    // when its Name is empty, the executable's file name is shown, e.g. "/usr/bin/term" gives
    // "term".
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, terminal.desktopId + QStringLiteral(".desktop"));
    if (!file.isEmpty())
        // Untranslated: the default locale reads the plain Name key.
        if (const DesktopParse<DesktopEntry> entry = loadDesktopEntry(file, DesktopLocale()); entry && !entry.value->name.isEmpty())
            return entry.value->name;
    return QFileInfo(terminal.executable).fileName();
}

} // namespace pelko
