#pragma once

#include "core/files/FileHit.h"
#include "core/util/CancellationToken.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

namespace pelko {

class Clock;

// Finds files by name by walking folders directly, without the file index, hidden files
// included on request: "project files <name>" in the chosen project folder, "hidden files <name>"
// in the search folders, "hidden:" before the name adds hidden files to a project search.
namespace DeveloperFileSearch {

inline constexpr int kPaletteLimit = 50;
inline constexpr qint64 kPaletteBudget = 10'000;
inline constexpr std::chrono::milliseconds kTimeBudget{2000};

struct Request {
    QString query{}; // in the typed case; may be empty
    bool project = false;
    bool hidden = false;
    bool operator==(const Request&) const = default;
};

struct Outcome {
    std::vector<FileHit> hits{}; // sorted by name, at most `limit`
    bool limited = false;        // a budget ran out, or more than `limit` hits were found
    bool unavailable = false;    // a root or folder could not be read
};

// None when the text is neither phrase.
std::optional<Request> parse(const QString& text);

// Blocks while it walks; returns an empty outcome once the token is cancelled.
Outcome search(const Request& request, const QStringList& roots, const QStringList& ignorePatterns, int limit,
               qint64 budget, const Clock& clock, const CancellationToken& token,
               std::chrono::milliseconds timeBudget = kTimeBudget);

} // namespace DeveloperFileSearch
} // namespace pelko
