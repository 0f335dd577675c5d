/*
 * Decides in local code whether a file's name, ending and MIME kind fit an index match. Kinds come
 * from Qt's MIME database by file name alone, and a folder counts as inode/directory. The launcher
 * lookup is skipped for names whose ending no launcher type uses, which spares most lookups when
 * only launchers are excluded.
 */
#include "core/files/IndexBackend.h"

#include "core/text/Folding.h"

#include <QMimeDatabase>

namespace pelko {
namespace {

// A wanted name ending in "/" is a media-type prefix such as "image/", tested against the type and
// all its ancestors; any other name must be inherited by the type.
bool typeFits(const QMimeType& type, const QStringList& wanted)
{
    for (const QString& name : wanted) {
        if (name.endsWith(u'/') ? type.name().startsWith(name) : type.inherits(name))
            return true;
        if (name.endsWith(u'/'))
            for (const QString& parent : type.allAncestors())
                if (parent.startsWith(name))
                    return true;
    }
    return false;
}

// The file-name endings that make a file a launcher entry (application/x-desktop or a type that
// inherits it), so that names without one need no MIME lookup; none when a glob of those types
// is not a plain "*.ending", in which case every name is looked up.
const std::optional<QStringList>& launcherEndings()
{
    // Built once, on first use; any launcher glob that is not a plain "*.ending" gives up, and
    // then every name may be a launcher.
    static const std::optional<QStringList> endings = [] {
        const QMimeDatabase database;
        QStringList out;
        for (const QMimeType& type : database.allMimeTypes()) {
            if (!type.inherits(QStringLiteral("application/x-desktop")))
                continue;
            for (const QString& glob : type.globPatterns()) {
                // Drops the "*" and keeps the dot, so "*.desktop" gives ".desktop" to compare with
                // the end of the name.
                const QStringView ending = QStringView(glob).mid(1);
                if (!glob.startsWith(QLatin1String("*.")) || ending.contains(u'*') || ending.contains(u'?')
                    || ending.contains(u'['))
                    return std::optional<QStringList>();
                out << ending.toString();
            }
        }
        return std::optional<QStringList>(out);
    }();
    return endings;
}

bool mayBeLauncher(const QString& name)
{
    const std::optional<QStringList>& endings = launcherEndings();
    if (!endings)
        return true;
    for (const QString& ending : *endings)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool matchesLocally(const IndexMatch& match, const QString& path, const QString& name, bool isDirectory)
{
    // An empty name matches every file; otherwise the folded typed name must appear anywhere in
    // the folded file name.
    if (!match.name.isEmpty() && !Folding::fold(name).contains(Folding::fold(match.name)))
        return false;
    if (match.extension && !name.endsWith(u'.' + *match.extension, Qt::CaseInsensitive))
        return false;
    // The MIME lookup runs only when kinds are asked for, or when launchers must be excluded and
    // the name could be one.
    if (!match.mimeTypes.isEmpty() || (match.excludeApps && mayBeLauncher(name))) {
        static const QMimeDatabase database;
        const QMimeType type = isDirectory ? database.mimeTypeForName(QStringLiteral("inode/directory"))
                                           : database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
        if (!match.mimeTypes.isEmpty() && !typeFits(type, match.mimeTypes))
            return false;
        if (match.excludeApps && type.inherits(QStringLiteral("application/x-desktop")))
            return false;
    }
    return true;
}

} // namespace pelko
