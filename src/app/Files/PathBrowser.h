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
// more entries, include or hide hidden files and read the folder again. items() never reads a
// folder itself: it answers from the listings read in the background (trusted for 5 seconds)
// or with a loading row, and refreshes the palette when the read it started lands. Main thread.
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
    struct Stored {
        TypedPath::Listing listing;
        std::chrono::steady_clock::time_point at;
    };

    QString key(const QString& text) const;
    void startReading(const QString& text, const QString& key);
    std::vector<ResultItem> listingRows(const QString& text, const QString& key, const TypedPath::Listing& listing);
    ResultItem entryRow(const FileHit& hit, const std::optional<QString>& typedFolder) const;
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
