#pragma once

#include "core/files/FileHit.h"
#include "core/util/CancellationToken.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// A path typed into the palette ("~/Proj", "/usr/lo") and what lies there: the folder itself
// with its entries, the one file, or the entries of the parent folder whose names start with
// the last typed component. Reading the disk blocks, so entries() and children() run off the
// main thread; the rest is pure.
namespace TypedPath {

// The most entries one read keeps, after sorting.
inline constexpr int kReadLimit = 2000;

// What one read found.
struct Listing {
    std::vector<FileHit> hits{}; // the typed item first when it exists, then the sorted entries
    // The folder that was read exists but could not be listed (permissions).
    bool unreadable = false;
    // Nothing exists at the path and its parent is no folder.
    bool missing = false;
    bool operator==(const Listing&) const = default;
};

// The text, trimmed of blanks, starts with "~", or with "/" and is longer than that.
bool looksLikePath(const QString& text);
// The trimmed text with a leading "~" or "~/" turned into the home folder.
QString expand(const QString& text, const QString& home);
// A folder word ("downloads", "trash") or a typed path to an existing folder, as its path
// followed by a slash; none when it names no existing folder. The trash is the freedesktop
// trash's files folder below `dataHome`.
std::optional<QString> folderPath(const QString& text, const QString& home, const QString& dataHome);
// The standardized absolute path a typed text stands for; none when it is not an absolute path
// once expanded ("~user" is not).
std::optional<QString> standardPath(const QString& text, const QString& home);

// What lies at a typed path, read from the disk (see Listing). Nothing for a text that is no path.
Listing entries(const QString& text, int limit, const QString& home, bool includeHidden,
                const CancellationToken& token = {}, const QLocale& locale = QLocale());
// The direct contents of one folder whose names start with `prefix` (ignoring case): folders
// first, then in the file manager's name order; at most `limit`.
Listing children(const QString& folder, const QString& prefix, int limit, bool includeHidden,
                 const CancellationToken& token = {}, const QLocale& locale = QLocale());

} // namespace TypedPath
} // namespace pelko
