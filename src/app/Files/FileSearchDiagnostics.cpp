/*
 * Builds the rows of the file search status topic and answers whether one chosen file would be
 * found, reading settings, the file system, the cloud provider and the index afresh on every call.
 * rows() fills a shared RowsRun with the search folders and ignore patterns. Its step() walks the
 * folders one at a time, and an existing folder waits for indexingState(), whose callback resumes
 * step(), so the rows keep the folders' order. After the last folder, appendClosingRows() adds the
 * cloud, pattern and check rows and `done` fires. explain() asks for a path and passes it to
 * explanation(), which applies reason()'s path rules before asking the index, each index question
 * bounded by runWithTimeout().
 */
#include "app/Files/FileSearchDiagnostics.h"

#include "app/Files/FileResults.h"
#include "app/Model/PrivacyMode.h"
#include "app/Quick/QuickText.h"
#include "core/files/FileSearch.h"
#include "core/i18n/Localization.h"
#include "core/search/SearchSettings.h"
#include "core/util/Async.h"
#include "platform/CloudProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <dirent.h>

#include <memory>

namespace pelko::FileSearchDiagnostics {
namespace {

// Runs `work` on Pelko's pool and hands its result to `done` on the main thread, or `fallback`
// when it takes longer than `timeoutMs`; `done` is called exactly once.
template <typename T>
void runWithTimeout(std::function<T()> work, int timeoutMs, T fallback, std::function<void(T)> done)
{
    // Shared by the result callback and the timer, so whichever fires first delivers; the
    // shared_ptr keeps it alive until both have run.
    struct Pending {
        bool delivered = false;
        std::function<void(T)> done;
    };
    auto pending = std::make_shared<Pending>(Pending{false, std::move(done)});
    // Both callbacks use the application object as their context, so the timer's lambda runs on
    // the main thread's event loop.
    QObject* context = QCoreApplication::instance();
    runAsync(
        context, CancellationToken(), [work = std::move(work)](const CancellationToken&) { return work(); },
        [pending](T value) {
            // std::exchange sets `delivered` and returns its old value, so only the first of the
            // two callbacks calls `done`; a result arriving after the time-out is dropped.
            if (!std::exchange(pending->delivered, true))
                pending->done(std::move(value));
        });
    // The work is not stopped when the time-out wins: it keeps running on the pool, and its later
    // result is ignored by the check above.
    QTimer::singleShot(timeoutMs, context, [pending, fallback = std::move(fallback)] {
        if (!std::exchange(pending->delivered, true))
            pending->done(fallback);
    });
}

// Opens the folder with opendir and closes it at once; success means its entries can be listed,
// which the exists/isDir check in step() does not show on its own.
bool listable(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

// Where removable drives are mounted; a missing search folder below one is a drive not connected.
bool onRemovableMount(const QString& path)
{
    // A plain prefix test, so "/media/usb/Docs" matches while "/mnt" without its trailing slash
    // does not.
    for (const char* base : {"/media/", "/run/media/", "/mnt/"})
        if (path.startsWith(QLatin1String(base)))
            return true;
    return false;
}

bool privacy(const Environment& environment)
{
    return PrivacyMode::isOn(environment.prefs);
}

// The lambda holds its own copy of openSettings, so the button works after the Environment is
// gone; without openSettings the button does nothing.
ConnectionAction settingsButton(const Environment& environment)
{
    const QString title = Localization::string(QStringLiteral("Settings"));
    auto open = environment.openSettings;
    return ConnectionAction{title, title, [open]() -> std::optional<QString> {
                                if (open)
                                    open(QStringLiteral("search"));
                                return std::nullopt;
                            }};
}

// Captures its own copy of `reveal` and the path; without `reveal` the button does nothing.
ConnectionAction revealButton(const Environment& environment, const QString& path)
{
    const QString title = Localization::string(QStringLiteral("Reveal"));
    auto reveal = environment.reveal;
    return ConnectionAction{title, title, [reveal, path]() -> std::optional<QString> {
                                if (reveal)
                                    reveal(path);
                                return std::nullopt;
                            }};
}

// The id keeps the root as stored, while the title shows the cleaned path with home abbreviated,
// or a fixed label in privacy mode so that no path is displayed.
ConnectionRow folderRow(const Environment& environment, const QString& root)
{
    return ConnectionRow{.id = QStringLiteral("root:") + root,
                         .title = privacy(environment) ? QStringLiteral("Search folder")
                                                       : QuickText::abbreviatedHome(QDir::cleanPath(root), environment.home)};
}

// The rows after the folder rows.
void appendClosingRows(const Environment& environment, const QStringList& roots, const QStringList& patterns,
                       std::vector<ConnectionRow>& rows)
{
    // The cloud row appears only when the provider names a folder that exists as a directory;
    // otherwise the closing rows start with the patterns row.
    const std::optional<QString> cloud = environment.cloud.folder();
    if (cloud && QFileInfo(*cloud).isDir()) {
        const QString drive = QDir::cleanPath(*cloud);
        bool covered = false;
        // The roots are compared as stored. With roots {"/home/a"} and drive "/home/a/Cloud", the
        // test with the appended slash matches; a root "/home/ab" would not match "/home/a/…". A
        // root of "/" covers every drive.
        for (const QString& root : roots)
            covered = covered || root == drive || root == QLatin1String("/") || drive.startsWith(root + u'/');
        ConnectionRow row{.id = QStringLiteral("search.icloud"), .title = Localization::string(QStringLiteral("Cloud drive"))};
        if (covered) {
            row.detail = QStringLiteral("Searched. Online-only files show a cloud label; open them or choose Download "
                                        "from the cloud drive in Ctrl+K, then follow progress under icloud downloads.");
            row.symbol = QStringLiteral("icloud");
            const QString title = Localization::string(QStringLiteral("Transfers"));
            auto enter = environment.enterRoot;
            row.actions.push_back(ConnectionAction{title, title, [enter]() -> std::optional<QString> {
                                                       if (enter)
                                                           enter(QStringLiteral("icloud downloads"));
                                                       return std::nullopt;
                                                   }});
            // Marks the cloud row as active in the card only when the search reaches it.
            row.selected = true;
        } else {
            row.detail = QStringLiteral("Not covered by the current search folders. Add the cloud drive in Settings → "
                                        "Search.");
            row.symbol = QStringLiteral("icloud.slash");
            row.actions.push_back(settingsButton(environment));
        }
        rows.push_back(std::move(row));
    }

    // The title counts every pattern, even when the detail lists only some of them.
    ConnectionRow ignored{.id = QStringLiteral("search.patterns"),
                          .title = QString::number(patterns.size()) + QStringLiteral(" ignored folder patterns"),
                          .symbol = QStringLiteral("line.3.horizontal.decrease.circle")};
    if (patterns.isEmpty())
        ignored.detail = QStringLiteral("Every folder is searched except hidden ones.");
    else
        ignored.detail = patterns.mid(0, 12).join(QStringLiteral(", "))
                         + (patterns.size() > 12 ? QStringLiteral(", …") : QString());
    ignored.actions.push_back(settingsButton(environment));
    rows.push_back(std::move(ignored));

    const QString choose = Localization::string(QStringLiteral("Choose…"));
    // The whole Environment is copied because the check runs when the button is pressed, long
    // after this call returns; the prefs, index and cloud it refers to must still exist then.
    const Environment copy = environment;
    rows.push_back(ConnectionRow{.id = QStringLiteral("search.check"),
                                 .title = Localization::string(QStringLiteral("Check a specific file")),
                                 .detail = Localization::string(QStringLiteral("Pick a file and Pelko explains whether search would show it, and why not.")),
                                 .symbol = QStringLiteral("doc.text.magnifyingglass"),
                                 .actions = {ConnectionAction{choose, choose, [copy]() -> std::optional<QString> {
                                                                  explain(copy);
                                                                  return std::nullopt;
                                                              }}}});
}

// Builds the folder rows one after another, then the rest.
struct RowsRun : std::enable_shared_from_this<RowsRun> {
    // Each run keeps its own copy of the Environment for the callbacks that resume it.
    explicit RowsRun(const Environment& e) : environment(e) {}
    Environment environment;
    QStringList roots;
    QStringList patterns;
    std::vector<ConnectionRow> rows;
    std::function<void(std::vector<ConnectionRow>)> done;
    // The index of the next root; it is advanced before any wait, so a resumed step() continues
    // with the following folder.
    qsizetype next = 0;

    void step()
    {
        // Missing folders are handled here synchronously. An existing folder leaves the loop
        // through the return below and re-enters it from the index callback.
        while (next < roots.size()) {
            const QString root = roots.at(next++);
            ConnectionRow row = folderRow(environment, root);
            const QFileInfo info(root);
            if (info.exists() && info.isDir()) {
                // The callback holds the run alive while the index answers, so the run must be
                // owned by a shared_ptr, as rows() does.
                auto self = shared_from_this();
                indexingState(environment, root, [self, row, root](IndexingState state) mutable {
                    // Runs on the main thread after the index has answered or timed out. An
                    // unreadable folder gets the permissions text in place of the index's detail.
                    const bool readable = listable(root);
                    row.detail = readable ? state.detail
                                          : QStringLiteral("Pelko cannot read this folder. Check its permissions or "
                                                           "choose another folder.");
                    row.actions.push_back(revealButton(self->environment, root));
                    // Selected only when the folder is both readable and reported as indexed; the
                    // symbol follows that choice.
                    row.selected = readable && state.enabled;
                    row.symbol = row.selected ? QStringLiteral("folder.badge.gearshape")
                                              : QStringLiteral("folder.badge.minus");
                    self->rows.push_back(std::move(row));
                    self->step();
                });
                return;
            }
            // A missing folder under a removable mount point reads as a disconnected drive. Any
            // other missing folder reads as deleted.
            if (onRemovableMount(QDir::cleanPath(root))) {
                row.detail = QStringLiteral("Not mounted. Files on this drive reappear when it is connected; the system "
                                            "drops unmounted drives from the file index's results.");
                row.symbol = QStringLiteral("externaldrive.badge.xmark");
            } else {
                row.detail = QStringLiteral("This folder no longer exists. Remove it in Settings → Search or restore it.");
                row.symbol = QStringLiteral("folder.badge.questionmark");
            }
            row.actions.push_back(settingsButton(environment));
            rows.push_back(std::move(row));
        }
        appendClosingRows(environment, roots, patterns, rows);
        // `done` is moved out before the call, so the run no longer holds it once the rows are
        // delivered.
        auto finished = std::move(done);
        finished(std::move(rows));
    }
};

} // namespace

void rows(const Environment& environment, std::function<void(std::vector<ConnectionRow>)> done)
{
    // The off row does not stop the walk: the folder and closing rows still follow it.
    const SearchSettings settings(environment.prefs);
    auto run = std::make_shared<RowsRun>(environment);
    run->roots = settings.fileSearchRoots();
    run->patterns = settings.fileIgnorePatterns();
    run->done = std::move(done);
    if (!settings.searchFiles())
        run->rows.push_back(ConnectionRow{
            .id = QStringLiteral("search.off"),
            .title = Localization::string(QStringLiteral("File search is turned off")),
            .detail = Localization::string(QStringLiteral("Turn on Files in Settings → Search to see results of the file index under apps and commands.")),
            .symbol = QStringLiteral("exclamationmark.triangle"),
            .actions = {settingsButton(environment)}});
    // With no roots, step() goes straight to the closing rows.
    if (run->roots.isEmpty())
        run->rows.push_back(ConnectionRow{.id = QStringLiteral("roots.none"),
                                          .title = Localization::string(QStringLiteral("No search folders")),
                                          .detail = Localization::string(QStringLiteral("Add your home folder or a drive in Settings → Search.")),
                                          .symbol = QStringLiteral("folder.badge.plus"),
                                          .actions = {settingsButton(environment)}});
    // Starts the walk. `done` may be called before this returns when no folder needs the index.
    run->step();
}

void indexingState(const Environment& environment, const QString& folder, std::function<void(IndexingState)> done)
{
    // The index is captured by pointer, so it must outlive the work, which can keep running past
    // the time-out.
    IndexBackend* index = &environment.index;
    runWithTimeout<IndexingState>(
        [index, folder] { return index->indexingState(folder); }, environment.timeoutMs,
        IndexingState{false, Localization::string(QStringLiteral("The file index did not report an indexing state for this location."))},
        std::move(done));
}

std::optional<QString> reason(const QString& path, const QStringList& roots, const QStringList& patterns,
                              const QString& home, const std::optional<QString>& cloudFolder)
{
    // The static path rules run in a fixed order, and the first one that fails names the reason.
    // For example, with root "/home/a" and path "/home/a/.config/x/f.txt", the components are
    // [".config", "x", "f.txt"], the name "f.txt" is not hidden, and the loop below stops at
    // ".config".
    const QString clean = QDir::cleanPath(path);
    const std::optional<QString> root = FileSearch::coveringRoot(clean, roots);
    if (!root)
        return QStringLiteral("It is outside the search folders. Add its folder or drive in Settings → Search.");
    // Strips the root and its slash. For root "/" only the leading slash is skipped.
    const QStringList components =
        QStringView(clean).mid(*root == QLatin1String("/") ? 1 : root->size() + 1).toString().split(u'/', Qt::SkipEmptyParts);
    if (clean.mid(clean.lastIndexOf(u'/') + 1).startsWith(u'.'))
        return QStringLiteral("Hidden files (names starting with a dot) are never searched.");
    // Checks every component except the last, since the file's own name was checked above.
    for (qsizetype i = 0; i + 1 < components.size(); ++i)
        if (components.at(i).startsWith(u'.'))
            return QStringLiteral("It sits inside the hidden folder ") + components.at(i)
                   + QStringLiteral(", which is never searched.");
    // The verdict itself comes from the search's own rule. The checks below only choose which
    // message explains a refusal.
    if (FileSearch::isSearchablePath(clean, home, patterns, roots, cloudFolder))
        return std::nullopt;
    // Also tests the final name, so a file whose own name matches a pattern is reported under the
    // "Its folder" wording.
    for (const QString& component : components)
        if (FileSearch::matchesIgnorePattern(component, patterns))
            return QStringLiteral("Its folder ") + component + QStringLiteral(" matches an ignored pattern in Settings → Search.");
    return QStringLiteral("Its folder is inside a system location that search skips.");
}

void explanation(const Environment& environment, const QString& path, std::function<void(QString)> done)
{
    const SearchSettings settings(environment.prefs);
    // Path rules come first, so a path they refuse never reaches the index.
    if (std::optional<QString> why = reason(path, settings.fileSearchRoots(), settings.fileIgnorePatterns(),
                                            environment.home, environment.cloud.folder())) {
        done(*why);
        return;
    }
    // A plain text match on the provider's status label; a path with no label skips this step.
    if (cloudStatusLabel(environment.cloud, path).value_or(QString()).contains(QLatin1String("Online only"))) {
        done(QStringLiteral("Search can show it while the file index keeps its record, but it is online-only. Choose "
                            "Download from the cloud drive to fetch it."));
        return;
    }
    // Read now and captured, because the answer arrives later on the main thread.
    const int minimum = settings.fileMinimumCharacters();
    IndexBackend* index = &environment.index;
    const Environment copy = environment;
    runWithTimeout<std::optional<bool>>(
        [index, path]() -> std::optional<bool> { return index->hasItem(QDir::cleanPath(path)); },
        environment.timeoutMs, std::nullopt, [copy, path, minimum, done](std::optional<bool> known) {
            // No answer within the time-out (nullopt) is treated the same as the index not knowing
            // the item.
            if (known.value_or(false)) {
                // A known ".desktop" file is answered as an application instead of with the typing
                // hint.
                if (QFileInfo(path).suffix() == QLatin1String("desktop"))
                    done(QStringLiteral("Applications are searched from the app index rather than file search."));
                else
                    done(QStringLiteral("Search should find it. Type at least ") + QString::number(minimum)
                         + QStringLiteral(" characters of its name."));
                return;
            }
            // A second index question with its own time-out, so the slowest answer takes about two
            // time-outs.
            indexingState(copy, path, [done](IndexingState state) {
                done(state.enabled ? QStringLiteral("The file index has no record of it yet. It may still be indexing, "
                                                    "or its folder is excluded from the index.")
                                   : state.detail);
            });
        });
}

void explain(const Environment& environment)
{
    if (!environment.choosePath)
        return;
    // choosePath is a modal picker, so this call blocks until the user picks a path or cancels;
    // cancelling ends the check without a status line.
    const std::optional<QString> chosen = environment.choosePath();
    if (!chosen)
        return;
    // In privacy mode the status line leaves out the file name and shows only the answer.
    const bool hidden = privacy(environment);
    // The last path component, such as "f.txt" for "/home/a/x/f.txt".
    const QString name = QDir::cleanPath(*chosen).section(u'/', -1);
    auto status = environment.setStatus;
    explanation(environment, *chosen, [status, hidden, name](const QString& answer) {
        if (status)
            status(QStringLiteral("Selected item: ") + (hidden ? answer : name + QStringLiteral(": ") + answer));
    });
}

} // namespace pelko::FileSearchDiagnostics
