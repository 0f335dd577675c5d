#pragma once

#include "app/Files/FileResults.h"
#include "app/Model/PaletteEnvironment.h"
#include "core/files/FileSearchWorker.h"

#include <chrono>
#include <functional>
#include <memory>

namespace pelko {

class Clock;
class IndexBackend;

// The palette's two asynchronous file providers: the file index search that adds file rows
// under the root results (after a 120 ms pause, one search at a time on the worker) and the
// developer folder walk of "project files ..." and "hidden files ...". search() runs on a worker
// thread; the palette model applies an answer only while its generation is unchanged.
class FileProviders {
public:
    static constexpr std::chrono::milliseconds kDebounce{120};
    static constexpr int kExplicitLimit = 20;

    struct Context {
        Preferences& prefs;
        const Clock& clock;
        IndexBackend& index;
        QString home{};
        CloudProvider* cloud = nullptr;
        SearchDesktop* desktop = nullptr;
        // The project folder the user chose; absent or empty: none chosen yet.
        std::function<std::optional<QString>()> projectFolder{};
        // Opens the project workspace to choose one.
        std::function<void()> chooseProject{};
        std::chrono::milliseconds debounce = kDebounce;
    };

    explicit FileProviders(Context context);

    bool provides(AsyncSource source) const;
    bool isDeveloperFileQuery(const QString& query) const;
    AsyncAnswer search(AsyncSource source, const QString& query, const CancellationToken& token);

    // The explicit prefixes ("find ", "files ", ...): the search text after one, or none.
    static std::optional<QString> explicitText(const QString& query);

    FileSearchWorker& worker() { return *m_worker; }

private:
    AsyncAnswer indexSearch(const QString& query, const CancellationToken& token);
    AsyncAnswer developerFiles(const QString& query, const CancellationToken& token);
    FileResults::Context rowContext() const;

    Context m_context;
    std::unique_ptr<FileSearchWorker> m_worker;
};

} // namespace pelko
