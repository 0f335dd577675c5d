#pragma once

#include "core/files/FileHit.h"
#include "core/files/IndexBackend.h"
#include "core/util/CancellationToken.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

class Preferences;

// File search: typed text in, the best few matching files of the file index out. The path rules
// (isSearchablePath, matchesIgnorePattern) are shared with the developer folder walk and the
// search check. Stateless; searchOutcome() blocks while the index answers, so it runs only on
// the FileSearchWorker.
namespace FileSearch {

inline constexpr int kIndexCap = 400;

struct Options {
    int limit = 8;
    int minimumCharacters = 3;
    QStringList ignorePatterns{};
    QStringList roots{};
    bool operator==(const Options&) const = default;

    // A fresh value from the search settings (clamped, defaults for missing values).
    static Options current(Preferences& prefs);
};

struct Outcome {
    std::vector<FileHit> hits{}; // best first, at most `limit`; empty whenever `error` is set
    std::optional<QString> error{};
    // Operators of the query the index could not answer and ignored, as typed ("content:").
    QStringList unsupported{};
};

// What a search reads of the world besides its arguments.
struct Context {
    QString home{};
    QDateTime now{};
    CancellationToken token{};
    FileQuery::FolderTest folderExists{}; // none: ask the file system
    std::optional<QString> cloudFolder{}; // the cloud drive's folder under home, where there is one
};

Outcome searchOutcome(const QString& text, const Options& options, IndexBackend& index, const Context& context);

// Whether a path may be offered as a hit: under one of `roots` (none means the home folder
// alone; an empty list means no root), and no component below the deepest covering root hidden
// or ignored.
bool isSearchablePath(const QString& path, const QString& home, const QStringList& patterns,
                      const std::optional<QStringList>& roots = std::nullopt,
                      const std::optional<QString>& cloudFolder = std::nullopt);
// A name against the ignore patterns, ignoring case: "x*" a prefix, "*x" a suffix, else equality.
bool matchesIgnorePattern(const QString& name, const QStringList& patterns);
// The pattern of `patterns` that matches the name, if any.
std::optional<QString> matchingPattern(const QString& name, const QStringList& patterns);
// The deepest root covering the path (most characters, earlier on a tie), standardized.
std::optional<QString> coveringRoot(const QString& path, const QStringList& roots);

// The score parts, for the search and its tests: the recency bonus of a last-use date and the
// depth penalty of a path.
double recencyBonus(const std::optional<QDateTime>& lastUsed, const QDateTime& now);
double depthPenalty(const QString& path);

} // namespace FileSearch
} // namespace pelko
