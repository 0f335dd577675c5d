#pragma once

#include "app/Files/ConnectionRow.h"
#include "app/Files/FileActivity.h"
#include "app/Files/SafeFileOperations.h"
#include "app/Model/ResultItem.h"
#include "platform/FileManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class CloudProvider;
class FileOperations;
class Preferences;
class SearchDesktop;
class Volumes;

// The palette's side of the file manager and of single files: the actions panel entries of a
// file row (rename, move, tags, ZIP, share, the kind-specific ones, cloud download, undo), one
// file's or many files' actions opened in the palette, the rows of a list of selected or
// received files, and the batch actions on such a list. Undoable changes go through the file
// activity history, which checks every destination before it touches anything; outputs never
// replace an existing item. Main thread only.
class FileManagerIntegration {
public:
    // What these actions do to the palette.
    class Palette {
    public:
        virtual ~Palette() = default;
        // Root mode with `query`, searched as if typed.
        virtual void enterRoot(const QString& query) = 0;
        // The actions panel of `row` on top of the current screen; Escape returns to it.
        virtual void pushActions(const ResultItem& row) = 0;
        virtual void setStatus(const QString& message) = 0;
    };

    // The questions these actions ask, above the palette. Each blocks until answered.
    class Prompts {
    public:
        virtual ~Prompts() = default;
        // A text field holding `value` under `title`, with "Save" and "Cancel": the text exactly
        // as typed, none when cancelled.
        virtual std::optional<QString> text(const QString& title, const QString& value) = 0;
        // A folder chooser whose confirm button reads `button`: the chosen folder, none otherwise.
        virtual std::optional<QString> folder(const QString& button, const QString& message) = 0;
        // An alert with two buttons; true when the first one was chosen.
        virtual bool confirm(const QString& message, const QString& informative, const QString& button,
                             const QString& cancel) = 0;
        // Offers the system's ways to share the files, anchored on the palette or the app's
        // active window; false when neither is shown.
        virtual bool share(const QStringList& paths) = 0;
    };

    // The kind-specific actions of the file transforms; absent hooks offer and do nothing.
    struct Transforms {
        std::function<std::vector<ExtraAction>(const QString& path)> extraActions{};
        std::function<void(const QString& folder)> openInTerminal{};
        // Merges the PDFs in order beside the first; `done` gets the written file or the message.
        std::function<void(const QStringList& paths, std::function<void(const PathOrError&)> done)> mergePdfs{};
    };

    // The cloud-drive downloads the file-activity side follows; absent hooks follow nothing.
    struct Downloads {
        std::function<void(const QStringList& paths)> watch{};
        std::function<std::optional<QString>(const QString& path)> status{};
        // Asks for one download; none when the request was accepted, else why not.
        std::function<std::optional<QString>(const QString& path)> download{};
    };

    struct Context {
        Preferences& prefs;
        FileActivity& activity;
        FileOperations& files;
        Palette& palette;
        Prompts& prompts;
        QString home{};
        CloudProvider* cloud = nullptr;   // absent: no file is in a cloud drive
        SearchDesktop* desktop = nullptr; // opens and reveals from the file rows built here
        FileManager* fileManager = nullptr; // absent: the selection is unavailable
        Volumes* volumes = nullptr; // absent: no drives are listed
        // The files received through Send or Open With while the app runs.
        std::function<QStringList()> receivedItems{};
        Transforms transforms{};
        Downloads downloads{};
    };

    explicit FileManagerIntegration(Context context);

    void useTransforms(Transforms transforms) { m_context.transforms = std::move(transforms); }

    // The file manager's selection; `done` gets the paths, or none and the reason.
    void readSelection(FileManager::SelectionRead done);

    // Pushes the actions panel of the file's own row.
    void showActions(const QString& path);
    // The single-file entries of a file row's actions panel, in order.
    std::vector<ExtraAction> extraActions(const QString& path);

    void promptRename(const QString& path);
    void promptMove(const QString& path);
    void promptTags(const QString& path);
    void share(const QStringList& paths);

    // Archives each item beside itself ("<name>.zip") as one file-activity run, one after another
    // in the background; the palette shows the file-activity card meanwhile. Nothing is made when
    // any archive name is taken; after a failure part-way the archives made stay.
    void compressAll(const QStringList& paths);
    // One archive beside the item; `done` (main thread) gets none or the message.
    void compress(const QString& path, std::function<void(const std::optional<QString>&)> done);

    // The rows of a card of selected or received files: with more than one, a batch row first.
    std::vector<ConnectionRow> fileRows(const QStringList& paths);
    // Pushes the actions panel of one row that stands for all the files.
    void showBatchActions(const QStringList& paths);
    // That row: Return shares the files, its panel holds the batch entries.
    ResultItem batchRow(const QStringList& paths);

    // The rows of the mounted-drives card, one per drive the user sees: Open shows it in a
    // window, Eject (for drives that can be taken out) unmounts and ejects it; a refused eject
    // becomes the status line.
    std::vector<ConnectionRow> volumeRows();

    // Tags typed as one comma-separated answer: pieces trimmed (of `trim`), empty ones dropped,
    // duplicates removed, sorted by character code.
    // The last component of the cleaned path.
    static QString nameOf(const QString& path);

    static QStringList parseTags(const QString& answer, const std::function<QString(const QString&)>& trim);

private:
    std::vector<ExtraAction> batchEntries(const QStringList& paths);
    void moveAll(const QStringList& paths);
    void addPrefix(const QStringList& paths);
    void setTags(const QStringList& paths);
    void mergePdfs(const QStringList& paths);
    void downloadAll(const QStringList& paths);
    void trashAll(const QStringList& paths);
    void compressNext(const QStringList& paths, int index, FileActivity::Done done);
    std::optional<QString> cloudLabel(const QString& path) const;

    Context m_context;
    QObject m_receiver; // background results are delivered through it, and dropped once it is gone
};

} // namespace pelko
