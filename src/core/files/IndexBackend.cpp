#include "core/files/IndexBackend.h"

#include "core/text/Folding.h"

#include <QMimeDatabase>

namespace pelko {
namespace {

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

} // namespace

bool matchesLocally(const IndexMatch& match, const QString& path, const QString& name, bool isDirectory)
{
    if (!match.name.isEmpty() && !Folding::fold(name).contains(Folding::fold(match.name)))
        return false;
    if (match.extension && !name.endsWith(u'.' + *match.extension, Qt::CaseInsensitive))
        return false;
    if (!match.mimeTypes.isEmpty() || match.excludeApps) {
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
