/*
 * Turns text typed into the palette into paths and reads what lies there. looksLikePath(),
 * expand() and standardPath() decide whether text is a path and turn "~" into the home folder;
 * folderPath() also maps folder words. entries() builds on standardPath(): an existing file yields
 * itself, an existing folder yields itself followed by children(), and a missing path lists its
 * parent filtered by the last component. children() reads with opendir/readdir, sorts, trims to
 * the limit and checks the cancellation token while reading.
 */
#include "core/files/TypedPath.h"

#include "core/files/FileNameOrder.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>

namespace pelko::TypedPath {
namespace {

// The folder words and where they point: relative to the home folder unless absolute; empty is
// the home folder itself. "trash" is resolved apart, below the data folder.
const std::vector<std::pair<const char*, const char*>>& folderWords()
{
    // Looked up by the lowercased word; a value starting with "/" is used as it stands, and an
    // empty one means the home folder.
    static const std::vector<std::pair<const char*, const char*>> table{
        {"downloads", "Downloads"}, {"desktop", "Desktop"}, {"documents", "Documents"},
        {"pictures", "Pictures"},   {"movies", "Videos"},   {"music", "Music"},
        {"applications", "/usr/share/applications"},        {"apps", "/usr/share/applications"},
        {"home", ""},               {"library", "Library"}, {"public", "Public"},
    };
    return table;
}

QString joined(const QString& folder, const QString& name)
{
    // Avoids a doubled slash: joined("/", "usr") is "/usr", joined("/home/a", "b") is "/home/a/b".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool isDirectory(const QString& path)
{
    return QFileInfo(path).isDir();
}

// A hit for a path as it stands, with the last component as its name ("/" for the root).
FileHit hitFor(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // For "/usr/lib" the slash is at 4 and the name is "lib"; mid would give "/" an empty name, so
    // the root is named "/".
    const QString name = path == QLatin1String("/") ? QStringLiteral("/") : path.mid(slash + 1);
    return FileHit{.path = path, .name = name};
}

struct Entry {
    QString path;
    QString name;
    bool isDirectory = false;
};

} // namespace

bool looksLikePath(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A lone "/" is not taken as a path, so typing only the slash lists nothing.
    return trimmed.startsWith(u'~') || (trimmed.startsWith(u'/') && trimmed.size() > 1);
}

QString expand(const QString& text, const QString& home)
{
    const QString trimmed = text.trimmed();
    // Only "~" and "~/..." expand; "~user" comes back unchanged and stays relative.
    if (trimmed == QLatin1String("~") || trimmed.startsWith(QLatin1String("~/")))
        return home + trimmed.mid(1);
    return trimmed;
}

std::optional<QString> standardPath(const QString& text, const QString& home)
{
    const QString expanded = expand(text, home);
    if (!expanded.startsWith(u'/'))
        return std::nullopt;
    return QDir::cleanPath(expanded);
}

std::optional<QString> folderPath(const QString& text, const QString& home, const QString& dataHome)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString lowered = trimmed.toLower();
    std::optional<QString> path;
    if (lowered == QLatin1String("trash")) {
        path = joined(dataHome, QStringLiteral("Trash/files"));
    } else {
        for (const auto& [word, value] : folderWords()) {
            if (lowered != QLatin1String(word))
                continue;
            const QString target = QString::fromLatin1(value);
            path = target.startsWith(u'/') ? target : target.isEmpty() ? home : joined(home, target);
            break;
        }
    }
    if (!path) {
        if (!looksLikePath(trimmed))
            return std::nullopt;
        path = expand(trimmed, home);
    }
    // "~user" and other texts that do not expand to an absolute path name no folder: looking
    // them up would read the working folder.
    if (!path->startsWith(u'/'))
        return std::nullopt;
    // The trailing slash is removed before the folder check and added back once, so "~/Music/" and
    // "~/Music" both give "<home>/Music/", while "/" stays "/".
    if (path->size() > 1 && path->endsWith(u'/'))
        path->chop(1);
    if (!isDirectory(*path))
        return std::nullopt;
    return *path == QLatin1String("/") ? *path : *path + u'/';
}

Listing children(const QString& folder, const QString& prefix, int limit, bool includeHidden,
                 const CancellationToken& token, const QLocale& locale)
{
    Listing listing;
    // Read with the system's own calls: the names come as bytes, so a name that is not valid
    // UTF-8 is still listed (with replacement characters) instead of silently left out.
    const QByteArray encoded = QFile::encodeName(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(encoded.constData()), &::closedir);
    if (!dir) {
        // Any other failure, such as a missing folder, leaves both flags false and no hits.
        listing.unreadable = errno == EACCES || errno == EPERM;
        return listing;
    }
    // The byte path with one trailing slash; raw names are joined to it for stat(), so names that
    // are not UTF-8 still reach the right file.
    const QByteArray base = encoded.endsWith('/') ? encoded : encoded + '/';
    const QString lowerPrefix = prefix.toLower();
    std::vector<Entry> entries;
    int sinceCheck = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        // The token is checked once every 256 entries; a cancelled read returns an empty listing
        // with neither flag set.
        if (++sinceCheck == 256) {
            sinceCheck = 0;
            if (token.isCancelled())
                return Listing{};
        }
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == ".." || (!includeHidden && raw.startsWith('.')))
            continue;
        const QString name = QFile::decodeName(raw);
        // Both sides are lowercased, so the prefix "lo" matches "local" and "Logs".
        if (!lowerPrefix.isEmpty() && !name.toLower().startsWith(lowerPrefix))
            continue;
        bool directory = entry->d_type == DT_DIR;
        // Links count as what they lead to; a link that leads nowhere (or to itself) is no folder.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            directory = ::stat((base + raw).constData(), &status) == 0 && S_ISDIR(status.st_mode);
        }
        entries.push_back(Entry{.path = joined(folder, name), .name = name, .isDirectory = directory});
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Folders sort before files whatever their names; stable_sort keeps readdir order for names
    // the comparison finds equal.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry& a, const Entry& b) {
        if (a.isDirectory != b.isDirectory)
            return a.isDirectory;
        return FileNameOrder::compare(a.name, b.name, collator) < 0;
    });
    // The limit applies after sorting, so the first names in order survive, not the first ones
    // read; a negative limit keeps nothing.
    const size_t kept = std::min(entries.size(), size_t(std::max(limit, 0)));
    listing.hits.reserve(kept);
    for (size_t i = 0; i < kept; ++i)
        listing.hits.push_back(FileHit{.path = entries[i].path, .name = entries[i].name});
    return listing;
}

Listing entries(const QString& text, int limit, const QString& home, bool includeHidden,
                const CancellationToken& token, const QLocale& locale)
{
    if (!looksLikePath(text))
        return {};
    const std::optional<QString> path = standardPath(text, home);
    // An unexpanded "~user" ends here and reads as missing.
    if (!path)
        return Listing{.missing = true};
    const QFileInfo info(*path);
    if (info.exists()) {
        Listing listing;
        if (info.isDir()) {
            listing = children(*path, QString(), limit, includeHidden, token, locale);
            // The folder itself goes first, so this listing can hold limit + 1 hits.
            listing.hits.insert(listing.hits.begin(), hitFor(*path));
        } else {
            listing.hits.push_back(hitFor(*path));
        }
        return listing;
    }
    const qsizetype slash = path->lastIndexOf(u'/');
    // For "/usr/lo" the parent is "/usr" and the prefix is "lo"; for "/et" the slash is at 0 and
    // the parent is "/".
    const QString parent = slash == 0 ? QStringLiteral("/") : path->left(slash);
    if (!isDirectory(parent))
        return Listing{.missing = true};
    return children(parent, path->mid(slash + 1), limit, includeHidden, token, locale);
}

} // namespace pelko::TypedPath
