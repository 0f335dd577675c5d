#pragma once

#include "app/Files/FileResults.h"
#include "app/Model/ResultItem.h"
#include "core/files/TypedPath.h"
#include "core/util/Async.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class PaletteModel;

// The palette's typed paths: "~/Proj" or "/usr/lo" lists that folder, or the entries of the
// parent folder that start with the last component, as file rows, followed by rows that show
// more entries, include or hide hidden files and read the folder again. items() never touches
// the disk itself: the folder and what each entry is (a folder, a file, gone) are read in the
// background, so a folder on a mount that stopped answering never holds up typing; items()
// answers from those reads (trusted for 5 seconds) or with a loading row, and refreshes the
// palette when the read it started lands. Main thread.
class PathBrowser final : public QObject {
public:
    static constexpr std::chrono::seconds kFresh{5};
    static constexpr int kVisibleStep = 50;
    static constexpr int kMaxKeys = 20;

    using Reader = std::function<TypedPath::Listing(const QString& text, bool includeHidden, const CancellationToken&)>;

    struct Context {
        Preferences& prefs;
        const Clock& clock;
        QString home{};
        QString dataHome{};             // holds the trash ("trash" as a folder word)
        CloudProvider* cloud = nullptr;
        SearchDesktop* desktop = nullptr;
        // The palette: whether it is on show (always in command-line mode), its query, and a
        // refresh of its rows.
        std::function<bool()> paletteShown{};
        std::function<QString()> paletteQuery{};
        std::function<void()> refreshPalette{};
        // Reads what lies at a typed path, off the main thread; empty: the disk, up to
        // TypedPath::kReadLimit entries.
        Reader read{};
    };

    explicit PathBrowser(Context context, QObject* parent = nullptr);
    ~PathBrowser() override;

    // The browser of the palette `model`: its query, its showing (always in command-line mode)
    // and its refresh, the user's home and data folders.
    static Context paletteContext(PaletteModel& model, Preferences& prefs, const Clock& clock, SearchDesktop* desktop,
                                  bool commandLine);
    // Stops the read in flight whenever the model's palette closes.
    void follow(PaletteModel& model);

    bool looksLikePath(const QString& text) const { return TypedPath::looksLikePath(text); }
    // A folder word or typed folder as its path with a trailing slash ("open downloads").
    std::optional<QString> folderPath(const QString& text, const QString& home) const;
    // The rows for a typed text, exactly as typed.
    std::vector<ResultItem> items(const QString& text);
    // Stops the read in flight and forgets it (the palette closed).
    void cancel();
    bool isReading() const { return m_pending.has_value(); }

private:
    // One listed entry as the background read found it.
    struct Entry {
        FileHit hit;
        bool isFolder = false;
        // Gone since the folder was read, or a name that is not valid UTF-8 (the system cannot
        // be asked for it by the name shown).
        bool unreachable = false;
    };
    struct Read {
        TypedPath::Listing listing; // its hits are in `entries`
        std::vector<Entry> entries;
    };
    struct Stored {
        Read read;
        std::chrono::steady_clock::time_point at;
    };

    // Reads what each hit of a listing is; runs off the main thread.
    static Read examined(TypedPath::Listing listing, const CancellationToken& token);

    QString key(const QString& text) const;
    void startReading(const QString& text, const QString& key);
    std::vector<ResultItem> listingRows(const QString& text, const QString& key, const Read& read);
    ResultItem entryRow(const Entry& entry, const std::optional<QString>& typedFolder) const;
    void refreshPalette() const;

    Context m_context;
    QHash<QString, Stored> m_cache;
    QHash<QString, int> m_visibleCounts;
    QSet<QString> m_hidden;
    std::optional<QString> m_pending;
    CancellationSource m_worker;
    Generation m_generation;
};

} // namespace pelko
