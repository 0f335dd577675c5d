#pragma once

#include "app/Files/ConnectionRow.h"
#include "core/files/IndexBackend.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class CloudProvider;
class Preferences;

// Why file search finds what it finds: the live rows of the status card's file search topic
// (search on or off, each search folder and what the file index says of it, the cloud drive's
// coverage, the ignored folder patterns) and the check of one chosen file. It applies the path
// rules of file search, so its answers agree with the search. Nothing is kept between calls:
// settings, the file system and the index are read afresh each time. Main thread only; the
// index is asked on a pool thread (beside a running search, which the indexes allow).
namespace FileSearchDiagnostics {

// A folder's index state that arrives later than this counts as not reported.
inline constexpr int kIndexTimeoutMs = 5000;

struct Environment {
    Preferences& prefs;
    IndexBackend& index;
    CloudProvider& cloud;
    QString home{};
    // Stores the settings tab, hides the palette and opens the settings window.
    std::function<void(const QString& tab)> openSettings{};
    // Hides the palette and shows the folder selected in the file manager.
    std::function<void(const QString& path)> reveal{};
    // The palette's root mode with a query.
    std::function<void(const QString& query)> enterRoot{};
    // A modal picker of one file or folder; none when the user cancels.
    std::function<std::optional<QString>()> choosePath{};
    // The palette's status line.
    std::function<void(const QString& line)> setStatus{};
    int timeoutMs = kIndexTimeoutMs;
};

// The rows, in the card's order; each existing folder waits for its index state before the
// next folder is looked at. `done` is called once, on the main thread.
void rows(const Environment& environment, std::function<void(std::vector<ConnectionRow>)> done);

// What the file index says of a folder, within the time-out.
void indexingState(const Environment& environment, const QString& folder, std::function<void(IndexingState)> done);

// Why a path is not searchable (untranslated), or none when file search may show it.
std::optional<QString> reason(const QString& path, const QStringList& roots, const QStringList& patterns,
                              const QString& home, const std::optional<QString>& cloudFolder = std::nullopt);

// Whether search would show the file, and why not.
void explanation(const Environment& environment, const QString& path, std::function<void(QString)> done);

// Lets the user pick a file and puts its explanation in the palette's status line.
void explain(const Environment& environment);

} // namespace FileSearchDiagnostics
} // namespace pelko
