#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Model/RemoteListProvider.h"
#include "app/Search/SearchSources.h"
#include "core/commands/DirectoryEntry.h"
#include "core/extensions/PelkoExtension.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class CommandDirectory;
class CommandRegistry;
class CommandStore;
class ExtensionCatalog;
class PaletteModel;
class Preferences;
class ProcessRunner;
class WebFetch;

// The rows of the palette's directory mode: one per built-in extension (switch it on and open
// it, or switch it off) and one per entry of the command directory (install it or show the
// installed file, view its source, remove it), filtered and ranked by the typed query. It keeps
// no state of its own: every call reads the catalogue, the registry and the directory as they
// are. Rows are built from a Snapshot, which is plain data; their actions run on the main thread.
class DirectoryResults final {
public:
    struct Context {
        ExtensionCatalog& catalogue;
        // The commands folder's scripts; null until the bootstrap created the registry.
        std::function<CommandRegistry*()> registry;
        CommandDirectory& directory;
        // Removes scripts and names the file an installation writes.
        CommandStore& store;
        QString commandsFolder;
        Preferences& prefs;
        // The user's locale, for the description match.
        Clock& clock;
        PaletteModel& model;
        PanelHost& panel;
        // Shows an installed script in the file manager.
        SearchDesktop& desktop;
        // Opens a script's source link.
        ProcessRunner& runner;
    };

    // What the rows are made of, read on the main thread at one moment.
    struct Snapshot {
        ExtensionSet installed;
        std::vector<DirectoryEntry> entries;
        // The file names of the registry's commands.
        QSet<QString> installedFiles;
        QLocale locale;
    };

    explicit DirectoryResults(Context context);
    DirectoryResults(const DirectoryResults&) = delete;
    DirectoryResults& operator=(const DirectoryResults&) = delete;

    // Main thread.
    Snapshot snapshot() const;

    // The query trimmed of spaces and tabs. Empty: every integration in catalogue order, then
    // every entry in the directory's order. Otherwise the rows that match, highest score first,
    // rows of equal score in that same order. results(query) reads the state on the main thread;
    // with a snapshot any thread may build the rows.
    std::vector<ResultItem> results(const QString& query) const;
    std::vector<ResultItem> results(const QString& query, const Snapshot& snapshot) const;
    // The mode's listing: the rows, and "No command matches." when none is left.
    ModeListing listing(const QString& query) const;

    // The two halves with their scores, for a query already trimmed. An extension matches on its
    // title (fuzzy), else on the start of its keyword, else on its description (score 0 for
    // both); an entry matches on its name only.
    std::vector<ScoredRow> integrations(const QString& trimmed, const Snapshot& snapshot) const;
    std::vector<ScoredRow> scripts(const QString& trimmed, const Snapshot& snapshot) const;

    // The row of one extension or one entry, unfiltered.
    ResultItem integrationRow(PelkoExtension extension, bool on) const;
    ResultItem scriptRow(const DirectoryEntry& entry, bool installed) const;

private:
    void openIntegration(PelkoExtension extension) const;
    void install(const DirectoryEntry& entry) const;
    void viewSource(const DirectoryEntry& entry) const;
    void removeScript(const DirectoryEntry& entry) const;
    void showStatus(const QString& message) const;

    Context m_context;
    // Installations that end after this object is gone are dropped through it.
    QObject m_receiver;
};

// The directory as the palette waits for it: a refresh older than the directory's maximum age
// is fetched again before the rows are listed (once per age, whether it worked or not), and its
// failure shows with a retry. loadIfStale() and rows() may be called on a worker: the refresh
// itself runs on the main thread while the worker waits, and the rows are built from the state
// that the main thread read once the refresh ended.
class DirectoryRemoteList final : public RemoteList {
public:
    struct Context {
        DirectoryResults& results;
        CommandDirectory& directory;
        WebFetch& fetch;
        Clock& clock;
    };

    // Call on the main thread, which then runs every refresh.
    explicit DirectoryRemoteList(Context context);
    // Wakes the workers still waiting and waits until they left.
    ~DirectoryRemoteList() override;
    DirectoryRemoteList(const DirectoryRemoteList&) = delete;
    DirectoryRemoteList& operator=(const DirectoryRemoteList&) = delete;

    // On a worker: blocks until the refresh ended, the token is cancelled or the list is going.
    // On the main thread it only starts the refresh.
    void loadIfStale(std::chrono::seconds maxAge, const CancellationToken& token) override;
    // Whether the last refresh attempt is younger than the directory's maximum age.
    bool loaded() const override;
    std::optional<QString> lastError() const override;
    void clearLastLoad() override;
    // On a worker: the rows of the state read when the last refresh ended, none before any.
    std::vector<ResultItem> rows(const QString& query) const override;

private:
    struct Shared;
    bool onMainThread() const;
    // Main thread: copies what workers may read.
    void publish(bool withSnapshot) const;

    Context m_context;
    std::shared_ptr<Shared> m_shared;
    // Lives on the main thread; the refreshes workers ask for are posted to it.
    QObject m_receiver;
};

} // namespace pelko
