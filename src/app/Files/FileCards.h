#pragma once

#include "app/Files/CloudTransfers.h"
#include "app/Files/ConnectionRow.h"
#include "app/Files/FileSearchDiagnostics.h"
#include "app/Model/PaletteEnvironment.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class CloudProvider;
class FileActivity;
class IndexBackend;
class Preferences;
class SearchDesktop;

// The live cards of the file topics a root query names: the cloud-drive transfers ("icloud
// downloads"), the file activity ("file activity") and the file search check ("file search").
// Owns the one record of cloud transfers. Main thread only.
class FileCards {
public:
    struct Context {
        Preferences& prefs;
        const Clock& clock;
        CloudProvider& cloud;
        IndexBackend& index;
        QString home{};
        SearchDesktop* desktop = nullptr; // the palette, its status line, revealing files
        FileActivity* activity = nullptr; // absent: the activity card has no rows
        // Stores the settings page, hides the palette and opens the settings window.
        std::function<void(const QString& page)> openSettings{};
        // A modal picker of one file or folder; none when nothing was chosen. Absent: the
        // desktop's file dialog (the command-line mode passes one that chooses nothing).
        std::function<std::optional<QString>()> choosePath{};
    };

    struct Card {
        QString title;
        std::vector<ConnectionRow> rows;
    };

    explicit FileCards(Context context);
    FileCards(const FileCards&) = delete;
    FileCards& operator=(const FileCards&) = delete;

    CloudTransfers& transfers() { return *m_transfers; }

    // The file topic the query names, with the words typed after it as the filter; none for
    // any other query. Case and repeated white space do not count; an alias being typed counts
    // once it is long enough (five characters, or past the first word of a longer alias).
    static std::optional<ConnectionRequest> request(const QString& query);

    // The card of a topic ("transfers", "activity", "fileSearch"); `done` is called once, on the
    // main thread (the search check waits for the index's answers). None for another topic.
    void card(const QString& topic, std::function<void(std::optional<Card>)> done);
    // The same, waiting for it while the event loop runs (the command-line mode).
    std::optional<Card> cardNow(const QString& topic);

private:
    FileSearchDiagnostics::Environment diagnostics() const;

    Context m_context;
    std::unique_ptr<CloudTransfers> m_transfers;
};

} // namespace pelko
