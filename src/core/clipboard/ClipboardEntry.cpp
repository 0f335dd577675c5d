/*
 * Converts a clipboard entry's kind to and from the name stored in the table's kind column.
 */
#include "core/clipboard/ClipboardEntry.h"

namespace pelko {

QString ClipboardEntry::kindName(Kind kind)
{
    switch (kind) {
    case Kind::text:
        return QStringLiteral("text");
    case Kind::image:
        return QStringLiteral("image");
    case Kind::files:
        return QStringLiteral("files");
    }
    // Reached only for a value outside the three enumerators, such as a cast integer; it then
    // counts as text.
    return QStringLiteral("text");
}

ClipboardEntry::Kind ClipboardEntry::kindFromName(const QString& name)
{
    if (name == QLatin1String("image"))
        return Kind::image;
    if (name == QLatin1String("files"))
        return Kind::files;
    return Kind::text;
}

} // namespace pelko
